#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace brax {

// Registers the resources (pictures, style sheet); called before the first use.
void ressourcenEinbinden();

// Our pictures live as SVG in the resource ":/bilder/<name>.svg": a light tile
// with dark-blue strokes; the hover picture swaps tile and stroke colours.
QPixmap svgBild(const QString& name, int kante, bool hover, qreal pixelVerhaeltnis);

// An icon for buttons, drawn at whatever size and pixel ratio is asked for.
QIcon symbol(const QString& name);

// The application icon.
QIcon programmSymbol();

}  // namespace brax
