/*
 * Checks the pages written by htmlSonstiges against values recomputed by the statistics and age
 * engines. Each test prepares a demo or fixture league and chooses pages through waehle or
 * HTMLAuswahl. It then runs htmlSonstiges, reads the written pages back and splits them into cells
 * with tabellenZeilen. Covered pages are the lists of youth, substitute and barred players, the
 * birthday and age pages, the overview page and the league statistics page. The helpers pick a
 * roster place, format an expected balance cell and drop a table's header row.
 */
#include "../stats/TabellenLiga.h"
#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "output/html/HtmlSonstiges.h"
#include "output/html/HtmlSpielerText.h"
#include "output/text/TextRangliste.h"
#include "output/text/TextSonstiges.h"
#include "stats/Altersstatistik.h"

#include <gtest/gtest.h>

namespace brax::test {

namespace {

// A roster place of team t that holds a real player.
int kaderPlatz(const LigaDaten& liga, int t, int ab = 1)
{
    // Scans from place ab up to kKaderPlaetze. The first place whose SpielerId is at least 1 and
    // whose player is not named "Kampflos" wins.
    for (int i = ab; i <= kKaderPlaetze; ++i) {
        const int id = liga.Teams[t].Kader[i].SpielerId;
        if (id >= 1 && liga.Spieler[id].Nachname.roh() != "Kampflos")
            return i;
    }
    // 0 means no place qualified.
    return 0;
}

std::string bilanzText(int siege, int niederlagen)
{
    // A balance with no games shows as an empty cell. For example 0 and 0 give "&nbsp;", while 3
    // and 1 give "3 : 1".
    return siege == 0 && niederlagen == 0 ? "&nbsp;" : std::to_string(siege) + " : " + std::to_string(niederlagen);
}

// Rows after the header of the first table.
std::vector<std::vector<std::string>> listenZeilen(const std::string& html)
{
    // Cuts the page at the first "</table>" so only the first table is scanned. erase then removes
    // its header row.
    auto z = tabellenZeilen(html.substr(0, html.find("</table>")));
    z.erase(z.begin());
    return z;
}

TEST(HtmlSonstiges, PlayerListsShowTheMarkedPlayersWithTheEnginesBalances)
{
    HtmlDemo d;
    LigaDaten& l = d.liga();
    // Pages 1, 2 and 3 of selection group 5 are chosen.
    for (int n : {1, 2, 3})
        d.waehle(5, n);
    // Every youth, JES and barred flag is cleared so that only the players marked below can
    // qualify.
    for (auto& sp : l.Spieler) {
        sp.Jugend = 0;
        sp.JES = 0;
        sp.Sperrvermerk = 0;
    }
    // Only an Ersatz value of 1 is reset; other values are left as they are.
    for (auto& t : l.Teams)
        for (auto& p : t.Kader)
            if (p.Ersatz == 1)
                p.Ersatz = 0;
    // One player per team is marked, each on the first real roster place: a youth in team 1, a
    // substitute place in team 2 and a barred player in team 3.
    const int jugend = l.Teams[1].Kader[kaderPlatz(l, 1)].SpielerId;
    l.Spieler[jugend].Jugend = 1;
    const int platz = kaderPlatz(l, 2);
    // Ersatz belongs to the roster place, not to the player, which is why page 2 is checked
    // against the balance within team 2.
    l.Teams[2].Kader[platz].Ersatz = 1;
    const int ersatz = l.Teams[2].Kader[platz].SpielerId;
    const int gesperrt = l.Teams[3].Kader[kaderPlatz(l, 3)].SpielerId;
    l.Spieler[gesperrt].Sperrvermerk = 1;
    // The name holds angle brackets so that the league's barred list can be checked for escaping.
    l.Teams[3].Sperrliste[1].setzen("Max <Muster>");
    l.Teams[3].SperrlisteNr[1].setzen("II/3");

    htmlSonstiges(d.k);

    Statistik& st = d.statistik;
    // Number of balance columns. Paarkreuze is clamped to 1..4, so 6 gives 4 and 0 gives 1.
    const int gruppen = std::clamp<int>(d.t.sitzung.aktiv.Paarkreuze, 1, 4);
    // Recomputes the whole-season balances of all players so that the expected cells come from the
    // engine, not from the page.
    st.buildPlayerBalances(Halbserie::Saison, 0, d.t.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
    const auto pruefe = [&](const std::string& datei, int spieler, int team, bool teamBilanz) {
        const auto zeilen = listenZeilen(d.seite(datei));
        // The row is found by its player and team link, not by position. Its rank cell then has to
        // match the row's position.
        const auto treffer = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& z) {
            return z.size() > 3 && z[2] == spielerLinkHtml(l, spieler, "") && z[3] == teamLink(l, team, "");
        });
        ASSERT_NE(treffer, zeilen.end()) << datei;
        const auto& z = *treffer;
        // A row holds rank, birth date, player and team, followed by one cell per group.
        ASSERT_EQ(z.size(), 4u + static_cast<std::size_t>(gruppen)) << datei;
        EXPECT_EQ(z[0], std::to_string(treffer - zeilen.begin() + 1) + ".");
        EXPECT_EQ(z[1], htmlEscape(l.Spieler[spieler].GebDatum.text()));
        EXPECT_EQ(z[2], spielerLinkHtml(l, spieler, ""));
        EXPECT_EQ(z[3], teamLink(l, team, ""));
        if (teamBilanz)
            st.teamPlayerBalance(team, spieler);
        bool gespielt = false;
        for (int g = 1; g <= gruppen; ++g) {
            const int s = teamBilanz ? st.SpielerTeamBilanz.Siege[g] : st.SpielerBilanz[spieler].Siege[g];
            const int n = teamBilanz ? st.SpielerTeamBilanz.Niederlagen[g] : st.SpielerBilanz[spieler].Niederlagen[g];
            gespielt = gespielt || s + n > 0;
            EXPECT_EQ(z[3 + static_cast<std::size_t>(g)], bilanzText(s, n)) << datei << " group " << g;
        }
        // Prevents a pass where every balance cell is empty.
        EXPECT_TRUE(gespielt) << datei << ": the fixture should show a real balance";
    };
    // Only the marked players are listed (page 2 also holds the league's other substitutes).
    EXPECT_EQ(listenZeilen(d.seite("Sonstige1.htm")).size(), 1u);
    EXPECT_EQ(listenZeilen(d.seite("Sonstige3.htm")).size(), 1u);
    pruefe("Sonstige1.htm", jugend, 1, false);
    pruefe("Sonstige2.htm", ersatz, 2, true);
    pruefe("Sonstige3.htm", gesperrt, 3, false);

