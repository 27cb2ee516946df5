/*
 * Tests the cross-table writer htmlKreuz on the TabellenLiga fixture with a short four-team
 * season. saison() enters the results. Each test writes pages into k.site, reads them back and
 * parses the tables with Gitter, which places the teams by the engine's season table order. The
 * tests check cells from the row team's view, walkover marks, row and column totals against
 * TeamBilanz, which files row 6 of HTMLAuswahl produces, links to fixture pages, and the handling
 * of withdrawn teams and escaping.
 */
#include "../stats/TabellenLiga.h"
#include "HtmlScanner.h"

#include "output/html/HtmlKreuz.h"
#include "output/html/HtmlRahmen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace brax::test {

namespace {

// What a fixture without a result shows in a grid cell.
const std::string kGrau = "<font color=\"gray\">-:-</font>";

class HtmlKreuz : public TabellenLiga {
public:
    HtmlKontext k{t.sitzung, stat, t.sitzung.ordner.HTMLPfad / "Bezirk", {}, {}};

    // Clearing HTMLAuswahl means only the plain Kreuz.htm is written unless a test chooses rows,
    // as the first case of RowsChooseTheFilesAndTheDropDown expects.
    void SetUp() override
    {
        TabellenLiga::SetUp();
        liga().Kurzname.setzen("Bezirk");
        liga().Punkte = 1;
        liga().HTMLAuswahl = {};
        for (int n = 1; n <= 4; ++n)
            liga().Teams[n].NameLang.setzen("Verein " + std::to_string(n));
        std::filesystem::create_directories(k.site);
    }

    // Kind art is stored at art + 1, so the cross-table kind 6 sets HTMLAuswahl[7].
    void waehle(int art, int zeile) { liga().HTMLAuswahl[art + 1][zeile] = 1; }

    // 1-2 9:3, 3-4 7:9, 2-3 9:0, 4-1 walkover for 4; Rückrunde 2-1 8:6,
    // 4-3 9:1 and 3-1 without result.
    void saison()
    {
        spiel(1, 1, 2, 9, 3);
        spiel(1, 3, 4, 7, 9);
        spiel(1, 2, 3, 9, 0);
        PaarungEintrag& w = spiel(1, 4, 1, 0, 0);
        // Both scores stay 0; the grid shows this walkover as 9:0* for team 4, as the first test
        // expects.
        w.Kampflos = 2;
        spiel(2, 2, 1, 8, 6);
        spiel(2, 4, 3, 9, 1);
        // Status 3 with 0:0 is the fixture without a result that shows as kGrau.
        spiel(2, 3, 1, 0, 0).Status = 3;
    }

    std::string seite(const std::string& datei) { return dateiLesen(k.site / datei); }

    // Cell (zeilenTeam, spaltenTeam) of a written grid, teams by slot.
    struct Gitter {
        std::vector<std::vector<std::string>> zeilen;
        std::map<int, std::size_t> position;  // team -> 0-based place in the grid

        const std::string& zelle(int zeile, int spalte) const
        {
            // Row 0 is the header, and columns 0 and 1 hold the place and the team, hence the
            // offsets 1 and 2. For example, the team in place 1 is read from zeilen[1], column 2.
            return zeilen[1 + position.at(zeile)][2 + position.at(spalte)];
        }
        const std::vector<std::string>& zeileVon(int team) const { return zeilen[1 + position.at(team)]; }
    };

