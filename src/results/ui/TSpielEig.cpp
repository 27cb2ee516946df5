/*
 * Edits one fixture across four tabs: match data, line-up, results and report. It also collects
 * the data for a new fixture. oeffnen loads a stored fixture into every page and picks the
 * starting tab, while neuOeffnen resets the screen for a new fixture, where only the Spieldaten
 * tab can be used. Signals from the pages set geaendert_, which reject checks before dropping
 * input. Saving either creates the fixture or writes match data and results in one
 * sitzung_.bearbeiten step, and then emits gespeichert. A walkover or a header result covers the
 * line-up and results pages with a notice.
 */
#include "results/ui/TSpielEig.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/SpieldatenBericht.h"
#include "results/SpieldatenDatum.h"
#include "results/SpieldatenHeimrecht.h"
#include "results/SpieldatenNeu.h"
#include "results/Wertung.h"
#include "results/ui/AufstellungSeite.h"
#include "results/ui/ErgebnisSeite.h"
#include "results/ui/SpieldatenSeite.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brax {

namespace {

// Tab indices, in the order the tabs are added in the constructor.
constexpr int kSpieldaten = 0;
constexpr int kAufstellung = 1;
constexpr int kErgebnisse = 2;

// True when the team number lies in 1..kTeams and at least one roster slot has a nonzero player
// id. Out-of-range numbers give false without reading the array.
bool hatSpieler(const LigaDaten& liga, int team)
{
    if (team < 1 || team > kTeams)
        return false;
    for (const KaderPlatz& k : liga.Teams[team].Kader)
        if (k.SpielerId != 0)
            return true;
    return false;
}

// For example, 6 and 2 give "6:2".
std::string punkteText(int heim, int gast)
{
    return std::to_string(heim) + ":" + std::to_string(gast);
}

}  // namespace

TSpielEig::TSpielEig(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SpielEigForm"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* kopfZeile = new QHBoxLayout;
    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    rolleSetzen(kopf_, "seitentitel");
    kopfZeile->addWidget(kopf_, 1);
    // Only in variable choice: the system this fixture is played in.
    systemLabel_ = new QLabel(QStringLiteral("Spielsys&tem :"), this);
    systemBox_ = new QComboBox(this);
    systemBox_->setObjectName(QStringLiteral("VarSystemBox"));
    systemBox_->setAccessibleName(QStringLiteral("Spielsystem"));
    systemLabel_->setBuddy(systemBox_);
    // activated fires only on a user's choice. The preselection made in systemListeFuellen
    // therefore never calls SystemChange.
    connect(systemBox_, &QComboBox::activated, this, &TSpielEig::SystemChange);
    kopfZeile->addWidget(systemLabel_);
    kopfZeile->addWidget(systemBox_);
    spalte->addLayout(kopfZeile);
    reiter_ = new QTabWidget(this);
    reiter_->setObjectName(QStringLiteral("Reiter"));
    spieldaten_ = new SpieldatenSeite(sitzung_, this);
    aufstellung_ = new AufstellungSeite(sitzung_, this);
    ergebnisse_ = new ErgebnisSeite(sitzung_, this);
    reiter_->addTab(spieldaten_, QStringLiteral("S&pieldaten"));
    // abgedeckt wraps the page in a stack with a cover, and fills the three member pointers
    // through its reference parameters.
    reiter_->addTab(abgedeckt(aufstellung_, aufstellungStapel_, aufstellungTitel_, aufstellungText_),
        QStringLiteral("&Aufstellung"));
    reiter_->addTab(
        abgedeckt(ergebnisse_, ergebnisStapel_, ergebnisTitel_, ergebnisText_), QStringLiteral("E&rgebnisse"));
    reiter_->addTab(berichtSeite(), QStringLiteral("Beri&cht"));
    spalte->addWidget(reiter_, 1);

    auto* fuss = new QHBoxLayout;
    spielLoeschen_ = knopfMitNamen(QStringLiteral("Spiel l&öschen"), "SpielLoeschen", this);
    connect(spielLoeschen_, &QPushButton::clicked, this, &TSpielEig::SpielLoeschenClick);
    fuss->addWidget(spielLoeschen_);
    // Clicks on the button that abschlussKnoepfe returns save the fixture.
    speichern_ = abschlussKnoepfe(this, fuss);
    connect(speichern_, &QPushButton::clicked, this, &TSpielEig::SpeichernClick);
    // Ctrl+S from any field, as in every editor.
    auto* sichern = new QShortcut(QKeySequence::Save, this);
    connect(sichern, &QShortcut::activated, this, [this] {
        // The shortcut does nothing while the save button is hidden, that is, for a new fixture
        // until both teams are chosen.
        if (speichern_->isVisible())
            SpeichernClick();
    });
    speichern_->setToolTip(QStringLiteral("Strg+S"));
    spalte->addLayout(fuss);

    connect(reiter_, &QTabWidget::currentChanged, this, &TSpielEig::reiterGewechselt);
    connect(spieldaten_->heimrechtKnopf(), &QPushButton::clicked, this, &TSpielEig::HeimrechtClick);
    connect(spieldaten_, &SpieldatenSeite::geaendert, this, [this] {
        geaendert_ = true;
        // A change to the match data can switch the walkover or header result on or off, so the
        // cover is redrawn.
        abdeckungZeigen();
    });
    connect(spieldaten_, &SpieldatenSeite::teamsGewaehlt, this, [this] {
        geaendert_ = true;
        // A stored fixture always keeps its save button. A new one shows it only once both home
        // and away team are nonzero.
        speichern_->setVisible(nummer_ != 0 || (spieldaten_->heim() != 0 && spieldaten_->gast() != 0));
    });
    connect(aufstellung_, &AufstellungSeite::geaendert, this, [this] {
        geaendert_ = true;
        // The result page's labels follow the changed line-up.
        ergebnisBeschriften();
    });
    connect(ergebnisse_, &ErgebnisSeite::geaendert, this, [this] { geaendert_ = true; });
    resize(1040, 760);
}

