/*
 * Loads the SVG pictures from the Qt resources and draws them as pixmaps or icons. `svgBild` can
 * swap the colours for hover.
 */
#include "ui/Bilder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The resources are linked from a static library: registered before first use.
static void bilderEinbindenGlobal()
{
    // The static local runs `Q_INIT_RESOURCE` only once, however often this is called. The macro
    // stays outside any namespace, as Qt requires.
    static const bool eingebunden = [] {
        Q_INIT_RESOURCE(bilder);
        return true;
    }();
    (void)eingebunden;
}

namespace brax {

void ressourcenEinbinden()
{
    bilderEinbindenGlobal();
}

namespace {

QByteArray svgText(const QString& name, bool hover)
{
    ressourcenEinbinden();
    QFile datei(QStringLiteral(":/bilder/%1.svg").arg(name));
    // A missing resource gives empty data, so `svgBild` returns a transparent picture.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = datei.readAll();
    if (hover) {
        // The swap goes through a placeholder. Without it, the second replacement would turn the
        // strokes that were just recoloured back into the tile colour.
        svg.replace("#1d4e89", "#strich");
        svg.replace("#e8f0fa", "#1d4e89");
        svg.replace("#strich", "#ffffff");
    }
    return svg;
}

}  // namespace

QPixmap svgBild(const QString& name, int kante, bool hover, qreal pixelVerhaeltnis)
{
    QSvgRenderer renderer(svgText(name, hover));
    // For example, kante 24 at pixel ratio 1.5 gives 36 × 36 pixels, which the device pixel ratio
    // shows as 24 logical pixels.
    const int pixel = qRound(kante * pixelVerhaeltnis);
    QImage bild(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        renderer.render(&maler);
    }
    bild.setDevicePixelRatio(pixelVerhaeltnis);
    return QPixmap::fromImage(bild);
}

QIcon symbol(const QString& name)
{
    ressourcenEinbinden();
    return QIcon(QStringLiteral(":/bilder/%1.svg").arg(name));
}

QIcon programmSymbol()
{
    return symbol(QStringLiteral("brax"));
}

}  // namespace brax
