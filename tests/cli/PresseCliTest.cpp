#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace brax {
namespace {

namespace fs = std::filesystem;

int starte(const test::TempOrdner& tmp, const std::string& argumente)
{
    const std::string befehl = std::string(BRAX_CLI) + " " + argumente + " --basis " + BRAX_BUILD_DIR + " >"
                               + (tmp / "stdout").string() + " 2>" + (tmp / "stderr").string();
    const int roh = std::system(befehl.c_str());
    return WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
}

// The press and control commands over two demo leagues: documents in --out,
// wrong usage refused, and a control list only with --ja (its question).
TEST(PresseCli, ReportsAndListsOverTwoLeagues)
{
    test::TempOrdner tmp;
    const fs::path files = tmp / "Files";
    const fs::path aus = tmp / "Aus";
    fs::create_directories(files);
    ASSERT_EQ(starte(tmp, "demo " + (files / "Nord.Lga").string() + " --teams 6 --seed 2 --season 2025"), 0);
    ASSERT_EQ(starte(tmp, "demo " + (files / "Sued.Lga").string() + " --teams 5 --seed 3 --season 2025"), 0);
    const std::string ordner = " --files " + files.string() + " --out " + aus.string();

    EXPECT_EQ(starte(tmp, "presse" + ordner + " --statistik tabelle,unsinn"), 2);
    EXPECT_EQ(starte(tmp, "kontrolle" + ordner + " unsinn --ja"), 2);
    ASSERT_EQ(starte(tmp, "presse" + ordner + " --statistik tabelle,spielplan --zeitraum hinrunde"), 0)
        << test::dateiLesen(tmp / "stderr");
    const std::string pfad = test::dateiLesen(tmp / "stdout");
    ASSERT_FALSE(pfad.empty());
    EXPECT_TRUE(fs::exists(pfad.substr(0, pfad.find('\n'))));

    EXPECT_EQ(starte(tmp, "kontrolle" + ordner + " spieler"), 1) << "the size question is answered Nein";
    ASSERT_EQ(starte(tmp, "kontrolle" + ordner + " spieler --ja"), 0) << test::dateiLesen(tmp / "stderr");
    const std::string liste = test::dateiLesen(tmp / "stdout");
    EXPECT_TRUE(fs::exists(liste.substr(0, liste.find('\n'))));
}

} // namespace
} // namespace brax
