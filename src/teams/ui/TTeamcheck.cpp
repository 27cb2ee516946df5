/*
 * Shows the Teamcheck report for the round and the two minimum match counts chosen in three combo
 * boxes, and prints it. zeigen loads the stored settings into the boxes under the fuellt_ guard,
 * then berechnen builds the report once. Each later change of a box rebuilds it. berechnen keeps
 * the report lines in zeilen_, which the text view, berichtText and drucken share. On closing,
 * done writes the three box indices back into the league. Printing and preview go through the
 * replaceable druckDialog and vorschauDialog members, and both use the one layout in drucken.
 */
#include "teams/ui/TTeamcheck.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/Teamcheck.h"
#include "teams/TeamcheckBericht.h"
#include "ui/Druckdialoge.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brax {

TTeamcheck::TTeamcheck(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , druckDialog(systemDruckDialog)
    , vorschauDialog(systemDruckvorschau)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("TeamcheckForm"));
    setWindowTitle(QStringLiteral("Teamcheck"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    rolleSetzen(kopf_, "seitentitel");
    spalte->addWidget(kopf_);

    // The box's index is what gets stored, not the shown text. Index 0 stands for "1" and index 4
    // for "5".
    const QStringList eins
        = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    runde_ = auswahl("Runde", QStringLiteral("Runde"), {QStringLiteral("Hinrunde"), QStringLiteral("Rückrunde")});
    minStamm_ = auswahl("MinStamm", QStringLiteral("Stammspieler gefehlt"), eins);
    minErsatz_ = auswahl("MinErsatz", QStringLiteral("Ersatzspieler teilg."), eins);
    auto* boxen = new QGridLayout;
    auto* rundeLabel = new QLabel(QStringLiteral("&Runde"), this);
    rundeLabel->setBuddy(runde_);
    boxen->addWidget(rundeLabel, 0, 0);
    boxen->addWidget(runde_, 0, 1);
    int zeile = 0;
    // Both threshold rows share the layout cells: label, "Mind.", box, "Spiele" in columns 3 to 6.
    // Row 0 sits beside the round box in columns 0 and 1. The empty column 2, at least 40 wide,
    // separates the two groups, and the stretch in column 7 keeps them to the left.
    for (auto [box, text] :
        {std::pair{minStamm_, "&Stammspieler gefehlt"}, std::pair{minErsatz_, "&Ersatzspieler teilg."}}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(box);
        boxen->addWidget(label, zeile, 3);
        boxen->addWidget(new QLabel(QStringLiteral("Mind."), this), zeile, 4);
        boxen->addWidget(box, zeile, 5);
        boxen->addWidget(new QLabel(QStringLiteral("Spiele"), this), zeile, 6);
        ++zeile;
    }
    boxen->setColumnMinimumWidth(2, 40);
    boxen->setColumnStretch(7, 1);
    spalte->addLayout(boxen);

    bericht_ = new QPlainTextEdit(this);
    bericht_->setObjectName(QStringLiteral("Bericht"));
    bericht_->setAccessibleName(QStringLiteral("Bericht"));
    bericht_->setReadOnly(true);
    bericht_->setTabChangesFocus(true);
    bericht_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font and no line wrapping keep the report's columns aligned. drucken reuses
    // this font for the printout.
    bericht_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    spalte->addWidget(bericht_, 1);

    auto* fuss = new QHBoxLayout;
    auto* drucken = new QPushButton(QStringLiteral("&Drucken"), this);
    drucken->setObjectName(QStringLiteral("Drucken"));
    auto* vorschau = new QPushButton(QStringLiteral("Druck&vorschau"), this);
    vorschau->setObjectName(QStringLiteral("Vorschau"));
    for (QPushButton* k : {drucken, vorschau}) {
        k->setAutoDefault(false);
        fuss->addWidget(k);
    }
    connect(drucken, &QPushButton::clicked, this, &TTeamcheck::DruckenClick);
    connect(vorschau, &QPushButton::clicked, this, &TTeamcheck::VorschauClick);
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
    resize(980, 680);
}

QComboBox* TTeamcheck::auswahl(const char* name, const QString& text, const QStringList& punkte)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(text);
    box->addItems(punkte);
    // Changes made while fuellt_ is set, that is while zeigen loads the stored settings, do not
    // rebuild the report for every single box.
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellt_)
            berechnen();
    });
    return box;
}

