/*
 * Letterhead designer dialog that edits the PDF header components of the league data, numbered 1
 * to kKopfBild, with the picture as the last one. The list picks a component; the property boxes,
 * alignment buttons, arrow buttons, preview clicks and arrow keys change it through
 * sitzung_.bearbeiten, then the preview page and controls are redrawn. Whenever the code fills
 * boxes itself it blocks their signals, so the shown values are not written back as edits. zeigen
 * fills the takeover list, selects the first component and opens the dialog; Zurück and Escape
 * only hide it and emit geschlossen.
 */
#include "output/pdf/ui/TPDFConfigForm.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/pdf/PdfBriefkopf.h"
#include "output/pdf/PdfDesigner.h"
#include "output/pdf/ui/KopfVorschau.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

namespace {

// Index 0 is "Nein" and index 1 is "Ja"; the handlers read index 1 as true.
QComboBox* neinJa(QWidget* eltern)
{
    auto* box = new QComboBox(eltern);
    box->addItems({QStringLiteral("Nein"), QStringLiteral("Ja")});
    return box;
}

// Each value is kept as item data as well, so handlers read the number with currentData rather
// than from the index.
template <std::size_t N>
QComboBox* zahlenBox(QWidget* eltern, const std::array<int, N>& werte)
{
    auto* box = new QComboBox(eltern);
    for (const int w : werte)
        box->addItem(QString::number(w), w);
    return box;
}

// The frame of component nr on the strip, in points, and whether it is printed.
std::pair<QRectF, bool> rahmenVon(const LigaDaten& liga, int nr)
{
    // The picture's frame uses its pixel size as points, or 60 × 40 when the file cannot be read;
    // it counts as printed only when kopfBild yields a picture.
    if (nr == kKopfBild) {
        const PDFKopfElement& k = liga.PDFKopf[kKopfBild];
        QSize groesse = QImageReader(qtPfad(std::filesystem::u8path(liga.PDFKopf2.text()))).size();
        if (!groesse.isValid())
            groesse = {60, 40};
        return {QRectF(k.Links, k.Oben, groesse.width(), groesse.height()), kopfBild(liga, true).has_value()};
    }
    // Text components are indexed from 0 in the list kopfElemente returns; the frame height is the
    // font size plus 2, so 14 for size 12.
    const KopfElement e = kopfElemente(liga, true)[static_cast<std::size_t>(nr - 1)];
    return {QRectF(e.links, e.oben, e.breite, e.schrift.groesse + 2), e.sichtbar};
}

}  // namespace

