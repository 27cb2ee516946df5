/*
 * Tests the scoring functions against fixture entries from the test::ErgebnisLiga league. Each
 * case takes an entry through f() and builds result texts with test::folge and test::ergebnisse.
 * It runs scoreMatch and checks the stored points, set totals, per-game codes and whether the
 * match is still open. walkoverGameFlags is checked against line-ups that hold walkover codes.
 * recomputeSetTotals runs over the whole league, so its cases write entries directly first and
 * check the totals afterwards.
 */
#include "results/Wertung.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

using test::folge;

// Reuses the shared league fixture under its own suite name, so TEST_F below gets liga, system()
// and f().
class Wertung : public test::ErgebnisLiga { };

TEST_F(Wertung, EntschiedenNachZwoelfSpielenLoeschtDieRestlichen)
{
    // Stale codes and sets in games 13-16 from an earlier save, and fresh
    // input there: neither may survive, or the set totals would count them.
    PaarungEintrag& p = f();
    // Games 13 to 20 are seeded with code 1 and a set value of 5. Scoring must zero both, because
    // nothing is played after the decision.
    for (std::size_t k = 13; k <= 20; ++k) {
        p.Ergebnis[k] = 1;
        p.Saetze[k][1] = 5;
    }
    // Going by the expected 9:3, the first twelve entries give 3 guest and 9 home wins, which
    // decides the match. The four further home entries must be dropped.
    ErgebnisEingabe e = test::ergebnisse(folge({{'G', 3}, {'H', 9}, {'H', 4}}));
    // Sets typed for game 13 (index 12) lie after the decision and must be discarded as well.
    e.spiele[12].saetze = {"+9", "+9", "+9", "", ""};

    const bool offen = scoreMatch(liga, system(test::kSechser), p, e);

    EXPECT_FALSE(offen);
    EXPECT_EQ(p.PunkteHeim, 9);
    EXPECT_EQ(p.PunkteGast, 3);
    // 27:9 is three sets per won game (9×3 and 3×3), so neither the seeded fives nor game 13's
    // sets were added.
    EXPECT_EQ(p.SaetzeHeim, 27);
    EXPECT_EQ(p.SaetzeGast, 9);
    for (std::size_t k = 13; k <= 20; ++k) {
        EXPECT_EQ(p.Ergebnis[k], 0) << k;
        for (std::int8_t satz : p.Saetze[k])
            EXPECT_EQ(satz, 0) << k;
    }
    // Status 0 is a state recomputeSetTotals counts, as the last test shows. Recomputing from the
    // stored codes must give the same 27:9, which proves the cleared games hold nothing countable.
    p.Status = 0;
    recomputeSetTotals(liga);
    EXPECT_EQ(p.SaetzeHeim, 27);
    EXPECT_EQ(p.SaetzeGast, 9);
}