QWidget* TSpielEig::abgedeckt(QWidget* seite, QStackedWidget*& stapel, QLabel*& titel, QLabel*& text)
{
    stapel = new QStackedWidget(this);
    stapel->addWidget(seite);
    auto* deckel = new QWidget(stapel);
    auto* spalte = new QVBoxLayout(deckel);
    titel = new QLabel(deckel);
    rolleSetzen(titel, "seitentitel");
    text = new QLabel(deckel);
    text->setWordWrap(true);
    spalte->addStretch();
    spalte->addWidget(titel, 0, Qt::AlignCenter);
    spalte->addWidget(text, 0, Qt::AlignCenter);
    spalte->addStretch(2);
    stapel->addWidget(deckel);
    return stapel;
}

QWidget* TSpielEig::berichtSeite()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    bericht_ = new QPlainTextEdit(seite);
    bericht_->setObjectName(QStringLiteral("Bericht"));
    bericht_->setAccessibleName(QStringLiteral("Bericht"));
    bericht_->setTabChangesFocus(true);
    spalte->addWidget(bericht_, 1);
    auto* zeile = new QHBoxLayout;
    auto* speichern = knopfMitNamen(QStringLiteral("Bericht spe&ichern"), "BerichtSpeichern", seite);
    berichtLoeschen_ = knopfMitNamen(QStringLiteral("Bericht &löschen"), "BerichtLoeschen", seite);
    connect(speichern, &QPushButton::clicked, this, &TSpielEig::BerichtSpeichernClick);
    connect(berichtLoeschen_, &QPushButton::clicked, this, &TSpielEig::BerichtLoeschenClick);
    zeile->addWidget(speichern);
    zeile->addWidget(berichtLoeschen_);
    zeile->addStretch();
    spalte->addLayout(zeile);
    return seite;
}

