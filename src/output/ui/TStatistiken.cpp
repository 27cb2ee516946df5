/*
 * Builds the statistics dialog: a bar of output kinds on top, a column of nine statistic kinds and
 * a panel of up to twelve variant rows. ausgabe_ and art_ hold the current pair.
 * knoepfeBeschriften relabels and enables the kind buttons for the output kind, and fuellen
 * rebuilds the panel from the catalogue for the pair. Under HTML the rows are check boxes tied to
 * the league's stored page choices, and each toggle is an edit through the session; otherwise they
 * are radio buttons whose id is the row number passed to the export. StartClick dispatches by
 * output kind: the internal view, Word and PDF synchronously behind a wait note, and HTML as a
 * background run on a session copy.
 */
#include "output/ui/TStatistiken.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "exchange/ui/TDatenExport.h"
#include "output/docx/DocxAuswahl.h"
#include "output/html/HtmlErsatzordner.h"
#include "output/pdf/PdfAuswahl.h"
#include "output/ui/TInterneStat.h"
#include "stats/ui/TStatistikOptionen.h"
#include "ui/Fensterhilfen.h"
#include "ui/Hintergrundlauf.h"
#include "ui/Stil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

namespace {

// Pairs a statistic kind with the object name of its button.
struct ArtKnopf {
    Statistikart art;
    const char* name;
};
// The kinds in the order of their buttons.
constexpr std::array<ArtKnopf, 9> kArten{{{Statistikart::Tabelle, "TabelleBut"},
    {Statistikart::Spielplan, "SpielplanBut"}, {Statistikart::Anschriften, "AdressenBut"},
    {Statistikart::Einzel, "EinzelBut"}, {Statistikart::Doppel, "DoppelBut"}, {Statistikart::Bilanzen, "TeamBut"},
    {Statistikart::Sonstiges, "JugendBut"}, {Statistikart::Kreuz, "KreuzBut"},
    {Statistikart::Bericht, "HTMLFrameBut"}}};

// An output kind with its caption (including the mnemonic) and object name; index 1 is Word, the
// button checked at start to match the initial ausgabe_.
struct AusgabeKnopf {
    Ausgabeart ausgabe;
    const char* text;
    const char* name;
};
constexpr std::array<AusgabeKnopf, 4> kAusgaben{
    {{Ausgabeart::Intern, "&Intern", "InternBut"}, {Ausgabeart::Word, "&Word", "WordBut"},
        {Ausgabeart::HTML, "&HTML", "HTMLBut"}, {Ausgabeart::PDF, "P&DF", "PDFBut"}}};

// Maps a statistic kind to the page kind of the HTML export; Tabelle, Anschriften and any unlisted
// kind fall to HtmlArt::Tabelle.
HtmlArt htmlArt(Statistikart art)
{
    switch (art) {
    case Statistikart::Spielplan: return HtmlArt::Spielplan;
    case Statistikart::Einzel: return HtmlArt::Einzel;
    case Statistikart::Doppel: return HtmlArt::Doppel;
    case Statistikart::Bilanzen: return HtmlArt::Bilanzen;
    case Statistikart::Sonstiges: return HtmlArt::Sonstiges;
    case Statistikart::Kreuz: return HtmlArt::Kastentabelle;
    case Statistikart::Bericht: return HtmlArt::Frame;
    default: return HtmlArt::Tabelle;
    }
}

// A checkable button in the group; a QButtonGroup is exclusive by default, so only one button of a
// bar is down at a time.
QPushButton* umschalter(const QString& text, const char* name, QButtonGroup* gruppe, QWidget* eltern)
{
    QPushButton* k = knopfMitNamen(text, name, eltern);
    k->setCheckable(true);
    gruppe->addButton(k);
    return k;
}

}  // namespace

