/*
 * Checks the league table pages that htmlErstellen writes for HtmlArt::Tabelle against the
 * statistics engine and the league settings. The fixture resets the selected variants and colour
 * zones, names teams 1 to 4, and reads each page back from the league's "Bezirk" folder. Matches
 * are entered with spiel, taking half, home slot, guest slot, home points and guest points. Each
 * test builds its league, renders once, and compares the parsed row cells or searches the raw
 * HTML.
 */
#include "../stats/TabellenLiga.h"
#include "HtmlScanner.h"

#include "output/html/HtmlLauf.h"

#include <gtest/gtest.h>

namespace brax::test {

namespace {

class HtmlTabelle : public TabellenLiga {
public:
    // Clearing HTMLAuswahl and Farben means only the main table is written and no row is coloured
    // unless a test turns these on itself.
    void SetUp() override
    {
        TabellenLiga::SetUp();
        liga().Kurzname.setzen("Bezirk");
        liga().Punkte = 1;
        liga().HTMLAuswahl = {};
        liga().Farben = {};
        for (int k = 1; k <= 4; ++k)
            liga().Teams[k].NameLang.setzen("Verein " + std::to_string(k));
    }

    // Every page is read from the site folder named after the league's short name, so this path
    // depends on the Kurzname set in SetUp.
    std::string seite(const std::string& datei) { return dateiLesen(t.sitzung.ordner.HTMLPfad / "Bezirk" / datei); }

    // Renders all table pages first, then reads the one asked for; asking for a variant that was
    // not selected gives the contents of a page that was never written.
    std::string tabelle(const std::string& datei = "Tabelle.htm")
    {
        EXPECT_TRUE(htmlErstellen(t.sitzung, HtmlArt::Tabelle).anzeigen.has_value());
        return seite(datei);
    }

    // Ranked rows as the page shows them (header row dropped).
    std::vector<std::vector<std::string>> rangZeilen(const std::string& html)
    {
        // The first parsed row is the column header, so after erasing it index 0 is rank 1.
        auto z = tabellenZeilen(html);
        z.erase(z.begin());
        return z;
    }
};

// Renders first and builds the engine's season table afterwards, then checks that row i shows the
// team at Tabellenplatz[i] with its balance from bilanz.
TEST_F(HtmlTabelle, CellsFollowTheEngineInTableOrder)
{
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 4, 7, 9);
    spiel(1, 2, 3, 9, 0);
    spiel(2, 4, 1, 8, 8);
    spiel(2, 4, 2, 9, 1);
    const std::string html = tabelle();

    // Tabellenplatz is 1-based: entry i holds the slot number of the team on rank i.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    const auto zeilen = rangZeilen(html);
    ASSERT_EQ(zeilen.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        const int team = stat.Tabellenplatz[static_cast<std::size_t>(i)];
        const TeamBilanzEintrag& b = bilanz(team);
        const auto& z = zeilen[static_cast<std::size_t>(i - 1)];
        ASSERT_EQ(z.size(), 10u);
        // Differences get an explicit sign only when positive: 5 gives "+5", 0 gives "0", and -3
        // gives "-3" from to_string itself.
        const auto vz = [](int n) { return (n > 0 ? "+" : "") + std::to_string(n); };
        const std::vector<std::string> erwartet{
            std::to_string(i) + ".",
            "<a href=\"Team/0" + std::to_string(team) + ".htm\">Verein " + std::to_string(team) + " </a>",
            std::to_string(b.Spiele),
            std::to_string(b.Siege),
            std::to_string(b.Unentschieden),
            std::to_string(b.Niederlagen),
            vz(b.SaetzeGewonnen - b.SaetzeVerloren),
            std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren),
            vz(b.SpieleGewonnen - b.SpieleVerloren),
            std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte),
        };
        EXPECT_EQ(z, erwartet) << "rank " << i;
    }
    // The engine's order is not simply slot order here.
    EXPECT_NE(stat.Tabellenplatz[1], 1);
}

// With Punkte 0 the points cell holds the plus points alone, without ":"; a 9:3 home win gives
// "2".
TEST_F(HtmlTabelle, PlusPointsOnlyAndZerosForTeamsWithoutMatchesAtThisVenue)
{
    liga().Punkte = 0;
    // Turns on the home-games variant, which is written to TabelleHe.htm.
    liga().HTMLAuswahl[1][2] = 1;  // Tabelle (Heimspiele)
    spiel(1, 1, 2, 9, 3);
    const auto zeilen = rangZeilen(tabelle("TabelleHe.htm"));
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0][9], "2");
    const auto& leer = zeilen[3];  // team 2 played away only
    // Cells 2 onward of a team with no home match: games, wins, draws, losses, set difference,
    // games "0:0", game difference and points.
    EXPECT_EQ(std::vector<std::string>(leer.begin() + 2, leer.end()),
        (std::vector<std::string>{"0", "0", "0", "0", "0", "0:0", "0", "0"}));
}

