/*
 * Builds and runs the Statistik Optionen dialog, whose five tabs edit ranking minimums, table
 * colour marks, an HTML link, a custom HTML script, Word template use and the PDF letterhead. List
 * boxes, check boxes and text fields are registered by option name in boxen_, haken_ and texte_.
 * zeigen rebuilds the place lists, loads each registered option and then brings enabled states in
 * line. ZurueckClick writes the script and sends each enabled control's value to OptionenSetzen,
 * staying open on refusal. The letterhead choice is stored as soon as it is clicked.
 */
#include "stats/ui/TStatistikOptionen.h"

#include "core/Dialoge.h"
#include "core/EigenesSkript.h"
#include "core/Sitzung.h"
#include "output/pdf/ui/TPDFConfigForm.h"
#include "stats/LigaOptionen.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brax {

namespace {

// Zone names in list order: zone z uses kZonen[z-1] and the option fields Farben[z]. The first
// zone gets one place box, and each other zone gets a first and a last place.
const char* const kZonen[] = {"Meister", "Aufsteiger", "Relegation Aufstieg", "Relegation Abstieg", "Absteiger"};

// The colours of the marks: light tones that keep the table readable, first
// the five a new league starts with.
const struct {
    const char* name;
    QRgb rgb;
} kFarben[] = {{"Zartgrün", 0xDDF8DA}, {"Zartgelb", 0xEFEDD3}, {"Elfenbein", 0xEFEFE2}, {"Zartrosa", 0xF0E1E1},
    {"Altrosa", 0xEEDDDD}, {"Hellgrün", 0xC6EFCE}, {"Grün", 0x9BD89B}, {"Hellblau", 0xDDEBF7}, {"Blau", 0x9DC3E6},
    {"Gelb", 0xFFF2CC}, {"Orange", 0xFCE4D6}, {"Rosa", 0xF8D7DA}, {"Rot", 0xF4A6A6}, {"Grau", 0xE7E6E6},
    {"Violett", 0xE4DFEC}, {"Weiß", 0xFFFFFF}};

// The record keeps a colour as blue-green-red.
long long bgr(QRgb rgb)
{
    // For example, 0xDDF8DA has red DD, green F8 and blue DA, and becomes 0xDAF8DD; zeigen
    // reverses this when a stored colour is not in the list.
    return static_cast<long long>(qBlue(rgb)) << 16 | static_cast<long long>(qGreen(rgb)) << 8 | qRed(rgb);
}

QIcon farbfeld(QRgb rgb)
{
    // A 16×12 swatch; the 15×11 rectangle drawn with a one-pixel pen traces its outer edge.
    QPixmap bild(16, 12);
    bild.fill(QColor(rgb));
    QPainter maler(&bild);
    maler.setPen(QColor(0x9f, 0xb6, 0xd3));
    maler.drawRect(0, 0, 15, 11);
    return QIcon(bild);
}

// Both helpers expect the option to hold that kind of value; otherwise std::get throws
// std::bad_variant_access.
long long zahl(const LigaDaten& liga, const std::string& feld)
{
    return std::get<long long>(ligaOption(feld)->lesen(liga));
}

std::string text(const LigaDaten& liga, const std::string& feld)
{
    return std::get<std::string>(ligaOption(feld)->lesen(liga));
}

}  // namespace

TStatistikOptionen::TStatistikOptionen(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* e, const std::filesystem::path& start) {
        // Default chooser for the Word template, limited to .doc, .dot and .docx files.
        return dateiWaehlen(
            e, QStringLiteral("Word-Template"), start, QStringLiteral("Word Dokumente (*.doc *.dot *.docx)"));
    })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("StatistikOptionForm"));
    setWindowTitle(QStringLiteral("Statistik Optionen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    // HilfeClick indexes its five texts by this tab order.
    tabs_->addTab(allgemeinTab(), QStringLiteral("Allgemein"));
    tabs_->addTab(html1Tab(), QStringLiteral("HTML 1"));
    tabs_->addTab(html2Tab(), QStringLiteral("HTML 2"));
    tabs_->addTab(wordTab(), QStringLiteral("MS Word"));
    tabs_->addTab(pdfTab(), QStringLiteral("PDF"));
    spalte->addWidget(tabs_);

    auto* unten = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    QPushButton* zurueck = zurueckKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TStatistikOptionen::HilfeClick);
    connect(zurueck, &QPushButton::clicked, this, &TStatistikOptionen::ZurueckClick);
    unten->addWidget(hilfe);
    unten->addStretch();
    unten->addWidget(zurueck);
    spalte->addLayout(unten);
}

