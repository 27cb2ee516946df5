#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/HtmlTeam.h"
#include "output/HtmlText.h"
#include "results/SpieldatenBericht.h"
#include "teams/Vermerke.h"

#include <gtest/gtest.h>

#include <map>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// The roster rows of the "Spieler" table: the player link in the second cell.
std::vector<std::vector<std::string>> spielerZeilen(const std::string& html)
{
    std::vector<std::vector<std::string>> z;
    for (auto& zeile : tabellenZeilen(html))
        if (zeile.size() >= 4 && zeile[1].rfind("<a href=\"../Spieler/", 0) == 0)
            z.push_back(zeile);
    return z;
}

TEST(HtmlTeam, RosterRowsCarryTheEnginesBalancesForEachHalf)
{
    HtmlDemo d;
    d.waehle(4, 3);
    d.waehle(4, 4);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    const AktivesSystem& sys = d.t.sitzung.aktiv;
    Statistik erwartet(d.t.sitzung);
    int geprueft = 0;
    for (int team = 1; team <= kTeams; ++team) {
        if (liga.Teams[ix(team)].Name.leer())
            continue;
        for (int half = 0; half <= 2; ++half) {
            const std::string datei = "Team/" + htmlNummer2(team) + (half == 0 ? "" : half == 1 ? "H" : "R") + ".htm";
            const auto zeilen = spielerZeilen(d.seite(datei));
            erwartet.buildPlayerBalances(half, team, sys.AnzahlSpieler, std::nullopt, false, 0);
            std::size_t i = 0;
            for (const KaderPlatz& kp : liga.Teams[ix(team)].Kader) {
                // The walkover pseudo player stands unlinked.
                if (kp.SpielerId == 0 || liga.Spieler[ix(kp.SpielerId)].Nachname.text() == "Kampflos")
                    continue;
                ASSERT_LT(i, zeilen.size()) << datei;
                const auto& z = zeilen[i++];
                EXPECT_EQ(linkText(z[1]), htmlEscape(spielerName(liga, kp.SpielerId))) << datei;
                const SpielerBilanzEintrag& b = erwartet.SpielerBilanz[ix(kp.SpielerId)];
                int s = 0, n = 0;
                for (int g = 1; g <= 4; ++g) {
                    s += b.Siege[ix(g)];
                    n += b.Niederlagen[ix(g)];
                }
                EXPECT_EQ(z.back(), std::to_string(s) + " : " + std::to_string(n)) << datei;
                geprueft += s + n > 0 ? 1 : 0;
            }
            EXPECT_EQ(i, zeilen.size()) << datei;
        }
    }
    EXPECT_GT(geprueft, 0) << "the demo league has played games";
}

TEST(HtmlTeam, FixturesListTheTeamsMatchesOfTheHalf)
{
    HtmlDemo d;
    d.waehle(4, 4);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    for (int half = 0; half <= 2; ++half) {
        int anzahl = 0;
        for (int h = 1; h <= 2; ++h)
            for (const PaarungEintrag& p : liga.Paarungen[ix(h)])
                if ((half == 0 || half == h) && p.Heim != 0 && (p.Heim == 1 || p.Gast == 1))
                    ++anzahl;
        const std::string html = d.seite(std::string("Team/01") + (half == 0 ? "" : half == 1 ? "H" : "R") + ".htm");
        int zeilen = 0;
        for (const auto& z : tabellenZeilen(html))
            if (z.size() == 6 && z[3].find("Team/") != std::string::npos) {
                ++zeilen;
                EXPECT_TRUE(z[3].find("../Team/01.htm") != std::string::npos
                            || z[4].find("../Team/01.htm") != std::string::npos);
            }
        EXPECT_EQ(zeilen, anzahl) << half;
    }
    EXPECT_NE(d.seite("Team/01H.htm").find("<option value=\"01H.htm\" Selected>Hinrunde"), std::string::npos);
}

TEST(HtmlTeam, FixtureRowsMarkMovedFixturesAndReportsAsTheScheduleDoes)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    std::vector<int> eigene;  // Hinrunde fixtures of team 1 with a result
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = liga.Paarungen[1][ix(m)];
        if (p.Heim != 0 && (p.Heim == 1 || p.Gast == 1) && p.Status == 0 && p.Kampflos == 0)
            eigene.push_back(m);
    }
    ASSERT_GE(eigene.size(), 3u);
    PaarungEintrag& verlegt = liga.Paarungen[1][ix(eigene[0])];
    verlegt.Verlegt = 1;
    PaarungEintrag& offen = liga.Paarungen[1][ix(eigene[1])];
    offen.Verlegt = 1;
    offen.Status = 3;
    ASSERT_TRUE(saveReport(d.t.sitzung, 1, eigene[0], {"Bericht"}));
    ASSERT_TRUE(saveReport(d.t.sitzung, 1, eigene[2], {"Bericht"}));
    const auto stand = [](const PaarungEintrag& p) {
        return std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast);
    };
    const std::map<std::string, std::string> erwartet{
        {std::to_string(eigene[0]), stand(verlegt) + " Vlg B"},
        {std::to_string(eigene[1]), "Verlegt"},
        {std::to_string(eigene[2]), stand(liga.Paarungen[1][ix(eigene[2])]) + " B"},
    };
    htmlTeams(d.k);
    std::map<std::string, std::string> gefunden;
    for (const auto& z : tabellenZeilen(d.seite("Team/01.htm")))
        if (z.size() == 6 && erwartet.count(z[0]) && z[1].find(", ") != std::string::npos)
            gefunden[z[0]] = z[5];
    EXPECT_EQ(gefunden, erwartet);
}

