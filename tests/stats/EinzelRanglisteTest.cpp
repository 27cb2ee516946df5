/*
 * Tests single-player rankings on EinzelLiga. Rangliste writes player balances directly and checks
 * rankSinglesByGroup and rankSinglesByQuotient. Free functions are checked for the season and half
 * minimums and for the cross titles. Varianten builds one fixture per test through spiel() and
 * checks the blocks einzelRangliste returns for each variant, including their titles and player
 * order.
 */
#include "stats/Ranglisten.h"

#include "EinzelLiga.h"

#include <memory>

namespace brax::test {
namespace {

using Ids = std::vector<int>;

class Rangliste : public EinzelLiga {
public:
    // Sets one group's balance of one player directly, without building from fixtures.
    void setze(int spieler, int gruppe, int siege, int niederlagen, int einsaetze)
    {
        SpielerBilanzEintrag& b = bilanz(spieler);
        const auto g = static_cast<std::size_t>(gruppe);
        b.Siege[g] = static_cast<std::uint8_t>(siege);
        b.Niederlagen[g] = static_cast<std::uint8_t>(niederlagen);
        b.Einsaetze[g] = einsaetze;
    }
};

TEST_F(Rangliste, NachGruppeDifferenzDannSiegeDannNummer)
{
    // Players rank by difference, then wins, then number. Player 5 misses the minimum of 2
    // matches, and player 6 never played a single despite five matches. Player 7 is in another
    // group, and players 30 and 25 are a walkover player and an unnamed slot; all of these are
    // left out.
    setze(1, 1, 3, 0, 3);
    setze(2, 1, 4, 1, 3);  // +3 like player 1, more wins
    setze(3, 1, 4, 1, 3);  // same as player 2: the lower number first
    setze(4, 1, 0, 2, 2);
    setze(5, 1, 5, 0, 1);  // too few matches
    setze(6, 1, 0, 0, 5);  // lined up, never played a single
    setze(7, 2, 5, 0, 5);  // other group
    setze(kKampflosA, 1, 9, 0, 9);
    setze(25, 1, 9, 0, 9);  // free player slot

    stat.rankSinglesByGroup(1, 2);
    EXPECT_EQ(rang(), (Ids{2, 3, 1, 4}));
    EXPECT_EQ(stat.EinzelRang[5], 0);

    // With minimum 0 player 5, at +5, comes first.
    stat.rankSinglesByGroup(1, 0);
    EXPECT_EQ(rang(), (Ids{5, 2, 3, 1, 4}));
    // Player 7 has 5 matches in group 2, below 6, so the list is empty and starts with the
    // terminator.
    stat.rankSinglesByGroup(2, 6);
    EXPECT_EQ(rang(), Ids{});
    EXPECT_EQ(stat.EinzelRang[1], 0);
}

TEST_F(Rangliste, NachQuotientMitMindesteinsaetzen)
{
    // Higher quotient first, equal quotients by lower number (1 before 3). The minimum checks
    // matches summed over groups: player 1 reaches 2 with 1 + 1, while player 4 with 1 drops.
    // Never-lined-up and walkover players are never ranked.
    const struct {
        int spieler;
        std::int32_t quotient;
        int einsaetze1, einsaetze2;
    } werte[] = {
        {1, 250, 1, 1},
        {2, 478, 2, 0},
        {3, 250, 2, 0},
        {4, 900, 1, 0},
        {5, 999, 0, 0},  // never lined up
        {kKampflosA, 999, 3, 0},
    };
    for (const auto& w : werte) {
        bilanz(w.spieler).Quotient = w.quotient;
        bilanz(w.spieler).Einsaetze[1] = w.einsaetze1;
        bilanz(w.spieler).Einsaetze[3] = w.einsaetze2;
    }

    stat.rankSinglesByQuotient(0);
    EXPECT_EQ(rang(), (Ids{4, 2, 1, 3}));
    stat.rankSinglesByQuotient(2);
    EXPECT_EQ(rang(), (Ids{2, 1, 3}));
}

TEST(Mindesteinsaetze, SaisonHalbserieUndManuell)
{
    struct Fall {
        int saison;
        bool manuell;
        int hin, rueck;
        int half;
        int erwartet;
    };
    // Without manuell each half needs half the season value, rounded to even: 5 gives 2, 7 gives
    // 4, 3 gives 2, 1 gives 0, 12 gives 6. With manuell the half values are used, while the season
    // always keeps its own value; singles and doubles follow the same rule.
    const Fall faelle[] = {
        {5, false, 9, 9, 0, 5},
        {5, false, 9, 9, 1, 2},
        {7, false, 9, 9, 2, 4},
        {3, false, 0, 0, 1, 2},
        {1, false, 0, 0, 2, 0},
        {12, false, 0, 0, 1, 6},
        {7, true, 2, 3, 1, 2},
        {7, true, 2, 3, 2, 3},
        {7, true, 2, 3, 0, 7},
    };
    auto liga = std::make_unique<LigaDaten>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.saison << (f.manuell ? " manuell" : "") << " half " << f.half);
        liga->MinManuell = f.manuell ? 1 : 0;
        liga->MinEinzel = static_cast<Byte>(f.saison);
        liga->MinEinzelH = static_cast<Byte>(f.hin);
        liga->MinEinzelR = static_cast<Byte>(f.rueck);
        liga->MinDoppel = static_cast<Byte>(f.saison);
        liga->MinDoppelH = static_cast<Byte>(f.hin);
        liga->MinDoppelR = static_cast<Byte>(f.rueck);
        EXPECT_EQ(einzelMinimum(*liga, halbserie(f.half)), f.erwartet);
        EXPECT_EQ(doppelMinimum(*liga, halbserie(f.half)), f.erwartet);
    }
    EXPECT_EQ(einzelMinimumSatz(4), "Es wurden nur Spieler mit mindestens 4 Spielteilnahmen gewertet.");
}