// An entry's position is the minimum number of games: 0 is Alle, 1 is 1 Spiel and n is n Spiele.
// With bis set to 12 there are 13 entries, and the stored value equals the position.
QComboBox* TStatistikOptionen::minimumBox(const char* feld, int bis)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromUtf8(feld));
    box->addItem(QStringLiteral("Alle"));
    box->addItem(QStringLiteral("1 Spiel"));
    for (int n = 2; n <= bis; ++n)
        box->addItem(QStringLiteral("%1 Spiele").arg(n));
    boxen_[feld] = box;
    return box;
}

QWidget* TStatistikOptionen::allgemeinTab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* gruppe = new QGroupBox(QStringLiteral("Mindestspielteilnahmen (Bezieht sich auf Ranglisten)"), seite);
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Gesamte Saison"), gruppe), 0, 0, 1, 4);
    // Each row gives the option, the highest minimum and the grid cell. Column 0 holds singles and
    // column 2 doubles, and each box goes in the column to the right of its label.
    const struct {
        const char* text;
        const char* feld;
        int bis;
        int zeile;
        int spalte;
    } boxen[] = {{"Einzel : ", "MinEinzel", 12, 1, 0}, {"Doppel : ", "MinDoppel", 8, 1, 2},
        {"Hinrunde : ", "MinEinzelH", 12, 5, 0}, {"Rückrunde : ", "MinEinzelR", 12, 6, 0},
        {"Hinrunde : ", "MinDoppelH", 8, 5, 2}, {"Rückrunde : ", "MinDoppelR", 8, 6, 2}};
    for (const auto& b : boxen) {
        QComboBox* box = minimumBox(b.feld, b.bis);
        auto* label = new QLabel(QString::fromUtf8(b.text), gruppe);
        label->setBuddy(box);
        // Read out by kind and part of the season, not by the current entry.
        const QString art = QString::fromUtf8(b.spalte == 0 ? "Einzel" : "Doppel");
        // For rows 5 and 6 the label text loses its colon, giving for example "Doppel Rückrunde";
        // row 1 gives "Einzel gesamte Saison".
        box->setAccessibleName(b.zeile >= 5 ? art + QLatin1Char(' ') + label->text().remove(QLatin1Char(':')).trimmed()
                                            : art + QStringLiteral(" gesamte Saison"));
        raster->addWidget(label, b.zeile, b.spalte);
        raster->addWidget(box, b.zeile, b.spalte + 1);
    }
    // Rows 2 to 4 hold the heading and the two radio buttons, between the whole-season and
    // per-half boxes.
    raster->addWidget(new QLabel(QStringLiteral("Hin- und Rückrunde"), gruppe), 2, 0, 1, 4);
    automatisch_ = new QRadioButton(QStringLiteral("Automatisch 50% der gesamten Saison"), gruppe);
    automatisch_->setObjectName(QStringLiteral("Automatisch"));
    manuell_ = new QRadioButton(QStringLiteral("Manuell einstellen"), gruppe);
    manuell_->setObjectName(QStringLiteral("Manuell"));
    connect(automatisch_, &QRadioButton::clicked, this, &TStatistikOptionen::MinArtClick);
    connect(manuell_, &QRadioButton::clicked, this, &TStatistikOptionen::MinArtClick);
    raster->addWidget(automatisch_, 3, 0, 1, 4);
    raster->addWidget(manuell_, 4, 0, 1, 4);
    spalte->addWidget(gruppe);
    spalte->addStretch();
    return seite;
}

