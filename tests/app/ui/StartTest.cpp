/*
 * Checks program start-up and shutdown on a scratch installation. A league path on the command
 * line loads that league and shows the main menu. Any other argument gives the intro and then the
 * file screen. A missing catalogue ends start-up with two messages. The exit question keeps the
 * program running on Nein from each place it is asked. Each test makes its own GuiInstallation, so
 * start state and messages are fresh.
 */
#include "GuiFixture.h"
#include "app/Hauptmenueregeln.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TIntro.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"

#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::GuiInstallation;

TEST(GuiStart, LeagueOnTheCommandLineIsLoaded)
{
    GuiInstallation g;
    // The upper-case extension still counts as a league file.
    const fs::path liga = g.liga("Liga.LGA");
    ASSERT_TRUE(g.starten({liga.string()}));
    THauptmenue& haupt = g.programm->hauptmenue();
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_EQ(haupt.windowTitle(), "Braxmoor 9.01");
    EXPECT_EQ(haupt.size(), QSize(800, 570));
    EXPECT_EQ(haupt.ligaBeschriftung(), "Liga");
    EXPECT_EQ(g.programm->sitzung().liga().Kurzname.text(), "Liga");
    EXPECT_EQ(g.dialoge.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    EXPECT_FALSE(haupt.dateiVerwaltung().isVisible());
    EXPECT_EQ(g.programm->intro(), nullptr);
    EXPECT_TRUE(g.programm->sitzung().dokument().gesichert());
}

TEST(GuiStart, AnyOtherArgumentShowsIntroThenFileScreen)
{
    // A text file that exists and a league name that does not exist both lead to the intro.
    for (const char* argument : {"Liga.txt", "Fehlt.Lga"}) {
        GuiInstallation g;
        test::dateiSchreiben(g.files() / "Liga.txt", "kein Liga");
        ASSERT_TRUE(g.starten({(g.files() / argument).string()})) << argument;
        TIntro* intro = g.programm->intro();
        ASSERT_NE(intro, nullptr) << argument;
        EXPECT_EQ(intro->size(), QSize(365, 244));
        EXPECT_FALSE(g.programm->hauptmenue().isVisible());

        // The dpi is read before the intro is clicked away. grosseSchriften decides from it
        // whether the large-fonts notice is expected.
        const double dpi = intro->screen()->logicalDotsPerInchX();
        ASSERT_TRUE(g.introWegklicken()) << argument;
        TDateiVerwaltung& datei = g.programm->hauptmenue().dateiVerwaltung();
        EXPECT_TRUE(datei.isVisible());
        EXPECT_EQ(datei.windowTitle(), "Braxmoor - Datei Verwaltung");
        // With no league loaded, the file screen hides its back button and disables saving.
        EXPECT_TRUE(datei.findChild<QToolButton*>("Zurueck")->isHidden());
        EXPECT_FALSE(datei.findChild<QToolButton*>("LigaSpeichern")->isEnabled());
        EXPECT_FALSE(g.programm->hauptmenue().isVisible());
        EXPECT_EQ(g.programm->sitzung().liga().Kurzname.text(), "");
        const std::vector<std::string> hinweis{"Wie haben auf Ihrem System \"große Schriften\" eingestellt.\r"
                                               "Dies kann unter Umständen zu Fehldarstellungen führen."};
        EXPECT_EQ(g.dialoge.texte(), grosseSchriften(dpi) ? hinweis : std::vector<std::string>{}) << dpi;
    }
}

TEST(GuiStart, EndsWithoutCatalogue)
{
    GuiInstallation g;
    fs::remove(g.files() / "SplSystem.ssy");
    // Without the catalogue the start fails, and the two messages come in this order.
    EXPECT_FALSE(g.starten());
    EXPECT_EQ(g.dialoge.texte(), (std::vector<std::string>{"Die Spielsystemedatei konnte nicht gefunden werden !",
                                     "Das Programm wird wieder beendet."}));
}

TEST(GuiBeenden, NeinKeepsTheProgramRunningInEveryState)
{
    GuiInstallation g;
    ASSERT_TRUE(g.starten({g.liga("Liga.Lga").string()}));
    g.dialoge.leeren();
    THauptmenue& haupt = g.programm->hauptmenue();
    QSignalSpy beendet(g.programm.get(), &Programm::beendet);
    // An autosave file is written, so the test can see it kept on Nein and removed on Ja.
    test::dateiSchreiben(g.files() / "Liga.Tmp", "autosave");

    // The first close asks the short question; after the document is marked unsaved, the question
    // gains a second line.
    g.dialoge.antworte(Antwort::Nein);
    haupt.close();
    EXPECT_TRUE(haupt.isVisible());

    g.programm->sitzung().dokument().ungesichertMarkieren();
    g.dialoge.antworte(Antwort::Nein);
    haupt.close();
    EXPECT_TRUE(haupt.isVisible());

    // From the file screen's exit button.
    haupt.DateiClick();
    TDateiVerwaltung& datei = haupt.dateiVerwaltung();
    ASSERT_TRUE(datei.isVisible());
    g.dialoge.antworte(Antwort::Nein);
    QTest::mouseClick(datei.findChild<QToolButton*>("Beenden"), Qt::LeftButton);
    EXPECT_TRUE(datei.isVisible());
    EXPECT_EQ(beendet.count(), 0);
    EXPECT_FALSE(g.programm->sitzung().BeendenBestaetigt);
    EXPECT_TRUE(fs::exists(g.files() / "Liga.Tmp"));

    // On Ja the program signals beendet once, hides both windows, removes the .Tmp file and keeps
    // the league file.
    g.dialoge.antworte(Antwort::Ja);
    QTest::mouseClick(datei.findChild<QToolButton*>("Beenden"), Qt::LeftButton);
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(haupt.isVisible());
    EXPECT_FALSE(datei.isVisible());
    EXPECT_FALSE(fs::exists(g.files() / "Liga.Tmp"));
    EXPECT_TRUE(fs::exists(g.files() / "Liga.Lga"));
    const std::string frage = "Wollen sie BRAX wirklich beenden ?";
    // Four questions: one before the unsaved mark and three after it.
    EXPECT_EQ(g.dialoge.texte(),
        (std::vector<std::string>{frage, frage + "\rHaben sie alle Daten gespeichert ?",
            frage + "\rHaben sie alle Daten gespeichert ?", frage + "\rHaben sie alle Daten gespeichert ?"}));
}

}  // namespace
}  // namespace brax
