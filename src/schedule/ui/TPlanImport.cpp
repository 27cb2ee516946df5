/*
 * Lets the user paste table rows, choose which role each of five columns carries and which
 * separator splits them, and see what the import will do before committing. Any change to the text
 * or to a picker calls vorschauZeigen. It reads the rows with the current settings, plans them
 * against the league and fills one preview row per planned row, plus a summary line. zeigen has to
 * run first, because it sets the half; while half_ is 0, the preview and the import both return at
 * once. ImportierenClick passes the raw text and settings to PlanImportieren, and closes and emits
 * importiert only when that succeeds.
 */
#include "schedule/ui/TPlanImport.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "schedule/Paarungsliste.h"
#include "schedule/PlanImport.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brax {

namespace {

// A column picker's index is cast straight to ImportRolle in einstellung(), and the default is set
// by casting back. Each text's position here is therefore the role value it stands for.
constexpr std::array<const char*, 6> kRollen{"-", "SpielNr", "Datum", "Zeit", "Heimteam", "Gastteam"};
// Separators in picker order; einstellung() picks the character by the picker's index.
constexpr std::array<char, 6> kTrenner{'\t', ',', '.', '-', '#', ' '};

// Tab and space get names; any other separator shows as itself, so ',' is shown as ",".
QString trennerText(char z)
{
    if (z == '\t')
        return QStringLiteral("Tab");
    return z == ' ' ? QStringLiteral("Leerzeichen") : QString(QChar::fromLatin1(z));
}

// For team 0 the pasted name is shown as read; otherwise the team's list name is shown under the
// league's numbering.
QString teamText(const LigaDaten& liga, int team, const std::string& gelesen)
{
    return team == 0 ? qt(gelesen) : qt(teamListenName(liga.Teams[team], liga.Nummerierung));
}

// A row without teams gets only the skip note. Otherwise the row's errors are joined with "; ". A
// row with no error but no target slot (ziel 0) is told that no free place is left.
QString hinweis(const ImportPlanZeile& z)
{
    if (z.ohneTeams)
        return QStringLiteral("Ohne Heim- oder Gastteam: wird übergangen");
    QStringList texte;
    for (const std::string& f : z.fehler)
        texte << qt(f);
    if (texte.isEmpty() && z.ziel == 0)
        texte << QStringLiteral("Kein freier Platz mehr");
    return texte.join(QStringLiteral("; "));
}

}  // namespace

// Signals fired while this runs are harmless, because half_ is still 0 and vorschauZeigen returns
// at once.
TPlanImport::TPlanImport(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("PlanImportForm"));
    setWindowTitle(QStringLiteral("Spielplan aus Excel importieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* textTitel = new QLabel(QStringLiteral("&Spielplan (aus Excel kopiert und hier eingefügt) :"), this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setAccessibleName(QStringLiteral("Spielplan"));
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMinimumSize(620, 140);
    textTitel->setBuddy(text_);
    spalte->addWidget(textTitel);
    spalte->addWidget(text_, 1);
    auswahlAnlegen(spalte);

    warnung_ = new QLabel(this);
    warnung_->setObjectName(QStringLiteral("Warnung"));
    warnung_->setWordWrap(true);
    rolleSetzen(warnung_, "warnung");
    spalte->addSpacing(6);
    spalte->addWidget(warnung_);
    vorschauAnlegen(spalte);
    connect(text_, &QPlainTextEdit::textChanged, this, &TPlanImport::vorschauZeigen);

    spalte->addSpacing(6);
    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TPlanImport::HilfeClick);
    zeile->addWidget(hilfe);
    QPushButton* ok = abschlussKnoepfe(this, zeile, QStringLiteral("&Importieren"), "Importieren");
    connect(ok, &QPushButton::clicked, this, &TPlanImport::ImportierenClick);
    spalte->addLayout(zeile);
    resize(760, 640);
}

QComboBox* TPlanImport::auswahl(const QString& name, const QString& text)
{
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setAccessibleName(text);
    return box;
}

void TPlanImport::auswahlAnlegen(QBoxLayout* spalte)
{
    auto* raster = new QGridLayout;
    // Each column starts at the default role. The index is set before the connect below, so
    // building the pickers triggers no preview.
    const ImportEinstellung standard;
    for (std::size_t k = 0; k < spalten_.size(); ++k) {
        QComboBox* box = auswahl(QStringLiteral("ImportPos%1").arg(k + 1), QStringLiteral("%1. Spalte").arg(k + 1));
        for (const char* rolle : kRollen)
            box->addItem(QString::fromLatin1(rolle));
        box->setCurrentIndex(static_cast<int>(standard.spalten[k]));
        spalten_[k] = box;
    }
    trenner_ = auswahl(QStringLiteral("Trennzeichen"), QStringLiteral("Trennzeichen"));
    for (char z : kTrenner)
        trenner_->addItem(trennerText(z));
    int s = 0;
    // Labels go on grid row 0 and pickers on row 1, one column each. The five spalten_ entries are
    // listed by hand, matching the array's size of 5.
    for (QComboBox* box : {spalten_[0], spalten_[1], spalten_[2], spalten_[3], spalten_[4], trenner_}) {
        auto* label = new QLabel(box->accessibleName(), this);
        label->setBuddy(box);
        raster->addWidget(label, 0, s);
        raster->addWidget(box, 1, s++);
        connect(box, &QComboBox::currentIndexChanged, this, &TPlanImport::vorschauZeigen);
    }
    spalte->addLayout(raster);
}

