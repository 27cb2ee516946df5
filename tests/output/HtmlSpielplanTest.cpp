#include "HtmlScanner.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoLiga.h"
#include "output/HtmlLauf.h"
#include "results/SpieldatenBericht.h"
#include "schedule/Paarungsmatrix.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

void demoLiga(TestSitzung& t)
{
    const fs::path files = fs::path(BRAX_BUILD_DIR) / "Files";
    ASSERT_EQ(loadSystemCatalogue(files / "SplSystem.ssy", t.sitzung.katalog, t.dialoge), KatalogStatus::Geladen);
    const auto matrix = paarungsmatrixLesen(files / "Original.Par");
    ASSERT_TRUE(matrix.has_value());
    demoLigaErzeugen(t.sitzung, {8, 3, 2026, 1}, *matrix);
    LigaDaten& liga = t.sitzung.liga();
    liga.Kurzname.setzen("Demo");
    liga.HTMLAuswahl = {};
    liga.HTMLLoeschen = 0;
    liga.SpielNummern = 0;
    liga.Trennlinie = 0;
    liga.HTMLAuswahl[2][1] = 1;
    liga.HTMLAuswahl[2][2] = 1;
}

std::string seite(TestSitzung& t, const std::string& datei)
{
    return dateiLesen(t.sitzung.ordner.HTMLPfad / "Demo" / datei);
}

// Fixture rows: a number in the first cell.
std::vector<std::vector<std::string>> spielZeilen(const std::string& html)
{
    std::vector<std::vector<std::string>> z;
    for (auto& zeile : tabellenZeilen(html))
        if (zeile.size() >= 6 && !zeile[0].empty() && std::isdigit(static_cast<unsigned char>(zeile[0][0])))
            z.push_back(zeile);
    return z;
}

TEST(HtmlSpielplan, RowsFollowTheDateOrderWithTheRecordsResults)
{
    TestSitzung t;
    demoLiga(t);
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan));
    const LigaDaten& liga = t.sitzung.liga();
    Statistik st(t.sitzung);
    st.sortFixturesByDate();
    // December of the first year: the Hinrunde is shown first.
    const auto zeilen = spielZeilen(seite(t, "Spielplan.htm"));
    std::size_t i = 0;
    for (int n = 1; n <= kPaarungen; ++n) {
        const int m = st.FixtureOrder[1][static_cast<std::size_t>(n)];
        if (m == 0)
            break;
        const PaarungEintrag& p = liga.Paarungen[1][static_cast<std::size_t>(m)];
        ASSERT_LT(i, zeilen.size());
        const auto& z = zeilen[i++];
        EXPECT_EQ(z[0], std::to_string(m));
        const TeamEintrag& heim = liga.Teams[p.Heim];
        EXPECT_EQ(linkText(z[3]), heim.NameLang.text() + " " + teamNumeral(heim.TeamNr > 1 ? heim.TeamNr : 0,
                                                                          liga.Nummerierung));
        EXPECT_EQ(z[3].rfind("<a href=\"Team/" + std::string(p.Heim < 10 ? "0" : "") + std::to_string(p.Heim), 0), 0u);
        const bool ergebnis = p.Status == 0 || p.Status == 5;
        std::string text = ergebnis ? std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast) : "";
        if (p.Verlegt == 1)
            text = text.empty() ? "Verlegt" : text + " Vlg";
        EXPECT_EQ(z[5], text.empty() ? "&nbsp;" : text) << "fixture " << m;
    }
    EXPECT_EQ(i, zeilen.size());
    EXPECT_GT(i, 20u);
    const std::string zweite = seite(t, "Spielplan2.htm");
    EXPECT_NE(zweite.find("       <option value=\"Spielplan.htm\">Hinrunde\r\n"
                          "       <option value=\"Spielplan2.htm\" Selected>Rückrunde\r\n"),
              std::string::npos);
    EXPECT_NE(zweite.find("<Title>Der Rückrundenspielplan</Title>"), std::string::npos);
}

TEST(HtmlSpielplan, FebruaryOfTheSecondYearShowsTheRueckrundeFirst)
{
    TestSitzung t([] { return Datum::ausTag(2027, 2, 10); });
    demoLiga(t);
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan));
    const std::string erste = seite(t, "Spielplan.htm");
    EXPECT_NE(erste.find("class=\"Uberschrift\">Spielplan Rückrunde</div>"), std::string::npos);
    EXPECT_NE(erste.find("       <option value=\"Spielplan.htm\" Selected>Rückrunde\r\n"
                         "       <option value=\"Spielplan2.htm\">Hinrunde\r\n"),
              std::string::npos);
    EXPECT_NE(seite(t, "Spielplan2.htm").find("Spielplan Hinrunde</div>"), std::string::npos);
}

TEST(HtmlSpielplan, OneHalfChosenGivesOnePageWithoutDropDown)
{
    TestSitzung t;
    demoLiga(t);
    t.sitzung.liga().HTMLAuswahl[2][1] = 0;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan));
    const std::string html = seite(t, "Spielplan.htm");
    EXPECT_NE(html.find("Spielplan Rückrunde</div>"), std::string::npos);
    EXPECT_EQ(html.find("<select"), std::string::npos);
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "Demo" / "Spielplan2.htm"));
}

TEST(HtmlSpielplan, HinCellWalkoverMovedFixtureAndReportMark)
{
    TestSitzung t;
    demoLiga(t);
    LigaDaten& liga = t.sitzung.liga();
    PaarungEintrag& rueck = liga.Paarungen[2][1];
    int hin = 0;
    for (int m = 1; m <= kPaarungen; ++m)
        if (liga.Paarungen[1][m].Heim == rueck.Gast && liga.Paarungen[1][m].Gast == rueck.Heim)
            hin = m;
    ASSERT_NE(hin, 0);
    liga.Paarungen[1][static_cast<std::size_t>(hin)].Kampflos = 2;  // the other side won by walkover
    rueck.Status = 3;
    rueck.Verlegt = 1;
    ASSERT_TRUE(saveReport(t.sitzung, 2, 1, {"Halle <gesperrt> & kalt"}));
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan));
    activateSystem(t.sitzung, liga.SpielSystem);
    const std::string n = std::to_string(t.sitzung.aktiv.KampflosPunkte);
    int gefunden = 0;
    for (const auto& z : spielZeilen(seite(t, "Spielplan2.htm")))
        if (z[0] == std::to_string(1 + liga.PaarungenJeRunde)) {
            EXPECT_EQ(z[5], "Verlegt B");
            EXPECT_EQ(z[6], "0:" + n + "*");
            ++gefunden;
        }
    EXPECT_EQ(gefunden, 1);
    EXPECT_NE(seite(t, "Spielplan.htm").find("* Das Spiel wurde vom Staffelleiter kampflos gewertet"),
              std::string::npos);
}

} // namespace

} // namespace brax::test
