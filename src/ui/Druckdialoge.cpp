/*
 * Thin wrappers around Qt's print dialog and print preview. Both run modally with `exec`.
 */
#include "ui/Druckdialoge.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace brax {

bool systemDruckDialog(QPrinter& drucker, QWidget* eltern)
{
    return QPrintDialog(&drucker, eltern).exec() == QDialog::Accepted;
}

void systemDruckvorschau(QPrinter& drucker, QWidget* eltern, const std::function<void(QPrinter*)>& zeichnen)
{
    QPrintPreviewDialog vorschau(&drucker, eltern);
    // The preview asks for pages whenever it redraws. Using `vorschau` as the context ends the
    // connection together with it.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, zeichnen);
    vorschau.resize(900, 1000);
    vorschau.exec();
}

}  // namespace brax
