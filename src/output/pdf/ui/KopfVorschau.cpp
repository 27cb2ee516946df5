/*
 * Shows a PDF page as a scaled image and marks one rectangle on it. The page data is kept, and the
 * first page is rendered into bild_ whenever new data comes in or the widget is resized, at the
 * scale massstab gives times the device pixel ratio. paintEvent only draws the cached image, a
 * one-pixel page border that also shows focus, and the frame converted from points to pixels.
 * Clicks go out in page points, and the four arrow keys go out as their key codes.
 */
#include "output/pdf/ui/KopfVorschau.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace brax {

KopfVorschau::KopfVorschau(QWidget* eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Vorschau"));
    setAccessibleName(QStringLiteral("Vorschau des Briefkopfs"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize KopfVorschau::sizeHint() const
{
    // Preferred size is the page at 1.4 times plus 2 pixels for the border: 601 × 1.4 = 841.4,
    // rounded up to 842 + 2 = 844 wide; 120 × 1.4 = 168 + 2 = 170 high.
    return {static_cast<int>(std::ceil(kBreite * 1.4)) + 2, static_cast<int>(std::ceil(kHoehe * 1.4)) + 2};
}

QSize KopfVorschau::minimumSizeHint() const
{
    // At the minimum size the page is drawn at scale 1 inside the border.
    return {static_cast<int>(kBreite) + 2, static_cast<int>(kHoehe) + 2};
}

double KopfVorschau::massstab() const
{
    // The smaller of the width and height ratios after the 2 border pixels, never below 0.5: at
    // 844 × 170 it is min(842 / 601, 168 / 120) = 1.4.
    return std::max(0.5, std::min((width() - 2) / kBreite, (height() - 2) / kHoehe));
}

void KopfVorschau::seiteSetzen(const std::vector<std::byte>& pdf)
{
    // The bytes are copied and kept, so that a resize can render again from them.
    pdf_ = QByteArray(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size()));
    rendern();
    update();
}

void KopfVorschau::rahmenSetzen(const QRectF& punkte, bool sichtbar)
{
    rahmen_ = punkte;
    rahmenSichtbar_ = sichtbar;
    update();
}

void KopfVorschau::rendern()
{
    // Renders in device pixels: with ratio 2 and scale 1.4, m = 2.8 gives 201.6 dpi and a 1683 ×
    // 336 pixel image.
    const double dpr = devicePixelRatioF();
    const double m = massstab() * dpr;
    const QSize pixel(static_cast<int>(std::ceil(kBreite * m)), static_cast<int>(std::ceil(kHoehe * m)));
    bild_ = {};
    const std::unique_ptr<Poppler::Document> dokument = Poppler::Document::loadFromData(pdf_);
    if (dokument && !dokument->isLocked() && dokument->numPages() > 0) {
        dokument->setRenderHint(Poppler::Document::Antialiasing);
        dokument->setRenderHint(Poppler::Document::TextAntialiasing);
        const std::unique_ptr<Poppler::Page> seite = dokument->page(0);
        if (seite)
            bild_ = seite->renderToImage(72.0 * m, 72.0 * m, 0, 0, pixel.width(), pixel.height());
    }
    // A document that fails to load, is locked, has no pages or fails to render leaves a white
    // strip of the same size.
    if (bild_.isNull()) {
        bild_ = QImage(pixel, QImage::Format_RGB32);
        bild_.fill(Qt::white);
    }
    // With the ratio set, drawImage paints the image at its logical size, matching the page
    // rectangle.
    bild_.setDevicePixelRatio(dpr);
}

void KopfVorschau::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    const double m = massstab();
    // The page starts at 1, 1, inside the border pixel.
    const QRectF blatt(1, 1, kBreite * m, kHoehe * m);
    maler.drawImage(blatt.topLeft(), bild_);
    // The page border doubles as the focus frame.
    maler.setPen(hasFocus() ? QPen(palette().highlight().color(), 2) : QPen(palette().mid().color(), 1));
    // Widened by half a pixel so that the border lies around the image, not over it.
    maler.drawRect(blatt.adjusted(-0.5, -0.5, 0.5, 0.5));
    if (!rahmen_.isEmpty()) {
        const QPen stift(QColor(200, 30, 30), 1.5, rahmenSichtbar_ ? Qt::SolidLine : Qt::DotLine);
        maler.setPen(stift);
        maler.setBrush(Qt::NoBrush);
        // Points to pixels with the same scale and border offset as the page; the part outside the
        // page is cut off.
        const QRectF r(1 + rahmen_.x() * m, 1 + rahmen_.y() * m, rahmen_.width() * m, rahmen_.height() * m);
        maler.drawRect(r.intersected(blatt));
    }
}

void KopfVorschau::resizeEvent(QResizeEvent*)
{
    rendern();
}

void KopfVorschau::mousePressEvent(QMouseEvent* ereignis)
{
    setFocus(Qt::MouseFocusReason);
    const double m = massstab();
    // Reverses the page mapping, removing the border offset and dividing by the scale, so the
    // point is in page points; it can lie outside the page.
    emit angeklickt(QPointF((ereignis->position().x() - 1) / m, (ereignis->position().y() - 1) / m));
}

void KopfVorschau::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    // Arrow keys go to the designer and are not handled by the base class; other keys go there.
    case Qt::Key_Right: emit pfeil(ereignis->key()); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

}  // namespace brax
