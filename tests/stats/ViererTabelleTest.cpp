#include "TabellenLiga.h"

#include <gtest/gtest.h>

#include <array>

namespace brax::test {
namespace {

// Seven teams, every pair met once and the higher number won: the season
// table runs 7, 6, ..., 1. Team 2 is struck, team 6 withdrawn.
class Vierer : public TabellenLiga {
public:
    void SetUp() override
    {
        TabellenLiga::SetUp();
        teams(7);
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 7; ++b)
                spiel(1, b, a, 9, 3);
        liga().Teams[2].Gestrichen = 1;
        liga().Teams[6].Zurueckgezogen = 1;
    }
};

TEST_F(Vierer, BesteUndLetzteVierInTabellenfolge)
{
    EXPECT_EQ(stat.besteVier(), (std::array<int, 4>{7, 5, 4, 3}));
    EXPECT_EQ(stat.letzteVier(), (std::array<int, 4>{5, 4, 3, 1}));
    // The season table itself keeps withdrawn and struck teams.
    EXPECT_EQ(reihenfolge(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(Vierer, ZuWenigeTeamsLassenPlaetzeLeer)
{
    teams(3);
    liga().Teams[2].Gestrichen = 1;
    EXPECT_EQ(stat.besteVier(), (std::array<int, 4>{3, 1, 0, 0}));
    EXPECT_EQ(stat.letzteVier(), (std::array<int, 4>{3, 1, 0, 0}));
}

TEST_F(Vierer, NurSpieleUnterDenVierenZaehlen)
{
    stat.buildFourTeamTable({3, 4, 5, 7});
    EXPECT_EQ(stat.TabellenAnzahl, 4);
    EXPECT_EQ(stat.Tabellenplatz[1], 3);  // the order given, not sorted
    EXPECT_EQ(stat.Tabellenplatz[4], 7);
    EXPECT_EQ(stat.Tabellenplatz[5], 0);
    EXPECT_EQ(zahlen(bilanz(7)), (std::vector<std::int32_t>{3, 6, 0, 27, 9, 3, 0, 0, 81, 27}));
    EXPECT_EQ(zahlen(bilanz(3)), (std::vector<std::int32_t>{3, 0, 6, 9, 27, 0, 0, 3, 27, 81}));
    EXPECT_EQ(bilanz(6).Spiele, 0);
    EXPECT_EQ(bilanz(1).Spiele, 0);
}

TEST_F(Vierer, ZurueckgezogeneTeamsBleibenAussen)
{
    // A withdrawn team keeps its place in the list but no match with it counts;
    // a struck team's matches count.
    stat.buildFourTeamTable({7, 6, 2, 1});
    EXPECT_EQ(stat.Tabellenplatz[2], 6);
    EXPECT_EQ(bilanz(6).Spiele, 0);
    EXPECT_EQ(bilanz(7).Spiele, 2);
    EXPECT_EQ(bilanz(2).Spiele, 2);
    EXPECT_EQ(bilanz(1).Niederlagen, 2);
    // Walkovers and header results count, unfinished matches do not.
    PaarungEintrag& kampflos = spiel(2, 1, 7, 0, 0);
    kampflos.Status = 3;
    kampflos.Kampflos = 1;
    spiel(2, 2, 1, 9, 1).Status = 2;
    stat.buildFourTeamTable({7, 6, 2, 1});
    EXPECT_EQ(bilanz(1).Niederlagen, 3);
    EXPECT_EQ(bilanz(2).Spiele, 2);
}

}  // namespace
}  // namespace brax::test