void TTeamcheck::zeigen()
{
    const TeamcheckEinstellung e = TeamcheckEinstellung::lesen(sitzung_.liga());
    // Without the guard, each of the three setCurrentIndex calls could rebuild the report with the
    // other boxes still showing old values. The one berechnen call below replaces them.
    fuellt_ = true;
    runde_->setCurrentIndex(e.runde);
    minStamm_->setCurrentIndex(e.minStamm);
    minErsatz_->setCurrentIndex(e.minErsatz);
    fuellt_ = false;
    berechnen();
    ueberOeffnen(this);
    runde_->setFocus();
}

void TTeamcheck::berechnen()
{
    TeamcheckEinstellung e;
    e.runde = runde_->currentIndex();
    e.minStamm = minStamm_->currentIndex();
    e.minErsatz = minErsatz_->currentIndex();
    kopf_->setText(qt(teamcheckUeberschrift(e)));
    // zeilen_ is rebuilt from scratch, so the view, berichtText and printing all show the same
    // lines of the latest calculation.
    zeilen_.clear();
    for (const std::string& z : teamcheckBericht(sitzung_, e))
        zeilen_ << qt(z);
    bericht_->setPlainText(zeilen_.join(QLatin1Char('\n')));
    // After every rebuild the view scrolls back to the first line.
    bericht_->verticalScrollBar()->setValue(0);
}

QString TTeamcheck::berichtText() const
{
    return zeilen_.join(QLatin1Char('\n'));
}

// The three boxes are remembered in the league on closing.
void TTeamcheck::done(int ergebnis)
{
    // done runs for every way of closing, accept as well as Escape, so the settings are saved
    // whichever way the dialog ends.
    TeamcheckEinstellung e;
    e.runde = runde_->currentIndex();
    e.minStamm = minStamm_->currentIndex();
    e.minErsatz = minErsatz_->currentIndex();
    sitzung_.bearbeiten(
        "Teamcheck eingestellt", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) { e.schreiben(liga); });
    QDialog::done(ergebnis);
}

QString TTeamcheck::druckTitel() const
{
    // Only the first 70 characters of "Teamcheck " plus the league name are kept. The current date
    // text in brackets is appended after the cut.
    const QString anfang = (QStringLiteral("Teamcheck ") + qt(sitzung_.liga().Liga.text())).left(70);
    return anfang + QStringLiteral(" (") + qt(sitzung_.jetzt().text()) + QStringLiteral(")");
}

// The line height is the font's height plus 40 %; the title takes the first line
// band, the report starts at line 5 of the first page and at line 4 of the others.
void TTeamcheck::drucken(QPrinter& drucker) const
{
    QPainter maler(&drucker);
    // Building the font with the printer as paint device scales it to the printer's resolution
    // instead of the screen's.
    maler.setFont(QFont(bericht_->font(), &drucker));
    const int zeilenHoehe = QFontMetrics(maler.font(), &drucker).height() * 140 / 100;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const int kapazitaet = std::max(seite.height() / std::max(zeilenHoehe, 1) - 4, 5);
    maler.drawText(QRect(30, 0, seite.width() - 30, zeilenHoehe), Qt::AlignCenter, druckTitel());
    int zeile = 5;
    for (const QString& text : zeilen_) {
        if (zeile >= kapazitaet) {
            drucker.newPage();
            zeile = 4;
        }
        maler.drawText(
            QRect(0, (zeile - 1) * zeilenHoehe, seite.width(), zeilenHoehe), Qt::AlignLeft | Qt::AlignVCenter, text);
        ++zeile;
    }
}

void TTeamcheck::DruckenClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(druckTitel());
    // The report is printed only when the dialog returns true, meaning the user confirmed.
    if (druckDialog(drucker, this))
        drucken(drucker);
}

void TTeamcheck::VorschauClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(druckTitel());
    // The preview calls the lambda with its own printer whenever it needs the pages. It draws
    // through the same drucken code as a real print.
    vorschauDialog(drucker, this, [this](QPrinter* p) { drucken(*p); });
}

}  // namespace brax
