/*
 * Fills FixtureOrder for both halves (1 and 2) with fixture numbers, either in the order
 * paarungenNachDatum returns or sorted by home team.
 */
#include "stats/Statistik.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "schedule/Datumsfolge.h"

#include <algorithm>
#include <array>

namespace brax {

void Statistik::sortFixturesByDate()
{
    for (std::size_t h = 1; h <= 2; ++h) {
        const std::vector<int> reihe = paarungenNachDatum(sitzung_.liga(), static_cast<int>(h));
        // Slots past the last fixture get 0 here, unlike the home-team order.
        for (std::size_t i = 1; i <= kPaarungen; ++i)
            FixtureOrder[h][i] = i <= reihe.size() ? reihe[i - 1] : 0;
    }
}

// Slots after the last fixture keep their own index, as readers expect.
void Statistik::sortFixturesByHomeTeam()
{
    const LigaDaten& liga = sitzung_.liga();
    for (int h = 1; h <= 2; ++h) {
        std::array<int, kPaarungen> reihe{};
        int n = 0;
        // Only slots with a home team are collected, so n counts the real fixtures.
        for (int m = 1; m <= kPaarungen; ++m)
            if (liga.Paarungen[h][m].Heim != 0)
                reihe[n++] = m;
        const auto heim = [&](int m) { return liga.Paarungen[h][m].Heim; };
        // Equal home teams fall back to fixture number: fixtures 7 and 3 of home team 2 go 3, 7.
        std::sort(reihe.begin(), reihe.begin() + n,
            [&](int a, int b) { return heim(a) < heim(b) || (heim(a) == heim(b) && a < b); });
        for (int i = 1; i <= kPaarungen; ++i)
            FixtureOrder[h][i] = i <= n ? reihe[i - 1] : i;
    }
}

}  // namespace brax
