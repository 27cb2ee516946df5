/*
 * Tests the player and doubles pages written by htmlSpielerSeiten and htmlDoppelSeiten on the
 * HtmlSeitenDemo league. The fixture's gesamt helper builds a fresh Statistik and sums a player's
 * balance over groups 1 to 4, so page cells are compared with engine values. Pages are read back
 * from the site folder and split with tabellenZeilen. The tests cover escaping, merged club-change
 * records, which players get a page, and one page per doubles pair.
 */
#include "HtmlScanner.h"
#include "HtmlSeitenDemo.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpieler.h"
#include "output/html/HtmlText.h"
#include "schedule/Paarungsmatrix.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

class HtmlSpieler : public HtmlSeitenDemo {
public:
    // Returns the SpielerId at that roster place; an empty place gives 0, which the tests reject.
    int ersterImKader(int team, int platz = 1)
    {
        return liga().Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(platz)].SpielerId;
    }

    std::pair<int, int> gesamt(int half, int id)
    {
        // The system is activated before building so that AnzahlSpieler matches the league's game
        // system. Half 0, 1 and 2 are compared with the Gesamt, Hinrunde and Rückrunde columns.
        Statistik stat(t.sitzung);
        activateSystem(t.sitzung, liga().SpielSystem);
        stat.buildPlayerBalances(halbserie(half), 0, t.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
        int s = 0, n = 0;
        // Sums the groups. For example wins of 2, 1, 0 and 0 give 3.
        for (std::size_t g = 1; g <= 4; ++g) {
            s += stat.SpielerBilanz[static_cast<std::size_t>(id)].Siege[g];
            n += stat.SpielerBilanz[static_cast<std::size_t>(id)].Niederlagen[g];
        }
        return {s, n};
    }
};

std::string bilanz(std::pair<int, int> w)
{
    // No spaces around the colon: the pair {3, 1} gives "3:1".
    return std::to_string(w.first) + ":" + std::to_string(w.second);
}

TEST_F(HtmlSpieler, PlayerPageShowsTheEngineBalancesAndEveryGame)
{
    const int id = ersterImKader(1);
    ASSERT_NE(id, 0);
    // The surname holds markup so the title and body can be checked for escaping. The raw "<i>Ox"
    // must not appear anywhere.
    liga().Spieler[static_cast<std::size_t>(id)].Nachname.setzen("<i>Ox</i> & Co");
    erstellen(htmlSpielerSeiten);
    const std::string html = dateiLesen(site() / "Spieler" / (htmlNummer3(id) + ".htm"));
    const std::string label = htmlEscape(spielerName(liga(), id));
    EXPECT_NE(html.find("<Title>" + label + "</Title>"), std::string::npos);
    EXPECT_NE(html.find("&lt;i&gt;Ox&lt;/i&gt; &amp; Co"), std::string::npos);
    EXPECT_EQ(html.find("<i>Ox"), std::string::npos);
    EXPECT_NE(html.find(teamLink(liga(), 1, "../")), std::string::npos);
    EXPECT_NE(html.find("href=\"JavaScript:history.back();\""), std::string::npos);

    const auto zeilen = tabellenZeilen(html);
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"&nbsp;", "Hinrunde", "Rückrunde", "Gesamt"}));
    const auto ganz = gesamt(0, id);
    EXPECT_EQ(
        zeilen[1], (std::vector<std::string>{"Gesamt", bilanz(gesamt(1, id)), bilanz(gesamt(2, id)), bilanz(ganz)}));
    EXPECT_GT(ganz.first + ganz.second, 0);

    // Game rows: opponent, result, point; the points add up to the balance
    // unless a game went to a walkover player.
    int siege = 0, niederlagen = 0, spiele = 0;
    bool kampflos = false;
    for (const auto& z : zeilen) {
        // Game rows are the three-cell rows whose first cell links into Spieler/ or names
        // Kampflos; all other rows are skipped.
        if (z.size() != 3 || (z[0].find("Spieler/") == std::string::npos && z[0].find("Kampflos") == std::string::npos))
            continue;
        ++spiele;
        // Either a walkover opponent or a '*' in the result marks a walkover, and the sums are
        // then not compared.
        kampflos = kampflos || z[0].find("Kampflos") != std::string::npos || z[1].find('*') != std::string::npos;
        siege += z[2] == "1:0";
        niederlagen += z[2] == "0:1";
        // The result is read from the player's side: a won game starts with 3.
        EXPECT_EQ(z[1].rfind("3:", 0) == 0, z[2] == "1:0") << z[1];
    }
    EXPECT_GT(spiele, 0);
    if (!kampflos) {
        EXPECT_EQ(siege, ganz.first);
        EXPECT_EQ(niederlagen, ganz.second);
    }
}

