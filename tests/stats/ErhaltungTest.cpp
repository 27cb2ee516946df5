// Whole played leagues: every booked game has a winner and a loser, so the
// sums over all players, pairs and teams must balance, and every player's
// balance must equal the games he played.

#include "LigaFixtures.h"
#include "demo/DemoLiga.h"
#include "results/Wertung.h"
#include "schedule/Paarungsmatrix.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <map>

namespace brax {
namespace {

// Parameters of one generated league: number of teams, random seed and the system number handed to
// the demo league builder.
struct Liga {
    int teams;
    std::uint64_t seed;
    int system;
};

class Erhaltung : public testing::TestWithParam<Liga> {
protected:
    void SetUp() override
    {
        const Liga& l = GetParam();
        // Builds a played demo league from the installation in the build directory; a fatal
        // failure here skips the test body, so no check runs on a half-built league.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, l.teams, l.seed, 2026, l.system));
        // A substitute whose win is withheld still books the loss on his opponent, so the balances
        // checked below only hold with this setting at 0.
        ASSERT_EQ(t.sitzung.liga().ErsatzPktNichtWerten, 0);
    }

    // Singles each player played in complete fixtures, counted straight from the games.
    std::map<int, int> gespielteEinzel()
    {
        // Counted from the fixtures, independently of Statistik, so the player balances can be
        // checked against them; an id missing from the map played no single.
        std::map<int, int> anzahl;
        const LigaDaten& liga = t.sitzung.liga();
        for (int h = 1; h <= 2; ++h)
            for (const PaarungEintrag& p : liga.Paarungen[h]) {
                // Empty slots, fixtures not in status 0 and whole-match walkovers book no singles.
                if (p.Heim == 0 || p.Status != 0 || p.Kampflos != 0)
                    continue;
                // Position order differs per system, so each fixture activates its own; afterwards
                // t.sitzung.aktiv holds the last fixture's system.
                activateSystem(t.sitzung, p.System);
                const AktivesSystem& s = t.sitzung.aktiv;
                // Games with a result are both scores plus the doubles walked over by both sides,
                // capped at 20; e.g. 9:4 with one such doubles examines 14 games.
                const int spiele = std::min(20, p.PunkteHeim + p.PunkteGast + p.DoppelKampflos);
                for (int k = 1; k <= spiele; ++k) {
                    const int hc = s.ReihenfolgeHeim[k], gc = s.ReihenfolgeGast[k];
                    // Codes outside 1..6 name no single position, and KL-marked games were not
                    // played.
                    if (hc < 1 || hc > 6 || gc < 1 || gc > 6 || p.SpielKampflos[k])
                        continue;
                    const int heim = p.EinzelHeim[hc], gast = p.EinzelGast[gc];
                    // Games against a walkover pseudo-player count for neither side.
                    if (istKampflosSpieler(liga, heim) || istKampflosSpieler(liga, gast))
                        continue;
                    ++anzahl[heim];
                    ++anzahl[gast];
                }
            }
        return anzahl;
    }

    test::TestSitzung t;
};

TEST_P(Erhaltung, SinglesBalance)
{
    Statistik stat(t.sitzung);
    // The build below takes its player count from the league's system, so that system is activated
    // first; gespielteEinzel later switches it per fixture.
    activateSystem(t.sitzung, t.sitzung.liga().SpielSystem);
    stat.buildPlayerBalances(Halbserie::Saison, 0, t.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 1);
    const auto gespielt = gespielteEinzel();

    long siege = 0, niederlagen = 0;
    // Every player id is checked, so a player the fixtures never used must have an all-zero
    // balance.
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerBilanzEintrag& b = stat.SpielerBilanz[id];
        int summe = 0;
        for (int g = 1; g <= 4; ++g) {
            siege += b.Siege[g];
            niederlagen += b.Niederlagen[g];
            summe += b.Siege[g] + b.Niederlagen[g];
        }
        const auto it = gespielt.find(id);
        EXPECT_EQ(summe, it == gespielt.end() ? 0 : it->second) << "player " << id;
    }
    EXPECT_EQ(siege, niederlagen);
    // Without this an empty league would pass the balance check as 0 = 0.
    EXPECT_GT(siege, 0);

    long kampflosGewonnen = 0, kampflosVerloren = 0;
    for (int team = 1; team <= kTeams; ++team)
        for (int g = 1; g <= 4; ++g) {
            kampflosGewonnen += stat.TeamKampflos[team][g].Gewonnen;
            kampflosVerloren += stat.TeamKampflos[team][g].Verloren;
        }
    EXPECT_EQ(kampflosGewonnen, kampflosVerloren);
}

TEST_P(Erhaltung, DoublesBalance)
{
    Statistik stat(t.sitzung);
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    long siege = 0, niederlagen = 0, paare = 0;
    for (const DoppelPaarEintrag& paar : stat.DoppelPaar) {
        if (paar.SpielerA == 0)
            continue;
        ++paare;
        siege += paar.SiegeGesamt;
        niederlagen += paar.NiederlagenGesamt;
        EXPECT_NE(paar.SpielerA, paar.SpielerB);
    }
    EXPECT_EQ(siege, niederlagen);
    // Only systems whose catalog entry has doubles must produce pairs; the others may leave the
    // list empty.
    if (t.sitzung.katalog.Eintraege[static_cast<std::size_t>(GetParam().system)].AnzahlDoppel > 0) {
        EXPECT_GT(paare, 0);
    }
    long kampflosGewonnen = 0, kampflosVerloren = 0;
    for (const KampflosZaehler& z : stat.TeamDoppelKampflos) {
        kampflosGewonnen += z.Gewonnen;
        kampflosVerloren += z.Verloren;
    }
    EXPECT_EQ(kampflosGewonnen, kampflosVerloren);
}

TEST_P(Erhaltung, TableBalance)
{
    Statistik stat(t.sitzung);
    // Season table over home and away games, so every game, win and set appears once on each side.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    long spieleGewonnen = 0, spieleVerloren = 0, siege = 0, niederlagen = 0, saetzeG = 0, saetzeV = 0;
    for (const TeamBilanzEintrag& b : stat.TeamBilanz) {
        spieleGewonnen += b.SpieleGewonnen;
        spieleVerloren += b.SpieleVerloren;
        siege += b.Siege;
        niederlagen += b.Niederlagen;
        saetzeG += b.SaetzeGewonnen;
        saetzeV += b.SaetzeVerloren;
    }
    EXPECT_EQ(spieleGewonnen, spieleVerloren);
    EXPECT_EQ(siege, niederlagen);
    EXPECT_EQ(saetzeG, saetzeV);
}

// Eight leagues of 4 to 16 teams, covering systems 1 to 6.
INSTANTIATE_TEST_SUITE_P(Ligen, Erhaltung,
    testing::Values(Liga{10, 1, 1}, Liga{16, 7, 1}, Liga{5, 3, 1}, Liga{8, 4, 2}, Liga{9, 5, 3}, Liga{6, 6, 4},
        Liga{7, 8, 5}, Liga{4, 9, 6}));

}  // namespace
}  // namespace brax
