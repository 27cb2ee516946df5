/*
 * Runs the main teams screen: the team list, the current team's roster, team data and notes tabs,
 * plus the buttons that open the sub-dialogs. The indices team_ and platz_ select the team and
 * roster row, and auffrischen brings every list, label and button state into line with the league.
 * auffrischen runs in three cases: on a document notice, when the dialog is not in the middle of
 * an action; after each action wrapped in handeln; and after a team or row change made here.
 * fuellt_ marks a refill in progress, and handelt_ counts running actions. Unsaved notes are
 * guarded by vermerkeSichern before the current team changes or the screen closes.
 */
#include "teams/ui/TTeams.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/KaderPflege.h"
#include "teams/Kontakte.h"
#include "teams/Spieler.h"
#include "teams/SpielerBearbeiten.h"
#include "teams/TeamAenderungen.h"
#include "teams/Teamdatei.h"
#include "teams/Vermerke.h"
#include "teams/ui/KaderModelle.h"
#include "teams/ui/TAnschriften.h"
#include "teams/ui/TQuittungen.h"
#include "teams/ui/TSperrliste.h"
#include "teams/ui/TSpielerEdit.h"
#include "teams/ui/TSpielerNeu.h"
#include "teams/ui/TSpielerliste.h"
#include "teams/ui/TStatListen.h"
#include "teams/ui/TTeamName.h"
#include "teams/ui/TTeamcheck.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brax {

namespace {

// Tells whether the event is a key press of that key with exactly the given modifiers.
bool taste(QEvent* ereignis, int code, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<QKeyEvent*>(ereignis);
    // The keypad flag is masked out, so keypad arrows and the keypad Enter match like the main
    // keys. Any other extra modifier makes the match fail.
    return k->key() == code && (k->modifiers() & ~Qt::KeypadModifier) == mod;
}

}  // namespace

TTeams::TTeams(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* vater, const std::filesystem::path& start) {
        return dateiWaehlen(
            vater, QStringLiteral("Team importieren"), start, QStringLiteral("BRAX Team Dateien (*.Team)"));
    })
    , sitzung_(sitzung)
    , teamModell_(new TeamListeModell(sitzung, this))
    , kaderModell_(new KaderModell(sitzung, this))
{
    setObjectName(QStringLiteral("TeamsForm"));
    setWindowTitle(QStringLiteral("Braxmoor - Teams und Spieler"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(12);
    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(18);
    mitte->addWidget(teamSpalte());

    auto* rechts = new QVBoxLayout;
    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    rolleSetzen(kopf_, "seitentitel");
    rechts->addWidget(kopf_);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    seiten_->addTab(spielerSeite(), QStringLiteral("&Spieler"));
    seiten_->addTab(teamdatenSeite(), QStringLiteral("Team&daten"));
    seiten_->addTab(vermerkSeite(), QStringLiteral("&Vermerke"));
    rechts->addWidget(seiten_, 1);
    mitte->addLayout(rechts, 1);
    spalte->addLayout(mitte, 1);

    auto* fuss = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TTeams::HilfeClick);
    fuss->addWidget(hilfe);
    fuss->addWidget(knopf(QStringLiteral("Team&check"), "Teamcheck", &TTeams::TeamcheckClick));
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this);
    connect(zurueck, &QPushButton::clicked, this, &TTeams::ZurueckClick);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);

    teamName_ = new TTeamName(sitzung_, this);
    sperrliste_ = new TSperrliste(sitzung_, this);
    // A created team becomes the current one at once, also while the dialog stays open for the next.
    connect(teamName_, &TTeamName::gespeichert, this, [this] {
        if (teamName_->neuesTeam() != 0)
            teamWaehlen(teamName_->neuesTeam());
    });
    connect(teamName_, &QDialog::finished, this, [this] { teams_->setFocus(); });
    connect(sperrliste_, &QDialog::finished, this, [this] { kader_->setFocus(); });
    spielerNeu_ = new TSpielerNeu(sitzung_, this);
    spielerEdit_ = new TSpielerEdit(sitzung_, this);
    connect(spielerNeu_, &TSpielerNeu::gespeichert, this, [this](int platz) { platzWaehlen(platz); });
    // The player's notes file lies outside the league: its marker " (!)" needs a refill of its own.
    connect(spielerEdit_, &TSpielerEdit::gespeichert, this, &TTeams::auffrischen);
    spielerliste_ = new TSpielerliste(sitzung_, this);
    statListen_ = new TStatListen(sitzung_, this);
    teamcheck_ = new TTeamcheck(sitzung_, this);
    anschriften_ = new TAnschriften(sitzung_, this);
    quittungen_ = new TQuittungen(sitzung_, this);
    connect(spielerliste_, &TSpielerliste::importiert, this, [this] { platzWaehlen(1); });
    for (QDialog* d : std::initializer_list<QDialog*>{spielerNeu_, spielerEdit_, spielerliste_, statListen_})
        connect(d, &QDialog::finished, this, [this] { kader_->setFocus(); });
    // The lists follow every change of the league, also undo and the dialogs' edits.
    abo_ = sitzung_.dokument().beobachten([this](const Mitteilung&) {
        // Notices are ignored while the screen is hidden, while it is refilling itself, and while
        // an action runs. handeln refreshes once after the action instead.
        if (isVisible() && !fuellt_ && handelt_ == 0)
            auffrischen();
    });
    resize(980, 640);
}

