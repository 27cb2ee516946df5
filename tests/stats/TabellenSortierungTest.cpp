#include "TabellenLiga.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brax::test {
namespace {

// Team 1 (A) and team 2 (B) are compared; team 3 (F) is the opponent that
// shapes their figures. sieger[mode] tells who must rank higher in sort mode 0..8.
struct Szenario {
    const char* name;
    void (*aufbau)(TabellenLiga&);
    const char* sieger;
};

const Szenario kSzenarien[] = {
    // A 4:4 points, B 2:0: more plus points against the better difference.
    {"PlusPunkteGegenPunkteDifferenz",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 0);
            l.spiel(1, 1, 3, 9, 0);
            l.spiel(1, 1, 3, 0, 9);
            l.spiel(1, 1, 3, 0, 9);
            l.spiel(1, 2, 3, 9, 0);
        },
        "ABABABBBA"},
    // Both 4 plus points, A 4:0 and B 4:2; B is better on games and sets.
    {"PunkteDifferenz",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 7);
            l.spiel(1, 1, 3, 9, 7);
            l.spiel(1, 2, 3, 9, 0);
            l.spiel(1, 2, 3, 8, 8);
            l.spiel(1, 2, 3, 8, 8);
        },
        "AAAAAAAAA"},
    // Level on points; B +6 games against A +2, but A has more games and sets won.
    {"SpieleDifferenz",
        [](TabellenLiga& l) {
            TabellenLiga::codes(l.spiel(1, 1, 3, 9, 7), {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4});
            TabellenLiga::codes(l.spiel(1, 2, 3, 6, 0), {3, 3, 3, 3, 3, 3});
        },
        "BBBBBBBBB"},
    // Level up to the game difference; A won more games, B has the better set difference.
    {"SpieleGewonnen",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 7);
            TabellenLiga::codes(l.spiel(1, 2, 3, 8, 6), {1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4});
        },
        "AABBBBBBB"},
    // Level up to the game difference; A beat B 9:5 and lost 7:9 (16:14); B won more games and sets.
    {"DirekterVergleich",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 2, 9, 5);
            l.spiel(2, 2, 1, 9, 7);
            l.spiel(1, 1, 3, 3, 1);
            l.spiel(1, 2, 3, 7, 1);
        },
        "BBAAAABAB"},
    // Level on points; A better in the direct comparison, B on game difference.
    {"DirekterVergleichVorSpieleDifferenz",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 2, 9, 5);
            l.spiel(2, 2, 1, 9, 7);
            l.spiel(1, 1, 3, 9, 8);
            l.spiel(1, 2, 3, 9, 2);
        },
        "BBBBAABAB"},
    // Both with point difference 0; A 4 plus points, B 2 but B leads the direct comparison 16:14.
    {"DirekterVergleichVorPlusPunkten",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 2, 9, 7);
            l.spiel(2, 2, 1, 9, 5);
            l.spiel(1, 1, 3, 9, 0);
            l.spiel(1, 3, 1, 9, 0);
        },
        "AAAAAAABA"},
    // Level on all four criteria of every mode: set difference +6 against +20.
    {"SatzDifferenz",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 7);
            TabellenLiga::codes(l.spiel(1, 2, 3, 9, 7), {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4});
        },
        "BBBBBBBBB"},
    // Level again on set difference (+6): sets won 27 against 41.
    {"SaetzeGewonnen",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 7);
            TabellenLiga::codes(l.spiel(1, 2, 3, 9, 7), {1, 1, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4});
        },
        "BBBBBBBBB"},
    // Fully level: the lower team number stays ahead.
    {"TeamNummer",
        [](TabellenLiga& l) {
            l.spiel(1, 1, 3, 9, 7);
            l.spiel(1, 2, 3, 9, 7);
        },
        "AAAAAAAAA"},
};

void PrintTo(const Szenario& fall, std::ostream* os)
{
    *os << fall.name;
}

class Sortierung : public TabellenLiga, public ::testing::WithParamInterface<Szenario> { };

TEST_P(Sortierung, JederModusWendetSeineKriterienAn)
{
    const Szenario& s = GetParam();
    teams(3);
    s.aufbau(*this);
    for (int modus = 0; modus <= 8; ++modus) {
        SCOPED_TRACE("TabSort " + std::to_string(modus));
        liga().TabSort = static_cast<Byte>(modus);
        stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        ASSERT_EQ(stat.TabellenAnzahl, 3);
        const bool aVorne = platzVon(1) < platzVon(2);
        EXPECT_EQ(aVorne ? 'A' : 'B', s.sieger[modus]);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Sortierung, ::testing::ValuesIn(kSzenarien),
    [](const auto& fall) { return std::string(fall.param.name); });

using Tabellenordnung = TabellenLiga;

TEST_F(Tabellenordnung, DirekterVergleichZaehltAlleBegegnungen)
{
    spiel(1, 1, 3, 9, 0);
    spiel(1, 2, 3, 9, 0);
    spiel(1, 1, 2, 8, 8);
    spiel(2, 2, 1, 9, 3).Status = 3;  // counted whatever the status or half
    EXPECT_EQ(stat.direkterVergleich(1, 2), 11);
    EXPECT_EQ(stat.direkterVergleich(2, 1), 17);
    EXPECT_EQ(stat.direkterVergleich(1, 4), 0);
    EXPECT_EQ(stat.direkterVergleich(0, 1), 0);

    // In the first-half table A and B are level on everything else.
    liga().TabSort = 7;
    stat.buildLeagueTable(Halbserie::Hinrunde, Spielort::Alle);
    EXPECT_LT(platzVon(2), platzVon(1));
    liga().TabSort = 0;
    stat.buildLeagueTable(Halbserie::Hinrunde, Spielort::Alle);
    EXPECT_LT(platzVon(1), platzVon(2));
}

TEST_F(Tabellenordnung, NurTeamsMitNamenWerdenPlatziert)
{
    teams(3);
    spiel(1, 4, 1, 9, 0);  // team 4 has no name
    spiel(1, 2, 3, 9, 0);
    liga().TabSort = 200;  // an unknown mode sorts like mode 0
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    EXPECT_EQ(reihenfolge(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(bilanz(4).Spiele, 1);
}

}  // namespace
}  // namespace brax::test