    const std::string seite3 = d.seite("Sonstige3.htm");
    const auto alle = tabellenZeilen(seite3);
    // The last row of page 3 comes from the league's barred list: escaped name, long team label
    // and number.
    EXPECT_EQ(alle.back(), (std::vector<std::string>{"Max &lt;Muster&gt;", teamLabelLang(l, 3), "II/3"}));
    EXPECT_NE(seite3.find("Für diese Liga gesperrte Spieler"), std::string::npos);
    EXPECT_NE(
        seite3.find("<option value=\"Sonstige3.htm\" Selected>Liste der Spieler mit Sperrvermerk"), std::string::npos);
}

TEST(HtmlSonstiges, BirthdayListsAndAverageAgeFollowTheAgeEngine)
{
    HtmlDemo d;
    LigaDaten& l = d.liga();
    // Birth dates are required, so the birth pages are written (compare the next test).
    l.GebDatPflicht = 1;
    for (int n : {6, 7, 8})
        d.waehle(5, n);
    htmlSonstiges(d.k);

    // The expected order comes from sortByAge over the collected birth dates, and the rows are
    // compared one to one.
    auto nachAlter = sortByAge(collectBirthDates(l, d.t.dialoge));
    const auto zeilen = listenZeilen(d.seite("Sonstige6.htm"));
    ASSERT_EQ(zeilen.size(), nachAlter.size());
    ASSERT_FALSE(zeilen.empty());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i][2], spielerLinkHtml(l, nachAlter[i].spieler, ""));
        const int team = ranglistenTeam(l, nachAlter[i].spieler);
        // When ranglistenTeam gives 0, the team cell is empty.
        EXPECT_EQ(zeilen[i][3], team ? teamLink(l, team, "") : "&nbsp;");
    }
    const auto tage = sortByBirthday(collectBirthDates(l, d.t.dialoge));
    const auto zeilen7 = listenZeilen(d.seite("Sonstige7.htm"));
    ASSERT_EQ(zeilen7.size(), tage.size());
    // Only the first row of the birthday list is checked against sortByBirthday.
    EXPECT_EQ(zeilen7.front()[2], spielerLinkHtml(l, tage.front().spieler, ""));

    const std::string html = d.seite("Sonstige8.htm");
    const auto alter = teamAgeStatistics(d.t.sitzung);
    // The whole-season, all-venue league table gives the row order via Tabellenplatz. One more row
    // for the whole league follows it.
    d.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    const auto reihen = listenZeilen(html);
    ASSERT_EQ(reihen.size(), static_cast<std::size_t>(d.statistik.TabellenAnzahl) + 1);
    for (int i = 1; i <= d.statistik.TabellenAnzahl; ++i) {
        const int team = d.statistik.Tabellenplatz[i];
        const auto& z = reihen[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(z[0], teamLink(l, team, ""));
        ASSERT_GT(alter[team].Anzahl, 0);
        EXPECT_EQ(z[1], alterInJahren(alter[team].Schnitt));
        // Oldest and youngest are shown as whole numbers after integer division by 12. For example
        // 430 becomes 35.
        EXPECT_EQ(z[2], std::to_string(alter[team].Aeltester / 12));
        EXPECT_EQ(z[3], std::to_string(alter[team].Juengster / 12));
    }
    EXPECT_EQ(reihen.back()[0], "Gesamte Liga");
    // The note names the creation date taken from sitzung.jetzt().
    EXPECT_NE(html.find("<div class=\"kleinBold\">Werte wurden in Bezug auf das Erstellungsdatum berechnet ("
                        + d.t.sitzung.jetzt().text() + ")</div>"),
        std::string::npos);
}

