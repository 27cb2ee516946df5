/*
 * Shows the service panel as a frame whose content widget is laid out once at the full 200 by 160
 * size. The frame itself starts 30 pixels tall and a 10 ms timer enlarges it, so the entries are
 * uncovered from the top down. oeffnen places the panel at (3,3), raises it and starts the timer.
 * schliessen stops the timer and hides the panel. The support and error entries are passed to
 * spaeterFreigeben together with their e-mail texts.
 */
#include "app/ui/TServicemenue.h"

#include "ui/Fensterhilfen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

namespace {
constexpr int kBreite = 200;
constexpr int kStartHoehe = 30;
constexpr int kEndHoehe = 144;
constexpr int kInhaltHoehe = 160;
}  // namespace

TServicemenue::TServicemenue(QWidget* eltern)
    : QFrame(eltern)
{
    setObjectName(QStringLiteral("Servicemenue"));
    // Mouse events on the panel are not passed on to the parent window beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_StyledBackground);

    // The entries sit at their full height; the frame's size uncovers them.
    auto* inhalt = new QWidget(this);
    inhalt->setGeometry(0, 0, kBreite, kInhaltHoehe);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(1, 1, 1, 6);
    spalte->setSpacing(0);
    auto* titel = new QLabel(QStringLiteral("Servicemenü"), inhalt);
    titel->setObjectName(QStringLiteral("ServiceTitel"));
    // The title is 28 pixels tall; with the 1-pixel top margin it fits inside the 30-pixel
    // starting height, so at first only the title shows.
    titel->setFixedHeight(kStartHoehe - 2);
    spalte->addWidget(titel);
    kontakt_ = eintrag(QStringLiteral("Kontakt"));
    support_ = eintrag(QStringLiteral("Supportanfrage"));
    fehler_ = eintrag(QStringLiteral("Fehler melden"));
    update_ = eintrag(QStringLiteral("Update suchen"));
    for (auto* k : {kontakt_, support_, fehler_, update_})
        spalte->addWidget(k);
    spalte->addStretch();
    spaeterFreigeben(support_, QStringLiteral("Supportanfrage per E-Mail"));
    spaeterFreigeben(fehler_, QStringLiteral("Fehlermeldung per E-Mail"));

    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &TServicemenue::WachsTimer);
    hide();
}

QPushButton* TServicemenue::eintrag(const QString& text)
{
    auto* knopf = new QPushButton(text, this);
    knopf->setCursor(Qt::PointingHandCursor);
    knopf->setFlat(true);
    return knopf;
}

void TServicemenue::oeffnen()
{
    // Returning while the panel is visible keeps a second call from resetting the height to 30 and
    // restarting the growth.
    if (isVisible())
        return;
    setGeometry(3, 3, kBreite, kStartHoehe);
    show();
    raise();
    timer_.start();
}

void TServicemenue::schliessen()
{
    timer_.stop();
    hide();
}

void TServicemenue::WachsTimer()
{
    // The height runs 30, 40, …, 140, 150. The timer stops at 150, the first value above 144,
    // after 12 ticks. That is still below the content's 160, so the bottom 10 pixels stay covered.
    resize(kBreite, height() + 10);
    if (height() > kEndHoehe)
        timer_.stop();
}

}  // namespace brax
