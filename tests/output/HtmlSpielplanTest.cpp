/*
 * Tests the schedule pages written by htmlErstellen with HtmlArt::Spielplan. demoLiga loads the
 * system catalogue and pairing matrix from the build folder and generates a demo league. It then
 * chooses only entries 1 and 2 of selection group 2, the two halves. The tests compare rows with
 * the fixtures ordered by sortFixturesByDate and check which half comes first for the session
 * date. They also check drop-down options, walkover, moved and report marks, and the report
 * overview page.
 */
#include "HtmlScanner.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlLauf.h"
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
    // The catalogue must load and the matrix must parse before a league can be generated.
    ASSERT_EQ(loadSystemCatalogue(files / "SplSystem.ssy", t.sitzung.katalog, t.dialoge), KatalogStatus::Geladen);
    const auto matrix = paarungsmatrixLesen(files / "Original.Par");
    ASSERT_TRUE(matrix.has_value());
    demoLigaErzeugen(t.sitzung, {8, 3, 2026, 1}, *matrix);
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.Kurzname.setzen("Demo");
    // Every selection is reset and numbering and separator lines are turned off. The two schedule
    // halves are then chosen; tests change group 2 afterwards.
    liga.HTMLAuswahl = {};
    liga.HTMLLoeschen = 0;
    liga.SpielNummern = 0;
    liga.Trennlinie = 0;
    liga.HTMLAuswahl[2][1] = 1;
    liga.HTMLAuswahl[2][2] = 1;
}

std::string seite(TestSitzung& t, const std::string& datei)
{
    // Pages lie in the folder named after Kurzname.
    return dateiLesen(t.sitzung.ordner.HTMLPfad / "Demo" / datei);
}

// Fixture rows: a number in the first cell.
std::vector<std::vector<std::string>> spielZeilen(const std::string& html)
{
    // Keeps rows with at least six cells whose first cell starts with a digit, the fixture number.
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
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    const LigaDaten& liga = t.sitzung.liga();
    Statistik st(t.sitzung);
    // FixtureOrder[1] lists the Hinrunde fixture numbers in date order, ended by 0.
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
        EXPECT_EQ(linkText(z[3]),
            heim.NameLang.text() + " " + teamNumeral(heim.TeamNr > 1 ? heim.TeamNr : 0, liga.Nummerierung));
        // Team numbers are padded to two digits in the link, so team 7 gives "Team/07".
        EXPECT_EQ(z[3].rfind("<a href=\"Team/" + std::string(p.Heim < 10 ? "0" : "") + std::to_string(p.Heim), 0), 0u);
        // A result shows only for Status 0 or 5. A moved fixture appends " Vlg", or shows
        // "Verlegt" with no result, so a moved 9:7 reads "9 : 7 Vlg".
        const bool ergebnis = p.Status == 0 || p.Status == 5;
        std::string text = ergebnis ? std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast) : "";
        if (p.Verlegt == 1)
            text = text.empty() ? "Verlegt" : text + " Vlg";
        EXPECT_EQ(z[5], text.empty() ? "&nbsp;" : text) << "fixture " << m;
    }
    // Every fixture row must have been matched, and more than 20 are expected.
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
    // The session clock returns a day in February of the second year.
    TestSitzung t([] { return Datum::ausTag(2027, 2, 10); });
    demoLiga(t);
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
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
    // Only the Rückrunde stays chosen; it is written to Spielplan.htm.
    ligaEinrichten(t.sitzung).HTMLAuswahl[2][1] = 0;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    const std::string html = seite(t, "Spielplan.htm");
    EXPECT_NE(html.find("Spielplan Rückrunde</div>"), std::string::npos);
    EXPECT_EQ(html.find("<select"), std::string::npos);
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "Demo" / "Spielplan2.htm"));
}

TEST(HtmlSpielplan, HinCellWalkoverMovedFixtureAndReportMark)
{
    TestSitzung t;
    demoLiga(t);
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // Finds the Hinrunde fixture with home and away swapped relative to the first Rückrunde
    // fixture.
    PaarungEintrag& rueck = liga.Paarungen[2][1];
    int hin = 0;
    for (int m = 1; m <= kPaarungen; ++m)
        if (liga.Paarungen[1][m].Heim == rueck.Gast && liga.Paarungen[1][m].Gast == rueck.Heim)
            hin = m;
    ASSERT_NE(hin, 0);
    liga.Paarungen[1][static_cast<std::size_t>(hin)].Kampflos = 2;  // the other side won by walkover
    // Status 3 gives no result and Verlegt gives "Verlegt". The saved report adds the " B" mark,
    // and its markup text is part of the input.
    rueck.Status = 3;
    rueck.Verlegt = 1;
    ASSERT_TRUE(saveReport(t.sitzung, 2, 1, {"Halle <gesperrt> & kalt"}));
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    activateSystem(t.sitzung, liga.SpielSystem);
    const std::string n = std::to_string(t.sitzung.aktiv.KampflosPunkte);
    int gefunden = 0;
    for (const auto& z : spielZeilen(seite(t, "Spielplan2.htm")))
        if (z[0] == std::to_string(1 + liga.PaarungenJeRunde)) {
            EXPECT_EQ(z[5], "Verlegt B");
            // The Hin cell shows the walkover as 0 against KampflosPunkte, marked with '*'.
            EXPECT_EQ(z[6], "0:" + n + "*");
            ++gefunden;
        }
    EXPECT_EQ(gefunden, 1);
    EXPECT_NE(
        seite(t, "Spielplan.htm").find("* Das Spiel wurde vom Staffelleiter kampflos gewertet"), std::string::npos);
}