    Gitter gitter(const std::string& html)
    {
        Gitter g{tabellenZeilen(html), {}};
        // Rebuilds the season table over all venues so that positions follow Tabellenplatz. If
        // team 3 ranks first, position[3] = 0.
        stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        for (int i = 1; i <= stat.TabellenAnzahl; ++i)
            g.position[stat.Tabellenplatz[i]] = static_cast<std::size_t>(i - 1);
        return g;
    }
};

TEST_F(HtmlKreuz, HomeAwayGridShowsEachHomeMatchAndTheEnginesTotals)
{
    saison();
    htmlKreuz(k);
    const std::string html = seite("Kreuz.htm");
    const Gitter g = gitter(html);
    // One header row, four team rows and two rows of away totals under the grid.
    ASSERT_EQ(g.zeilen.size(), 1u + 4u + 2u);
    EXPECT_EQ(g.zeilen[0][2], "1.");
    EXPECT_EQ(g.zeilen[0][5], "4.");

    EXPECT_EQ(g.zelle(1, 2), "9:3");
    EXPECT_EQ(g.zelle(2, 1), "8:6");
    EXPECT_EQ(g.zelle(4, 1), "9:0*");
    EXPECT_EQ(g.zelle(3, 1), kGrau);
    EXPECT_EQ(g.zelle(1, 4), "&nbsp;");
    for (int team = 1; team <= 4; ++team)
        EXPECT_EQ(g.zelle(team, team), "&nbsp;");
    std::size_t diagonale = 0;
    // Each match moves pos one past the find, so exactly the four grey diagonal cells are counted.
    for (std::size_t pos = 0;
         (pos = html.find("<td width=\"35\" bgcolor=\"#DDDDDD\">&nbsp;</td>", pos)) != std::string::npos; ++pos)
        ++diagonale;
    EXPECT_EQ(diagonale, 4u);

    // Row totals are the home figures, the rows under the grid the away figures.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Heim);
    const auto heim = stat.TeamBilanz;
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Auswaerts);
    const auto aus = stat.TeamBilanz;
    for (int team = 1; team <= 4; ++team) {
        const auto& z = g.zeileVon(team);
        EXPECT_EQ(g.zeilen[1 + g.position.at(team)][1], teamLink(liga(), team, ""));
        // Columns 6 and 7 follow the four grid columns 2 to 5 and hold the row team's home games
        // and points.
        EXPECT_EQ(z[6], std::to_string(heim[team].SpieleGewonnen) + ":" + std::to_string(heim[team].SpieleVerloren));
        EXPECT_EQ(z[7], std::to_string(heim[team].PlusPunkte) + ":" + std::to_string(heim[team].MinusPunkte));
        const std::size_t spalte = 2 + g.position.at(team);
        EXPECT_EQ(g.zeilen[5][spalte],
            std::to_string(aus[team].SpieleGewonnen) + ":" + std::to_string(aus[team].SpieleVerloren));
        EXPECT_EQ(
            g.zeilen[6][spalte], std::to_string(aus[team].PlusPunkte) + ":" + std::to_string(aus[team].MinusPunkte));
    }
    EXPECT_NE(html.find("<span class=\"TabelleFelderC\">* Das Spiel wurde vom Staffelleiter kampflos gewertet.</span>"),
        std::string::npos);
    EXPECT_EQ(k.letzteSeite, k.site / "Kreuz.htm");
}

TEST_F(HtmlKreuz, AddedAndHalvesVersionsSeeEveryMeetingFromTheRowTeam)
{
    saison();
    waehle(6, 2);
    waehle(6, 3);
    htmlKreuz(k);

    const Gitter zus = gitter(seite("KreuzZus.htm"));
    ASSERT_EQ(zus.zeilen.size(), 1u + 4u);
    // Team 1's view adds the Hinrunde 9:3 and the Rückrunde 2-1 8:6 seen as 6:8: 15:11.
    EXPECT_EQ(zus.zelle(1, 2), "15:11");
    EXPECT_EQ(zus.zelle(2, 1), "11:15");
    EXPECT_EQ(zus.zelle(4, 1), "9:0*");
    EXPECT_EQ(zus.zelle(1, 4), "0:9*");
    // Hinrunde 3-4 7:9 plus Rückrunde 4-3 9:1 seen from team 3 as 1:9 gives 8:18.
    EXPECT_EQ(zus.zelle(3, 4), "8:18");
    // The only meeting is the Rückrunde 3-1 without a result.
    EXPECT_EQ(zus.zelle(1, 3), kGrau);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    const auto& b = stat.TeamBilanz[2];
    EXPECT_EQ(zus.zeileVon(2)[6], std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren));

    const Gitter hr = gitter(seite("KreuzHR.htm"));
    // Each cell is the Hinrunde meeting, then <br>, then the Rückrunde meeting, both from the row
    // team's view; &nbsp; stands where a half has no meeting.
    EXPECT_EQ(hr.zelle(1, 2), "9:3<br>6:8");
    EXPECT_EQ(hr.zelle(2, 1), "3:9<br>8:6");
    EXPECT_EQ(hr.zelle(1, 4), "0:9*<br>&nbsp;");
    EXPECT_EQ(hr.zelle(1, 3), "&nbsp;<br>" + kGrau);
    // Hinrunde 2-3 9:0 seen by team 3; there is no Rückrunde 2-3 meeting.
    EXPECT_EQ(hr.zelle(3, 2), "0:9<br>&nbsp;");
    EXPECT_NE(seite("KreuzHR.htm").find("kampflos gewertet"), std::string::npos);
}

