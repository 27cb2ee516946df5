/*
 * Shows a frameless 365 x 244 intro dialog whose window is masked to a rounded card, so only the
 * card is visible. The constructor starts a single-shot ten-second timer that accepts the dialog,
 * and a mouse press accepts it earlier. paintEvent draws the gradient card, an orange strip, the
 * program symbol and the texts at fixed coordinates inside the card.
 */
#include "app/ui/TIntro.h"

#include "core/Version.h"
#include "ui/Bilder.h"

#include <QPainter>
#include <QPainterPath>

namespace brax {

namespace {
// The visible card inside the 365 x 244 window, with 65 x 65 corner ellipses.
const QRectF kKarte(15, 15, 330, 210);
// Half of the 65-pixel corner ellipse, because addRoundedRect takes radii.
constexpr qreal kEcke = 32.5;
}  // namespace

TIntro::TIntro(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Intro"));
    setFixedSize(365, 244);
    QPainterPath rand;
    rand.addRoundedRect(kKarte, kEcke, kEcke);
    // The mask cuts the window to the card outline, so the 15-pixel margin around the card is
    // neither drawn nor clickable.
    setMask(QRegion(rand.toFillPolygon().toPolygon()));
    zeit_.setSingleShot(true);
    zeit_.setInterval(10'000);
    // Whichever comes first, the timer or a click, closes the intro.
    connect(&zeit_, &QTimer::timeout, this, &QDialog::accept);
    zeit_.start();
}

void TIntro::mousePressEvent(QMouseEvent*)
{
    accept();
}

void TIntro::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grund(kKarte.topLeft(), kKarte.bottomRight());
    grund.setColorAt(0, QColor(0x16, 0x3f, 0x70));
    grund.setColorAt(1, QColor(0x2f, 0x6d, 0xb5));
    QPainterPath karte;
    karte.addRoundedRect(kKarte, kEcke, kEcke);
    maler.fillPath(karte, grund);
    // The strip at y 168 separates the title area from the version line drawn from y 178.
    maler.fillRect(QRectF(kKarte.left(), 168, kKarte.width(), 4), QColor(0xf2, 0x8c, 0x28));

    maler.drawPixmap(QRect(42, 52, 84, 84), programmSymbol().pixmap(QSize(84, 84), devicePixelRatioF()));
    QFont schrift = font();
    schrift.setPointSizeF(30);
    schrift.setWeight(QFont::ExtraBold);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRectF(146, 50, 190, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BRAX"));
    schrift.setPointSizeF(10);
    schrift.setWeight(QFont::Normal);
    maler.setFont(schrift);
    maler.setPen(QColor(0xd6, 0xe4, 0xf5));
    maler.drawText(QRectF(148, 98, 190, 44), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Staffelverwaltung\nfür Tischtennis"));
    maler.setPen(Qt::white);
    maler.drawText(QRectF(kKarte.left(), 178, kKarte.width(), 30), Qt::AlignCenter,
        QStringLiteral("Version %1").arg(QLatin1String(kVersion)));
}

}  // namespace brax