TEST(Paarkreuztitel, JeGruppenzahl)
{
    // One group gets an empty title; two groups are upper and lower, three add a middle one.
    EXPECT_EQ(paarkreuzTitel(1, 1), "");
    EXPECT_EQ(paarkreuzTitel(1, 2), "Oberes Paarkreuz");
    EXPECT_EQ(paarkreuzTitel(2, 2), "Unteres Paarkreuz");
    EXPECT_EQ(paarkreuzTitel(1, 3), "Oberes Paarkreuz");
    EXPECT_EQ(paarkreuzTitel(2, 3), "Mittleres Paarkreuz");
    EXPECT_EQ(paarkreuzTitel(3, 3), "Unteres Paarkreuz");
}

class Varianten : public EinzelLiga {
public:
    void SetUp() override
    {
        EinzelLiga::SetUp();
        // Rosters: team 1 has players 1..6 and team 2 players 11..16 at places 1..6.
        for (int p = 1; p <= 6; ++p) {
            kader(1, p, p);
            kader(2, p, 10 + p);
        }
        // Home wins the crossing singles, guest wins the singles of equal positions.
        spiel(1, kSechserKreuze, {1, 1, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 6});
    }

    static std::vector<std::string> titel(const std::vector<EinzelBlock>& bloecke)
    {
        std::vector<std::string> t;
        for (const EinzelBlock& b : bloecke)
            t.push_back(b.titel);
        return t;
    }
};

TEST_F(Varianten, NachPaarkreuz)
{
    const auto bloecke = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);

    ASSERT_EQ(bloecke.size(), 3u);
    EXPECT_EQ(
        titel(bloecke), (std::vector<std::string>{"Oberes Paarkreuz", "Mittleres Paarkreuz", "Unteres Paarkreuz"}));
    // Everyone is 1:1; ties go by player number.
    EXPECT_EQ(bloecke[0].spieler, (Ids{1, 2, 11, 12}));
    EXPECT_EQ(bloecke[2].spieler, (Ids{5, 6, 15, 16}));
}

TEST_F(Varianten, VierPositionenAlsZweiKreuze)
{
    liga().SpielSystem = kViererPositionen;
    naechste[1] = 0;
    // The counter reset makes this fixture replace the six-player one; positions 5 and 6 are
    // empty.
    spiel(1, kViererPositionen, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 0, 0}, {11, 12, 13, 14, 0, 0});

    const auto bloecke = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);

    EXPECT_EQ(titel(bloecke), (std::vector<std::string>{"Oberes Paarkreuz", "Unteres Paarkreuz"}));
    EXPECT_EQ(bloecke[1].spieler, (Ids{3, 4, 13, 14}));
}

TEST_F(Varianten, OhnePaarkreuzMitHalbserienminimum)
{
    liga().MinEinzel = 3;  // a half needs 2 (1.5 rounded to even)
    // Game 2 is home position 1 against guest position 2. Player 1 beats 12, giving 1 a 2:1 and 12
    // a 1:2. Player 17 replaces 16, so each of them has one appearance, below the half minimum of
    // 2.
    spiel(1, kSechserKreuze, {1, 1}, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 17});

    const auto bloecke = einzelRangliste(stat, t.sitzung, EinzelVariante::OhnePaarkreuz, Halbserie::Hinrunde);

    ASSERT_EQ(bloecke.size(), 1u);
    EXPECT_EQ(bloecke[0].titel, "Darstellung nicht nach Paarkreuz getrennt");
    // Player 1 won once more (2:1), player 12 lost once more; 16 and 17 were
    // lined up only once.
    EXPECT_EQ(bloecke[0].spieler, (Ids{1, 2, 3, 4, 5, 6, 11, 13, 14, 15, 12}));

    // Nothing was played in the second half, so its block is empty.
    EXPECT_EQ(einzelRangliste(stat, t.sitzung, EinzelVariante::OhnePaarkreuz, Halbserie::Rueckrunde)[0].spieler, Ids{});
}

TEST_F(Varianten, NachQuotient)
{
    liga().ExtraQuotient = 1;
    // Game 3 pairs home position 2 with guest position 1, and code 6 lets 11 beat 2.
    spiel(1, kSechserKreuze, {1, 1, 6}, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16});

    const auto bloecke = einzelRangliste(stat, t.sitzung, EinzelVariante::Quotient, Halbserie::Saison);

    ASSERT_EQ(bloecke.size(), 1u);
    EXPECT_EQ(bloecke[0].titel, "Darstellung nach Bilanzpunkten");
    // 1: 2 of 3 won; 11: 2 of 3; then 50% for the rest; 2 and 12: 1 of 3.
    EXPECT_EQ(bilanz(1).Quotient, 6700);
    EXPECT_EQ(bilanz(2).Quotient, 3300);
    EXPECT_EQ(bloecke[0].spieler, (Ids{1, 11, 3, 4, 5, 6, 13, 14, 15, 16, 2, 12}));
}

}  // namespace
}  // namespace brax::test
