/*
 * Provides the three fields for automatic fixture numbering (start value, digit count and
 * multiplier) with a fixed prefix label and a live example line. setzen loads a Nummerierung and
 * wert reads one back; every edit in the three fields calls beispielZeigen, which renders the
 * first four numbers through spielNummerText. freigeben switches the whole widget on or off and
 * clears the start value and prefix when off.
 */
#include "schedule/ui/NummernFelder.h"

#include "ui/Fensterhilfen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace brax {

namespace {

// Makes the label the field's buddy for its & shortcut and gives the field an accessible name
// without & and colon, e.g. "S&tartwert :" becomes "Startwert".
QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setBuddy(feld);
    feld->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    return label;
}

}  // namespace

NummernFelder::NummernFelder(QWidget* eltern)
    : QWidget(eltern)
{
    prefix_ = new QLabel(this);
    prefix_->setObjectName(QStringLiteral("Prefix"));
    startwert_ = new QLineEdit(this);
    startwert_->setObjectName(QStringLiteral("Startwert"));
    // The start value is limited to three characters.
    startwert_->setMaxLength(3);
    startwert_->setMaximumWidth(60);
    stellen_ = new QComboBox(this);
    stellen_->setObjectName(QStringLiteral("Stellenzahl"));
    // The item index equals the stellen value; index 0 shows "-".
    stellen_->addItems({QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    multiplikator_ = new QComboBox(this);
    multiplikator_->setObjectName(QStringLiteral("Multiplikator"));
    // Items 1..10 sit at indexes 0..9, so the multiplier is index + 1.
    for (int m = 1; m <= 10; ++m)
        multiplikator_->addItem(QString::number(m));
    beispiel_ = new QLabel(this);
    beispiel_->setObjectName(QStringLiteral("Beispiel"));

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(beschriftung(QStringLiteral("S&tartwert :"), startwert_, this), 0, 0);
    auto* start = new QHBoxLayout;
    start->addWidget(prefix_);
    start->addWidget(startwert_);
    start->addStretch();
    raster->addLayout(start, 0, 1);
    raster->addWidget(beschriftung(QStringLiteral("St&ellenzahl :"), stellen_, this), 1, 0);
    raster->addWidget(stellen_, 1, 1, Qt::AlignLeft);
    raster->addWidget(beschriftung(QStringLiteral("&Multiplikator :"), multiplikator_, this), 2, 0);
    raster->addWidget(multiplikator_, 2, 1, Qt::AlignLeft);
    raster->addWidget(beispiel_, 3, 0, 1, 2);

    connect(startwert_, &QLineEdit::textChanged, this, &NummernFelder::beispielZeigen);
    connect(stellen_, &QComboBox::currentIndexChanged, this, &NummernFelder::beispielZeigen);
    connect(multiplikator_, &QComboBox::currentIndexChanged, this, &NummernFelder::beispielZeigen);
}

void NummernFelder::setzen(const Nummerierung& nummerierung, const QString& prefix)
{
    prefix_->setText(prefix);
    startwert_->setText(qt(nummerierung.startwert));
    stellen_->setCurrentIndex(nummerierung.stellen);
    multiplikator_->setCurrentIndex(nummerierung.multiplikator - 1);
    beispielZeigen();
}

Nummerierung NummernFelder::wert() const
{
    Nummerierung n;
    n.startwert = utf8(startwert_->text());
    // currentIndex is -1 when nothing is selected; that reads as 0 digits and multiplier 1.
    n.stellen = std::max(stellen_->currentIndex(), 0);
    n.multiplikator = std::max(multiplikator_->currentIndex(), 0) + 1;
    return n;
}

void NummernFelder::freigeben(bool frei)
{
    setEnabled(frei);
    // When disabled, the start value is emptied, so no example shows and wert returns an empty
    // start value.
    if (!frei) {
        startwert_->clear();
        prefix_->clear();
    }
    beispielZeigen();
}

// The first numbers as the fixtures will get them, so that the effect of the three fields shows before OK.
void NummernFelder::beispielZeigen()
{
    const Nummerierung n = wert();
    const auto start = startwertLesen(n.startwert);
    // Nothing shows while disabled or while the start value does not parse.
    if (!isEnabled() || !start) {
        beispiel_->clear();
        return;
    }
    QStringList nummern;
    for (int i = 1; i <= 4; ++i)
        nummern << prefix_->text() + qt(spielNummerText(*start, n.stellen, n.multiplikator, i));
    beispiel_->setText(QStringLiteral("Ergibt : ") + nummern.join(QStringLiteral(", ")) + QStringLiteral(", …"));
}

}  // namespace brax
