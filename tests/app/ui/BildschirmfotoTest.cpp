/*
 * Saves pictures of the main menu, the file screen and the name dialog into the folder named by
 * BRAX_SCREENSHOTS; without that variable the test is skipped.
 */
#include "GuiFixture.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TProjektname.h"

#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

namespace brax {
namespace {

// Pictures of the main screens for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST(Bildschirmfotos, MainWindowFileScreenAndNameDialog)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    test::GuiInstallation g;
    ASSERT_TRUE(g.starten({g.liga("Bezirksliga.Lga").string()}));
    THauptmenue& haupt = g.programm->hauptmenue();
    // The short waits let pending layout and painting finish before grab takes the picture.
    QTest::qWait(200);
    EXPECT_TRUE(haupt.grab().save(ordner + "/hauptmenue.png"));

    haupt.DateiClick();
    TDateiVerwaltung& datei = haupt.dateiVerwaltung();
    QTest::qWait(200);
    EXPECT_TRUE(datei.grab().save(ordner + "/dateiverwaltung.png"));

    // Every question from here on is answered Ja, so NeueLigaClick goes on to the name dialog.
    g.dialoge.immer(Antwort::Ja);
    datei.NeueLigaClick();
    QTest::keyClicks(datei.projektname().findChild<QLineEdit*>("Name"), "Kreisliga Nord.2026");
    QTest::qWait(200);
    EXPECT_TRUE(datei.projektname().grab().save(ordner + "/projektname.png"));
}

}  // namespace
}  // namespace brax
