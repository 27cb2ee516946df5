#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace brax {
namespace {

struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

class Cli : public testing::Test {
protected:
    Ergebnis starte(const std::string& argumente)
    {
        const auto aus = tmp / "stdout";
        const auto fehler = tmp / "stderr";
        const std::string befehl = std::string(BRAX_CLI) + " " + argumente + " >" + aus.string() + " 2>" + fehler.string();
        const int roh = std::system(befehl.c_str());
        return {WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, test::dateiLesen(aus), test::dateiLesen(fehler)};
    }
    static int anzahl(const std::string& text, const std::string& teil)
    {
        int n = 0;
        for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
            ++n;
        return n;
    }

    test::TempOrdner tmp;
    const std::string basis = std::string("--basis ") + BRAX_BUILD_DIR;
};

TEST_F(Cli, DemoThenInfo)
{
    const std::string liga = (tmp / "Kreisliga.Lga").string();
    const auto demo = starte("demo " + liga + " --teams 6 --seed 5 --season 2025 " + basis);
    ASSERT_EQ(demo.status, 0) << demo.fehler;

    const auto info = starte("info " + liga + " " + basis);
    ASSERT_EQ(info.status, 0) << info.fehler;
    EXPECT_NE(info.aus.find("\"Kurzname\":\"Kreisliga\""), std::string::npos) << info.aus;
    EXPECT_NE(info.aus.find("\"Saison\":2025"), std::string::npos);
    EXPECT_NE(info.aus.find("\"SpielSystemName\":\"6er - Mod. Paarkreuz (3D,12E,1D)\""), std::string::npos);
    EXPECT_EQ(anzahl(info.aus, "\"team\":"), 6);
    EXPECT_EQ(anzahl(info.aus, "\"fixtures\":15"), 2) << info.aus;
    EXPECT_EQ(anzahl(info.aus, "\"3\":15"), 2) << "all fixtures still without result";
    EXPECT_TRUE(info.fehler.empty()) << info.fehler;
}

TEST_F(Cli, WrongUsageExitsWithTwo)
{
    for (const char* argumente : {"", "zaubern", "info", "info a.Lga --gibtsnicht", "demo x.Lga --teams",
                                  "demo x.Lga --teams acht", "info a.Lga --ja --nein"}) {
        const auto e = starte(std::string(argumente) + " " + basis);
        EXPECT_EQ(e.status, 2) << argumente;
        EXPECT_NE(e.fehler.find("Aufruf: brax-cli"), std::string::npos) << argumente;
    }
}

TEST_F(Cli, UserErrorsExitWithOneAndTheirMessage)
{
    auto e = starte("info " + (tmp / "fehlt.Lga").string() + " " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Leider konnte die Datei nicht geladen werden.\nDas Format ist nicht korrekt."),
              std::string::npos)
        << e.fehler;

    e = starte("demo " + (tmp / "x.Lga").string() + " --teams 17 " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("3 bis 16 Mannschaften"), std::string::npos) << e.fehler;

    e = starte("info x.Lga --katalog " + (tmp / "kein.ssy").string() + " " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Die Spielsystemedatei konnte nicht gefunden werden !"), std::string::npos) << e.fehler;
}

} // namespace
} // namespace brax
