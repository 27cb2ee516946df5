/*
 * Builds and runs the Stammdaten dialog, which edits league options on four tabs. Text fields and
 * list boxes are registered by option name in texte_ and listen_. fuellen reads each registered
 * option from the league into its control, and ZurueckClick collects them back into one ordered
 * list of name/value pairs for OptionenSetzen, closing only if that succeeds. The season, the game
 * system and the quotient fields are handled apart from this plain mapping, and the season and
 * system warnings appear at most once per opening. The calendar and variable-system dialogs are
 * created once in the constructor and reused.
 */
#include "stats/ui/TGrunddaten.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "schedule/Kalender.h"
#include "schedule/ui/TKalender.h"
#include "stats/LigaOptionen.h"
#include "stats/Stammdaten.h"
#include "stats/ui/TVarSystem.h"
#include "systems/SystemKatalog.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace brax {

namespace {

// Position of the entry in the ExtraQuotient list that uses the three factor fields instead of the
// base points; the list order in optionenTab must keep that entry at this position.
constexpr int kQuotientMitFaktoren = 11;

// The controls of a form row: its label reads the caption, Enter in the
// league manager's fields moves on.
void zeile(QFormLayout* form, const char* beschriftung, QWidget* feld)
{
    const QString text = QString::fromUtf8(beschriftung);
    // A list box would otherwise be read out by its current entry only.
    if (qobject_cast<QComboBox*>(feld))
        feld->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // Qt builds a label from the text with the field as its buddy, so the '&' in the caption gives
    // the Alt shortcut.
    form->addRow(text, feld);
}

// Reads an option by name and renders it as text: strings as they are, integers in decimal, any
// other kind of value as an empty string.
std::string optionText(const LigaDaten& liga, const char* feld)
{
    const OptionWert wert = ligaOption(feld)->lesen(liga);
    if (const auto* text = std::get_if<std::string>(&wert))
        return *text;
    if (const auto* zahl = std::get_if<long long>(&wert))
        return std::to_string(*zahl);
    return {};
}

QString dezimalText(double wert)
{
    // The 'g' format with ten significant digits drops trailing zeros, and the point becomes a
    // comma, so 1.5 gives "1,5".
    return QString::number(wert, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TGrunddaten::TGrunddaten(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* e, const std::filesystem::path& start) {
        // Default chooser for the import, limited to *.Lga files.
        return dateiWaehlen(e, QStringLiteral("Liga Datei"), start, QStringLiteral("Liga Datei (*.Lga)"));
    })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Grunddaten"));
    setWindowTitle(QStringLiteral("Braxmoor - Stammdaten"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(10);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    // HilfeClick relies on this tab order, since it indexes its four texts by the current tab.
    tabs_->addTab(ligadatenTab(), QStringLiteral("Ligadaten"));
    tabs_->addTab(spielsystemTab(), QStringLiteral("Spielsystem"));
    tabs_->addTab(optionenTab(), QStringLiteral("Optionen"));
    tabs_->addTab(staffelleiterTab(), QStringLiteral("Staffelleiter"));
    spalte->addWidget(tabs_);

    auto* unten = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    auto* importieren = new QPushButton(QStringLiteral("Daten &importieren"), this);
    importieren->setObjectName(QStringLiteral("Importieren"));
    importieren->setAutoDefault(false);
    QPushButton* zurueck = zurueckKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TGrunddaten::HilfeClick);
    connect(importieren, &QPushButton::clicked, this, &TGrunddaten::ImportierenClick);
    connect(zurueck, &QPushButton::clicked, this, &TGrunddaten::ZurueckClick);
    unten->addWidget(hilfe);
    unten->addWidget(importieren);
    unten->addStretch();
    unten->addWidget(zurueck);
    spalte->addLayout(unten);

    // When the calendar dialog closes, the Terminkalender summary is refreshed.
    kalender_ = new TKalender(sitzung_, this);
    connect(kalender_, &QDialog::finished, this, &TGrunddaten::termineZeigen);
    varSystem_ = new TVarSystem(sitzung_, this);
    // A saved variable-system choice sets the system list's index. system_ must already exist at
    // this point, which the spielsystemTab call above ensures.
    connect(varSystem_, &TVarSystem::gespeichert, system_, &QComboBox::setCurrentIndex);
}

TGrunddaten::~TGrunddaten() = default;

// The option name serves as the object name and as the key in texte_. fuellen and ZurueckClick
// read and write the option of that name, so a name used twice would leave only the last field
// registered.
QLineEdit* TGrunddaten::textFeld(const char* feld, int zeichen)
{
    auto* f = new QLineEdit(this);
    f->setObjectName(QString::fromUtf8(feld));
    f->setMaxLength(zeichen);
    texte_[feld] = f;
    return f;
}

// An entry's position is the option's stored value, with Punkte as the one list shifted by one.
// The box is registered under the option name in listen_.
QComboBox* TGrunddaten::liste(const char* feld, std::initializer_list<const char*> eintraege)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromUtf8(feld));
    for (const char* e : eintraege)
        box->addItem(QString::fromUtf8(e));
    listen_[feld] = box;
    return box;
}