TStatistiken::TStatistiken(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Statistik1"));
    setWindowTitle(QStringLiteral("Braxmoor - Statistiken"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Statistiken"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);
    spalte->addWidget(ausgabeLeiste());
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(artLeiste());
    mitte->addWidget(panelBauen(), 1);
    spalte->addLayout(mitte, 1);

    auto* fuss = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TStatistiken::HilfeClick);
    fuss->addWidget(hilfe);
    QPushButton* optionen = knopfMitNamen(QStringLiteral("&Optionen"), "OptionenButton", this);
    connect(optionen, &QPushButton::clicked, this, &TStatistiken::OptionenClick);
    fuss->addWidget(optionen);
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);

    // The internal view is built once here and reused by every StartClick under Intern.
    intern_ = new TInterneStat(sitzung_, this);
    // The kind buttons are created without text, so their captions must be set before the first
    // fuellen.
    knoepfeBeschriften();
    resize(900, 620);
}

QWidget* TStatistiken::ausgabeLeiste()
{
    auto* leiste = new QWidget(this);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* gruppe = new QButtonGroup(leiste);
    for (std::size_t i = 0; i < kAusgaben.size(); ++i) {
        const AusgabeKnopf& a = kAusgaben[i];
        ausgabeKnoepfe_[i] = umschalter(QString::fromUtf8(a.text), a.name, gruppe, leiste);
        // Each button passes its own kind; clicking the current kind again does nothing in
        // AusgabeClick.
        connect(ausgabeKnoepfe_[i], &QPushButton::clicked, this, [this, a] { AusgabeClick(a.ausgabe); });
        zeile->addWidget(ausgabeKnoepfe_[i]);
    }
    // Word is checked to match the initial value of ausgabe_.
    ausgabeKnoepfe_[1]->setChecked(true);
    zeile->addSpacing(18);
    QPushButton* daten = knopfMitNamen(QStringLiteral(" Daten"), "SpeedButton4", leiste);
    daten->setAccessibleName(QStringLiteral("Daten"));
    // The data-export dialog is created on the first click and kept as a child for later clicks.
    connect(daten, &QPushButton::clicked, this, [this] {
        if (!datenExport_)
            datenExport_ = new TDatenExport(sitzung_, this);
        datenExport_->zeigen();
    });
    zeile->addWidget(daten);
    zeile->addStretch();
    return leiste;
}

QWidget* TStatistiken::artLeiste()
{
    auto* leiste = new QWidget(this);
    auto* spalte = new QVBoxLayout(leiste);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* gruppe = new QButtonGroup(leiste);
    for (std::size_t i = 0; i < kArten.size(); ++i) {
        const ArtKnopf& a = kArten[i];
        artKnoepfe_[i] = umschalter({}, a.name, gruppe, leiste);
        artKnoepfe_[i]->setMinimumWidth(170);
        // Unlike the output bar, ArtClick refills the panel even when the same kind is clicked
        // again.
        connect(artKnoepfe_[i], &QPushButton::clicked, this, [this, a] { ArtClick(a.art); });
        spalte->addWidget(artKnoepfe_[i]);
    }
    // Tabelle is checked to match the initial art_; knoepfeBeschriften also falls back to this
    // button.
    artKnoepfe_[0]->setChecked(true);
    spalte->addStretch();
    return leiste;
}