QWidget* TStatistikOptionen::html1Tab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* marken = new QGroupBox(QStringLiteral("Farbige Kennzeichnung der Tabellenplätze"), seite);
    auto* raster = new QGridLayout(marken);
    // The place boxes stay empty here and are filled in zeigen, once the named teams are known.
    // Each colour box gets every kFarben entry, with its BGR value as item data.
    for (int zone = 1; zone <= 5; ++zone) {
        const QString name = QString::fromUtf8(kZonen[zone - 1]);
        raster->addWidget(new QLabel(name, marken), zone, 0);
        for (int platz = 1; platz <= (zone == 1 ? 1 : 2); ++platz) {
            const std::string feld = "Farben[" + std::to_string(zone) + "].Platz" + std::to_string(platz);
            auto* box = new QComboBox(marken);
            box->setObjectName(QString::fromStdString(feld));
            box->setAccessibleName(
                name + (platz == 1 ? QStringLiteral(" erster Platz") : QStringLiteral(" letzter Platz")));
            boxen_[feld] = box;
            raster->addWidget(box, zone, platz);
        }
        const std::string feld = "Farben[" + std::to_string(zone) + "].Farbe";
        auto* farbe = new QComboBox(marken);
        farbe->setObjectName(QString::fromStdString(feld));
        farbe->setAccessibleName(name + QStringLiteral(" Farbe"));
        for (const auto& f : kFarben)
            farbe->addItem(farbfeld(f.rgb), QString::fromUtf8(f.name), bgr(f.rgb));
        boxen_[feld] = farbe;
        raster->addWidget(farbe, zone, 3);
    }
    spalte->addWidget(marken);

    // The check box enables the two link fields through LinkClick.
    auto* link = new QCheckBox(QStringLiteral("Link zu einer anderen Internetseite / Homepage"), seite);
    link->setObjectName(QStringLiteral("HTMLLink"));
    haken_["HTMLLink"] = link;
    connect(link, &QCheckBox::clicked, this, &TStatistikOptionen::LinkClick);
    spalte->addWidget(link);
    auto* form = new QFormLayout;
    auto* bezeichnung = new QLineEdit(seite);
    bezeichnung->setObjectName(QStringLiteral("HTMLLinkBezeichnung"));
    bezeichnung->setMaxLength(40);
    texte_["HTMLLinkBezeichnung"] = bezeichnung;
    form->addRow(QStringLiteral("Bezeichnung"), bezeichnung);
    auto* adresse = new QLineEdit(seite);
    adresse->setObjectName(QStringLiteral("HTMLLinkAdresse"));
    adresse->setMaxLength(80);
    texte_["HTMLLinkAdresse"] = adresse;
    auto* adressZeile = new QHBoxLayout;
    adressZeile->addWidget(new QLabel(QStringLiteral("http://"), seite));
    adressZeile->addWidget(adresse);
    auto* adressLabel = new QLabel(QStringLiteral("Link"), seite);
    adressLabel->setBuddy(adresse);
    form->addRow(adressLabel, adressZeile);
    spalte->addLayout(form);
    spalte->addStretch();
    return seite;
}

QWidget* TStatistikOptionen::html2Tab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* haken = new QCheckBox(QStringLiteral("Eigenes HTML Script einbinden"), seite);
    haken->setObjectName(QStringLiteral("HTMLScript"));
    haken_["HTMLScript"] = haken;
    connect(haken, &QCheckBox::clicked, this, &TStatistikOptionen::ScriptClick);
    // The script is not a registered option: zeigen reads it and ZurueckClick writes it through
    // eigenesSkriptLesen and eigenesSkriptSchreiben, using FilesPfad and the league's Kurzname.
    script_ = new QPlainTextEdit(seite);
    script_->setObjectName(QStringLiteral("Script"));
    script_->setAccessibleName(QStringLiteral("Eigenes HTML Script"));
    script_->setLineWrapMode(QPlainTextEdit::NoWrap);
    spalte->addWidget(haken);
    spalte->addWidget(script_);
    return seite;
}

