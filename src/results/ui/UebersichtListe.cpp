/*
 * A table view that paints a large, faint text centred in its viewport before the rows are drawn
 * over it.
 */
#include "results/ui/UebersichtListe.h"

#include <QPainter>

#include <algorithm>

namespace brax {

UebersichtListe::UebersichtListe(QWidget* eltern)
    : QTableView(eltern)
{
}

void UebersichtListe::hintergrundSetzen(const QString& text)
{
    hintergrund_ = text;
    viewport()->update();
}

void UebersichtListe::paintEvent(QPaintEvent* ereignis)
{
    {
        // The painter is scoped so it ends before the base paint opens its own painter on the same
        // viewport.
        QPainter maler(viewport());
        QFont schrift = font();
        // The text size follows the viewport, with a floor of 24 px: a 300 px high viewport gives
        // 60 px.
        schrift.setPixelSize(std::max(24, viewport()->height() / 5));
        schrift.setBold(true);
        maler.setFont(schrift);
        // Alpha 28 of 255 keeps the text faint.
        maler.setPen(QColor(0x1f, 0x4e, 0x8c, 28));
        maler.drawText(viewport()->rect(), Qt::AlignCenter, hintergrund_);
    }
    QTableView::paintEvent(ereignis);
}

}  // namespace brax
