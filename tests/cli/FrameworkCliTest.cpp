/*
 * Runs the framework command over a folder of two demo leagues and checks the navigation and pages
 * it writes into the output folder. The command takes the league folder and the output folder, an
 * optional date range given as two full dates, and `--woche` for weekly pages; it reads its
 * settings without storing them.
 */
#include "CliLauf.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Appends `--basis` after the arguments, so every call here finds the build directory.
test::CliLauf starte(const test::TempOrdner& tmp, const std::string& argumente)
{
    return test::starteCli(argumente + " --basis " + BRAX_BUILD_DIR, tmp);
}

TEST(FrameworkCli, FrameOverTwoDemoLeagues)
{
    test::TempOrdner tmp;
    const fs::path files = tmp / "Files";
    const fs::path html = tmp / "HTML";
    fs::create_directories(files);
    // One league name holds a space, so the links must encode it while the link text keeps it.
    for (const auto& [name, optionen] :
        {std::pair{"Bezirk 2025.Lga", " --teams 6 --seed 2"}, std::pair{"Kreis.Lga", " --teams 5 --seed 3"}})
        ASSERT_EQ(starte(tmp, "demo \"" + (files / name).string() + "\"" + optionen + " --season 2025").status, 0);

    const std::string ordner = " --files " + files.string() + " --out " + html.string();
    // A start date without an end, a shortened date, and a stray argument are each wrong usage.
    for (const char* falsch : {" --von 01.09.2025", " --von 1.9. --bis 01.03.2026", " extra"})
        EXPECT_EQ(starte(tmp, std::string("framework") + ordner + falsch).status, 2) << falsch;
    // Without `--out` the command is wrong usage too.
    EXPECT_EQ(starte(tmp, "framework --files " + files.string()).status, 2);

    const auto lauf
        = starte(tmp, "framework" + ordner + " --regenerate --ja --woche --von 01.09.2025 --bis 30.09.2025");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // A successful run prints only the path of the index page.
    EXPECT_EQ(lauf.aus, (html / "index.htm").string() + "\n");
    EXPECT_FALSE(fs::exists(files / "Frame.wrk")) << "the command reads the settings, it does not store them";

    const std::string navi = test::dateiLesen(html / "Navi.htm");
    // The space in "Bezirk 2025" becomes %20 in the href but stays in the visible text.
    EXPECT_NE(
        navi.find("<a href=\"Bezirk%202025/index.htm\" target=\"FrameworkMain\">Bezirk 2025</a>"), std::string::npos)
        << navi;
    EXPECT_NE(navi.find("<a href=\"Kreis/index.htm\" target=\"FrameworkMain\">Kreis</a>"), std::string::npos);
    for (const char* seite : {"Bezirk 2025/index.htm", "Kreis/index.htm", "Kreis/Tabelle.htm", "Tabellen.htm",
             "Startseite.htm", "Style.css", "Week1.htm", "Week5.htm"})
        EXPECT_TRUE(fs::exists(html / seite)) << seite;
    // From 01.09.2025 to 30.09.2025 is 30 days, which spans five weeks, so Week5.htm exists and
    // Week6.htm does not.
    EXPECT_FALSE(fs::exists(html / "Week6.htm"));
}

}  // namespace
}  // namespace brax