QWidget* TGrunddaten::ligadatenTab()
{
    auto* seite = new QWidget(this);
    auto* form = new QFormLayout(seite);
    zeile(form, "&Ligabezeichnung", textFeld("Liga", 60));
    zeile(form, "&Verband / Region", textFeld("Region", 60));

    auto* saison = new QHBoxLayout;
    // The season is not a registered field: it lives in saison_ and changes only through the two
    // arrow buttons.
    saisonLabel_ = new QLabel(this);
    saisonLabel_->setObjectName(QStringLiteral("Saison"));
    runter_ = new QToolButton(this);
    runter_->setObjectName(QStringLiteral("SaisonRunter"));
    runter_->setArrowType(Qt::DownArrow);
    runter_->setAccessibleName(QStringLiteral("Saison zurück"));
    hoch_ = new QToolButton(this);
    hoch_->setObjectName(QStringLiteral("SaisonHoch"));
    hoch_->setArrowType(Qt::UpArrow);
    hoch_->setAccessibleName(QStringLiteral("Saison vor"));
    connect(runter_, &QToolButton::clicked, this, &TGrunddaten::SaisonRunterClick);
    connect(hoch_, &QToolButton::clicked, this, &TGrunddaten::SaisonHochClick);
    saison->addWidget(saisonLabel_);
    saison->addWidget(runter_);
    saison->addWidget(hoch_);
    saison->addStretch();
    form->addRow(QStringLiteral("Saison"), saison);

    zeile(form, "&Pers. Daten (HTML)",
        liste("PersHTML", {"Alles preisgeben", "Nur Name", "Name und Email", "Name und Email und Tel.",
                              "Name und Email und Anschrift"}));
    zeile(form, "&Nummerierung", liste("Nummerierung", {"Römisch", "Alpha-Numerisch"}));
    auto* nummern = new QHBoxLayout;
    nummern->addWidget(liste("SplNummern", {"Nein", "Ja"}));
    auto* prefix = new QLabel(QStringLiteral("Präfix"), this);
    QLineEdit* prefixFeld = textFeld("SplNummerPrefix", 10);
    prefix->setBuddy(prefixFeld);
    nummern->addWidget(prefix);
    nummern->addWidget(prefixFeld);
    auto* nummernLabel = new QLabel(QStringLiteral("Spielernummern"), this);
    // This row is built by hand, so the buddy and the accessible name that zeile would set are set
    // here.
    nummernLabel->setBuddy(listen_["SplNummern"]);
    listen_["SplNummern"]->setAccessibleName(nummernLabel->text());
    form->addRow(nummernLabel, nummern);
    return seite;
}

