#include "stats/Statistik.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brax {

namespace {

// Day number of a fixture's date; fixtures without a readable date go last.
double tagesNummer(const PaarungEintrag& p)
{
    const auto datum = Datum::lesen(p.Datum.roh());
    return datum ? datum->tage : std::numeric_limits<double>::infinity();
}

}  // namespace

void Statistik::sortFixturesByDate()
{
    const LigaDaten& liga = sitzung_.liga();
    for (int h = 1; h <= 2; ++h) {
        std::array<double, kPaarungen + 1> tag{};
        std::array<int, kPaarungen> reihe{};
        int n = 0;
        for (int m = 1; m <= kPaarungen; ++m)
            if (liga.Paarungen[h][m].Heim != 0) {
                tag[m] = tagesNummer(liga.Paarungen[h][m]);
                reihe[n++] = m;
            }
        std::sort(reihe.begin(), reihe.begin() + n,
            [&](int a, int b) { return tag[a] < tag[b] || (tag[a] == tag[b] && a < b); });
        for (int i = 1; i <= kPaarungen; ++i)
            FixtureOrder[h][i] = i <= n ? reihe[i - 1] : 0;
    }
}

// Slots after the last fixture keep their own index, as readers expect.
void Statistik::sortFixturesByHomeTeam()
{
    const LigaDaten& liga = sitzung_.liga();
    for (int h = 1; h <= 2; ++h) {
        std::array<int, kPaarungen> reihe{};
        int n = 0;
        for (int m = 1; m <= kPaarungen; ++m)
            if (liga.Paarungen[h][m].Heim != 0)
                reihe[n++] = m;
        const auto heim = [&](int m) { return liga.Paarungen[h][m].Heim; };
        std::sort(reihe.begin(), reihe.begin() + n,
            [&](int a, int b) { return heim(a) < heim(b) || (heim(a) == heim(b) && a < b); });
        for (int i = 1; i <= kPaarungen; ++i)
            FixtureOrder[h][i] = i <= n ? reihe[i - 1] : i;
    }
}

}  // namespace brax