TTeams::~TTeams() = default;

void TTeams::zeigen()
{
    KaderOeffnen(sitzung_);
    // On opening, the first team is current if the league has any teams. vermerkTeam_ = -1 forces
    // auffrischen to load that team's notes.
    team_ = anzahlTeams(sitzung_.liga()) > 0 ? 1 : 0;
    platz_ = 1;
    vermerkTeam_ = -1;
    seiten_->setCurrentIndex(0);
    aktivieren();
    auffrischen();
    ueberOeffnen(this);
    (team_ != 0 ? kader_ : teams_)->setFocus();
}

// Roster entries of freed records go, gaps close: on every return to this screen.
void TTeams::aktivieren()
{
    sitzung_.bearbeiten("Kader aufgeräumt", Aenderung::von(Ligateil::Teams), KaderAktivieren);
}

void TTeams::changeEvent(QEvent* ereignis)
{
    QDialog::changeEvent(ereignis);
    // Every time this window becomes active again, for example after a sub-dialog closes, the
    // roster cleanup runs once more.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        aktivieren();
}

void TTeams::teamWaehlen(int team)
{
    // Picking the team that is already current does nothing. In particular it neither asks about
    // the notes nor moves the roster selection back to row 1.
    if (team == team_)
        return;
    vermerkeSichern();
    team_ = team;
    platz_ = 1;
    auffrischen();
}

// Only the selection moves: the roster is already refilled by the edit that brought the player.
void TTeams::platzWaehlen(int platz)
{
    // platz_ counts from 1, and 0 means no row. For example, platz 9 on a 6-row roster becomes 6,
    // and an empty roster gives 0, which leaves the view's selection untouched.
    platz_ = std::clamp(platz, 0, kaderModell_->rowCount());
    if (platz_ == 0)
        return;
    fuellt_ = true;
    kader_->setCurrentIndex(kaderModell_->index(platz_ - 1));
    fuellt_ = false;
}

