#include "ui/Stil.h"

#include "ui/Bilder.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace brax {

namespace {

const QColor kAkzent(0x1a, 0x5f, 0xb4);

// Fusion marks the focused control with a faint line; people who work by
// keyboard need to see at a glance where they are.
class BraxStil : public QProxyStyle {
public:
    BraxStil()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* maler, const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            fokusRahmen(option->rect.adjusted(-1, -1, 1, 1), maler);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, maler, widget);
        if (element == PE_PanelButtonCommand && (option->state & State_HasFocus))
            fokusRahmen(option->rect.adjusted(1, 1, -1, -1), maler);
    }

private:
    static void fokusRahmen(const QRect& rechteck, QPainter* maler)
    {
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        maler->setPen(QPen(kAkzent, 2));
        maler->setBrush(Qt::NoBrush);
        maler->drawRoundedRect(QRectF(rechteck).adjusted(1, 1, -1, -1), 3, 3);
        maler->restore();
    }
};

QPalette palette()
{
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xfb));
    p.setColor(QPalette::WindowText, QColor(0x1f, 0x2a, 0x37));
    p.setColor(QPalette::Text, QColor(0x1f, 0x2a, 0x37));
    p.setColor(QPalette::ButtonText, QColor(0x1f, 0x2a, 0x37));
    p.setColor(QPalette::Highlight, kAkzent);
    p.setColor(QPalette::Link, kAkzent);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0xa5, 0xb1));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0xa5, 0xb1));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0xa5, 0xb1));
    return p;
}

QString stilBlatt()
{
    ressourcenEinbinden();
    QFile datei(QStringLiteral(":/stil/brax.qss"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

}  // namespace

void stilAnwenden(QApplication& app)
{
    // The program speaks German whatever the system's language, in the date fields' day names too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication::setStyle(new BraxStil);
    QApplication::setPalette(palette());
    app.setStyleSheet(stilBlatt());
}

void rolleSetzen(QWidget* widget, const char* rolle)
{
    const QString neu = QString::fromUtf8(rolle);
    if (widget->property("rolle").toString() == neu)
        return;
    widget->setProperty("rolle", neu);
    // A widget already styled takes a new part only when its style is applied again.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

}  // namespace brax