// Two identical 9:3 wins tie two pairs of teams; only the first of each tied pair shows a place,
// and numbering goes on to "3." after the blank.
TEST_F(HtmlTabelle, TiedTeamShowsNoPlace)
{
    spiel(1, 1, 3, 9, 3);
    spiel(1, 2, 4, 9, 3);
    const auto zeilen = rangZeilen(tabelle());
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0][0], "1.");
    EXPECT_EQ(zeilen[1][0], "&nbsp;");
    EXPECT_EQ(zeilen[2][0], "3.");
    EXPECT_EQ(zeilen[3][0], "&nbsp;");
}

// Active teams come first, then withdrawn teams, then struck ones; the last two kinds get three
// cells and no link.
TEST_F(HtmlTabelle, WithdrawnThenStruckTeamsFollowWithoutLinkAndTakeMarks)
{
    liga().Teams[2].Gestrichen = 1;
    liga().Teams[3].Zurueckgezogen = 1;
    // With Nummerierung 0 the withdrawn team is named from its slot plus a roman team number,
    // which gives "Team 3 II".
    liga().Teams[3].TeamNr = 2;
    liga().Nummerierung = 0;
    // The stored colour is written with its bytes reversed, so 0x0000FF appears as "#FF0000" on
    // the row tag.
    liga().Farben[2] = FarbZone{1, 1, {}, 0x0000FF};  // rank 1 red
    liga().Farben[3] = FarbZone{2, 2, {}, 0x00FF00};  // rank 2 (the last) green
    spiel(1, 1, 4, 9, 3);
    const std::string html = tabelle();
    const auto zeilen = rangZeilen(html);
    // tags[0] is the header row, so tags[1] belongs to rank 1.
    const auto tags = zeilenTags(html);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(linkText(zeilen[0][1]), "Verein 1 ");
    EXPECT_EQ(linkText(zeilen[1][1]), "Verein 4 ");
    EXPECT_EQ(zeilen[2], (std::vector<std::string>{"--", "Team 3 II", "Zurückgezogen"}));
    EXPECT_EQ(zeilen[3], (std::vector<std::string>{"--", "Team 2 ", "Gestrichen"}));
    EXPECT_EQ(tags[1], "<tr bgcolor=\"#FF0000\">");
    EXPECT_EQ(tags[2], "<tr bgcolor=\"#00FF00\">");
    // The last rank lies in the green range: the teams out of the running take it too.
    EXPECT_EQ(tags[3], "<tr bgcolor=\"#00FF00\">");
    EXPECT_EQ(tags[4], "<tr bgcolor=\"#00FF00\">");
}

// Without any chosen variant the main table has no navigation, so no drop-down and no script are
// written.
TEST_F(HtmlTabelle, OnlyTheMainTableHasNeitherDropDownNorScript)
{
    const std::string html = tabelle();
    EXPECT_EQ(html.find("<select"), std::string::npos);
    EXPECT_EQ(html.find("<SCRIPT"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// Picks one half-season variant and one comparison page, then checks which pages get the shared
// drop-down.
TEST_F(HtmlTabelle, ChosenVariantsShareOneDropDownAndComparisonsCarryNone)
{
    liga().HTMLAuswahl[1][4] = 1;  // Hinrundentabelle
    liga().HTMLAuswahl[8][7] = 1;  // best four
    spiel(1, 1, 2, 9, 3);
    tabelle();
    const std::string hin = seite("TabelleHi.htm");
    EXPECT_NE(hin.find("<SCRIPT LANGUAGE=\"javaScript\">"), std::string::npos);
    // The drop-down lists the main table and the chosen variant in that order and marks the
    // current page Selected; the CRLF line ends are part of the expected text.
    EXPECT_NE(hin.find("       <option value=\"Tabelle.htm\">Tabelle\r\n"
                       "       <option value=\"TabelleHi.htm\" Selected>Hinrundentabelle\r\n  </select>"),
        std::string::npos);
    const std::string vier = seite("Besten4.htm");
    EXPECT_NE(vier.find("Vergleich der besten 4"), std::string::npos);
    // The comparison page carries neither the drop-down nor a "Platz" heading, yet still has one
    // row for each of the four teams.
    EXPECT_EQ(vier.find("<select"), std::string::npos);
    EXPECT_EQ(vier.find("Platz"), std::string::npos);
    EXPECT_EQ(rangZeilen(vier).size(), 4u);
}

// Covers both name sources: the long name shown for an active team and the short name shown for a
// withdrawn one.
TEST_F(HtmlTabelle, RecordNamesAreEscaped)
{
    liga().Teams[1].NameLang.setzen("<script>x</script>");
    liga().Teams[2].Zurueckgezogen = 1;
    liga().Teams[2].Name.setzen("A & \"B\"");
    const std::string html = tabelle();
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("A &amp; &quot;B&quot;"), std::string::npos);
}

}  // namespace

}  // namespace brax::test