TEST_F(HtmlKreuz, RowsChooseTheFilesAndTheDropDown)
{
    struct Fall {
        std::vector<int> zeilen;
        std::set<std::string> dateien;
        std::string zeigen;  // the last one written: Kreuz, KreuzHR, KreuzZus in this order
    };
    // Row 2 alone yields only KreuzHR.htm, while row 3 always brings Kreuz.htm along.
    const std::vector<Fall> faelle{
        {{}, {"Kreuz.htm"}, "Kreuz.htm"},
        {{2}, {"KreuzHR.htm"}, "KreuzHR.htm"},
        {{1, 2}, {"Kreuz.htm", "KreuzHR.htm"}, "KreuzHR.htm"},
        {{3}, {"Kreuz.htm", "KreuzZus.htm"}, "KreuzZus.htm"},
        {{1, 2, 3}, {"Kreuz.htm", "KreuzHR.htm", "KreuzZus.htm"}, "KreuzZus.htm"},
    };
    saison();
    for (const Fall& f : faelle) {
        // The directory is emptied for each case, so the listing holds only the files of that run.
        std::filesystem::remove_all(k.site);
        std::filesystem::create_directories(k.site);
        liga().HTMLAuswahl = {};
        for (int z : f.zeilen)
            waehle(6, z);
        htmlKreuz(k);
        std::set<std::string> geschrieben;
        for (const auto& e : std::filesystem::directory_iterator(k.site))
            geschrieben.insert(e.path().filename().string());
        EXPECT_EQ(geschrieben, f.dateien) << f.zeilen.size();
        EXPECT_EQ(k.letzteSeite, k.site / f.zeigen) << f.zeilen.size();
        for (const std::string& datei : geschrieben) {
            const std::string html = seite(datei);
            const bool auswahl = html.find("<select") != std::string::npos;
            // A drop-down appears only when more than one cross-table page is written.
            EXPECT_EQ(auswahl, f.dateien.size() > 1) << datei;
            if (f.dateien.size() == 3) {
                EXPECT_NE(html.find("<option value=\"KreuzZus.htm\""
                                    + std::string(datei == "KreuzZus.htm" ? " Selected" : "") + ">Kreuztab. zusammen"),
                    std::string::npos);
                EXPECT_NE(html.find(">Kreuztabelle (H/R)"), std::string::npos);
            }
        }
    }
}

TEST_F(HtmlKreuz, PlayedHinrundeResultsLinkToTheirFixturePages)
{
    saison();
    // Kind 1 row 4 turns on the Hinrunde fixture pages that the result cells link to.
    waehle(1, 4);
    htmlKreuz(k);
    const Gitter g = gitter(seite("Kreuz.htm"));
    EXPECT_EQ(g.zelle(1, 2), "<a href=\"Paarung/1_001.htm\">9:3</a>");
    EXPECT_EQ(g.zelle(4, 1), "9:0*");  // walkover: no page
    EXPECT_EQ(g.zelle(2, 1), "8:6");  // Rückrunde pages not chosen
}

TEST_F(HtmlKreuz, WithdrawnTeamsComeLastUnrankedNamesEscapedNoFootnoteWithoutWalkover)
{
    saison();
    liga().Teams[1].Zurueckgezogen = 1;
    liga().Teams[2].NameLang.setzen("A&B <C>");
    // Removes the only walkover, so the footnote must disappear.
    liga().Paarungen[1][4].Kampflos = 0;
    htmlKreuz(k);
    const auto zeilen = tabellenZeilen(seite("Kreuz.htm"));
    ASSERT_GE(zeilen.size(), 5u);
    // The withdrawn team 1 goes to the last team row (index 4 after the header) with "--" instead
    // of a place.
    EXPECT_EQ(zeilen[4][0], "--");
    EXPECT_EQ(zeilen[4][1], teamLabelKurz(liga(), 1));
    EXPECT_EQ(seite("Kreuz.htm").find("A&B <C>"), std::string::npos);
    EXPECT_NE(seite("Kreuz.htm").find("A&amp;B &lt;C&gt;"), std::string::npos);
    EXPECT_EQ(seite("Kreuz.htm").find("kampflos gewertet"), std::string::npos);
}

}  // namespace

}  // namespace brax::test