// File choice and document opening are held as callables in members, which the click handlers
// call.
TPDFConfigForm::TPDFConfigForm(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* e, const std::filesystem::path& start) {
        return dateiWaehlen(e, QStringLiteral("Wappen/Logo wählen"), start,
            QStringLiteral("JPEG-Grafikdatei (*.jpg *.JPG);;JPEG-Grafikdatei (*.jpeg *.JPEG)"));
    })
    , dokumentOeffnen([](const std::filesystem::path& p) { QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("PDFConfigForm"));
    setWindowTitle(QStringLiteral("PDF Briefkopf-Designer"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(12);

    vorschau_ = new KopfVorschau(this);
    connect(vorschau_, &KopfVorschau::angeklickt, this, &TPDFConfigForm::vorschauAngeklickt);
    // Only the four arrow keys reach this; anything other than up, down or left counts as right.
    connect(vorschau_, &KopfVorschau::pfeil, this, [this](int taste) {
        verschieben(taste == Qt::Key_Up     ? KopfRichtung::Hoch
                    : taste == Qt::Key_Down ? KopfRichtung::Runter
                    : taste == Qt::Key_Left ? KopfRichtung::Links
                                            : KopfRichtung::Rechts);
    });
    spalte->addWidget(vorschau_);

    auto* mitte = new QHBoxLayout;
    auto* kompoSpalte = new QVBoxLayout;
    auto* kompoTitel = new QLabel(QStringLiteral("&Komponenten"), this);
    komponenten_ = new QListWidget(this);
    komponenten_->setObjectName(QStringLiteral("KompoListe"));
    komponenten_->setAccessibleName(QStringLiteral("Komponenten"));
    kompoTitel->setBuddy(komponenten_);
    // List row r holds component r + 1; komponente adds the 1 back.
    for (int nr = 1; nr <= kKopfBild; ++nr)
        komponenten_->addItem(qt(kopfKomponentenName(nr)));
    komponenten_->setFixedWidth(komponenten_->sizeHintForColumn(0) + 40);
    // A new row only refreshes the boxes and the frame, without rendering the page again.
    connect(komponenten_, &QListWidget::currentRowChanged, this, &TPDFConfigForm::KompoListeClick);
    kompoSpalte->addWidget(kompoTitel);
    kompoSpalte->addWidget(komponenten_);
    mitte->addLayout(kompoSpalte);
    mitte->addWidget(eigenschaften(), 1);
    mitte->addWidget(position());
    spalte->addLayout(mitte);

    auto* bildZeile = new QHBoxLayout;
    auto* bildTitel = new QLabel(QStringLiteral("&Bildpfad"), this);
    bildPfad_ = new QLineEdit(this);
    bildPfad_->setObjectName(QStringLiteral("BildPfad"));
    // Read-only; the path changes only through Ändern, which checks the file first.
    bildPfad_->setReadOnly(true);
    bildTitel->setBuddy(bildPfad_);
    aendern_ = new QPushButton(QStringLiteral("Ä&ndern"), this);
    aendern_->setObjectName(QStringLiteral("PfadChange"));
    connect(aendern_, &QPushButton::clicked, this, &TPDFConfigForm::PfadChangeClick);
    auto* empfehlung = new QLabel(QStringLiteral("JPG-Format, maximal 200*100 Bildpunkte empfohlen"), this);
    rolleSetzen(empfehlung, "text");
    bildZeile->addWidget(bildTitel);
    bildZeile->addWidget(bildPfad_, 1);
    bildZeile->addWidget(aendern_);
    spalte->addLayout(bildZeile);
    spalte->addWidget(empfehlung);

    auto* zeile = new QHBoxLayout;
    auto* uebernahmeTitel = new QLabel(QStringLiteral("&Einstellungen übernehmen von :"), this);
    uebernahme_ = new QComboBox(this);
    uebernahme_->setObjectName(QStringLiteral("OvertakeBox"));
    uebernahme_->setMinimumContentsLength(18);
    uebernahmeTitel->setBuddy(uebernahme_);
    connect(uebernahme_, &QComboBox::currentIndexChanged, this, &TPDFConfigForm::OvertakeBoxChange);
    auto* test = new QPushButton(QStringLiteral("&Test-Vorschau"), this);
    test->setObjectName(QStringLiteral("xpButton1"));
    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    zurueck->setObjectName(QStringLiteral("Zuruck2"));
    // Not auto-default, so Enter in the dialog does not press these buttons.
    for (auto* k : {aendern_, test, zurueck})
        k->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, &TPDFConfigForm::xpButton1Click);
    connect(zurueck, &QPushButton::clicked, this, &TPDFConfigForm::Zuruck2Click);
    zeile->addWidget(uebernahmeTitel);
    zeile->addWidget(uebernahme_);
    zeile->addStretch();
    zeile->addWidget(test);
    zeile->addWidget(zurueck);
    spalte->addLayout(zeile);
}

QWidget* TPDFConfigForm::eigenschaften()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Eigenschaften"), this);
    auto* form = new QFormLayout(gruppe);
    groesse_ = zahlenBox(gruppe, kKopfGroessen);
    groesse_->setObjectName(QStringLiteral("SchriftGrossBox"));
    fett_ = neinJa(gruppe);
    fett_->setObjectName(QStringLiteral("FettBox"));
    breite_ = zahlenBox(gruppe, kKopfBreiten);
    breite_->setObjectName(QStringLiteral("FeldBreiteBox"));
    anzeigen_ = neinJa(gruppe);
    anzeigen_->setObjectName(QStringLiteral("VisibleBox"));
    // A list box reads out its entry, not its label: the name is set as well.
    for (const auto& [text, box] : {std::pair{"&Schriftgröße", groesse_}, std::pair{"Schrift &fett", fett_},
             std::pair{"Feld&breite", breite_}, std::pair{"&Anzeigen", anzeigen_}}) {
        form->addRow(QString::fromUtf8(text), box);
        // "&Schriftgröße" becomes "Schriftgröße", without the mnemonic marker.
        box->setAccessibleName(QString::fromUtf8(text).remove(QLatin1Char('&')));
    }
    connect(groesse_, &QComboBox::currentIndexChanged, this, &TPDFConfigForm::SchriftGrossBoxChange);
    connect(fett_, &QComboBox::currentIndexChanged, this, &TPDFConfigForm::FettBoxChange);
    connect(breite_, &QComboBox::currentIndexChanged, this, &TPDFConfigForm::FeldBreiteBoxChange);
    connect(anzeigen_, &QComboBox::currentIndexChanged, this, &TPDFConfigForm::VisibleBoxChange);

    auto* ausrichtung = new QHBoxLayout;
    links_ = new QPushButton(QStringLiteral("Links"), gruppe);
    links_->setObjectName(QStringLiteral("AlignLB"));
    links_->setAccessibleName(QStringLiteral("Linksbündig"));
    mitte_ = new QPushButton(QStringLiteral("Mitte"), gruppe);
    mitte_->setObjectName(QStringLiteral("AlignCB"));
    mitte_->setAccessibleName(QStringLiteral("Zentriert"));
    rechts_ = new QPushButton(QStringLiteral("Rechts"), gruppe);
    rechts_->setObjectName(QStringLiteral("AlignRB"));
    rechts_->setAccessibleName(QStringLiteral("Rechtsbündig"));
    for (auto* k : {links_, mitte_, rechts_}) {
        k->setAutoDefault(false);
        // Each alignment button's tooltip repeats its accessible name.
        k->setToolTip(k->accessibleName());
        ausrichtung->addWidget(k);
    }
    connect(links_, &QPushButton::clicked, this, &TPDFConfigForm::AlignLBClick);
    connect(mitte_, &QPushButton::clicked, this, &TPDFConfigForm::AlignCBClick);
    connect(rechts_, &QPushButton::clicked, this, &TPDFConfigForm::AlignRBClick);
    form->addRow(QStringLiteral("Ausrichtung"), ausrichtung);
    return gruppe;
}

