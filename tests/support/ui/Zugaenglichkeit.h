#pragma once

#include <QStringList>

class QWidget;

namespace brax::test {

// The visible controls of a window that a screen reader would announce
// without a name (as "Schaltfläche", "Eingabefeld"): buttons without a
// caption, inputs without a label (buddy) or accessible name. Each entry
// names the control's class and object name. Empty when every one is named.
QStringList unbenannteSteuerelemente(const QWidget& fenster);

}  // namespace brax::test