QWidget* TGrunddaten::spielsystemTab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    // Either radio button calls SystemArtClick, which enables only the control that belongs to the
    // chosen kind.
    direkt_ = new QRadioButton(QStringLiteral("&Direkte Wahl"), this);
    direkt_->setObjectName(QStringLiteral("DirekteWahl"));
    variabel_ = new QRadioButton(QStringLiteral("&Variabel"), this);
    variabel_->setObjectName(QStringLiteral("Variabel"));
    connect(direkt_, &QRadioButton::clicked, this, &TGrunddaten::SystemArtClick);
    connect(variabel_, &QRadioButton::clicked, this, &TGrunddaten::SystemArtClick);
    system_ = new QComboBox(this);
    system_->setObjectName(QStringLiteral("SpielSystem"));
    system_->setAccessibleName(QStringLiteral("Spielsystem"));
    // The filter lets eventFilter see the list box gain focus, so it can warn about existing
    // fixtures.
    system_->installEventFilter(this);
    systemeAuswaehlen_ = new QPushButton(QStringLiteral("&Systeme auswählen"), this);
    systemeAuswaehlen_->setObjectName(QStringLiteral("SystemeAuswaehlen"));
    systemeAuswaehlen_->setAutoDefault(false);
    connect(systemeAuswaehlen_, &QPushButton::clicked, this, &TGrunddaten::SystemeAuswaehlenClick);
    spalte->addWidget(direkt_);
    spalte->addWidget(system_);
    spalte->addSpacing(8);
    spalte->addWidget(variabel_);
    spalte->addWidget(systemeAuswaehlen_, 0, Qt::AlignLeft);
    spalte->addStretch();
    return seite;
}