void TTeams::auffrischen()
{
    // fuellt_ stays set for the whole refill. Handlers that check it therefore ignore the
    // selection and text changes this refill causes.
    fuellt_ = true;
    const LigaDaten& liga = sitzung_.liga();
    const int anzahl = anzahlTeams(liga);
    // Both indices are brought back into range after the league changed. For example, team_ 7 with
    // 5 teams left becomes 5. With no teams it becomes 0, and the same holds for platz_ against
    // the roster's rows.
    team_ = anzahl == 0 ? 0 : std::clamp(team_, 1, anzahl);
    teamModell_->neuLaden();
    if (team_ != 0)
        teams_->setCurrentIndex(teamModell_->index(team_ - 1));
    kaderModell_->teamSetzen(team_);
    const int zeilen = kaderModell_->rowCount();
    platz_ = zeilen == 0 ? 0 : std::clamp(platz_, 1, zeilen);
    if (platz_ != 0)
        kader_->setCurrentIndex(kaderModell_->index(platz_ - 1));

    kopf_->setText(team_ == 0 ? QStringLiteral("-- Kein Team verfügbar --")
                              : qt(teamListenName(liga.Teams[team_], liga.Nummerierung)));
    const KaderSchalter s = kaderSchalter(liga, team_);
    steuer_["NeuesTeam"]->setEnabled(s.neuesTeam);
    for (const char* name : {"TeamHoch", "TeamRunter"})
        steuer_[name]->setEnabled(s.teamVorhanden);
    for (const char* name : {"Umbenennen", "TeamLoeschen"})
        steuer_[name]->setEnabled(s.teamAendern);
    steuer_["NeuerSpieler"]->setEnabled(s.neuerSpieler);
    steuer_["SpielerBearbeiten"]->setEnabled(s.spielerBearbeiten);
    // The same button reads "ansehen" or "bearbeiten", depending on the league's view-only flag
    // for this team.
    qobject_cast<QPushButton*>(steuer_["SpielerBearbeiten"])
        ->setText(s.nurAnsehen ? QStringLiteral("Spieler &ansehen") : QStringLiteral("Spieler &bearbeiten"));
    steuer_["SpielerLoeschen"]->setEnabled(s.spielerLoeschen);
    steuer_["Kampflos"]->setEnabled(s.kampflosSpieler);
    steuer_["SperrlisteAendern"]->setEnabled(s.teamVorhanden && s.aendern);
    steuer_["Exportieren"]->setEnabled(s.teamVorhanden);
    steuer_["Importieren"]->setEnabled(s.neuesTeam);
    steuer_["ListeImportieren"]->setEnabled(s.teamVorhanden && s.aendern);
    steuer_["AnschriftenAendern"]->setEnabled(s.teamVorhanden && s.aendern);
    for (const char* name : {"KaderHoch", "KaderRunter"}) {
        // In a live league the roster arrows are hidden, not just disabled. eventFilter then also
        // ignores their Ctrl+arrow keys.
        steuer_[name]->setVisible(!istLive(liga));
        steuer_[name]->setEnabled(s.kaderPfeile);
    }
    seiten_->setEnabled(s.teamVorhanden);
    sperrText_->setText(team_ == 0 ? QString() : qt(sperrlistenText(liga, team_)));
    teamdatenZeigen();
    // Notes are reloaded only when the team changed. A refill after another edit therefore keeps
    // notes typed but not yet saved.
    if (vermerkTeam_ != team_)
        vermerkeLaden();
    fuellt_ = false;
}

void TTeams::teamdatenZeigen()
{
    if (team_ == 0)
        return;
    const TeamEintrag& t = sitzung_.liga().Teams[team_];
    // The stored day values are capped at index 6 and 7 before being selected in their combo
    // boxes.
    spieltag_->setCurrentIndex(std::min<int>(t.Spieltag, 6));
    spieltag2_->setCurrentIndex(std::min<int>(t.Spieltag2, 7));
    zeit_->setText(qt(t.Zeit.text()));
    zeit2_->setText(qt(t.Zeit2.text()));
    ballfarbe_->setText(qt(t.Ballfarbe.text()));
    zurueckgezogen_->setChecked(t.Zurueckgezogen != 0);
    gestrichen_->setChecked(t.Gestrichen != 0);
    befreit_->setChecked(t.VerlegBefreit != 0);
    rolleSetzen(befreit_, t.VerlegBefreit != 0 ? "gruen" : "");
    QStringList kontakte;
    for (const std::string& z : kontaktZeilen(sitzung_.liga(), team_))
        kontakte << qt(z);
    kontakte_->setText(kontakte.join(QLatin1Char('\n')));
}