QWidget* TPDFConfigForm::position()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Position"), this);
    auto* gitter = new QGridLayout(gruppe);
    gitter->addWidget(pfeilKnopf(QStringLiteral("▲"), QStringLiteral("Nach oben"), KopfRichtung::Hoch), 0, 1);
    gitter->addWidget(pfeilKnopf(QStringLiteral("◀"), QStringLiteral("Nach links"), KopfRichtung::Links), 1, 0);
    gitter->addWidget(pfeilKnopf(QStringLiteral("▶"), QStringLiteral("Nach rechts"), KopfRichtung::Rechts), 1, 2);
    gitter->addWidget(pfeilKnopf(QStringLiteral("▼"), QStringLiteral("Nach unten"), KopfRichtung::Runter), 2, 1);
    gitter->setRowStretch(3, 1);
    return gruppe;
}

// Held down, the button repeats: the first move at once, the next after 300 ms, then every 150 ms,
// until it is released or the pointer leaves it.
QPushButton* TPDFConfigForm::pfeilKnopf(const QString& zeichen, const QString& name, KopfRichtung richtung)
{
    // The names are indexed by the value of richtung, so their order has to follow KopfRichtung.
    auto* knopf = new QPushButton(zeichen, this);
    static const char* const namen[] = {"HochButton", "RunterButton", "LinksButton", "RechtsButton"};
    knopf->setObjectName(QString::fromLatin1(namen[static_cast<int>(richtung)]));
    knopf->setAccessibleName(name);
    knopf->setToolTip(name);
    knopf->setAutoDefault(false);
    knopf->setFixedSize(40, 34);
    knopf->setAutoRepeat(true);
    knopf->setAutoRepeatDelay(kKopfErsteWiederholungMs);
    knopf->setAutoRepeatInterval(kKopfWiederholungMs);
    // With auto-repeat, pressed fires again on each repeat, so each repeat moves the component
    // once more.
    connect(knopf, &QPushButton::pressed, this, [this, richtung] { verschieben(richtung); });
    return knopf;
}

void TPDFConfigForm::zeigen()
{
    // The takeover list is refilled with signals off, so filling it and choosing the empty first
    // entry take over nothing.
    uebernahme_->blockSignals(true);
    uebernahme_->clear();
    for (const std::string& eintrag : kopfUebernahmeListe(sitzung_))
        uebernahme_->addItem(qt(eintrag));
    uebernahme_->setCurrentIndex(0);
    uebernahme_->blockSignals(false);
    komponenten_->blockSignals(true);
    // Selecting row 0 without the signal avoids refreshing the boxes twice; anzeigen below
    // refreshes everything.
    komponenten_->setCurrentRow(0);
    komponenten_->blockSignals(false);
    anzeigen();
    komponenten_->setFocus();
    ueberOeffnen(this);
}