QWidget* TGrunddaten::optionenTab()
{
    auto* seite = new QWidget(this);
    auto* form = new QFormLayout(seite);
    // The nine entries are, in order, the nine modes of kSortModi in TabellenSortierung, since
    // TabSort stores the list position.
    zeile(form, "&Tabellensort.",
        liste("TabSort", {"Pl.Pkt > Diff.Pkt > Diff.Spl > Pl.Spl", "Diff.Pkt > Pl.Pkt > Diff.Spl > Pl.Spl",
                             "Pl.Pkt > Diff.Pkt > Diff.Spl > Dir.Vgl.", "Diff.Pkt > Pl.Pkt > Diff.Spl > Dir.Vgl.",
                             "Pl.Pkt > Diff.Pkt > Dir.Vgl. > Diff.Spl", "Diff.Pkt > Pl.Pkt > Dir.Vgl. > Diff.Spl",
                             "Diff.Pkt > Pl.Pkt > Diff.Spl > Diff. Satz", "Diff.Pkt > Dir.Vgl. > Pl. Pkt > Diff Spl",
                             "Pl.Pkt > Diff.Pkt > Diff.Spl > Diff. Satz"}));
    zeile(form, "P&unkterechnung",
        liste("Punkte", {"S=2      U=1      N=0      Kl=0", "S=3      U=1      N=0      Kl=0",
                            "S=3      U=2      N=1      Kl=0", "S=3-4  U=2      N=0-1  (Bundessystem)"}));
    // The entry at position 11 must stay aligned with kQuotientMitFaktoren.
    QComboBox* quotient = liste("ExtraQuotient",
        {"-- Keine Angabe --", "Prozentualer Spielgewinn", "Bayrischer Quotient (9-6-4)", "TTVWH Bilanzzahlen",
            "TTVSH - Schleswig Holstein", "Hessisches PKSystem", "Bayrischer Quotient (10-6-3)",
            "9-6-4 / 10-8-6-4 Quotient", "DEAKTIVIERT - TTVSH - Bezirk II Jugend", "Süddeutscher TTV",
            "DEAKTIVIERT - TTVSH - Bezirk IV", "Niedersächsicher Quotient", "Tervanko (9/6)"});
    connect(quotient, &QComboBox::currentIndexChanged, this, &TGrunddaten::QuotientChange);
    zeile(form, "&Quotienten", quotient);

    basis_ = new QWidget(this);
    auto* basisZeile = new QHBoxLayout(basis_);
    basisZeile->setContentsMargins(0, 0, 0, 0);
    QLineEdit* basis = textFeld("QuotientBasis", 8);
    // The validator accepts only whole numbers of up to eight digits, matching the field length of
    // 8.
    basis->setValidator(new QIntValidator(0, 99999999, basis));
    auto* basisLabel = new QLabel(QStringLiteral("Basispunkte für Quotient"), basis_);
    basisLabel->setBuddy(basis);
    basisZeile->addWidget(basisLabel);
    basisZeile->addWidget(basis);
    form->addRow(basis_);
    faktoren_ = new QWidget(this);
    auto* faktorZeile = new QHBoxLayout(faktoren_);
    faktorZeile->setContentsMargins(0, 0, 0, 0);
    // The factor fields are registered like the others, so fuellen fills them, but they are
    // written back only while the factor quotient is selected.
    for (const auto& [feld, text] :
        {std::pair{"QuotErfolg", "Erfolg"}, std::pair{"QuotSieg", "Sieg/Ndl."}, std::pair{"QuotPos", "Posfkt"}}) {
        QLineEdit* f = textFeld(feld, 12);
        auto* l = new QLabel(QString::fromUtf8(text), faktoren_);
        l->setBuddy(f);
        faktorZeile->addWidget(l);
        faktorZeile->addWidget(f);
    }
    form->addRow(faktoren_);

    zeile(form, "&Ergebniseingabe", liste("ErgebEingabeSaetze", {"Spielergebnisse (3:1)", "Einzelne Sätze (+4, -9)"}));
    zeile(form, "Einzelergebnisse", liste("EinzelErgebWerten", {"nicht werten", "werten"}));
    zeile(form, "Ersatzspieler", liste("ErsatzPktNichtWerten", {"Punkte werten", "Punkte nicht werten"}));
    zeile(form, "Spielernamen", liste("NachnameZuerst", {"Vorname Nachname", "Nachname, Vorname"}));
    auto* spielNr = new QHBoxLayout;
    spielNr->addWidget(liste("SpielNummern", {"Nein", "Ja"}));
    auto* spielNrPrefix = new QLabel(QStringLiteral("Präfix"), this);
    QLineEdit* spielNrFeld = textFeld("SpielNrPrefix", 4);
    spielNrPrefix->setBuddy(spielNrFeld);
    spielNr->addWidget(spielNrPrefix);
    spielNr->addWidget(spielNrFeld);
    auto* spielNrLabel = new QLabel(QStringLiteral("Spielnummern"), this);
    spielNrLabel->setBuddy(listen_["SpielNummern"]);
    listen_["SpielNummern"]->setAccessibleName(spielNrLabel->text());
    form->addRow(spielNrLabel, spielNr);
    zeile(form, "Trennlinie ...",
        liste(
            "Trennlinie", {"im Spielplan nicht anzeigen", "im Spielplan (wochenweise)", "im Spielplan (monatsweise)"}));
    zeile(form, "Alte HTML Dateien", liste("HTMLLoeschen", {"nicht löschen", "bei neuer Erstellung löschen"}));
    zeile(form, "Geburtsdatum", liste("GebDatPflicht", {"Keine Eingabe", "Eingabepflicht"}));

    // The calendar entries are not edited here: the button opens TKalender, and the label shows
    // the summary from termineAnzeige.
    auto* termine = new QHBoxLayout;
    auto* editieren = new QPushButton(QStringLiteral("Liste editieren"), this);
    editieren->setObjectName(QStringLiteral("ListeEditieren"));
    editieren->setAutoDefault(false);
    connect(editieren, &QPushButton::clicked, this, &TGrunddaten::ListeEditierenClick);
    termine_ = new QLabel(this);
    termine_->setObjectName(QStringLiteral("Termine"));
    termine->addWidget(editieren);
    termine->addWidget(termine_);
    termine->addStretch();
    form->addRow(QStringLiteral("Terminkalender"), termine);

    auto* gebuehr = new QHBoxLayout;
    QLineEdit* gebuehrFeld = textFeld("Gebuehr", 5);
    gebuehrFeld->setMaximumWidth(80);
    gebuehr->addWidget(gebuehrFeld);
    gebuehr->addWidget(new QLabel(QStringLiteral("€ für Spielverlegung"), this));
    gebuehr->addStretch();
    auto* gebuehrLabel = new QLabel(QStringLiteral("Gebühr"), this);
    gebuehrLabel->setBuddy(gebuehrFeld);
    form->addRow(gebuehrLabel, gebuehr);
    return seite;
}

