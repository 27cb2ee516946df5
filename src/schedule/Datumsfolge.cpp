/*
 * Gives the slot numbers of one half's fixtures that have a home team, ordered by date. Each used
 * slot's day number is read once into a table indexed by slot. The slot numbers are then sorted by
 * that day, with the slot number breaking ties.
 */
#include "schedule/Datumsfolge.h"

#include "core/LigaDaten.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brax {

namespace {

// Day number of a fixture's date; fixtures without a readable date go last.
double tagesNummer(const PaarungEintrag& p)
{
    // The raw date text is read. An unreadable date becomes +infinity, which is greater than any
    // day number and equal to another infinity, so such fixtures end up last, in slot order.
    const auto datum = Datum::lesen(p.Datum.roh());
    return datum ? datum->tage : std::numeric_limits<double>::infinity();
}

}  // namespace

std::vector<int> paarungenNachDatum(const LigaDaten& liga, int half)
{
    // Any half other than 1 or 2 gives an empty list.
    if (half < 1 || half > 2)
        return {};
    const auto& paarungen = liga.Paarungen[static_cast<std::size_t>(half)];
    std::array<double, kPaarungen + 1> tag{};
    std::vector<int> reihe;
    reihe.reserve(kPaarungen);
    // Slots run from 1, so index 0 of the table is never used.
    for (int m = 1; m <= kPaarungen; ++m)
        if (paarungen[static_cast<std::size_t>(m)].Heim != 0) {
            tag[static_cast<std::size_t>(m)] = tagesNummer(paarungen[static_cast<std::size_t>(m)]);
            reihe.push_back(m);
        }
    const auto tagVon = [&](int m) { return tag[static_cast<std::size_t>(m)]; };
    // Example: slots 3 and 5 on the same day and an undated slot 1 give 3, 5, 1.
    std::sort(reihe.begin(), reihe.end(),
        [&](int a, int b) { return tagVon(a) < tagVon(b) || (tagVon(a) == tagVon(b) && a < b); });
    return reihe;
}

}  // namespace brax
