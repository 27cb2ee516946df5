#include "Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace brax::test {

namespace {

bool bedienbar(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w)
           || qobject_cast<const QTabBar*>(w);
}

// Parts of a compound control (the line edit inside a combo box or spin box,
// the scroll bars of a list) take their name from the whole.
bool teilEinesGanzen(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p)
            || qobject_cast<const QPlainTextEdit*>(p))
            return true;
    return false;
}

}  // namespace

QStringList unbenannteSteuerelemente(const QWidget& fenster)
{
    QStringList ohneNamen;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisible() || !bedienbar(w) || teilEinesGanzen(w))
            continue;
        // What assistive technology reads: the accessible name, else the caption, else the buddy label.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        const QString name = zugang ? zugang->text(QAccessible::Name).trimmed() : QString();
        // A list box that only reads out its current entry has no name of its own; one with a name of
        // its own is named also while its entry is blank.
        const auto* liste = qobject_cast<const QComboBox*>(w);
        const bool eigenerName = !w->accessibleName().trimmed().isEmpty();
        const bool unbenannt
            = liste ? !eigenerName && (name.isEmpty() || name == liste->currentText().trimmed()) : name.isEmpty();
        if (unbenannt)
            ohneNamen << QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    }
    return ohneNamen;
}

}  // namespace brax::test
