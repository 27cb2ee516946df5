/*
 * Paints a main-menu button: an SVG picture of edge length kante centred at the top, a bold
 * caption below and a dotted frame while it has focus. An enabled button under the mouse shows a
 * second, hover picture and a blue caption. bild() renders both pictures lazily and renders them
 * again when the device pixel ratio changes. enterEvent and hoverVerbergen switch the hover state
 * and repaint.
 */
#include "ui/TBildKnopf.h"

#include "ui/Bilder.h"

#include <QPainter>

namespace brax {

namespace {
constexpr int kAbstand = 8;
}

TBildKnopf::TBildKnopf(const QString& bild, const QString& beschriftung, int kante, QWidget* eltern)
    : QAbstractButton(eltern)
    , name_(bild)
    , kante_(kante)
{
    setText(beschriftung);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

QSize TBildKnopf::sizeHint() const
{
    if (text().isEmpty())
        return {kante_, kante_};
    const QFontMetrics fm(font());
    // Width is the wider of picture and caption plus kAbstand on each side; height adds the gap,
    // one text line and 4 pixels. For example, kante 64, a caption 80 px wide and line height 16
    // give 96 × 92.
    return {std::max(kante_, fm.horizontalAdvance(text())) + 2 * kAbstand, kante_ + kAbstand + fm.height() + 4};
}

void TBildKnopf::hoverVerbergen()
{
    // Repaints only when hover was on, so calling it on a resting button does nothing.
    if (std::exchange(hover_, false))
        update();
}

void TBildKnopf::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    // A disabled button neither lights up nor emits betreten.
    if (!isEnabled())
        return;
    hover_ = true;
    update();
    emit betreten();
}

void TBildKnopf::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    hoverVerbergen();
}

const QPixmap& TBildKnopf::bild()
{
    // Drawn again for the screen's pixel ratio, so the picture stays crisp.
    const qreal verhaeltnis = devicePixelRatioF();
    // verhaeltnis_ starts at 0, so the first call always renders both pictures.
    if (verhaeltnis != verhaeltnis_) {
        verhaeltnis_ = verhaeltnis;
        ruhe_ = svgBild(name_, kante_, false, verhaeltnis);
        ueber_ = svgBild(name_, kante_, true, verhaeltnis);
    }
    // hover_ may still be true after the button is disabled; the isEnabled check shows the resting
    // picture then.
    return hover_ && isEnabled() ? ueber_ : ruhe_;
}

void TBildKnopf::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        maler.setOpacity(0.38);
    const int links = (width() - kante_) / 2;
    maler.drawPixmap(links, 0, bild());
    if (hasFocus()) {
        maler.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), 1.5, Qt::DotLine));
        maler.drawRoundedRect(QRectF(links - 2.5, -0.5 + 1, kante_ + 5, kante_ + 1), 12, 12);
    }
    if (text().isEmpty())
        return;
    QFont schrift = font();
    schrift.setBold(true);
    maler.setFont(schrift);
    // The caption turns to the accent colour on hover and otherwise uses the colour set by
    // beschriftungFarbe.
    maler.setPen(hover_ && isEnabled() ? QColor(0x1a, 0x5f, 0xb4) : schrift_);
    maler.drawText(
        QRect(0, kante_ + kAbstand, width(), height() - kante_ - kAbstand), Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace brax