void TPlanImport::vorschauAnlegen(QBoxLayout* spalte)
{
    auto* vorschauTitel = new QLabel(QStringLiteral("&Vorschau"), this);
    vorschau_ = new QTableWidget(0, 6, this);
    vorschau_->setObjectName(QStringLiteral("Vorschau"));
    vorschau_->setAccessibleName(QStringLiteral("Vorschau"));
    vorschau_->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Datum"), QStringLiteral("Zeit"),
        QStringLiteral("Heimteam"), QStringLiteral("Gastteam"), QStringLiteral("Hinweis")});
    vorschau_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    vorschau_->horizontalHeader()->setStretchLastSection(true);
    vorschau_->verticalHeader()->hide();
    vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vorschau_->setTabKeyNavigation(false);
    vorschau_->setMinimumHeight(160);
    vorschauTitel->setBuddy(vorschau_);
    spalte->addWidget(vorschauTitel);
    spalte->addWidget(vorschau_, 2);
    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("Zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    spalte->addWidget(zusammenfassung_);
}

// A picker with no selection reports -1, which is clamped to 0. That means "-" for a column and
// tab for the separator.
ImportEinstellung TPlanImport::einstellung() const
{
    ImportEinstellung e;
    for (std::size_t k = 0; k < spalten_.size(); ++k)
        e.spalten[k] = static_cast<ImportRolle>(std::max(spalten_[k]->currentIndex(), 0));
    e.trenner = kTrenner[static_cast<std::size_t>(std::max(trenner_->currentIndex(), 0))];
    return e;
}

// Must be called before each use. It stores the half, names it in the warning and clears the text
// of an earlier session, so the preview starts empty.
void TPlanImport::zeigen(int half)
{
    half_ = half;
    warnung_->setText(
        QStringLiteral("Achtung: Der Import löscht alle bisherigen Paarungen der %1 !").arg(qt(rundenName(half))));
    text_->clear();
    vorschauZeigen();
    ueberOeffnen(this);
    text_->setFocus();
}

// The rows as the import will take them, planned by the import itself.
void TPlanImport::vorschauZeigen()
{
    // half_ is 0 until zeigen has run.
    if (half_ == 0)
        return;
    const std::string text = utf8(text_->toPlainText());
    const LigaDaten& liga = sitzung_.liga();
    // Reading and planning are the same calls the import relies on, so the preview shows what the
    // import will take. The session date's year is passed along to the planning.
    const ImportPlan plan = importPlanen(liga, importZeilenLesen(text, einstellung()), sitzung_.jetzt().jahr());
    // setRowCount drops surplus rows and adds empty ones; every row is then rewritten below.
    vorschau_->setRowCount(static_cast<int>(plan.zeilen.size()));
    for (std::size_t i = 0; i < plan.zeilen.size(); ++i)
        vorschauZeile(static_cast<int>(i), plan.zeilen[i]);
    zusammenfassung_->setText(qt(importZusammenfassung(liga, half_, text, plan)));
}

void TPlanImport::vorschauZeile(int r, const ImportPlanZeile& z)
{
    const LigaDaten& liga = sitzung_.liga();
    // Six cells in header order. The date shows the parsed date when one was read, else the raw
    // field. The time is cut to five characters, so "20:00:00" becomes "20:00".
    const QString felder[] = {qt(importNummerText(liga, half_, z)), qt(z.datum ? z.datum->text() : z.felder.datum),
        qt(z.felder.zeit).left(5), teamText(liga, z.heim, z.felder.heim), teamText(liga, z.gast, z.felder.gast),
        hinweis(z)};
    int s = 0;
    for (const QString& feld : felder) {
        auto* item = new QTableWidgetItem(feld);
        if (z.ziel == 0)
            item->setBackground(QColor(255, 226, 222));  // not taken: tinted as the warning is
        vorschau_->setItem(r, s++, item);
    }
}

void TPlanImport::ImportierenClick()
{
    if (half_ == 0)
        return;
    // On failure the dialog stays open with the pasted text, so the user can adjust the settings
    // and try again.
    if (!PlanImportieren(sitzung_, half_, utf8(text_->toPlainText()), einstellung())) {
        vorschauZeigen();  // a refused import may have emptied the half
        return;
    }
    // Emitted before accept(), so listeners update while the dialog is still open.
    emit importiert();
    accept();
}

void TPlanImport::HilfeClick()
{
    sitzung_.dialoge().information("Spielplan importieren\r\r"
                                   "Die Spiele werden zeilenweise aus Excel kopiert und hier eingefügt.\r"
                                   "Jede Zeile enthält die Felder\r"
                                   "SpielNr - Datum* - Zeit - Heimteam* - Gastteam*\r"
                                   "(* = Pflichfelder)\r"
                                   "in der gewählten Reihenfolge, getrennt durch \"Tab\" oder \";\".\r\r"
                                   "Beispiele :\r"
                                   "13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt\r"
                                   "11.11.06, TSV Importstadt, ASV Erfolgsstadt");
}

}  // namespace brax