TEST_F(HtmlSpieler, PagesOnlyForRosteredPlayersWithoutNegativeClubChange)
{
    const int alt = ersterImKader(1, 2);
    const int neu = ersterImKader(2, 2);
    ASSERT_NE(alt, 0);
    ASSERT_NE(neu, 0);
    // The old record points to the new one with a positive VereinsWechsel, and the new one points
    // back with a negative value. Only the old record gets a page.
    liga().Spieler[static_cast<std::size_t>(alt)].VereinsWechsel = static_cast<std::int16_t>(neu);
    liga().Spieler[static_cast<std::size_t>(neu)].VereinsWechsel = static_cast<std::int16_t>(-alt);
    int ohneKader = 0;
    // Searches downward from kSpieler for an unnamed record. That record is then given a name but
    // no roster place.
    for (int id = kSpieler; id >= 1 && ohneKader == 0; --id)
        if (liga().Spieler[static_cast<std::size_t>(id)].Nachname.leer())
            ohneKader = id;
    ASSERT_NE(ohneKader, 0);
    liga().Spieler[static_cast<std::size_t>(ohneKader)].Nachname.setzen("Frei");
    liga().Spieler[static_cast<std::size_t>(ohneKader)].Vorname.setzen("Fritz");

    erstellen(htmlSpielerSeiten);
    EXPECT_FALSE(fs::exists(site() / "Spieler" / (htmlNummer3(neu) + ".htm")));
    EXPECT_FALSE(fs::exists(site() / "Spieler" / (htmlNummer3(ohneKader) + ".htm")));
    EXPECT_TRUE(fs::exists(site() / "Spieler" / (htmlNummer3(ersterImKader(3)) + ".htm")));
    const auto m = t.dialoge.texte();
    // Exactly one dialog message is expected: the one for the player without a club.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("Der Spieler Fritz Frei (Nr. " + std::to_string(ohneKader)
                        + ") konnte keinem Verein zugeordnet werden !"),
        std::string::npos);

    // The old record's page names both clubs and counts both records.
    const std::string html = dateiLesen(site() / "Spieler" / (htmlNummer3(alt) + ".htm"));
    EXPECT_NE(html.find(teamLink(liga(), 1, "../") + " / " + teamLink(liga(), 2, "../")), std::string::npos);
    EXPECT_NE(html.find("Vereinswechsel (" + teamLabelLang(liga(), 1) + ")"), std::string::npos);
    const auto a = gesamt(0, alt), b = gesamt(0, neu);
    // The old page's total equals the season balances of both records added together.
    EXPECT_EQ(tabellenZeilen(html)[1][3], bilanz({a.first + b.first, a.second + b.second}));
}

TEST_F(HtmlSpieler, DoublesPagesForEveryKnownPair)
{
    erstellen(htmlDoppelSeiten);
    Statistik stat(t.sitzung);
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    int paare = 0;
    // The loop stops at the first pair whose SpielerA is 0. Each earlier index i must have the
    // page Doppel/i.
    for (int i = 1; i <= kSpieler && stat.DoppelPaar[static_cast<std::size_t>(i)].SpielerA != 0; ++i) {
        const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(i)];
        const std::string html = dateiLesen(site() / "Doppel" / (htmlNummer3(i) + ".htm"));
        const std::string label = htmlEscape(spielerName(liga(), p.SpielerA) + " / " + spielerName(liga(), p.SpielerB));
        EXPECT_NE(html.find("<Title>" + label + "</Title>"), std::string::npos) << i;
        const auto zeilen = tabellenZeilen(html);
        ASSERT_GE(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[1][0], "Gesamt");
        EXPECT_EQ(zeilen[1][3], bilanz({p.SiegeGesamt, p.NiederlagenGesamt})) << i;
        ++paare;
    }
    EXPECT_GT(paare, 5);
    // No page exists beyond the last known pair.
    EXPECT_FALSE(fs::exists(site() / "Doppel" / (htmlNummer3(paare + 1) + ".htm")));
}

}  // namespace

}  // namespace brax::test
