/*
 * Runs the press command "presse" and the control command "kontrolle" over a folder holding two
 * demo leagues, and checks that each writes a document whose path is the first line of stdout. Bad
 * list names end with status 2.
 */
#include "CliLauf.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax {
namespace {

namespace fs = std::filesystem;

test::CliLauf starte(const test::TempOrdner& tmp, const std::string& argumente)
{
    // Each call gets the build folder as --basis for the program's own data files.
    return test::starteCli(argumente + " --basis " + BRAX_BUILD_DIR, tmp);
}

// The press and control commands over two demo leagues: documents in --out,
// wrong usage refused, and a control list only with --ja (its question).
TEST(PresseCli, ReportsAndListsOverTwoLeagues)
{
    test::TempOrdner tmp;
    const fs::path files = tmp / "Files";
    const fs::path aus = tmp / "Aus";
    fs::create_directories(files);
    ASSERT_EQ(starte(tmp, "demo " + (files / "Nord.Lga").string() + " --teams 6 --seed 2 --season 2025").status, 0);
    ASSERT_EQ(starte(tmp, "demo " + (files / "Sued.Lga").string() + " --teams 5 --seed 3 --season 2025").status, 0);
    // Shared suffix: leagues are read from --files and documents go to --out.
    const std::string ordner = " --files " + files.string() + " --out " + aus.string();

    // One unknown statistic name makes the whole call wrong usage, even next to a valid one.
    EXPECT_EQ(starte(tmp, "presse" + ordner + " --statistik tabelle,unsinn").status, 2);
    EXPECT_EQ(starte(tmp, "kontrolle" + ordner + " unsinn --ja").status, 2);
    const auto presse = starte(tmp, "presse" + ordner + " --statistik tabelle,spielplan --zeitraum hinrunde");
    ASSERT_EQ(presse.status, 0) << presse.fehler;
    const std::string& pfad = presse.aus;
    ASSERT_FALSE(pfad.empty());
    // stdout starts with the written document's path. Only that first line is tested for
    // existence.
    EXPECT_TRUE(fs::exists(pfad.substr(0, pfad.find('\n'))));

    EXPECT_EQ(starte(tmp, "kontrolle" + ordner + " spieler").status, 1) << "the size question is answered Nein";
    const auto kontrolle = starte(tmp, "kontrolle" + ordner + " spieler --ja");
    ASSERT_EQ(kontrolle.status, 0) << kontrolle.fehler;
    const std::string& liste = kontrolle.aus;
    EXPECT_TRUE(fs::exists(liste.substr(0, liste.find('\n'))));
}

}  // namespace
}  // namespace brax