void TSpielEig::oeffnen(int half, int nummer)
{
    const LigaDaten& liga = sitzung_.liga();
    // An out-of-range half or number, or an empty slot with Heim 0, ignores the call and leaves
    // the screen as it was.
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen || liga.Paarungen[half][nummer].Heim == 0)
        return;
    half_ = half;
    nummer_ = nummer;
    const PaarungEintrag& p = liga.Paarungen[half][nummer];
    setWindowTitle(QStringLiteral("Braxmoor - Spielpaarung und Ergebniss bearbeiten"));
    // Must come before gewaehltesSystem is read, because that method reads the box this call
    // fills.
    systemListeFuellen(p);
    system_ = paarungsWerte(sitzung_.katalog, liga, p);
    // In variable mode, a nonzero choice in the box replaces the fixture's own system.
    if (liga.SystemVariabel != 0 && gewaehltesSystem() != 0)
        system_ = systemWerte(sitzung_.katalog, gewaehltesSystem());
    // If either team has no players, a warning appears and reiterGewechselt blocks every tab
    // except Spieldaten.
    ohneSpieler_ = !hatSpieler(liga, p.Heim) || !hatSpieler(liga, p.Gast);
    if (ohneSpieler_)
        sitzung_.dialoge().warnung("Bei mindestens einem der Vereine sind noch keine Spieler eingetragen !");
    const PaarungOeffnen offen = paarungOeffnen(sitzung_, half, nummer);
    spieldaten_->laden(half, nummer, offen.datum);
    kopf_->setText(qt(teamListenName(liga.Teams[p.Heim], liga.Nummerierung) + "  -  "
                      + teamListenName(liga.Teams[p.Gast], liga.Nummerierung) + "    " + offen.datum.text()));
    aufstellung_->laden(half, nummer, system_);
    ergebnisse_->laden(p, system_);
    ergebnisBeschriften();
    const auto zeilen = berichtLesen(sitzung_, half, nummer);
    QStringList text;
    // With no stored report the text is empty. The delete button is enabled only when a report
    // exists.
    for (const std::string& z : zeilen.value_or(std::vector<std::string>{}))
        text << qt(z);
    bericht_->setPlainText(text.join(QLatin1Char('\n')));
    berichtLoeschen_->setEnabled(zeilen.has_value());
    speichern_->setVisible(true);
    spielLoeschen_->setEnabled(true);
    abdeckungZeigen();
    // Starts on Spieldaten when paarungOeffnen asks for it or a team has no players. Otherwise it
    // starts on Ergebnisse.
    letzterReiter_ = offen.spieldaten || ohneSpieler_ ? kSpieldaten : kErgebnisse;
    reiter_->setCurrentIndex(letzterReiter_);
    // Reset after all pages are loaded, so the loaded state counts as unchanged.
    geaendert_ = false;
    ueberOeffnen(this);
    reiter_->currentWidget()->setFocus();
    if (letzterReiter_ == kErgebnisse)
        ergebnisse_->ergebnisFeld(1)->setFocus();
}

void TSpielEig::neuOeffnen(int half)
{
    half_ = half;
    // nummer_ 0 marks a new fixture. Saving, the system change, the tab guard and deleting all
    // check for it.
    nummer_ = 0;
    ohneSpieler_ = false;
    setWindowTitle(QStringLiteral("Braxmoor - Neue Spielpaarung hinzufügen"));
    const PaarungEintrag leer{};
    systemListeFuellen(leer);
    system_ = paarungsWerte(sitzung_.katalog, sitzung_.liga(), leer);
    spieldaten_->laden(half, 0, neuesPaarungsDatum(sitzung_));
    kopf_->setText(QStringLiteral("Neue Paarung (") + qt(rundenName(half)) + QLatin1Char(')'));
    bericht_->clear();
    berichtLoeschen_->setEnabled(false);
    // Stays hidden until the teamsGewaehlt handler sees both teams chosen.
    speichern_->setVisible(false);
    spielLoeschen_->setEnabled(false);
    abdeckungZeigen();
    letzterReiter_ = kSpieldaten;
    reiter_->setCurrentIndex(kSpieldaten);
    geaendert_ = false;
    ueberOeffnen(this);
    spieldaten_->setFocus();
}