QWidget* TStatistiken::panelBauen()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel"));
    auto* spalte = new QVBoxLayout(panel);
    ueberschrift_ = new QLabel(panel);
    ueberschrift_->setObjectName(QStringLiteral("StatArtLab"));
    rolleSetzen(ueberschrift_, "untertitel");
    spalte->addWidget(ueberschrift_);
    hinweis_ = new QLabel(panel);
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    radioGruppe_ = new QButtonGroup(panel);
    // Row n gets radio id n, so checkedId is the row number handed to the exports; each row has
    // both a radio and a box, and fuellen shows at most one of them.
    for (int n = 1; n <= 12; ++n) {
        Zeile& z = zeilen_[static_cast<std::size_t>(n - 1)];
        z.auswahl = new QRadioButton(panel);
        z.auswahl->setObjectName(QStringLiteral("SelBox%1").arg(n));
        radioGruppe_->addButton(z.auswahl, n);
        z.box = new QCheckBox(panel);
        z.box->setObjectName(QStringLiteral("HTMLSelBox%1").arg(n));
        // Toggles made by fuellen itself are filtered out by fuellt_ inside htmlBoxGeklickt.
        connect(z.box, &QCheckBox::toggled, this, [this, n](bool an) { htmlBoxGeklickt(n, an); });
        // Only the caption answers a click, not the empty width beside it.
        spalte->addWidget(z.auswahl, 0, Qt::AlignLeft);
        spalte->addWidget(z.box, 0, Qt::AlignLeft);
    }
    spalte->addStretch();
    // The wait note stays hidden except while mitWartehinweis runs.
    warten_ = new QLabel(QStringLiteral("Bitte warten - Der Export läuft !!"), panel);
    warten_->setObjectName(QStringLiteral("WaitPanel"));
    rolleSetzen(warten_, "warnung");
    warten_->hide();
    spalte->addWidget(warten_);
    auto* knoepfe = new QHBoxLayout;
    // The start button has no caption yet: fuellen sets it from the catalogue and hides the button
    // when that caption is empty.
    start_ = knopfMitNamen({}, "ExportExe", panel);
    connect(start_, &QPushButton::clicked, this, &TStatistiken::StartClick);
    // This button and the help button are shown only for the HTML frame kind, as decided in
    // fuellen.
    alles_ = knopfMitNamen(QStringLiteral("Navigation und alle benötigten Seiten erstellen"), "HTMLAllBut", panel);
    connect(alles_, &QPushButton::clicked, this, &TStatistiken::AllesClick);
    navHilfe_ = knopfMitNamen(QStringLiteral("?"), "NavFrameQ", panel);
    navHilfe_->setAccessibleName(QStringLiteral("Hilfe zum NavFrame"));
    connect(navHilfe_, &QPushButton::clicked, this, &TStatistiken::NavFrameHilfeClick);
    knoepfe->addWidget(start_);
    knoepfe->addWidget(alles_);
    knoepfe->addWidget(navHilfe_);
    knoepfe->addStretch();
    spalte->addLayout(knoepfe);
    return panel;
}

void TStatistiken::zeigen()
{
    fuellen();
    ueberOeffnen(this);
}

// Captions and availability of the kind buttons under the output kind; a kind no longer offered gives way to Tabelle.
void TStatistiken::knoepfeBeschriften()
{
    // For example, if the catalogue marks Kreuz as inactive for the new output kind while Kreuz is
    // chosen, art_ becomes Tabelle and its button is checked, and the following fuellen shows
    // Tabelle.
    for (std::size_t i = 0; i < kArten.size(); ++i) {
        const KnopfZustand k = knopfZustand(ausgabe_, kArten[i].art);
        artKnoepfe_[i]->setText(qt(k.beschriftung));
        artKnoepfe_[i]->setAccessibleName(
            k.beschriftung.empty() ? QStringLiteral("(nicht belegt)") : qt(k.beschriftung));
        artKnoepfe_[i]->setEnabled(k.aktiv);
        if (!k.aktiv && art_ == kArten[i].art) {
            art_ = Statistikart::Tabelle;
            artKnoepfe_[0]->setChecked(true);
        }
    }
}

void TStatistiken::fuellen()
{
    // The flag is set for the whole fill, so the box toggles made here are not taken as user
    // edits.
    fuellt_ = true;
    const KatalogPanel panel = katalogPanel(ausgabe_, art_, sitzung_.liga(), sitzung_.jetzt());
    const bool html = ausgabe_ == Ausgabeart::HTML;
    const auto satz = htmlAuswahlSatz(art_);
    ueberschrift_->setText(qt(panel.ueberschrift));
    hinweis_->setText(qt(panel.hinweis));
    // An empty note is hidden rather than left as a blank line.
    hinweis_->setVisible(!panel.hinweis.empty());
    bool ersteGewaehlt = false;
    for (int n = 1; n <= 12; ++n) {
        Zeile& z = zeilen_[static_cast<std::size_t>(n - 1)];
        const KatalogZeile* k = panel.finden(n);
        // The detail box of a Word "Bericht" is a check box among the radio rows.
        const bool alsBox = html || (ausgabe_ == Ausgabeart::Word && art_ == Statistikart::Bericht && n == 9);
        // A row missing from the catalogue hides both widgets; a row present shows either its
        // radio or its box.
        z.auswahl->setVisible(k != nullptr && !alsBox);
        z.box->setVisible(k != nullptr && alsBox);
        if (k == nullptr)
            continue;
        z.auswahl->setText(qt(k->text));
        z.box->setText(qt(k->text));
        if (alsBox) {
            // A box is ticked from the stored choices only under HTML with a known set, where row
            // n of set s is HTMLAuswahl[s + 1][n]; the Word row 9 box starts unticked.
            const bool an
                = html && satz
                  && sitzung_.liga().HTMLAuswahl[static_cast<std::size_t>(*satz + 1)][static_cast<std::size_t>(n)] != 0;
            z.box->setChecked(an);
        } else if (!ersteGewaehlt && k->mitBox) {
            z.auswahl->setChecked(true);
            ersteGewaehlt = true;
        }
    }
    start_->setText(qt(panel.startKnopf));
    start_->setVisible(!panel.startKnopf.empty());
    // The two frame buttons appear only for Bericht under HTML.
    const bool frame = html && art_ == Statistikart::Bericht;
    alles_->setVisible(frame);
    navHilfe_->setVisible(frame);
    fuellt_ = false;
}