int TPDFConfigForm::komponente() const
{
    // With no row selected, currentRow is -1 and component 1 is used.
    return std::max(0, komponenten_->currentRow()) + 1;
}

void TPDFConfigForm::anzeigen()
{
    seiteZeichnen();
    boxenZeigen();
}

void TPDFConfigForm::boxenZeigen()
{
    const int nr = komponente();
    // Signals are off while the boxes take the stored values, or each setCurrentIndex would run
    // its change handler and store an edit.
    const KopfAnzeige a = kopfKomponenteWaehlen(sitzung_.liga(), nr);
    for (QComboBox* box : {groesse_, fett_, breite_, anzeigen_})
        box->blockSignals(true);
    groesse_->setCurrentIndex(a.groesseIndex);
    breite_->setCurrentIndex(a.breiteIndex);
    fett_->setCurrentIndex(a.fett ? 1 : 0);
    anzeigen_->setCurrentIndex(a.sichtbar ? 1 : 0);
    for (QComboBox* box : {groesse_, fett_, breite_, anzeigen_})
        box->blockSignals(false);
    // Size, bold and width apply to text only; the path and Ändern apply only to the picture.
    for (QWidget* w : std::initializer_list<QWidget*>{groesse_, fett_, breite_})
        w->setEnabled(a.text);
    // The button of the current alignment is disabled, and all three are for a picture.
    links_->setEnabled(a.text && a.ausrichtung != 0);
    mitte_->setEnabled(a.text && a.ausrichtung != 1);
    rechts_->setEnabled(a.text && a.ausrichtung != 2);
    bildPfad_->setText(qt(a.bildPfad));
    bildPfad_->setEnabled(!a.text);
    aendern_->setEnabled(!a.text);
    rahmenZeigen();
}

void TPDFConfigForm::seiteZeichnen()
{
    try {
        vorschau_->seiteSetzen(kopfVorschau(sitzung_.liga()));
    } catch (const PdfFehler&) {
        vorschau_->seiteSetzen({});  // a blank strip; the export itself reports the failure
    }
}

void TPDFConfigForm::rahmenZeigen()
{
    // Also called after every move, since a move changes the frame but not the boxes.
    const auto [rahmen, sichtbar] = rahmenVon(sitzung_.liga(), komponente());
    vorschau_->rahmenSetzen(rahmen, sichtbar);
}

// Another component: the page stays as it is, only the boxes and the frame follow.
void TPDFConfigForm::KompoListeClick()
{
    boxenZeigen();
}

void TPDFConfigForm::vorschauAngeklickt(QPointF punkt)
{
    // The smallest frame under the pointer wins, so a line inside a wide title can be picked.
    int treffer = 0;
    double flaeche = 0;
    for (int nr = 1; nr <= kKopfBild; ++nr) {
        const QRectF r = rahmenVon(sitzung_.liga(), nr).first;
        if (r.contains(punkt) && (treffer == 0 || r.width() * r.height() < flaeche)) {
            treffer = nr;
            flaeche = r.width() * r.height();
        }
    }
    if (treffer != 0)
        komponenten_->setCurrentRow(treffer - 1);
}

void TPDFConfigForm::verschieben(KopfRichtung richtung)
{
    const int nr = komponente();
    // bearbeiten returns whether the move happened; only then are the page and the frame redrawn,
    // as the boxes do not change.
    const bool bewegt = sitzung_.bearbeiten("Briefkopf verschoben", Aenderung::von(Ligateil::Grunddaten),
        [&](LigaDaten& liga) { return kopfVerschieben(liga, nr, richtung); });
    if (bewegt) {
        seiteZeichnen();
        rahmenZeigen();
    }
}

void TPDFConfigForm::kopfAendern(const char* name, const std::function<void(LigaDaten&, int)>& aenderung)
{
    const int nr = komponente();
    // Unlike a move, the boxes are always refreshed afterwards, whatever the edit did.
    sitzung_.bearbeiten(name, Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) { aenderung(liga, nr); });
    anzeigen();
}