// A walkover or a header result covers the line-up and the results; the walkover wins.
void TSpielEig::abdeckungZeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    const Byte kampflos = spieldaten_->kampflos();
    const auto meldekopf = spieldaten_->meldekopf();
    std::string titel;
    std::string text;
    // kampflos 1 scores KampflosPunkte:0 against the home team, 2 against the away team, and any
    // other nonzero value 0:0 against both. For example, with 6 points and kampflos 2, the text is
    // "6:0 gegen" followed by the away team's name.
    if (kampflos != 0) {
        const std::string punkte = std::to_string(system_.KampflosPunkte);
        const int heim = spieldaten_->heim();
        const int gast = spieldaten_->gast();
        const std::string gegen
            = kampflos == 1   ? punkte + ":0 gegen " + teamListenName(liga.Teams[heim], liga.Nummerierung)
              : kampflos == 2 ? punkte + ":0 gegen " + teamListenName(liga.Teams[gast], liga.Nummerierung)
                              : std::string("0:0 gegen beide Mannschaften");
        titel = "Kampflos";
        text = "Da das Spiel mit " + gegen + " gewertet wurde, sind keine weiteren Eingaben nötig.";
    } else if (meldekopf) {
        titel = "Meldekopf";
        text = "Das Spiel wurde durch die Meldekopfeingabe mit " + punkteText(meldekopf->first, meldekopf->second)
               + " gewertet";
    }
    // Both stacks get the same notice. An empty title shows the page (index 0), and any title
    // shows the cover (index 1).
    for (auto [stapel, t, x] : {std::tuple{aufstellungStapel_, aufstellungTitel_, aufstellungText_},
             std::tuple{ergebnisStapel_, ergebnisTitel_, ergebnisText_}}) {
        t->setText(qt(titel));
        x->setText(qt(text));
        stapel->setCurrentIndex(titel.empty() ? 0 : 1);
    }
}

void TSpielEig::systemListeFuellen(const PaarungEintrag& paarung)
{
    const LigaDaten& liga = sitzung_.liga();
    // With a fixed system, the label and box are hidden, so gewaehltesSystem gives 0.
    const bool variabel = liga.SystemVariabel != 0;
    systemLabel_->setVisible(variabel);
    systemBox_->setVisible(variabel);
    systemBox_->clear();
    if (!variabel)
        return;
    const auto liste = systemDisplayList(sitzung_.katalog, liga, true);
    for (const SystemListenEintrag& e : liste)
        systemBox_->addItem(qt(e.text), e.nummer);
    // If the preselected number is not in the list, findData gives -1 and the box has no current
    // item.
    systemBox_->setCurrentIndex(systemBox_->findData(systemVorauswahl(liga, paarung, liste)));
}

int TSpielEig::gewaehltesSystem() const
{
    // isVisibleTo checks the box's own visibility setting relative to this dialog, so it also
    // works before the dialog is shown.
    return systemBox_->isVisibleTo(this) ? systemBox_->currentData().toInt() : 0;
}

// Another system: its games and positions, and the line-up read again from the rosters.
void TSpielEig::SystemChange()
{
    const int nummer = gewaehltesSystem();
    // No system chosen, or the same system again, changes nothing.
    if (nummer == 0 || nummer == system_.Nummer)
        return;
    system_ = systemWerte(sitzung_.katalog, nummer);
    geaendert_ = true;
    // A new fixture only remembers the system. The pages are reloaded only for a stored fixture.
    if (nummer_ == 0)
        return;
    aufstellung_->systemWechseln(system_);
    ergebnisse_->laden(sitzung_.liga().Paarungen[half_][nummer_], system_);
    ergebnisBeschriften();
}

void TSpielEig::ergebnisBeschriften()
{
    if (nummer_ != 0)
        ergebnisse_->beschriftungenSetzen(aufstellung_->aufstellung());
}

// The tabs beyond "Spieldaten" need a stored fixture whose teams have players.
void TSpielEig::reiterGewechselt(int index)
{
    if (index != kSpieldaten && (nummer_ == 0 || ohneSpieler_)) {
        sitzung_.dialoge().information("Dieser Bereich steht nur zur Verfügung für :\r\r- Gespeicherte Spiele\r"
                                       "- Teams mit mindestens einem Spieler");
        // Setting the old tab back calls this method again with letzterReiter_, which always
        // passes the check.
        reiter_->setCurrentIndex(letzterReiter_);
        return;
    }
    letzterReiter_ = index;
}

MatchEingabe TSpielEig::eingabe() const
{
    MatchEingabe e;
    e.ergebnisse = ergebnisse_->eingabe();
    e.aufstellung = aufstellung_->aufstellung();
    e.kampflos = spieldaten_->kampflos();
    e.abgebrochen = ergebnisse_->abgebrochen();
    e.meldekopf = spieldaten_->meldekopf();
    e.teamOhneSpieler = ohneSpieler_;
    e.system = gewaehltesSystem();
    return e;
}

