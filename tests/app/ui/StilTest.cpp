/*
 * Checks that the application style draws a visible focus frame on each kind of control. Each case
 * builds one control next to a line edit in a dialog, grabs the control once without and once with
 * keyboard focus, and counts pixels near the accent colour in both images. The focused image must
 * gain a set number of such pixels, tied to the control's height.
 */
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace brax {
namespace {

// Pixels close to the accent colour the focus frame is drawn in.
int akzentPixel(const QImage& bild)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // A pixel counts when each of its channels differs by less than 40 from the accent's.
            if (std::abs(c.red() - 0x1a) < 40 && std::abs(c.green() - 0x5f) < 40 && std::abs(c.blue() - 0xb4) < 40)
                ++anzahl;
        }
    return anzahl;
}

// Every kind of control a screen uses shows clearly where the keyboard is:
// focused, it carries at least a line of accent pixels along its height on
// both sides more than unfocused.
TEST(Stil, FocusedControlsShowAVisibleFrame)
{
    const struct {
        const char* art;
        std::function<QWidget*(QWidget*)> bauen;
    } faelle[] = {
        {"Knopf", [](QWidget* e) { return new QPushButton(QStringLiteral("Speichern"), e); }},
        {"Ankreuzfeld", [](QWidget* e) { return new QCheckBox(QStringLiteral("Online-Staffel"), e); }},
        {"Eingabefeld", [](QWidget* e) { return new QLineEdit(e); }},
        {"Auswahl",
            [](QWidget* e) {
                auto* box = new QComboBox(e);
                box->addItems({QStringLiteral("Hinrunde"), QStringLiteral("Rückrunde")});
                return box;
            }},
        {"Karte",
            [](QWidget* e) {
                auto* k = new QToolButton(e);
                k->setText(QStringLiteral("Liga laden"));
                rolleSetzen(k, "karte");
                k->setFixedSize(220, 52);
                return k;
            }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        QDialog fenster;
        auto* zeile = new QHBoxLayout(&fenster);
        auto* anderer = new QLineEdit(&fenster);
        QWidget* steuer = fall.bauen(&fenster);
        // StrongFocus lets controls that might not take focus by default still receive it.
        steuer->setFocusPolicy(Qt::StrongFocus);
        zeile->addWidget(anderer);
        zeile->addWidget(steuer);
        fenster.show();
        fenster.activateWindow();
        // Focus only lands once the window is active, so the test stops if activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

        // Focus goes to the other field first, so the first grab shows the control without its
        // frame. The short waits let repaints finish before each grab.
        anderer->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        const QImage ohne = steuer->grab().toImage();
        steuer->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        ASSERT_TRUE(steuer->hasFocus());
        const QImage mit = steuer->grab().toImage();

        // The threshold is twice the height, one line along each side: a control 52 pixels high
        // needs at least 104 more accent pixels.
        EXPECT_GE(akzentPixel(mit) - akzentPixel(ohne), 2 * steuer->height())
            << akzentPixel(ohne) << " -> " << akzentPixel(mit);
    }
}

}  // namespace
}  // namespace brax