TEST(HtmlSonstiges, BirthPagesNeedBirthDatesAndTheOverviewIsAlwaysWritten)
{
    HtmlDemo d;
    // With GebDatPflicht 0, pages 6 to 8 are chosen but not written. Pages 2 and 3 are not chosen,
    // so only page 1 exists.
    d.liga().GebDatPflicht = 0;
    for (int n : {1, 6, 7, 8})
        d.waehle(5, n);
    htmlSonstiges(d.k);
    EXPECT_TRUE(std::filesystem::exists(d.k.site / "Sonstige1.htm"));
    for (int n : {2, 3, 6, 7, 8})
        EXPECT_FALSE(std::filesystem::exists(d.k.site / ("Sonstige" + std::to_string(n) + ".htm"))) << n;
    // Without birth dates kept the list shows no date column and no drop-down.
    const std::string seite1 = d.seite("Sonstige1.htm");
    EXPECT_EQ(seite1.find("Geburtsdatum"), std::string::npos);
    EXPECT_EQ(seite1.find("<select"), std::string::npos);

    const std::string sonst = d.seite("Sonst.htm");
    const auto links = verweise(sonst);
    // The overview links all eight pages, whether or not they were chosen.
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(std::find(links.begin(), links.end(), "Sonstige" + std::to_string(n) + ".htm"), links.end()) << n;
    EXPECT_NE(sonst.find("<a href=\"Sonstige5.htm\">Tabelle nach Paarkreuzergebnissen</a>"), std::string::npos);
    EXPECT_NE(sonst.find("<Title>Sonstige Statistiken - Übersicht</Title>"), std::string::npos);
    // letzteSeite points at the overview after the run.
    EXPECT_EQ(d.k.letzteSeite, d.k.site / "Sonst.htm");
}