QWidget* TGrunddaten::staffelleiterTab()
{
    auto* seite = new QWidget(this);
    auto* form = new QFormLayout(seite);
    // Option names are mostly prefixed with Staffelleiter., while Inhaber and Homepage are stored
    // under their bare names; the third column is the field length.
    const struct {
        const char* text;
        const char* feld;
        int zeichen;
    } felder[] = {{"Name", "Staffelleiter.Name", 25}, {"Vorname", "Staffelleiter.Vorname", 25},
        {"Strasse", "Staffelleiter.Strasse", 35}, {"Plz/Ort", "Staffelleiter.PlzOrt", 25},
        {"Telefon", "Staffelleiter.Telefon", 25}, {"Fax", "Staffelleiter.Fax", 25},
        {"Mobil", "Staffelleiter.Mobil", 15}, {"Dienst", "Staffelleiter.Dienst", 15},
        {"Email", "Staffelleiter.Email", 50}, {"KontoNr", "Staffelleiter.KontoNr", 12}, {"BLZ", "Staffelleiter.BLZ", 8},
        {"Bank", "Staffelleiter.Bank", 25}, {"Inhaber", "Inhaber", 25}, {"Homep.", "Homepage", 80}};
    for (const auto& f : felder) {
        QLineEdit* feld = textFeld(f.feld, f.zeichen);
        // Enter moves on to the next field, as on a paper form.
        connect(feld, &QLineEdit::returnPressed, this, [this, feld] { focusNextChild(); });
        zeile(form, f.text, feld);
    }
    return seite;
}

void TGrunddaten::zeigen()
{
    // Because fuellen runs first and both warning flags are cleared afterwards, each opening may
    // warn once again.
    fuellen();
    saisonGewarnt_ = false;
    systemGewarnt_ = false;
    tabs_->setCurrentIndex(0);
    ueberOeffnen(this);
    texte_["Liga"]->setFocus();
}

void TGrunddaten::fuellen()
{
    const LigaDaten& liga = sitzung_.liga();
    for (auto& [feld, f] : texte_)
        f->setText(qt(optionText(liga, feld.c_str())));
    // The generic loop above has already visited these fields; the factors are set again as
    // decimal text with a comma.
    texte_["QuotErfolg"]->setText(dezimalText(liga.QuotErfolg));
    texte_["QuotSieg"]->setText(dezimalText(liga.QuotSieg));
    texte_["QuotPos"]->setText(dezimalText(liga.QuotPos));
    for (auto& [feld, box] : listen_) {
        // Each registered list must hold an integer option, or std::get throws. Punkte is stored
        // as 1..4 but listed from 0, so a stored 2 selects index 1, "S=3 U=1 N=0 Kl=0".
        const long long wert = std::get<long long>(ligaOption(feld)->lesen(liga));
        box->setCurrentIndex(static_cast<int>(feld == "Punkte" ? wert - 1 : wert));
    }
    // The season is edited on this copy and written back only if it differs when the dialog is
    // left.
    saison_ = liga.Saison;
    saisonZeigen();
    // For a league with IstLive 1 the season arrows are hidden, so its season cannot be changed
    // here.
    const bool live = liga.IstLive == 1;
    runter_->setVisible(!live);
    hoch_->setVisible(!live);
    // The system list is rebuilt before the radio buttons are set. The three calls after them
    // bring enabled and visible states in line with the loaded values.
    systemeFuellen();
    (liga.SystemVariabel == 1 ? variabel_ : direkt_)->setChecked(true);
    SystemArtClick();
    QuotientChange();
    termineZeigen();
}