void TTeams::vermerkeLaden()
{
    // The previous fuellt_ is restored rather than cleared, because auffrischen calls this in the
    // middle of its own refill.
    const bool vorher = fuellt_;
    fuellt_ = true;
    const TeamVermerke v = team_ == 0 ? TeamVermerke{} : TeamVermerkeLesen(sitzung_, team_);
    intern_->setPlainText(qt(v.intern));
    offiziell_->setPlainText(qt(v.offiziell));
    // Freshly loaded notes count as unchanged. The enabled save button is what vermerkeSichern
    // treats as unsaved edits.
    vermerkSpeichern_->setEnabled(false);
    vermerkTeam_ = team_;
    fuellt_ = vorher;
}

void TTeams::vermerkeSichern()
{
    // vermerkTeam_ is the team the shown notes belong to, and -1 means none are loaded. The
    // question is therefore asked only for real edits of a real team.
    if (!vermerkSpeichern_->isEnabled() || vermerkTeam_ <= 0)
        return;
    if (sitzung_.dialoge().frageJaNein("Die Vermerke wurden geändert.\rSollen die Änderungen übernommen werden ?"))
        TeamVermerkeSpeichern(sitzung_, vermerkTeam_, {utf8(intern_->toPlainText()), utf8(offiziell_->toPlainText())});
    // The button is disabled whatever the answer. A declined change is not asked about a second
    // time.
    vermerkSpeichern_->setEnabled(false);
}

void TTeams::teamFeldVerlassen(QLineEdit* feld)
{
    // Only a field whose text the user changed is written. Clearing the modified flag first keeps
    // a second call from writing it again.
    if (fuellt_ || team_ == 0 || !feld->isModified())
        return;
    feld->setModified(false);
    if (feld == ballfarbe_) {
        BallfarbeSetzen(sitzung_, team_, utf8(feld->text()));
        return;
    }
    // For the two time fields, the text SpielzeitSetzen returns replaces the field, so the field
    // shows the value as stored.
    feld->setText(qt(SpielzeitSetzen(sitzung_, team_, feld == zeit2_, utf8(feld->text()))));
}

void TTeams::NeuesTeamClick()
{
    teamName_->zeigen(0);
}

void TTeams::UmbenennenClick()
{
    if (team_ != 0)
        teamName_->zeigen(team_);
}

// An action of this screen: the document's notices wait, and the screen is
// refilled once at the end with the selection the action chose.
void TTeams::handeln(const std::function<void()>& aktion)
{
    struct Zaehler {
        int& n;
        explicit Zaehler(int& z)
            : n(++z)
        {
        }
        ~Zaehler() { --n; }
    };
    {
        // The counter raises handelt_ for the duration of the action and lowers it again, even if
        // the action throws. This mutes the document observer during the action, and nested
        // actions simply count higher.
        const Zaehler waehrend(handelt_);
        aktion();
    }
    auffrischen();
}

void TTeams::teamVerschieben(bool hoch)
{
    vermerkeSichern();
    handeln([&] {
        // The move function returns the team's new position. team_ follows the moved team, and
        // vermerkTeam_ = -1 makes the refill load the notes at that position.
        team_ = sitzung_.bearbeiten("Team verschoben", Aenderung::von(Ligateil::Teams),
            [&](LigaDaten& liga) { return hoch ? TeamNachOben(liga, team_) : TeamNachUnten(liga, team_); });
        vermerkTeam_ = -1;
    });
}

void TTeams::TeamHochClick()
{
    teamVerschieben(true);
}

void TTeams::TeamRunterClick()
{
    teamVerschieben(false);
}