TEST(HtmlTeam, VereinePageLinksEveryOccupiedSlotInOrder)
{
    HtmlDemo d;
    htmlTeams(d.k);
    std::vector<std::string> erwartet;
    for (int t = 1; t <= kTeams; ++t)
        if (!d.liga().Teams[ix(t)].Name.leer()) {
            erwartet.push_back("Team/" + htmlNummer2(t) + ".htm");
            EXPECT_TRUE(fs::exists(d.k.site / erwartet.back()));
        }
    std::vector<std::string> links;
    for (const std::string& v : verweise(d.seite("Vereine.htm")))
        if (v.rfind("Team/", 0) == 0)
            links.push_back(v);
    EXPECT_EQ(links, erwartet);
    EXPECT_EQ(d.k.letzteSeite, d.k.site / "Vereine.htm");
}

TEST(HtmlTeam, VereineLeadsToTheFirstAddressPageThatIsWritten)
{
    struct Fall {
        std::vector<int> arten;  // kinds with a caption
        const char* ziel;        // the address link, "" for none
    };
    for (const Fall& f : {Fall{{1, 2, 3}, "Team/Anschriften1.htm"}, Fall{{2, 5}, "Team/Anschriften2.htm"},
                          Fall{{}, ""}}) {
        HtmlDemo d;
        d.waehle(4, 8);
        d.waehle(4, 9);
        d.liga().AnschriftArten = {};
        for (const int art : f.arten)
            d.liga().AnschriftArten[ix(art)].setzen("Art " + std::to_string(art));
        htmlTeams(d.k);
        const std::string html = d.seite("Vereine.htm");
        for (const std::string& v : verweise(html))
            if (v.rfind("Team/", 0) == 0)
                EXPECT_TRUE(fs::exists(d.k.site / v)) << v;
        const std::string eintrag = std::string("<li><a href=\"") + f.ziel + "\">Anschriften und Adressen</a></li>";
        EXPECT_EQ(html.find(eintrag) != std::string::npos, *f.ziel != '\0') << f.ziel;
        EXPECT_EQ(html.find("Anschriften und Adressen") != std::string::npos, *f.ziel != '\0') << f.ziel;
        EXPECT_NE(html.find("<li><a href=\"Team/Ubersicht.htm\">Mannschaftsaufstellungen</a></li>"),
                  std::string::npos);
    }
}

TEST(HtmlTeam, RecordTextIsEscapedAndTheClubChangerIsMarked)
{
    HtmlDemo d;
    d.waehle(4, 2);
    d.waehle(4, 3);
    LigaDaten& liga = d.liga();
    TeamEintrag& team = liga.Teams[1];
    team.NameLang.setzen("<script>&Co");
    team.Anschriften[1].Name.setzen("<i>Kapitän</i>");
    int id = 0;
    for (const KaderPlatz& kp : team.Kader)
        if (kp.SpielerId != 0) {
            id = kp.SpielerId;
            break;
        }
    ASSERT_NE(id, 0);
    liga.Spieler[ix(id)].VereinsWechsel = -7;
    ASSERT_TRUE(vermerkSchreiben(teamVermerkPfad(d.t.sitzung, 1, true), "Training <b>Di</b>\r\nHalle & Hof"));
    htmlTeams(d.k);

    const std::string html = d.seite("Team/01.htm");
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;&amp;Co"), std::string::npos);
    EXPECT_NE(html.find("&lt;i&gt;Kapitän&lt;/i&gt;"), std::string::npos);
    EXPECT_NE(html.find("Training &lt;b&gt;Di&lt;/b&gt;<br>Halle &amp; Hof"), std::string::npos);
    const auto zeilen = spielerZeilen(html);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0][1].rfind("<a href=\"../Spieler/" + htmlNummer3(id) + ".htm\">", 0), 0u);
    EXPECT_NE(zeilen[0][2].find("RR"), std::string::npos);
    EXPECT_NE(d.seite("Vereine.htm").find("&lt;script&gt;&amp;Co"), std::string::npos);
    EXPECT_EQ(d.seite("Vereine.htm").find("<script>"), std::string::npos);
}

TEST(HtmlTeam, WithdrawnAndStruckTeamsCarryTheirNotice)
{
    HtmlDemo d;
    d.liga().Teams[1].Zurueckgezogen = 1;
    d.liga().Teams[2].Gestrichen = 1;
    htmlTeams(d.k);
    EXPECT_NE(d.seite("Team/01.htm").find("Spielberieb zurückgezogen.</font></div>"), std::string::npos);
    EXPECT_NE(d.seite("Team/02.htm").find("Spielberieb gestrichen.</font></div>"), std::string::npos);
    EXPECT_EQ(d.seite("Team/03.htm").find("Spielberieb"), std::string::npos);
}

TEST(HtmlTeam, SecondMatchDayCountsFromOneAndZeroMeansNone)
{
    HtmlDemo d;
    d.waehle(4, 2);
    fs::create_directories(d.k.site / "Team");
    struct Fall {
        int tag2;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{0, "Spieltag : Montag, 19:30 - Ballfarbe"},
                          Fall{1, "Spieltag : Montag, 19:30 (alternativ Montag, 20:00) - Ballfarbe"},
                          Fall{7, "Spieltag : Montag, 19:30 (alternativ Sonntag, 20:00) - Ballfarbe"}}) {
        TeamEintrag& t = d.liga().Teams[1];
        t.Spieltag = 0;
        t.Zeit.setzen("19:30");
        t.Spieltag2 = static_cast<Byte>(f.tag2);
        t.Zeit2.setzen("20:00");
        htmlTeamSeite(d.k, 1, 0);
        EXPECT_NE(d.seite("Team/01.htm").find(f.erwartet), std::string::npos) << f.tag2;
    }
}

} // namespace

} // namespace brax::test