void TSpielEig::SpeichernClick()
{
    // For a new fixture, the match data is copied into NeuePaarung. If createFixture returns
    // number 0, the dialog stays open with its input. If r.nochEine is set, the screen reopens
    // blank for the next fixture.
    if (nummer_ == 0) {
        NeuePaarung p;
        const Spieldaten d = spieldaten_->daten();
        p.heim = spieldaten_->heim();
        p.gast = spieldaten_->gast();
        p.datum = d.datum;
        p.zeit = d.zeit;
        p.verlegt = d.verlegt;
        p.spielNr = d.spielNr;
        p.spielbeginn = d.spielbeginn;
        p.spielende = d.spielende;
        p.trikotsHeim = d.trikotsHeim;
        p.trikotsGast = d.trikotsGast;
        p.banden = d.banden;
        p.zaehlgeraete = d.zaehlgeraete;
        p.unterschriftHeim = d.unterschriftHeim;
        p.unterschriftGast = d.unterschriftGast;
        p.unterschriftSR = d.unterschriftSR;
        p.bestaetigt = d.bestaetigt;
        p.kampflos = spieldaten_->kampflos();
        p.meldekopf = spieldaten_->meldekopf();
        p.system = gewaehltesSystem();
        const NeuePaarungErgebnis r = createFixture(sitzung_, half_, p);
        if (r.nummer == 0)
            return;
        emit gespeichert(half_, r.nummer);
        if (r.nochEine)
            neuOeffnen(half_);
        else
            accept();
        return;
    }
    // All values are read before bearbeiten, since the callback captures these locals by
    // reference. The match data and the results are then written in one step.
    const Spieldaten d = spieldaten_->daten();
    const MatchEingabe e = eingabe();
    const int half = half_;
    const int nummer = nummer_;
    sitzung_.bearbeiten("Ergebnis " + std::string(rundenName(half)) + " Nr. " + std::to_string(nummer),
        Aenderung::fuerPaarung(half, nummer), [&](LigaDaten& liga) {
            spieldatenSchreiben(liga.Paarungen[half][nummer], d, sitzung_.jetzt());
            MatchSpeichern(sitzung_, half, nummer, e);
        });
    emit gespeichert(half, nummer);
    accept();
}

void TSpielEig::HeimrechtClick()
{
    // After a successful swap, the fixture is loaded again, which also replaces whatever was typed
    // on its pages.
    if (nummer_ != 0 && swapHomeRight(sitzung_, half_, nummer_)) {
        emit gespeichert(half_, nummer_);
        oeffnen(half_, nummer_);
    }
}

void TSpielEig::SpielLoeschenClick()
{
    if (nummer_ == 0 || !sitzung_.dialoge().frageJaNein("Soll die Paarung wirklich gelöscht werden ?"))
        return;
    PaarungLoeschen(sitzung_, half_, nummer_);
    // gespeichert is emitted with the deleted fixture's number as well, so listeners hear about
    // the deletion.
    emit gespeichert(half_, nummer_);
    accept();
}

void TSpielEig::BerichtSpeichernClick()
{
    std::vector<std::string> zeilen;
    // One line per element. Empty text gives a single empty line, because split keeps empty parts.
    for (const QString& z : bericht_->toPlainText().split(QLatin1Char('\n')))
        zeilen.push_back(utf8(z));
    // The report is saved at once, whether or not the fixture itself is ever saved.
    if (saveReport(sitzung_, half_, nummer_, zeilen)) {
        berichtLoeschen_->setEnabled(true);
        sitzung_.dialoge().information("Der Bericht wurde gespeichert !");
    }
}

void TSpielEig::BerichtLoeschenClick()
{
    if (deleteReport(sitzung_, half_, nummer_)) {
        bericht_->clear();
        berichtLoeschen_->setEnabled(false);
    }
}

// Escape or "Abbrechen": what was typed is only dropped after asking.
void TSpielEig::reject()
{
    // Closing without changes needs no question. A "no" answer keeps the dialog open.
    if (geaendert_
        && !sitzung_.dialoge().frageJaNein("Die Eingaben wurden nicht gespeichert.\rSollen sie verworfen werden ?"))
        return;
    QDialog::reject();
}

}  // namespace brax