void TTeams::TeamLoeschenClick()
{
    if (team_ == 0)
        return;
    handeln([&] {
        const int neu = TeamLoeschen(sitzung_, team_);
        // The selection is reset only if deleting moved to another team, or the current index now
        // lies past the end of the list. That way the notes of the old index are not kept.
        if (neu != team_ || anzahlTeams(sitzung_.liga()) < team_) {
            team_ = neu;
            platz_ = 1;
            vermerkTeam_ = -1;
        }
    });
}

void TTeams::ZurueckgezogenClick()
{
    handeln([&] { ZurueckgezogenSetzen(sitzung_, team_, zurueckgezogen_->isChecked()); });
}

void TTeams::GestrichenClick()
{
    handeln([&] { GestrichenSetzen(sitzung_, team_, gestrichen_->isChecked()); });
}

void TTeams::BefreitClick()
{
    handeln([&] { VerlegBefreitSetzen(sitzung_, team_, befreit_->isChecked()); });
}

void TTeams::kaderVerschieben(bool hoch)
{
    if (platz_ == 0)
        return;
    handeln([&] {
        // platz_ takes the row returned by the move, so the moved player stays selected after the
        // refill.
        platz_ = sitzung_.bearbeiten("Kader umsortiert", Aenderung::fuerTeam(team_), [&](LigaDaten& liga) {
            return hoch ? KaderNachOben(liga, team_, platz_) : KaderNachUnten(liga, team_, platz_);
        });
    });
}

void TTeams::KaderHochClick()
{
    kaderVerschieben(true);
}

void TTeams::KaderRunterClick()
{
    kaderVerschieben(false);
}

void TTeams::NeuerSpielerClick()
{
    // Checking the button state keeps the Insert key from opening the dialog when the button would
    // refuse.
    if (team_ != 0 && steuer_["NeuerSpieler"]->isEnabled())
        spielerNeu_->zeigen(team_);
}

void TTeams::SpielerBearbeitenClick()
{
    if (platz_ != 0 && steuer_["SpielerBearbeiten"]->isEnabled())
        spielerEdit_->zeigen(team_, platz_);
}

void TTeams::SpielerLoeschenClick()
{
    // The permission is read from the league again here, not taken from the button, so the delete
    // follows the current data.
    if (platz_ == 0 || !kaderSchalter(sitzung_.liga(), team_).spielerLoeschen)
        return;
    handeln([&] { SpielerLoeschen(sitzung_, team_, platz_); });
}

void TTeams::KampflosClick()
{
    handeln([&] {
        // An id of 0 means no player was created, and the selection stays. Otherwise the new
        // player's roster row becomes selected.
        if (const int id = KampflosSpielerAnlegen(sitzung_, team_); id != 0)
            platz_ = kaderPlatzVon(sitzung_.liga().Teams[team_], id);
    });
}

void TTeams::SperrlisteClick()
{
    if (team_ == 0)
        return;
    sperrliste_->zeigen(team_);
}

void TTeams::ExportierenClick()
{
    if (team_ != 0)
        TeamExportieren(sitzung_, team_);
}

void TTeams::ImportierenClick()
{
    if (!kaderSchalter(sitzung_.liga(), team_).neuesTeam)
        return;
    // dateiWahl starts in the temporary folder. An empty result means the user cancelled, and then
    // the pending notes are not touched either.
    const auto datei = dateiWahl(this, sitzung_.ordner.TempPfad);
    if (!datei)
        return;
    vermerkeSichern();
    handeln([&] {
        if (const int neu = TeamImportieren(sitzung_, *datei); neu != 0) {
            team_ = neu;
            platz_ = 1;
        }
    });
}

void TTeams::ListeImportierenClick()
{
    if (team_ != 0 && kaderSchalter(sitzung_.liga(), team_).aendern)
        spielerliste_->zeigen(team_);
}

void TTeams::HinRueckrundeClick()
{
    if (team_ != 0)
        statListen_->zeigen(team_);
}

void TTeams::TeamcheckClick()
{
    teamcheck_->zeigen();
}

void TTeams::AnschriftenClick()
{
    if (team_ != 0 && kaderSchalter(sitzung_.liga(), team_).aendern)
        anschriften_->zeigen(team_);
}