QWidget* TStatistikOptionen::wordTab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* template_ = new QCheckBox(QStringLiteral("Word-Template benutzen"), seite);
    template_->setObjectName(QStringLiteral("WordTemplate"));
    haken_["WordTemplate"] = template_;
    connect(template_, &QCheckBox::clicked, this, &TStatistikOptionen::TemplateClick);
    spalte->addWidget(template_);
    auto* zeile = new QHBoxLayout;
    auto* pfadFeld = new QLineEdit(seite);
    pfadFeld->setObjectName(QStringLiteral("WordTemplatePfad"));
    // The path is read-only, so it changes only through Durchsuchen; because it stays enabled, it
    // is still written back on leaving.
    pfadFeld->setReadOnly(true);
    pfadFeld->setAccessibleName(QStringLiteral("Template-Datei"));
    texte_["WordTemplatePfad"] = pfadFeld;
    auto* durchsuchen = new QPushButton(QStringLiteral("Durchsuchen"), seite);
    durchsuchen->setObjectName(QStringLiteral("Durchsuchen"));
    durchsuchen->setAutoDefault(false);
    connect(durchsuchen, &QPushButton::clicked, this, &TStatistikOptionen::DurchsuchenClick);
    zeile->addWidget(pfadFeld);
    zeile->addWidget(durchsuchen);
    spalte->addLayout(zeile);
    // hinweisZeigen shows this only while a template is to be used and the path is not an existing
    // file.
    fehltHinweis_ = new QLabel(QStringLiteral("Die Datei existiert nicht !"), seite);
    fehltHinweis_->setObjectName(QStringLiteral("DateiFehlt"));
    rolleSetzen(fehltHinweis_, "warnung");
    spalte->addWidget(fehltHinweis_);
    for (const auto& [feld, text] : {std::pair{"WordBriefkopf", "BRAX-Briefkopf generieren"},
             std::pair{"WordAnzeigen", "Word während der Dokumenterzeugung anzeigen"}}) {
        auto* haken = new QCheckBox(QString::fromUtf8(text), seite);
        haken->setObjectName(QString::fromUtf8(feld));
        haken_[feld] = haken;
        spalte->addWidget(haken);
    }
    spalte->addStretch();
    return seite;
}

QWidget* TStatistikOptionen::pdfTab()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    // These radio buttons are not registered in haken_. KopfClick stores the choice, and zeigen
    // sets it from PDFKopfIndividuell.
    standardKopf_ = new QRadioButton(QStringLiteral("Standard Briefkopf"), seite);
    standardKopf_->setObjectName(QStringLiteral("StandardBriefkopf"));
    eigenerKopf_ = new QRadioButton(QStringLiteral("Individueller Briefkopf"), seite);
    eigenerKopf_->setObjectName(QStringLiteral("IndividuellerBriefkopf"));
    connect(standardKopf_, &QRadioButton::clicked, this, &TStatistikOptionen::KopfClick);
    connect(eigenerKopf_, &QRadioButton::clicked, this, &TStatistikOptionen::KopfClick);
    konfigurieren_ = new QPushButton(QStringLiteral("Briefkopf konfigurieren"), seite);
    konfigurieren_->setObjectName(QStringLiteral("BriefkopfKonfigurieren"));
    konfigurieren_->setAutoDefault(false);
    connect(konfigurieren_, &QPushButton::clicked, this, &TStatistikOptionen::KonfigurierenClick);
    spalte->addWidget(standardKopf_);
    spalte->addWidget(eigenerKopf_);
    spalte->addWidget(konfigurieren_, 0, Qt::AlignLeft);
    spalte->addStretch();
    return seite;
}