void TGrunddaten::systemeFuellen()
{
    system_->clear();
    // Each entry carries its system number as item data, which ZurueckClick stores. The current
    // index is the list position of the league's SpielSystem.
    const auto systeme = systemDisplayList(sitzung_.katalog, sitzung_.liga(), false);
    for (const auto& s : systeme)
        system_->addItem(qt(s.text), s.nummer);
    system_->setCurrentIndex(static_cast<int>(listenPosition(systeme, sitzung_.liga().SpielSystem)));
}

void TGrunddaten::termineZeigen()
{
    termine_->setText(qt(termineAnzeige(sitzung_.liga())));
}

void TGrunddaten::saisonZeigen()
{
    // Shows saison_ and the following year, separated by a slash.
    saisonLabel_->setText(QStringLiteral("%1/%2").arg(saison_).arg(saison_ + 1));
}

void TGrunddaten::SaisonRunterClick()
{
    // The first click on either arrow in an opening shows kSaisonWarnung before the value changes.
    if (!saisonGewarnt_) {
        saisonGewarnt_ = true;
        sitzung_.dialoge().warnung(kSaisonWarnung);
    }
    // Both buttons keep saison_ within 2001..2098; a click at the bound leaves the value
    // unchanged, though the first one still shows the warning.
    if (saison_ > 2001)
        --saison_;
    saisonZeigen();
}

void TGrunddaten::SaisonHochClick()
{
    if (!saisonGewarnt_) {
        saisonGewarnt_ = true;
        sitzung_.dialoge().warnung(kSaisonWarnung);
    }
    if (saison_ < 2098)
        ++saison_;
    saisonZeigen();
}

// System 11 weighs with three factors instead of base points; 0 and 1 have neither.
void TGrunddaten::QuotientChange()
{
    const int quotient = listen_["ExtraQuotient"]->currentIndex();
    faktoren_->setVisible(quotient == kQuotientMitFaktoren);
    basis_->setVisible(quotient != kQuotientMitFaktoren);
    // Below position 2 the base points row stays visible but disabled, and ZurueckClick writes no
    // quotient field.
    basis_->setEnabled(quotient >= 2);
}

void TGrunddaten::SystemArtClick()
{
    // The list is usable only for direct choice, and the selection button only for the variable
    // kind.
    system_->setEnabled(direkt_->isChecked());
    systemeAuswaehlen_->setEnabled(variabel_->isChecked());
}

bool TGrunddaten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Entering the system box with fixtures present warns once per opening.
    if (objekt == system_ && ereignis->type() == QEvent::FocusIn && !systemGewarnt_
        && paarungenVorhanden(sitzung_.liga())) {
        systemGewarnt_ = true;
        sitzung_.dialoge().warnung(kSystemWarnung);
    }
    // The event is always passed on to QDialog, so the focus change itself still takes place.
    return QDialog::eventFilter(objekt, ereignis);
}

void TGrunddaten::SystemeAuswaehlenClick()
{
    varSystem_->zeigen();
}

void TGrunddaten::ListeEditierenClick()
{
    kalender_->zeigen();
}

void TGrunddaten::ImportierenClick()
{
    // The controls are refilled only when the import reports success; the chooser is given this
    // dialog as its parent.
    if (StammdatenImportieren(sitzung_, [this](const std::filesystem::path& start) { return dateiWahl(this, start); }))
        fuellen();
}