void TTeams::QuittungenClick()
{
    quittungen_->zeigen();
}

void TTeams::VermerkSpeichernClick()
{
    if (team_ != 0
        && TeamVermerkeSpeichern(sitzung_, team_, {utf8(intern_->toPlainText()), utf8(offiziell_->toPlainText())}))
        vermerkSpeichern_->setEnabled(false);
}

void TTeams::HilfeClick()
{
    sitzung_.dialoge().information(
        "Teams und Spieler\r\r"
        "Links stehen die Teams der Staffel; mit den Pfeilen (oder Strg+Pfeil) wird ein Team verschoben,\r"
        "ein Doppelklick (oder F2) ändert den Vereinsnamen.\r"
        "Im Kader verschieben die Pfeile (oder Strg+Pfeil) den gewählten Spieler; Entf oder die\r"
        "Rücktaste löschen ihn.\r"
        "Farben im Kader : rot gesperrt, blau Jugend (JFG), grau Ersatz/Reserve/SES, orange \"Kampflos\".");
}

// The keys of the two lists: Ctrl+arrow moves, F2 renames, Delete or Backspace deletes.
bool TTeams::eventFilter(QObject* objekt, QEvent* ereignis)
{
    struct Kuerzel {
        QObject* ziel;
        int code;
        Qt::KeyboardModifiers mod;
        const char* knopf;
        void (TTeams::*aktion)();
    };
    const Kuerzel kuerzel[] = {
        {teams_, Qt::Key_Up, Qt::ControlModifier, "TeamHoch", &TTeams::TeamHochClick},
        {teams_, Qt::Key_Down, Qt::ControlModifier, "TeamRunter", &TTeams::TeamRunterClick},
        {teams_, Qt::Key_F2, Qt::NoModifier, "Umbenennen", &TTeams::UmbenennenClick},
        {kader_, Qt::Key_Up, Qt::ControlModifier, "KaderHoch", &TTeams::KaderHochClick},
        {kader_, Qt::Key_Down, Qt::ControlModifier, "KaderRunter", &TTeams::KaderRunterClick},
        {kader_, Qt::Key_Return, Qt::NoModifier, "SpielerBearbeiten", &TTeams::SpielerBearbeitenClick},
        {kader_, Qt::Key_Enter, Qt::NoModifier, "SpielerBearbeiten", &TTeams::SpielerBearbeitenClick},
        {kader_, Qt::Key_Insert, Qt::NoModifier, "NeuerSpieler", &TTeams::NeuerSpielerClick},
        {kader_, Qt::Key_Delete, Qt::NoModifier, "SpielerLoeschen", &TTeams::SpielerLoeschenClick},
        {kader_, Qt::Key_Backspace, Qt::NoModifier, "SpielerLoeschen", &TTeams::SpielerLoeschenClick},
    };
    for (const Kuerzel& k : kuerzel) {
        if (objekt != k.ziel || !taste(ereignis, k.code, k.mod))
            continue;
        const QWidget* knopf = steuer_[k.knopf];
        // The key is consumed even when its button is disabled or hidden. Ctrl+Up on the team
        // list, for example, then neither moves a team nor moves the list's selection.
        if (knopf->isEnabled() && !knopf->isHidden())
            (this->*k.aktion)();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Escape and the window's close button go through the same closing path as the Zurück button.
void TTeams::reject()
{
    ZurueckClick();
}

void TTeams::ZurueckClick()
{
    // Time and ball colour edits are committed here, since closing does not necessarily take the
    // focus out of the field first.
    for (QLineEdit* f : {zeit_, zeit2_, ballfarbe_})
        teamFeldVerlassen(f);
    vermerkeSichern();
    // The screen is hidden, not closed, and the roster is released with KaderSchliessen.
    // geschlossen tells the owner the screen is gone.
    hide();
    KaderSchliessen(sitzung_);
    emit geschlossen();
}

}  // namespace brax