int TStatistiken::gewaehlteZeile() const
{
    // A checkedId of -1, meaning no radio is checked, becomes 0.
    return ausgabe_ == Ausgabeart::HTML ? 0 : std::max(radioGruppe_->checkedId(), 0);
}

void TStatistiken::AusgabeClick(Ausgabeart ausgabe)
{
    // Choosing the current output kind again keeps the panel as it is.
    if (ausgabe == ausgabe_)
        return;
    ausgabe_ = ausgabe;
    // Relabelling comes first, because it may reset art_ to Tabelle before the panel is filled.
    knoepfeBeschriften();
    fuellen();
}

void TStatistiken::ArtClick(Statistikart art)
{
    art_ = art;
    fuellen();
}

// A click on an HTML box is one edit; the mandatory first box of a kind ticks itself again.
void TStatistiken::htmlBoxGeklickt(int zeile, bool an)
{
    // Clicks are ignored while fuellen or the correction below sets boxes, and outside HTML, where
    // the Word Bericht box is not a stored choice.
    if (fuellt_ || ausgabe_ != Ausgabeart::HTML)
        return;
    bool zustand = an;
    // The change runs as a named edit of the league's basic data; htmlBoxSetzen returns the state
    // that was actually stored.
    sitzung_.bearbeiten("HTML-Auswahl", Aenderung::von(Ligateil::Grunddaten),
        [&](LigaDaten& liga) { zustand = htmlBoxSetzen(liga, art_, zeile, an); });
    // For example, if htmlBoxSetzen keeps a box ticked, it returns true while an is false; the box
    // is then ticked again under fuellt_, so the toggle does not become a new edit.
    if (zustand != an) {
        fuellt_ = true;
        zeilen_[static_cast<std::size_t>(zeile - 1)].box->setChecked(zustand);
        fuellt_ = false;
    }
}

void TStatistiken::StartClick()
{
    const int zeile = gewaehlteZeile();
    switch (ausgabe_) {
    case Ausgabeart::Intern: intern_->zeigen(art_, zeile); break;
    case Ausgabeart::Word: {
        DocxOptionen optionen;
        // Row 9 (zeilen_[8]) is the Bericht detail box that fuellen shows under Word.
        optionen.mitBerichten = art_ == Statistikart::Bericht && zeilen_[8].box->isChecked();
        // The Word export runs synchronously on the GUI thread, behind the wait note.
        mitWartehinweis([&] { wordExport(sitzung_, art_, zeile, optionen, dokumentOeffnen); });
        break;
    }
    case Ausgabeart::PDF:
        mitWartehinweis([&] {
            // The document opens only when a path came back; an empty result opens nothing.
            if (const auto pfad = pdfErstellen(sitzung_, art_, zeile))
                dokumentOeffnen(*pfad);
        });
        break;
    // Start builds only the pages of the chosen kind; AllesClick passes true for the whole site.
    case Ausgabeart::HTML: htmlStarten(false); break;
    }
}

void TStatistiken::AllesClick()
{
    htmlStarten(true);
}

