#include "TabellenLiga.h"

#include <gtest/gtest.h>

#include <vector>

namespace brax::test {
namespace {

using Spielfolge = TabellenLiga;

std::vector<int> erste(const Feld<int, 140>& reihe, int n)
{
    std::vector<int> r;
    for (int i = 1; i <= n; ++i)
        r.push_back(reihe[i]);
    return r;
}

TEST_F(Spielfolge, NachDatum)
{
    spiel(1, 1, 2, 9, 0, "05.10.2008");
    spiel(1, 2, 3, 9, 0, "01.01.2000").Heim = 0;  // empty slot
    spiel(1, 3, 4, 9, 0, "1.9.2008");
    spiel(1, 4, 1, 9, 0, "05.10.2008");  // same day as fixture 1
    spiel(1, 1, 3, 9, 0, "");  // no date: after all dated fixtures
    spiel(1, 2, 4, 9, 0, "15.09.2008");
    spiel(2, 1, 2, 9, 0, "01.03.2009");
    stat.sortFixturesByHomeTeam();  // leaves other values in the slots

    stat.sortFixturesByDate();

    EXPECT_EQ(erste(stat.FixtureOrder[1], 6), (std::vector<int>{3, 6, 1, 4, 5, 0}));
    EXPECT_EQ(stat.FixtureOrder[1][140], 0);
    EXPECT_EQ(erste(stat.FixtureOrder[2], 2), (std::vector<int>{1, 0}));
}

TEST_F(Spielfolge, NachHeimteam)
{
    spiel(1, 3, 1, 9, 0);
    spiel(1, 1, 2, 9, 0);
    spiel(1, 2, 3, 9, 0).Heim = 0;
    spiel(1, 1, 3, 9, 0);
    spiel(1, 2, 1, 9, 0);

    stat.sortFixturesByHomeTeam();

    // Slots after the last fixture keep their own number.
    EXPECT_EQ(erste(stat.FixtureOrder[1], 6), (std::vector<int>{2, 4, 5, 1, 5, 6}));
    EXPECT_EQ(stat.FixtureOrder[1][140], 140);
    EXPECT_EQ(stat.FixtureOrder[2][1], 1);
}

}  // namespace
}  // namespace brax::test