TEST_F(Wertung, EndstaendeUndOffeneSpiele)
{
    // One scoring case: the system to use, the typed results, whether free order is on, the
    // expected home and guest points, and the expected open flag.
    struct Fall {
        const char* name;
        int system;
        std::vector<std::string> texte;
        bool frei;
        int heim, gast;
        bool offen;
    };
    // The kSechser cases are traced through folge's runs. Alternating H/G for 15 games gives 8:7
    // with game 16 still needed. H10 then G6 stops at the ninth home win, giving 9:0, unless free
    // order counts all sixteen. Under kDreier, "3:3" and "1:" are unreadable, so only 3:0 and 0:3
    // count, giving 1:1 and open.
    const std::vector<Fall> faelle = {
        {"8:7, Spiel 16 leer", test::kSechser,
            folge({{'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1},
                {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}}),
            false, 8, 7, true},
        {"MindestSpiele 16", test::kAlleSpiele, folge({{'H', 10}, {'G', 6}}), false, 10, 6, false},
        {"ohne MindestSpiele nach 9 Siegen Schluss", test::kSechser, folge({{'H', 10}, {'G', 6}}), false, 9, 0, false},
        {"freie Reihenfolge", test::kSechser, folge({{'H', 10}, {'G', 6}}), true, 10, 6, false},
        {"unlesbares Ergebnis zaehlt nicht", test::kDreier, {"3:0", "3:3", "1:", "0:3"}, false, 1, 1, true},
        {"nichts eingegeben", test::kSechser, {}, false, 0, 0, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        PaarungEintrag& p = f();
        const bool offen = scoreMatch(liga, system(fall.system), p, test::ergebnisse(fall.texte, fall.frei));
        EXPECT_EQ(p.PunkteHeim, fall.heim);
        EXPECT_EQ(p.PunkteGast, fall.gast);
        EXPECT_EQ(offen, fall.offen);
        // No case puts walkover codes in the line-up, so no game may be counted as a double
        // walkover.
        EXPECT_EQ(p.DoppelKampflos, 0);
    }
}

TEST_F(Wertung, SaetzeWerdenWieGetipptGespeichert)
{
    ErgebnisEingabe e = test::ergebnisse({"3:1", "", "0:3"});
    e.spiele[0].saetze = {"+9", "-7", "+5", "+11", ""};
    e.spiele[1].saetze = {"+0", "-0", "x", "", "+3"};  // sets of an open game are kept too
    PaarungEintrag& p = f();
    scoreMatch(liga, system(test::kSechser), p, e);
    // Stored sets are one step further from zero than typed: +9 becomes 10, -7 becomes -8, +0
    // becomes 1 and -0 becomes -1. "x" and empty fields store 0, and the unentered game 3 stays
    // all zero.
    const std::vector<std::array<int, 5>> erwartet = {{10, -8, 6, 12, 0}, {1, -1, 0, 0, 4}, {0, 0, 0, 0, 0}};
    for (std::size_t k = 1; k <= erwartet.size(); ++k)
        for (std::size_t s = 1; s <= 5; ++s)
            EXPECT_EQ(p.Saetze[k][s], erwartet[k - 1][s - 1]) << k << "/" << s;
    // The empty second game keeps code 0, while the two typed games get the codes the scorer
    // assigns to 3:1 and 0:3.
    EXPECT_EQ(p.Ergebnis[1], 2);
    EXPECT_EQ(p.Ergebnis[2], 0);
    EXPECT_EQ(p.Ergebnis[3], 6);
}

TEST_F(Wertung, BeidseitigKampflosSchliesstDasSpielAb)
{
    // Position 6 on both sides is a walkover: game 15 (6 against 6) needs no
    // result, so 8:7 after fifteen games is complete with game 16 open...
    PaarungEintrag& p = f();
    // Position 6 carries the walkover pseudo-player on both sides, so the game between them needs
    // no result.
    p.EinzelHeim[6] = test::kKampflosHeim;
    p.EinzelGast[6] = test::kKampflosGast;
    const auto achtZuSieben = folge({{'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1},
        {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}});
    EXPECT_FALSE(scoreMatch(liga, system(test::kSechser), p, test::ergebnisse(achtZuSieben)));
    // The double walkover is counted once and gives no point to either side.
    EXPECT_EQ(p.DoppelKampflos, 1);
    EXPECT_EQ(p.PunkteHeim, 8);
    EXPECT_EQ(p.PunkteGast, 7);

    // ...while a walkover on one side only does not.
    p.EinzelGast[6] = 12;
    EXPECT_TRUE(scoreMatch(liga, system(test::kSechser), p, test::ergebnisse(achtZuSieben)));
    EXPECT_EQ(p.DoppelKampflos, 0);

    // In doubles one pseudo-player per pair is enough.
    p.DoppelHeim[3][2] = test::kKampflosHeim;
    p.DoppelGast[3][1] = test::kKampflosGast;
    scoreMatch(liga, system(test::kSechser), p, test::ergebnisse(achtZuSieben));
    EXPECT_EQ(p.DoppelKampflos, 1);
}

TEST_F(Wertung, KampflosSpieleAusDerAufstellung)
{
    PaarungEintrag& p = f();
    p.EinzelHeim[6] = test::kKampflosHeim;  // home position 6 plays games 9 and 15
    p.DoppelGast[2][2] = test::kKampflosGast;  // guest double 2 plays game 1
    p.EinzelHeim[5] = 0;  // an empty position is no walkover
    // Flags are indexed 1 to 20, like the result fields.
    const Feld<Flag, 20> flags = walkoverGameFlags(liga, system(test::kSechser), p);
    for (std::size_t k = 1; k <= 20; ++k)
        EXPECT_EQ(flags[k], (k == 1 || k == 9 || k == 15) ? 1 : 0) << k;

    // Codes beyond the system's games do not count.
    p.EinzelHeim[1] = test::kKampflosHeim;
    // The same line-up under the three-player system maps onto that system's own game layout, so
    // the expected flags change with it.
    const Feld<Flag, 20> dreier = walkoverGameFlags(liga, system(test::kDreier), p);
    for (std::size_t k = 1; k <= 20; ++k)
        EXPECT_EQ(dreier[k], (k == 1 || k == 5 || k == 9) ? 1 : 0) << k;
}

TEST_F(Wertung, SatzsummenNurVollstaendigerPaarungen)
{
    // One league slot for recomputeSetTotals: the slot number in half 2, the home team (0 marks an
    // unused slot), the status, the result codes written from game 1 on, and the expected totals.
    struct Fall {
        std::size_t nummer;
        Byte heim, status;
        std::vector<Byte> codes;
        int saetzeHeim, saetzeGast;
    };
    const std::vector<Fall> faelle = {
        {2, 1, 0, {1, 2, 3, 4, 5, 6}, 12, 12}, {3, 1, 0, {6, 6, 9, 200}, 0, 6},  // codes no game has add nothing
        {4, 1, 5, {1, 1}, 77, 77},  // header result: no sets
        {5, 1, 2, {1, 1}, 77, 77}, {6, 0, 0, {1, 1}, 77, 77},  // unused slot
    };
    for (const Fall& fall : faelle) {
        PaarungEintrag& p = f(2, fall.nummer);
        p.Heim = fall.heim;
        p.Status = fall.status;
        // 77 marks totals the function must leave untouched. It survives only for header results,
        // status 2 and unused slots.
        p.SaetzeHeim = p.SaetzeGast = 77;
        for (std::size_t k = 1; k <= fall.codes.size(); ++k)
            p.Ergebnis[k] = fall.codes[k - 1];
    }
    // A single call covers the whole league, so every slot is written before it runs.
    recomputeSetTotals(liga);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        EXPECT_EQ(f(2, fall.nummer).SaetzeHeim, fall.saetzeHeim);
        EXPECT_EQ(f(2, fall.nummer).SaetzeGast, fall.saetzeGast);
    }
}

}  // namespace
}  // namespace brax