void TStatistikOptionen::zeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    // The place lists: "-" and one entry per slot that holds a team.
    for (int zone = 1; zone <= 5; ++zone)
        for (int platz = 1; platz <= (zone == 1 ? 1 : 2); ++platz) {
            // Each list is cleared first, because zeigen runs on every opening and the set of
            // named teams can change.
            QComboBox* box = boxen_["Farben[" + std::to_string(zone) + "].Platz" + std::to_string(platz)];
            box->clear();
            box->addItem(QStringLiteral("-"));
            for (int t = 1; t <= kTeams; ++t)
                if (!liga.Teams[static_cast<std::size_t>(t)].Name.leer())
                    box->addItem(QString::number(t));
        }
    // Values are loaded only after the place lists exist, since a position can be selected only if
    // its entry is there.
    for (auto& [feld, box] : boxen_) {
        const long long wert = zahl(liga, feld);
        if (feld.ends_with(".Farbe")) {
            // A stored colour missing from kFarben is added as "Eigene Farbe", decoding BGR with
            // red in the low byte. Later openings find that entry through findData and reuse it.
            int stelle = box->findData(wert);
            if (stelle < 0) {
                const QRgb rgb = qRgb(int(wert & 0xFF), int(wert >> 8 & 0xFF), int(wert >> 16 & 0xFF));
                box->addItem(farbfeld(rgb), QStringLiteral("Eigene Farbe"), wert);
                stelle = box->count() - 1;
            }
            box->setCurrentIndex(stelle);
        } else {
            // Other lists take the stored number as a position, clamped to the last entry. For
            // example, 7 with five named teams (six entries including "-") selects position 5.
            box->setCurrentIndex(static_cast<int>(std::min<long long>(wert, box->count() - 1)));
        }
    }
    // A check box is ticked only for the value 1.
    for (auto& [feld, haken] : haken_)
        haken->setChecked(zahl(liga, feld) == 1);
    for (auto& [feld, f] : texte_)
        f->setText(qt(text(liga, feld)));
    (liga.MinManuell == 1 ? manuell_ : automatisch_)->setChecked(true);
    (liga.PDFKopfIndividuell == 1 ? eigenerKopf_ : standardKopf_)->setChecked(true);
    konfigurieren_->setEnabled(liga.PDFKopfIndividuell == 1);
    QStringList zeilen;
    // A script that cannot be read leaves the editor empty; its lines are joined with newlines.
    for (const std::string& zeile :
        eigenesSkriptLesen(sitzung_.ordner.FilesPfad, liga.Kurzname.text()).value_or(std::vector<std::string>{}))
        zeilen << qt(zeile);
    script_->setPlainText(zeilen.join(QLatin1Char('\n')));
    // These calls run after all values are loaded, so the enabled states match them; MinArtClick
    // also reloads or clears the per-half boxes.
    MinArtClick();
    LinkClick();
    ScriptClick();
    TemplateClick();
    tabs_->setCurrentIndex(0);
    ueberOeffnen(this);
}

// Automatic: the per-half boxes are empty and grey; manual: they show the stored values.
void TStatistikOptionen::MinArtClick()
{
    const bool manuell = manuell_->isChecked();
    for (const char* feld : {"MinEinzelH", "MinEinzelR", "MinDoppelH", "MinDoppelR"}) {
        // Switching to manual reloads the stored value, so entries made before switching to
        // automatic are not kept.
        QComboBox* box = boxen_[feld];
        box->setEnabled(manuell);
        box->setCurrentIndex(manuell ? static_cast<int>(zahl(sitzung_.liga(), feld)) : -1);
    }
}

void TStatistikOptionen::LinkClick()
{
    // Disabled link fields are not written back by ZurueckClick.
    const bool an = haken_["HTMLLink"]->isChecked();
    texte_["HTMLLinkBezeichnung"]->setEnabled(an);
    texte_["HTMLLinkAdresse"]->setEnabled(an);
}

void TStatistikOptionen::ScriptClick()
{
    script_->setEnabled(haken_["HTMLScript"]->isChecked());
}

void TStatistikOptionen::TemplateClick()
{
    // Without a template the letterhead box is disabled and therefore not written back.
    haken_["WordBriefkopf"]->setEnabled(haken_["WordTemplate"]->isChecked());
    hinweisZeigen();
}

void TStatistikOptionen::hinweisZeigen()
{
    // The error_code overload does not throw; any error, such as an empty path, counts as a
    // missing file.
    std::error_code ec;
    const bool fehlt = !std::filesystem::is_regular_file(pfad(texte_["WordTemplatePfad"]->text()), ec);
    fehltHinweis_->setVisible(haken_["WordTemplate"]->isChecked() && fehlt);
}

void TStatistikOptionen::DurchsuchenClick()
{
    const auto bisher = pfad(texte_["WordTemplatePfad"]->text());
    // The chooser starts in the folder of the current path. A cancelled choice, or one that is not
    // a regular file, leaves the path unchanged.
    const auto gewaehlt = dateiWahl(this, bisher.parent_path());
    std::error_code ec;
    if (gewaehlt && std::filesystem::is_regular_file(*gewaehlt, ec))
        texte_["WordTemplatePfad"]->setText(qtPfad(*gewaehlt));
    hinweisZeigen();
}

// The letterhead choice counts at once, not only on leaving.
void TStatistikOptionen::KopfClick()
{
    const auto gesetzt
        = OptionenSetzen(sitzung_, {{"PDFKopfIndividuell", eigenerKopf_->isChecked() ? "1" : "0"}}, Warnungen::Nicht);
    if (!gesetzt)
        sitzung_.dialoge().fehler(gesetzt.grund());
    // The button follows the stored value, so after a refused write it matches the league rather
    // than the radio button.
    konfigurieren_->setEnabled(sitzung_.liga().PDFKopfIndividuell == 1);
}

