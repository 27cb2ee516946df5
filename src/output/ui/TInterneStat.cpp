/*
 * Shows one statistic, produced as text lines by textStatistik, in a read-only box where each line
 * keeps its own font and alignment. The user can print, preview, set up the printer and copy the
 * selection. zeigen fetches the lines, fills the box through fuellen and opens the dialog.
 * Printing works on a clone of the box's document laid out for the printer held in drucker_, so a
 * page set-up chosen once carries over to later prints and previews. The print, preview and set-up
 * dialogs sit in replaceable function members.
 */
#include "output/ui/TInterneStat.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "output/text/TextAuswahl.h"
#include "ui/Druckdialoge.h"
#include "ui/Fensterhilfen.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace brax {

namespace {

// "Courier New" where it is installed, else the system's fixed font: the columns
// rely on every character, umlauts included, having the same width.
QString festeFamilie()
{
    // The lookup runs once, on the first call; later calls return the stored family.
    static const QString familie = [] {
        const QString courier = QStringLiteral("Courier New");
        if (QFontDatabase::hasFamily(courier) && QFontDatabase::isFixedPitch(courier))
            return courier;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return familie;
}

QFont qtSchrift(const Schrift& s)
{
    QFont f = QGuiApplication::font();
    // Only the family name "Courier New" switches to the fixed font; any other family keeps the
    // application font's family and takes just size and boldness.
    if (s.familie == "Courier New") {
        f.setFamily(festeFamilie());
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    f.setPointSize(s.groesse);
    f.setBold(s.fett);
    return f;
}

QTextCharFormat zeichenFormat(const Schrift& s)
{
    QTextCharFormat z;
    // FontPropertiesAll puts every font property into the format explicitly, not only those that
    // differ from the default.
    z.setFont(qtSchrift(s), QTextCharFormat::FontPropertiesAll);
    return z;
}

QTextBlockFormat absatzFormat(const Schrift& s)
{
    QTextBlockFormat a;
    // Only Ausrichtung::Mitte centres; every other value gives a left-aligned paragraph.
    a.setAlignment(s.ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignLeft);
    return a;
}

}  // namespace

// The page set-up works on drucker_ itself, so paper and margins chosen there stay for the next
// print or preview.
TInterneStat::TInterneStat(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , druckDialog(systemDruckDialog)
    , vorschauDialog(systemDruckvorschau)
    , einrichtDialog([](QPrinter& drucker, QWidget* vater) { QPageSetupDialog(&drucker, vater).exec(); })
    , sitzung_(sitzung)
    , drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Wide enough for the league table's 79 columns in 10 point on A4.
    drucker_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    setObjectName(QStringLiteral("InterneStatForm"));
    setWindowTitle(QStringLiteral("Interne Statistik"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);

    richIntern_ = new QTextEdit(this);
    richIntern_->setObjectName(QStringLiteral("RichIntern"));
    richIntern_->setAccessibleName(QStringLiteral("Statistik"));
    richIntern_->setReadOnly(true);
    // Selectable by keyboard too, so Shift+arrows and Ctrl+C work without the mouse.
    richIntern_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    richIntern_->setTabChangesFocus(true);
    richIntern_->setLineWrapMode(QTextEdit::NoWrap);
    richIntern_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    spalte->addWidget(richIntern_, 1);
    knoepfe();

    auto* drucken = new QShortcut(QKeySequence::Print, this);
    connect(drucken, &QShortcut::activated, this, &TInterneStat::DruckenClick);
    resize(920, 700);
}

// Defined here, where QPrinter is a complete type, because the unique_ptr member must delete it.
TInterneStat::~TInterneStat() = default;

void TInterneStat::knoepfe()
{
    auto* fuss = new QHBoxLayout;
    const struct {
        const char* text;
        const char* name;
        void (TInterneStat::*klick)();
    } liste[] = {{"&Drucken", "Drucken", &TInterneStat::DruckenClick},
        {"Druck&vorschau", "Vorschau", &TInterneStat::VorschauClick},
        {"Drucker &einstellen", "Einrichten", &TInterneStat::EinrichtenClick},
        {"&Markierung kopieren", "Kopieren", &TInterneStat::KopierenClick}};
    for (const auto& k : liste) {
        QPushButton* knopf = knopfMitNamen(QString::fromUtf8(k.text), k.name, this);
        // The mnemonic ampersand is dropped for screen readers, e.g. "&Drucken" is announced as
        // "Drucken".
        knopf->setAccessibleName(QString::fromUtf8(k.text).remove(QLatin1Char('&')));
        connect(knopf, &QPushButton::clicked, this, k.klick);
        fuss->addWidget(knopf);
    }
    fuss->addStretch();
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TInterneStat::HilfeClick);
    fuss->addWidget(hilfe);
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    zurueck->setToolTip(QStringLiteral("Zurück zum Hauptmenü"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    // Relies on the constructor having set the QVBoxLayout on the dialog first; the buttons end up
    // below the text box because it was added before.
    qobject_cast<QVBoxLayout*>(layout())->addLayout(fuss);
}

bool TInterneStat::zeigen(Statistikart art, int zeile)
{
    const auto zeilen = textStatistik(sitzung_, art, zeile);
    // No lines: the box keeps its previous content and the dialog stays closed.
    if (!zeilen)
        return false;
    fuellen(*zeilen);
    ueberOeffnen(this);
    richIntern_->setFocus();
    return true;
}

void TInterneStat::fuellen(const std::vector<TextZeile>& zeilen)
{
    richIntern_->clear();
    QTextCursor cursor(richIntern_->document());
    bool erste = true;
    for (const TextZeile& z : zeilen) {
        const QTextCharFormat zeichen = zeichenFormat(z.schrift);
        // The cleared document already holds one empty block; the first line takes it over so the
        // text does not start with a blank paragraph. Three lines thus give exactly three blocks.
        if (erste) {
            cursor.setBlockFormat(absatzFormat(z.schrift));
            cursor.setBlockCharFormat(zeichen);
            erste = false;
        } else {
            cursor.insertBlock(absatzFormat(z.schrift), zeichen);
        }
        cursor.insertText(qt(z.text), zeichen);
    }
    // Back to the top with nothing selected, so the box shows the first line and keyboard
    // selection starts there.
    cursor.movePosition(QTextCursor::Start);
    richIntern_->setTextCursor(cursor);
    richIntern_->ensureCursorVisible();
}

// Laid out on the printer itself, in the page's paint rectangle: the margins are those of
// the printer set-up alone. On screen the lines never wrap (the box scrolls); on paper a
// line wider than the page wraps instead of being cut off at its edge.
void TInterneStat::drucken(QPrinter& drucker) const
{
    // A clone, so the wrap mode and the printer's paint device never touch the on-screen document.
    const std::unique_ptr<QTextDocument> papier(richIntern_->document()->clone());
    QTextOption umbruch = papier->defaultTextOption();
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    papier->setDefaultTextOption(umbruch);
    papier->documentLayout()->setPaintDevice(&drucker);
    papier->setDocumentMargin(0);
    // Page size in printer pixels, so print() breaks pages at the height of the paint rectangle.
    papier->setPageSize(drucker.pageLayout().paintRectPixels(drucker.resolution()).size());
    papier->print(&drucker);
}

void TInterneStat::DruckenClick()
{
    // Set on every print and preview so the job is named "Tabelle".
    drucker_->setDocName(QStringLiteral("Tabelle"));
    // Nothing is printed when the dialog returns false.
    if (druckDialog(*drucker_, this))
        drucken(*drucker_);
}

void TInterneStat::VorschauClick()
{
    drucker_->setDocName(QStringLiteral("Tabelle"));
    // The preview calls back with its own printer pointer; drucken lays the text out for whichever
    // printer it is given.
    vorschauDialog(*drucker_, this, [this](QPrinter* p) { drucken(*p); });
}

void TInterneStat::EinrichtenClick()
{
    einrichtDialog(*drucker_, this);
}

// Without a selection there is nothing to copy and nothing to say.
void TInterneStat::KopierenClick()
{
    const QTextCursor cursor = richIntern_->textCursor();
    if (!cursor.hasSelection())
        return;
    // Plain text only: fonts and alignment are not copied.
    QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
    sitzung_.dialoge().information("Die Markierung wurde in die Zwischenablage kopiert !");
}

void TInterneStat::HilfeClick()
{
    sitzung_.dialoge().information(
        "Interne Statistik\r\r"
        "Die Statistik wird als Text mit fester Zeichenbreite angezeigt.\r"
        "Drucken (Strg+P) gibt den ganzen Text aus; Drucker einstellen wählt Papier und Ränder.\r"
        "Markierung kopieren (Strg+C) legt den markierten Text in die Zwischenablage.");
}

}  // namespace brax