// Reuses TabellenLiga's league and its spiel helper.
class HtmlLigaStatistik : public TabellenLiga { };

TEST_F(HtmlLigaStatistik, CountsPlayedMatchesOnlyAndOrdersTheNotableResults)
{
    liga().Kurzname.setzen("Bezirk");
    liga().HTMLAuswahl = {};
    // Only page 4 of group 6 is chosen.
    liga().HTMLAuswahl[6][4] = 1;
    // Half 1 holds a 9:3 home win, a 7:9 home loss and an 8:8 draw, giving 1, 1, 1 and 3 in the
    // Hinrunde row.
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 4, 7, 9);
    spiel(1, 2, 3, 8, 8);
    spiel(2, 2, 1, 9, 0);
    spiel(2, 4, 3, 9, 7);
    // The walkover and the unplayed fixture below are left out of every count. The Rückrunde row
    // therefore shows only the 9:0 and 9:7 wins.
    spiel(2, 1, 4, 0, 0).Kampflos = 2;  // walkover: no played games
    spiel(2, 3, 1, 5, 2).Status = 3;  // no result yet
    // The site folder is named after Kurzname and must exist before writing.
    HtmlKontext k{t.sitzung, stat, t.sitzung.ordner.HTMLPfad / "Bezirk", {}, {}};
    std::filesystem::create_directories(k.site);
    htmlSonstiges(k);

    const auto z = tabellenZeilen(dateiLesen(k.site / "Sonstige4.htm"));
    using Z = std::vector<std::string>;
    // Averages over the five played games: totals 12+16+16+9+16=69, giving 13,80. Home points
    // 9+7+8+9+9=42 give 8,40, and away points 3+9+8+0+7=27 give 5,40. Scores are listed by home
    // points descending, then away points ascending. The closest games are ordered by margin, and
    // the 8:8 draw is not among them.
    const std::vector<Z> erwartet{
        {"&nbsp;", "Sieg", "Unentsch.", "Niederlage", "Spiele"},
        {"Bilanz gesamte Saison (Heimteam)", "3", "1", "1", "5"},
        {"Bilanz Hinrunde (Heimteam)", "1", "1", "1", "3"},
        {"Bilanz Rückrunde (Heimteam)", "2", "0", "0", "2"},
        {"Bilanz Heimspiele", "3", "1", "1", "5"},
        {"Bilanz Auswärtsspiele", "1", "1", "3", "5"},
        {"Gesamt : ", "13,80"},
        {"Heimteam : ", "8,40"},
        {"Auswärts : ", "5,40"},
        {"1 mal 9:0"},
        {"1 mal 9:3"},
        {"1 mal 9:7"},
        {"1 mal 8:8"},
        {"1 mal 7:9"},
        {"Höchste Heimssiege (maximal 8)"},
        {teamLink(liga(), 2, ""), teamLink(liga(), 1, ""), "9 : 0"},
        {teamLink(liga(), 1, ""), teamLink(liga(), 2, ""), "9 : 3"},
        {teamLink(liga(), 4, ""), teamLink(liga(), 3, ""), "9 : 7"},
        {"Höchste Auswärtssiege (maximal 8)"},
        {teamLink(liga(), 3, ""), teamLink(liga(), 4, ""), "7 : 9"},
        {"Knappsten Spiele (maximal 10)"},
        {teamLink(liga(), 3, ""), teamLink(liga(), 4, ""), "7 : 9"},
        {teamLink(liga(), 4, ""), teamLink(liga(), 3, ""), "9 : 7"},
        {teamLink(liga(), 1, ""), teamLink(liga(), 2, ""), "9 : 3"},
        {teamLink(liga(), 2, ""), teamLink(liga(), 1, ""), "9 : 0"},
    };
    EXPECT_EQ(z, erwartet);
}

}  // namespace

}  // namespace brax::test