void TStatistikOptionen::KonfigurierenClick()
{
    // The designer is created on first use with this dialog as its parent and reused afterwards.
    if (!designer_)
        designer_ = new TPDFConfigForm(sitzung_, this);
    designer_->zeigen();
}

void TStatistikOptionen::HilfeClick()
{
    static const char* const texte[] = {
        "Statistik-Optionen : Allgemein\r\r"
        "Mindestspielteilnahmen : Wer weniger Spiele bestritten hat, erscheint nicht in den Ranglisten.\r"
        "Automatisch gilt für Hin- und Rückrunde die Hälfte der gesamten Saison.",
        "Statistik-Optionen : HTML (Seite 1)\r\r"
        "Tabellenplätze können farbig markiert werden (Meister, Auf- und Abstieg, Relegation).\r"
        "Der Link erscheint auf den Seiten; die Adresse wird ohne http:// eingegeben.",
        "Statistik-Optionen : HTML (Seite 2)\r\r"
        "Das eigene Script wird in den Kopf jeder HTML-Seite eingebunden.",
        "Statistik-Optionen : MS Word\r\r"
        "Mit einem Word-Template werden die Dokumente auf dieser Vorlage erzeugt;\r"
        "der BRAX-Briefkopf kann zusätzlich generiert werden.",
        "Statistik-Optionen : PDF\r\r"
        "Der individuelle Briefkopf wird im Briefkopf-Designer eingerichtet.",
    };
    // The clamp keeps the index within the five texts.
    sitzung_.dialoge().information(texte[std::clamp(tabs_->currentIndex(), 0, 4)]);
}

void TStatistikOptionen::reject()
{
    // Closing by Escape or the window frame stores the values as Zurück does, and the dialog stays
    // open if a value is refused.
    ZurueckClick();
}

void TStatistikOptionen::ZurueckClick()
{
    const LigaDaten& liga = sitzung_.liga();
    // The script is written before the options. A failure is reported only for a non-empty script,
    // and it does not stop the options from being stored.
    const std::string skript = utf8(script_->toPlainText());
    if (const auto geschrieben = eigenesSkriptSchreiben(sitzung_.ordner.FilesPfad, liga.Kurzname.text(), skript);
        !geschrieben && !skript.empty())
        sitzung_.dialoge().fehler("Das Script konnte nicht gespeichert werden.\r(" + geschrieben.grund() + ")");

    std::vector<std::pair<std::string, std::string>> werte;
    // MinManuell goes first, ahead of the boxes in boxen_, which the map visits in name order.
    werte.emplace_back("MinManuell", manuell_->isChecked() ? "1" : "0");
    for (auto& [feld, box] : boxen_) {
        if (!box->isEnabled())
            continue;  // the per-half minimums are kept only when set by hand
        // Colour boxes store their BGR item data and the others their position; max turns a
        // missing selection (-1) into 0.
        const auto wert = feld.ends_with(".Farbe") ? box->currentData().toLongLong() : box->currentIndex();
        werte.emplace_back(feld, std::to_string(std::max<long long>(0, wert)));
    }
    // Each switch before the fields it unlocks.
    for (const char* feld : {"HTMLLink", "HTMLScript", "WordTemplate", "WordBriefkopf", "WordAnzeigen"})
        if (haken_[feld]->isEnabled())
            werte.emplace_back(feld, haken_[feld]->isChecked() ? "1" : "0");
    // WordTemplatePfad is read-only but never disabled, so it is always written.
    for (auto& [feld, f] : texte_)
        if (f->isEnabled())
            werte.emplace_back(feld, utf8(f->text()));
    // A refused value is reported and the screen stays open.
    if (const auto gesetzt = OptionenSetzen(sitzung_, werte, Warnungen::Nicht); !gesetzt) {
        sitzung_.dialoge().fehler(gesetzt.grund());
        return;
    }
    // The dialog is hidden and geschlossen emitted only after every value was accepted.
    hide();
    emit geschlossen();
}

}  // namespace brax