TEST(HtmlSpielplan, AWalkoverInTheHinColumnAloneBringsTheFootnote)
{
    TestSitzung t;
    demoLiga(t);
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // With no walkovers at all, page 2 must not show the footnote.
    for (int m = 1; m <= kPaarungen; ++m) {
        liga.Paarungen[1][static_cast<std::size_t>(m)].Kampflos = 0;
        liga.Paarungen[2][static_cast<std::size_t>(m)].Kampflos = 0;
    }
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    const std::string fussnote = "* Das Spiel wurde vom Staffelleiter kampflos gewertet";
    EXPECT_EQ(seite(t, "Spielplan2.htm").find(fussnote), std::string::npos);

    const PaarungEintrag& rueck = liga.Paarungen[2][1];
    for (int m = 1; m <= kPaarungen; ++m)
        if (liga.Paarungen[1][m].Heim == rueck.Gast && liga.Paarungen[1][m].Gast == rueck.Heim)
            liga.Paarungen[1][static_cast<std::size_t>(m)].Kampflos = 1;
    ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
    EXPECT_NE(seite(t, "Spielplan2.htm").find(fussnote), std::string::npos);
}

// The options of a page's drop-down: file and label, the current one marked " Selected".
std::vector<std::string> optionen(const std::string& html)
{
    // Each option runs from after value=" to the next '\r', so it keeps the file, the Selected
    // mark and the label.
    const std::string marke = "<option value=\"";
    std::vector<std::string> o;
    for (std::size_t p = html.find(marke); p != std::string::npos; p = html.find(marke, p + 1)) {
        const std::size_t anfang = p + marke.size();
        o.push_back(html.substr(anfang, html.find('\r', anfang) - anfang));
    }
    return o;
}

// The report overview counts as a page of the family and joins the drop-down of every page.
TEST(HtmlSpielplan, ReportOverviewCountsAsAPageAndJoinsTheDropDown)
{
    // zeilen lists the chosen entries of group 2: 1 is the Hinrunde, 2 the Rückrunde and 8 the
    // report overview.
    struct Fall {
        std::vector<int> zeilen;
        std::vector<std::string> optionen;  // of Spielplan.htm; empty: no drop-down
    };
    // A single schedule page or no schedule page gives no drop-down, as {1} and {8, 9} show.
    const std::vector<Fall> faelle{
        {{1}, {}},
        {{1, 8}, {"Spielplan.htm\" Selected>Hinrunde", "SpielBerichte.htm\">Berichte"}},
        {{1, 2, 8},
            {"Spielplan.htm\" Selected>Hinrunde", "Spielplan2.htm\">Rückrunde", "SpielBerichte.htm\">Berichte"}},
        {{8, 9}, {}},
        // without the first half Spielplan.htm holds the second, so every link to it still leads somewhere
        {{2, 8}, {"Spielplan.htm\" Selected>Rückrunde", "SpielBerichte.htm\">Berichte"}},
    };
    for (const Fall& f : faelle) {
        TestSitzung t;
        demoLiga(t);
        LigaDaten& liga = ligaEinrichten(t.sitzung);
        liga.HTMLAuswahl[2] = {};
        for (int z : f.zeilen)
            liga.HTMLAuswahl[2][static_cast<std::size_t>(z)] = 1;
        ASSERT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Spielplan).anzeigen);
        const std::string html = seite(t, "Spielplan.htm");
        // With only the Rückrunde chosen, Spielplan.htm holds the Rückrunde.
        const bool nurRueckrunde = liga.HTMLAuswahl[2][2] == 1 && liga.HTMLAuswahl[2][1] == 0;
        EXPECT_NE(
            html.find(nurRueckrunde ? "Spielplan Rückrunde</div>" : "Spielplan Hinrunde</div>"), std::string::npos)
            << f.zeilen.size();
        EXPECT_EQ(optionen(html), f.optionen) << f.zeilen.size();
        if (liga.HTMLAuswahl[2][8] == 1) {
            // the overview offers the same pages, itself selected
            auto erwartet = f.optionen;
            const std::string gewaehlt = " Selected";
            for (std::string& o : erwartet)
                if (const auto p = o.find(gewaehlt); p != std::string::npos)
                    o.erase(p, gewaehlt.size());
            // With no drop-down there is nothing to mark.
            if (!erwartet.empty())
                erwartet.back() = "SpielBerichte.htm\" Selected>Berichte";
            EXPECT_EQ(optionen(seite(t, "SpielBerichte.htm")), erwartet) << f.zeilen.size();
        }
    }
}

}  // namespace

}  // namespace brax::test
