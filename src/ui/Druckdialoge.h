#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace brax {

// The system's print dialog; true when the user chose to print.
bool systemDruckDialog(QPrinter& drucker, QWidget* eltern);
// The print preview; `zeichnen` lays the pages out on the printer it is given.
void systemDruckvorschau(QPrinter& drucker, QWidget* eltern, const std::function<void(QPrinter*)>& zeichnen);

}  // namespace brax