void TPDFConfigForm::VisibleBoxChange()
{
    const bool an = anzeigen_->currentIndex() == 1;
    kopfAendern("Briefkopf angezeigt", [an](LigaDaten& liga, int nr) { kopfSichtbarSetzen(liga, nr, an); });
}

void TPDFConfigForm::SchriftGrossBoxChange()
{
    const int groesse = groesse_->currentData().toInt();
    kopfAendern("Briefkopf-Schriftgröße", [groesse](LigaDaten& liga, int nr) { kopfGroesseSetzen(liga, nr, groesse); });
}

void TPDFConfigForm::FettBoxChange()
{
    const bool fett = fett_->currentIndex() == 1;
    kopfAendern("Briefkopf-Schrift fett", [fett](LigaDaten& liga, int nr) { kopfFettSetzen(liga, nr, fett); });
}

void TPDFConfigForm::FeldBreiteBoxChange()
{
    const int breite = breite_->currentData().toInt();
    kopfAendern("Briefkopf-Feldbreite", [breite](LigaDaten& liga, int nr) { kopfBreiteSetzen(liga, nr, breite); });
}

void TPDFConfigForm::ausrichten(int ausrichtung)
{
    // The pressed button becomes the disabled one; the focus stays within the row.
    QPushButton* knopf = qobject_cast<QPushButton*>(focusWidget());
    kopfAendern("Briefkopf-Ausrichtung",
        [ausrichtung](LigaDaten& liga, int nr) { kopfAusrichtungSetzen(liga, nr, ausrichtung); });
    // Focus moves to Mitte when Links was pressed and to Links otherwise: pressing Rechts leaves
    // Rechts disabled and focuses Links.
    if (knopf && !knopf->isEnabled())
        (ausrichtung == 0 ? mitte_ : links_)->setFocus();
}

void TPDFConfigForm::AlignLBClick()
{
    ausrichten(0);
}

void TPDFConfigForm::AlignCBClick()
{
    ausrichten(1);
}

void TPDFConfigForm::AlignRBClick()
{
    ausrichten(2);
}

void TPDFConfigForm::PfadChangeClick()
{
    // The file dialog starts in ProgrammPfad; an empty result means nothing was chosen.
    const auto gewaehlt = dateiWahl(this, sitzung_.ordner.ProgrammPfad);
    if (!gewaehlt)
        return;
    // The file is checked before any edit, so a file that is not readable as JPEG is never stored.
    if (!pdfJpegLesbar(*gewaehlt)) {
        sitzung_.dialoge().fehler("Die Datei kann nicht als JPEG-Grafik gelesen werden.");
        return;
    }
    // A newly chosen picture is meant to be seen.
    const bool gesetzt
        = sitzung_.bearbeiten("Briefkopf-Bild gewählt", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) {
              if (!kopfBildSetzen(liga, *gewaehlt))
                  return false;
              kopfSichtbarSetzen(liga, kKopfBild, true);
              return true;
          });
    if (!gesetzt)
        sitzung_.dialoge().fehler("Der Pfad der Grafikdatei ist zu lang oder enthält Zeichen, die die Ligadatei "
                                  "nicht speichern kann (höchstens 100 Zeichen).");
    anzeigen();
}

void TPDFConfigForm::OvertakeBoxChange()
{
    const std::string eintrag = utf8(uebernahme_->currentText());
    // The list's text is handed over as it stands to kopfUebernehmen, which does the takeover.
    kopfUebernehmen(sitzung_, eintrag);
    // Back to the empty entry, so the same choice can be made again.
    uebernahme_->blockSignals(true);
    uebernahme_->setCurrentIndex(0);
    uebernahme_->blockSignals(false);
    anzeigen();
}

void TPDFConfigForm::xpButton1Click()
{
    // Wait cursor while the test document is built; without a path nothing is opened.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto pfad = kopfTestVorschau(sitzung_);
    QApplication::restoreOverrideCursor();
    if (pfad)
        dokumentOeffnen(*pfad);
}

void TPDFConfigForm::reject()
{
    // Escape takes the same path as Zurück: the dialog is only hidden, and geschlossen is emitted.
    Zuruck2Click();
}

void TPDFConfigForm::Zuruck2Click()
{
    hide();
    emit geschlossen();
}

}  // namespace brax
