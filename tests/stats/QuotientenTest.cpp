/*
 * Checks the quotient stored in a player's balance and the text shown for it. Each case fills
 * player 1's wins and losses per group. rechnen then sets the league's quotient system and the
 * active group count, runs computeQuotients and reads the result back from the balance. System 11
 * also takes counts against each opponent position and the league's three weight factors, from
 * which prepareQuotientWeights derives per-position weights. Further tests cover which players get
 * a quotient at all and how quotientText formats a stored value.
 */
#include "stats/Quotienten.h"

#include "EinzelLiga.h"

#include <ostream>

namespace brax::test {
namespace {

using Vier = std::array<int, 4>;

// One hand-worked case: w and l are wins and losses in groups 1 to 4, and quotient is the stored
// integer, so 2 of 3 games won under system 1 is stored as 6700.
struct QuotientFall {
    const char* name;
    int system;
    int gruppen;
    Vier w, l;
    std::int32_t quotient;
};

// Hand-worked: B = the system's points, n = games over groups 1..G.
const QuotientFall kFaelle[] = {
    // 1: percentage of games won, whole percent, x 100
    {"S1_G1_NurGruppe1", 1, 1, {2, 3, 0, 0}, {1, 0, 0, 0}, 6700},  // 2/3
    {"S1_G2_56_5", 1, 2, {100, 13, 0, 0}, {50, 37, 0, 0}, 5600},  // 113/200 = 56.5%
    {"S1_G3_57_5", 1, 3, {10, 10, 3, 0}, {5, 5, 7, 0}, 5800},  // 23/40 = 57.5%
    {"S1_G4_12_5", 1, 4, {1, 0, 0, 0}, {3, 2, 1, 1}, 1200},  // 1/8
    {"S1_NichtsGespielt", 1, 3, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 2: round(B / n x 100)
    {"S2_G2_56_5", 2, 2, {6, 13, 0, 0}, {100, 81, 0, 0}, 56},  // 113/200
    {"S2_G2_57_5", 2, 2, {5, 15, 0, 0}, {100, 80, 0, 0}, 58},  // 115/200
    {"S2_G3", 2, 3, {3, 2, 1, 0}, {1, 1, 1, 0}, 478},  // 43/9
    {"S2_G4", 2, 4, {1, 1, 1, 1}, {0, 0, 0, 0}, 700},  // 28/4
    {"S2_G1", 2, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 3: B x 100
    {"S3_G2", 3, 2, {2, 1, 0, 0}, {1, 1, 0, 0}, 600},
    {"S3_G3", 3, 3, {1, 1, 1, 0}, {0, 0, 4, 0}, 200},
    {"S3_G4", 3, 4, {1, 1, 1, 1}, {1, 0, 0, 0}, 900},
    {"S3_G1", 3, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 4: round(B x 20 / n x 100), with four groups B x 2/3
    {"S4_G2", 4, 2, {2, 1, 0, 0}, {1, 0, 0, 0}, 2000},  // B 4, n 4
    {"S4_G3", 4, 3, {1, 1, 1, 0}, {1, 0, 0, 0}, 2500},  // B 5, n 4
    {"S4_G4_Drittel", 4, 4, {1, 0, 0, 0}, {0, 0, 0, 0}, 5333},  // 4 x 2/3 x 2000
    {"S4_G4_62_5", 4, 4, {13, 0, 0, 1}, {50, 0, 0, 0}, 62},  // 3 x 2/3 x 2000 / 64
    {"S4_G4_187_5", 4, 4, {13, 2, 0, 0}, {49, 0, 0, 0}, 188},  // 9 x 2/3 x 2000 / 64
    {"S4_NInEinemByte", 4, 2, {200, 0, 0, 0}, {60, 0, 0, 0}, 170000},  // n 260 counts as 4
    {"S4_G1", 4, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 5: three groups only
    {"S5_G3", 5, 3, {1, 1, 1, 0}, {1, 1, 1, 0}, 300},
    {"S5_G2", 5, 2, {3, 3, 0, 0}, {0, 0, 0, 0}, 0},
    {"S5_G4", 5, 4, {3, 3, 3, 3}, {0, 0, 0, 0}, 0},
    // 6
    {"S6_G2", 6, 2, {1, 1, 0, 0}, {1, 1, 0, 0}, 325},  // 13/4
    {"S6_G3", 6, 3, {1, 1, 1, 0}, {1, 0, 0, 0}, 475},  // 19/4
    {"S6_G4", 6, 4, {0, 0, 0, 1}, {1, 0, 0, 0}, 200},
    {"S6_G1", 6, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 7
    {"S7_G2", 7, 2, {3, 3, 0, 0}, {0, 0, 0, 0}, 0},
    {"S7_G3", 7, 3, {1, 0, 0, 0}, {0, 0, 0, 0}, 900},
    {"S7_G4", 7, 4, {0, 1, 0, 0}, {0, 0, 0, 1}, 400},
    {"S7_G1", 7, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 8: B x 100
    {"S8_G2", 8, 2, {2, 0, 0, 0}, {0, 1, 0, 0}, 400},
    {"S8_G3", 8, 3, {3, 3, 3, 0}, {0, 0, 0, 0}, 0},
    {"S8_G4", 8, 4, {1, 0, 1, 0}, {1, 0, 0, 1}, 200},
    // 9
    {"S9_G2", 9, 2, {3, 3, 0, 0}, {0, 0, 0, 0}, 0},
    {"S9_G3", 9, 3, {1, 1, 1, 0}, {0, 0, 1, 0}, 425},  // 17/4
    {"S9_G4", 9, 4, {1, 1, 1, 1}, {0, 0, 0, 0}, 700},
    {"S9_G1", 9, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 10: round(B x 20 / n x 100)
    {"S10_G2", 10, 2, {2, 1, 0, 0}, {1, 0, 0, 0}, 2000},  // B 4, n 4
    {"S10_G2_Negativ", 10, 2, {0, 0, 0, 0}, {0, 3, 0, 0}, -4000},
    {"S10_G2_Minus62_5", 10, 2, {1, 14, 0, 0}, {17, 0, 0, 0}, -62},  // -1 x 2000 / 32
    {"S10_G3", 10, 3, {1, 1, 1, 0}, {0, 0, 1, 0}, 1500},
    {"S10_G4", 10, 4, {1, 1, 1, 1}, {1, 0, 0, 0}, 2000},
    {"S10_G1", 10, 1, {3, 0, 0, 0}, {1, 0, 0, 0}, 0},
    {"S10_NichtsGespielt", 10, 2, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // 12
    {"S12_G2", 12, 2, {1, 1, 0, 0}, {1, 1, 0, 0}, 375},  // 15/4
    {"S12_G3", 12, 3, {1, 1, 1, 0}, {0, 0, 0, 0}, 600},
    {"S12_G4", 12, 4, {1, 0, 0, 1}, {0, 0, 0, 1}, 500},
    {"S12_G1", 12, 1, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    // none
    {"Keiner", 0, 3, {3, 2, 1, 0}, {1, 1, 1, 0}, 0},
};

// Lets gtest print a failing case by its name.
void PrintTo(const QuotientFall& f, std::ostream* os)
{
    *os << f.name;
}

class Quotienten : public EinzelLiga {
public:
    std::int32_t rechnen(int system, int gruppen)
    {
        // Cases vary the formula and the group count independently, so both are written straight
        // into the league and the active system.
        liga().ExtraQuotient = static_cast<Byte>(system);
        t.sitzung.aktiv.Paarkreuze = static_cast<std::uint8_t>(gruppen);
        stat.computeQuotients(1);
        return bilanz(1).Quotient;
    }
};

// Parameterised variant of the fixture; the plain fixture also serves the TEST_F cases below.
class Quotient : public Quotienten, public ::testing::WithParamInterface<QuotientFall> { };

TEST_P(Quotient, Formel)
{
    const QuotientFall& f = GetParam();
    // Only roster players get a quotient, as NurKaderspielerOhneKampflos shows, so player 1 takes
    // place 1 of team 1.
    kader(1, 1, 1);
    SpielerBilanzEintrag& b = bilanz(1);
    // Sentinel: when a case expects 0, this shows that the value was written and not left over.
    b.Quotient = -1;
    for (std::size_t g = 1; g <= 4; ++g) {
        // Counts are bytes, so every case stays at 255 or below per group.
        b.Siege[g] = static_cast<std::uint8_t>(f.w[g - 1]);
        b.Niederlagen[g] = static_cast<std::uint8_t>(f.l[g - 1]);
    }
    EXPECT_EQ(rechnen(f.system, f.gruppen), f.quotient);
}

INSTANTIATE_TEST_SUITE_P(
    Quotienten, Quotient, ::testing::ValuesIn(kFaelle), [](const auto& fall) { return std::string(fall.param.name); });

// System 11: wins and losses by opponent position, weighted by position.
struct NiedersachsenFall {
    const char* name;
    int gruppen;
    // erfolg, sieg and pos go into QuotErfolg, QuotSieg and QuotPos; gruppen becomes the active
    // group count.
    double erfolg, sieg, pos;
    std::array<int, 6> siegeGegen, niederlagenGegen;
    int n;  // games, all booked in group 1
    std::int32_t quotient;
};

// Weights follow prepareQuotientWeights: with four groups position 4 carries QuotErfolg and
// QuotSieg unscaled and each earlier position multiplies by QuotPos once more; with three groups
// the same holds over six positions.
const NiedersachsenFall kNiedersachsen[] = {
    // Last of four positions weighs the factors themselves: 2.4 / 1 + 0.04.
    {"G4_SiegGegenLetzten", 4, 2.4, 0.04, 1.34, {0, 0, 0, 1, 0, 0}, {}, 1, 244},
    // A loss against position 1 costs the smallest weight: 2.4 / 2 + 0.04 - 0.04.
    {"G4_NiederlageGegenErsten", 4, 2.4, 0.04, 1.34, {0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 0}, 2, 120},
    // Position 1 of four: 2.4 x 1.34^3 + 0.04 x 1.34^3 = 5.87088... -> 587
    {"G4_SiegGegenErsten", 4, 2.4, 0.04, 1.34, {1, 0, 0, 0, 0, 0}, {}, 1, 587},
    // Six positions: the sixth weighs the factors; a loss against the sixth
    // costs 0.04 x 1.34^5 = 0.1728...: 1.2 + 0.04 - 0.1728
    {"G3_SechstePosition", 3, 2.4, 0.04, 1.34, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, 2, 107},
    // Weights 1: B = wins / n, exactly on .5.
    {"G3_12_5", 3, 1.0, 0.0, 1.0, {1, 0, 0, 0, 0, 0}, {}, 8, 12},
    {"G3_37_5", 3, 1.0, 0.0, 1.0, {3, 0, 0, 0, 0, 0}, {}, 8, 38},
    {"G4_Positionen5und6ZaehlenNicht", 4, 1.0, 1.0, 1.0, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 2, 2}, 1, 0},
    {"G2_NichtBerechnet", 2, 2.4, 0.04, 1.34, {1, 0, 0, 0, 0, 0}, {}, 1, 0},
    {"OhneSpiele", 3, 2.4, 0.04, 1.34, {1, 0, 0, 0, 0, 0}, {}, 0, 0},
    {"NInEinemByte", 3, 1.0, 0.0, 1.0, {2, 0, 0, 0, 0, 0}, {}, 260, 50},  // n 260 counts as 4
};

void PrintTo(const NiedersachsenFall& f, std::ostream* os)
{
    *os << f.name;
}

class NiedersachsenFaelle : public Quotienten, public ::testing::WithParamInterface<NiedersachsenFall> { };

TEST_P(NiedersachsenFaelle, Formel)
{
    const NiedersachsenFall& f = GetParam();
    kader(1, 1, 1);
    liga().QuotErfolg = f.erfolg;
    liga().QuotSieg = f.sieg;
    liga().QuotPos = f.pos;
    SpielerBilanzEintrag& b = bilanz(1);
    // Splits n into wins and losses of group 1, which here only supply the game count; e.g. n 8
    // gives 4 and 4, and n 1 gives 0 and 1.
    b.Siege[1] = static_cast<std::uint8_t>(f.n / 2);
    b.Niederlagen[1] = static_cast<std::uint8_t>(f.n - f.n / 2);
    // 260 does not fit a byte, so it is spread as 130 + 130 over groups 1 and 2; with weights 1
    // the expected 50 is 2 wins over 4 games.
    if (f.n > 255) {
        b.Siege[1] = 130;
        b.Niederlagen[1] = 0;
        b.Siege[2] = 130;
    }
    // Opponent positions 1 to 6; the table's arrays are indexed from 0.
    for (std::size_t p = 1; p <= 6; ++p) {
        b.SiegeGegenPos[p] = static_cast<std::uint8_t>(f.siegeGegen[p - 1]);
        b.NiederlagenGegenPos[p] = static_cast<std::uint8_t>(f.niederlagenGegen[p - 1]);
    }
    // Every case runs under quotient system 11.
    EXPECT_EQ(rechnen(11, f.gruppen), f.quotient);
}

INSTANTIATE_TEST_SUITE_P(Quotienten, NiedersachsenFaelle, ::testing::ValuesIn(kNiedersachsen),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(Quotienten, GewichteNiedersachsenJePosition)
{
    liga().QuotErfolg = 2.0;
    liga().QuotSieg = 0.5;
    liga().QuotPos = 3.0;
    t.sitzung.aktiv.Paarkreuze = 4;
    stat.prepareQuotientWeights();
    // QuotErfolg 2, QuotPos 3 and four groups: position 4 weighs 2 and position 1 weighs 2 x 3^3 =
    // 54; GewichtSieg[2] = 0.5 x 3^2 = 4.5, and position 5 lies beyond the four and stays 0.
    EXPECT_DOUBLE_EQ(stat.GewichtErfolg[1], 54.0);
    EXPECT_DOUBLE_EQ(stat.GewichtErfolg[4], 2.0);
    EXPECT_DOUBLE_EQ(stat.GewichtSieg[2], 4.5);
    EXPECT_DOUBLE_EQ(stat.GewichtSieg[5], 0.0);

    t.sitzung.aktiv.Paarkreuze = 3;
    stat.prepareQuotientWeights();
    // With three groups six positions are weighted, so position 1 becomes 2 x 3^5 = 486 and
    // position 6 carries the unscaled 0.5.
    EXPECT_DOUBLE_EQ(stat.GewichtErfolg[1], 486.0);
    EXPECT_DOUBLE_EQ(stat.GewichtSieg[6], 0.5);
}

TEST_F(Quotienten, NurKaderspielerOhneKampflos)
{
    // Player 1 takes place 1, a walkover pseudo-player place 2 and player 2 place 40; player 3
    // stays outside the roster.
    kader(1, 1, 1);
    kader(1, 2, kKampflosA);
    kader(1, 40, 2);
    for (int s : {1, 2, 3, kKampflosA}) {
        bilanz(s).Siege[1] = 1;
        // 77 marks entries that computeQuotients leaves untouched.
        bilanz(s).Quotient = 77;
    }
    // One win and no loss under system 1: 100 % stored as 10000.
    EXPECT_EQ(rechnen(1, 3), 10000);
    EXPECT_EQ(bilanz(2).Quotient, 10000);  // last roster place
    EXPECT_EQ(bilanz(3).Quotient, 77);  // not in the roster
    EXPECT_EQ(bilanz(kKampflosA).Quotient, 77);  // pseudo-player
}

// --- Display ------------------------------------------------------------------

struct Anzeige {
    int system;
    // basis is added to the quotient in whole units: basis 3 with 478 shows 7,78, and basis -1
    // with 50 shows -0,5.
    std::int32_t basis;
    std::int32_t quotient;
    // Kurz drops trailing zeros (2000 shows 20, 450 shows 4,5), while Zwei keeps two decimal
    // places.
    Nachkommastellen stellen;
    const char* text;
};

TEST(QuotientText, Anzeige)
{
    // System 1 is shown as a percentage with a trailing " %"; the others use a decimal comma,
    // negative values included, so -62 shows -0,62.
    const Anzeige faelle[] = {
        {2, 0, 478, Nachkommastellen::Kurz, "4,78"},
        {2, 3, 478, Nachkommastellen::Kurz, "7,78"},
        {1, 5, 6700, Nachkommastellen::Kurz, "67 %"},
        {1, 0, 5750, Nachkommastellen::Zwei, "57,50 %"},
        {4, 0, 2000, Nachkommastellen::Kurz, "20"},
        {4, 0, 2000, Nachkommastellen::Zwei, "20,00"},
        {6, 0, 450, Nachkommastellen::Kurz, "4,5"},
        {10, 0, -62, Nachkommastellen::Kurz, "-0,62"},
        {10, 0, -4000, Nachkommastellen::Kurz, "-40"},
        {3, -1, 50, Nachkommastellen::Kurz, "-0,5"},
        {12, 100, 5, Nachkommastellen::Kurz, "100,05"},
        {0, 5, 478, Nachkommastellen::Kurz, "4,78"},
    };
    for (const Anzeige& f : faelle)
        EXPECT_EQ(quotientText(f.system, f.basis, f.quotient, f.stellen), f.text)
            << f.system << " " << f.basis << " " << f.quotient;
}

TEST(QuotientText, Listentexte)
{
    // The index is the quotient system number; entry 0 stands for no system chosen.
    const auto& texte = quotientSystemTexte();
    EXPECT_EQ(texte[0], "-- Keine Angabe --");
    EXPECT_EQ(texte[9], "Süddeutscher TTV");
    EXPECT_EQ(texte[11], "Niedersächsicher Quotient");
    EXPECT_EQ(texte[12], "Tervanko (9/6)");
}

}  // namespace
}  // namespace brax::test
