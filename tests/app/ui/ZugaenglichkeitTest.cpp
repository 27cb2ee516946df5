#include "Zugaenglichkeit.h"
#include "GuiFixture.h"
#include "app/ui/TBackup.h"
#include "app/ui/TCredits.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/TEinstellungen.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TProjektname.h"
#include "app/ui/TServicemenue.h"
#include "app/ui/TStaffeluebergreifend.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

std::string unbenannt(const QWidget& fenster)
{
    return test::unbenannteSteuerelemente(fenster).join(QStringLiteral(", ")).toStdString();
}

// Every window of the shell, open as a user sees it: each control a screen
// reader or an end-to-end test can reach carries a name.
TEST(Zugaenglichkeit, EveryControlOfTheShellHasAName)
{
    test::GuiInstallation g;
    ASSERT_TRUE(g.starten({g.liga("Demo.Lga").string()}));
    THauptmenue& haupt = g.programm->hauptmenue();
    EXPECT_EQ(unbenannt(haupt), "") << "Hauptmenü";
    haupt.servicemenue().show();
    EXPECT_EQ(test::unbenannteSteuerelemente(haupt.servicemenue()), QStringList()) << "Servicemenü";
    haupt.servicemenue().hide();

    haupt.DateiClick();
    TDateiVerwaltung& datei = haupt.dateiVerwaltung();
    EXPECT_EQ(unbenannt(datei), "") << "Datei Verwaltung";
    QDialog* fenster[] = {
        &datei.einstellungen(), &datei.backup(), &datei.projektname(), &datei.staffeluebergreifend(), &haupt.credits()};
    for (QDialog* f : fenster) {
        f->show();
        EXPECT_EQ(unbenannt(*f), "") << f->windowTitle().toStdString();
        f->hide();
    }
}

}  // namespace
}  // namespace brax