void TGrunddaten::HilfeClick()
{
    static const char* const texte[] = {
        "Ligadaten : Bezeichnung, Verband und Saison der Liga.\r"
        "Pers. Daten (HTML) : welche Angaben der Mannschaftsführer die Internetseiten zeigen.",
        "Die richtige Angabe des Spielsystems ist wichtig.\r"
        "Sie kann später nicht mehr ohne Datenverlust geändert werden.\r"
        "Direkte Wahl : Das ausgewählte System wird unveränderbar für alle Spiele verwendet\r"
        "Variabel : Aus einer Liste von Systemen wird für jede Paarung eines gewählt,\r"
        "z.B. wenn eine Mannschaft zwischen einem 3er- und einem 4er-System wählen darf.",
        "Tabellensortierung :\rPl.Pkt -> Pluspunkte\rDiff.Pkt -> Differenz Punkte\rPl.Spl -> Gewonnene Spiele\r"
        "Diff.Spl -> Differenz Spiele\rDir.Vgl. -> Direkte Vergleich\rDiff.Satz -> Satzdifferenz\r\r"
        "Punkterechnung : Sieg / Unentschieden / Niederlage / Kampflos\r\r"
        "Quotient : Die Basispunkte werden hinzu addiert.\r\r"
        "Einzelergebnisse bei kampflos gewerteten Spielen werden nur gezählt, wenn das Spiel selbst\r"
        "mit einem gültigen Ergebnis (oder mit \"Spiel so werten\") abgeschlossen ist.",
        "Staffelleiter : Anschrift und Bankverbindung des Staffelleiters für Briefköpfe,\r"
        "Gebührenbescheide und die Internetseiten. Enter springt in das nächste Feld.",
    };
    // The clamp keeps the index within the four texts; the text shown depends on which tab is
    // open.
    sitzung_.dialoge().information(texte[std::clamp(tabs_->currentIndex(), 0, 3)]);
}

void TGrunddaten::reject()
{
    // Escape and the window's close button take the same path as Zurück, so edits are stored
    // rather than discarded, and a refused value keeps the dialog open.
    ZurueckClick();
}

void TGrunddaten::ZurueckClick()
{
    const LigaDaten& liga = sitzung_.liga();
    // Text fields whose name starts with Quot, including QuotientBasis, are left out of the first
    // loop and added further down.
    std::vector<std::pair<std::string, std::string>> werte;
    for (auto& [feld, f] : texte_)
        if (feld.rfind("Quot", 0) != 0)  // the quotient's fields follow its system below
            werte.emplace_back(feld, utf8(f->text()));
    for (auto& [feld, box] : listen_) {
        const int position = box->currentIndex();
        // Punkte is shifted back to 1..4, the reverse of fuellen.
        werte.emplace_back(feld, std::to_string(feld == "Punkte" ? position + 1 : position));
    }
    // After the quotient system, so that its fields are taken by its rules.
    const int quotient = listen_["ExtraQuotient"]->currentIndex();
    // With factors, the three factor texts are stored. For any other position from 2 on, only the
    // base points are stored, and an empty field becomes "0".
    if (quotient == kQuotientMitFaktoren)
        for (const char* feld : {"QuotErfolg", "QuotSieg", "QuotPos"})
            werte.emplace_back(feld, utf8(texte_[feld]->text()));
    else if (quotient >= 2)
        werte.emplace_back("QuotientBasis",
            utf8(texte_["QuotientBasis"]->text()).empty() ? std::string("0") : utf8(texte_["QuotientBasis"]->text()));
    // The season is sent only when the arrows changed it, so an unchanged season produces no
    // entry.
    if (saison_ != liga.Saison)
        werte.emplace_back("Saison", std::to_string(saison_));
    werte.emplace_back("SystemVariabel", variabel_->isChecked() ? "1" : "0");
    // An empty system list has index -1, and then no SpielSystem entry is sent.
    if (system_->currentIndex() >= 0)
        werte.emplace_back("SpielSystem", std::to_string(system_->currentData().toInt()));
    // On refusal the reason is shown and the dialog stays open with the entered values.
    if (const auto gesetzt = OptionenSetzen(sitzung_, werte, Warnungen::Nicht); !gesetzt) {
        sitzung_.dialoge().fehler(gesetzt.grund());
        return;
    }
    // Only after success is the dialog hidden, the document told that this screen closed, and
    // geschlossen emitted.
    hide();
    // The safety copy (.Tmp); a copy that cannot be written has shown its message.
    sitzung_.dokument().bildschirmGeschlossen(Bildschirm::Grunddaten);
    emit geschlossen();
}

}  // namespace brax