void TStatistiken::htmlStarten(bool alles)
{
    const HtmlArt art = htmlArt(art_);
    laeuft_ = true;
    // The work runs on a session copy off the GUI thread, and the returned closure hands the
    // result to htmlFertig back on the GUI thread.
    auto* lauf = Hintergrundlauf::starten(sitzung_, this, QStringLiteral("Bitte warten - Der Export läuft !!"),
        [this, art, alles](Sitzung& kopie, const Hintergrundlauf::Fortschritt& f) -> std::function<void()> {
            // htmlImErsatzordner wraps the build, which works on the session it is handed; alles
            // chooses the whole site over the kind's pages.
            const HtmlLauf ergebnis = htmlImErsatzordner(
                kopie, [&](Sitzung& s) { return alles ? htmlAllesErstellen(s, f) : htmlErstellen(s, art, f); });
            return [this, ergebnis] { htmlFertig(ergebnis); };
        });
    // laeuft_ drops back to false only when the run has finished.
    connect(lauf, &Hintergrundlauf::beendet, this, [this] { laeuft_ = false; });
}

// Back on the GUI thread: the pages that failed, then the question whether to look at the result.
void TStatistiken::htmlFertig(const HtmlLauf& ergebnis)
{
    // Failed pages are reported before asking whether to view the result.
    ergebnis.fehler.melden(sitzung_.dialoge());
    if (ergebnis.anzeigen && sitzung_.dialoge().frageJaNein("Wollen Sie die die Datei jetzt ansehen ?"))
        dokumentOeffnen(*ergebnis.anzeigen);
}

void TStatistiken::mitWartehinweis(const std::function<void()>& lauf)
{
    // The note is shown and the dialog disabled; repaint draws the note at once, because the run
    // blocks the event loop until it returns.
    warten_->show();
    setEnabled(false);
    warten_->repaint();
    lauf();
    setEnabled(true);
    warten_->hide();
}

void TStatistiken::NavFrameHilfeClick()
{
    sitzung_.dialoge().information(
        "Der NavFrame ist die Steuerungsleiste auf den Internetseiten.\r"
        "Durch diese Seite hat man die Möglichkeit, die verschiedenen Statistiken auszuwählen und anzuzeigen.\r\r"
        "Wählen Sie bitte hier die Statistiken aus, die Sie Ihren Besuchern anbieten möchten. "
        "\"Nur Navigation erstellen\" schreibt allein die Steuerungsleiste; \"Navigation und alle benötigten "
        "Seiten erstellen\" schreibt dazu alle ausgewählten Seiten, was einige Zeit in Anspruch nehmen kann.");
}

void TStatistiken::HilfeClick()
{
    // Intern and PDF both fall to the default text.
    switch (ausgabe_) {
    case Ausgabeart::Word:
        sitzung_.dialoge().information("Statistiken - Word-Export\r\r"
                                       "Die gewählte Statistik wird als neues Textdokument geschrieben und mit dem "
                                       "Textprogramm geöffnet. Ohne ein installiertes Textprogramm kann das Dokument "
                                       "nicht angezeigt werden.");
        break;
    case Ausgabeart::HTML:
        sitzung_.dialoge().information(
            "Statistiken - HTML-Export\r\r"
            "Für jede Statistik legen Sie fest, welche Seiten erstellt werden; die Auswahl wird mit der Liga "
            "gespeichert. Unter \"HTML Frame\" erstellen die beiden Knöpfe die Navigation allein oder die Navigation "
            "mit allen benötigten Seiten.\r"
            "Wurden \"index.htm\" oder die Formatvorlage gelöscht, kopieren Sie sie aus dem Ordner \"Vorlage\" "
            "zurück.");
        break;
    default:
        sitzung_.dialoge().information("Statistiken - BRAX-Intern\r\r"
                                       "Die interne Ansicht ist nur ein Notbehelf, um eine Statistik anzusehen und "
                                       "auszudrucken, wenn kein Textprogramm vorhanden ist.");
        break;
    }
}

void TStatistiken::OptionenClick()
{
    // The options dialog is created on first use and reused afterwards.
    if (!optionen_)
        optionen_ = new TStatistikOptionen(sitzung_, this);
    optionen_->zeigen();
}

}  // namespace brax
