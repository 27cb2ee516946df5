/*
 * Builds the fixture league used by the line-up tests, on top of ErgebnisLiga. The constructor
 * names players 15 and 16, fills both rosters, names the league, stores an empty line-up for the
 * default fixture and sets its status. The static helpers build the 1-based Byte arrays that
 * stored candidate lists and doubles use; unused entries stay 0.
 */
#pragma once

// The results league with rosters: the home team fields players 1..6 and
// 15, 16 (eight), the guest team 7..12. Fixture 1/1 is new: teams and date,
// nothing stored, status 3.

#include "ErgebnisLiga.h"
#include "core/Dialoge.h"
#include "results/Eingaben.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace brax::test {

class AufstellungLiga : public ErgebnisLiga {
protected:
    AufstellungLiga()
    {
        for (int id : {15, 16}) {
            // Tests expect display lines such as "Vorname Spieler15", built from these two fields.
            liga.Spieler[static_cast<std::size_t>(id)].Nachname.setzen("Spieler" + std::to_string(id));
            liga.Spieler[static_cast<std::size_t>(id)].Vorname.setzen("Vorname");
        }
        kader(1, {1, 2, 3, 4, 5, 6, 15, 16});
        kader(2, {7, 8, 9, 10, 11, 12});
        liga.Kurzname.setzen("Testliga");
        aufstellungEintragen(f(), Aufstellung{});
        f().Status = 3;
    }

    void kader(std::size_t team, std::initializer_list<int> ids)
    {
        // Roster places are filled from index 1 upward in the given order, so team 1 uses places 1
        // to 8.
        std::size_t platz = 1;
        for (int id : ids)
            liga.Teams[team].Kader[platz++].SpielerId = static_cast<Byte>(id);
    }

    static Feld<Byte, 40> liste(std::initializer_list<int> ids)
    {
        Feld<Byte, 40> l{};
        std::size_t i = 1;
        for (int id : ids)
            l[i++] = static_cast<Byte>(id);
        return l;
    }

    static Feld<Feld<Byte, 2>, 3> paare(const std::vector<std::pair<int, int>>& p)
    {
        // Pair i goes to d[i][1] and d[i][2]; pairs not given stay 0.
        Feld<Feld<Byte, 2>, 3> d{};
        std::size_t i = 1;
        for (auto [a, b] : p) {
            d[i][1] = static_cast<Byte>(a);
            d[i][2] = static_cast<Byte>(b);
            ++i;
        }
        return d;
    }

    // A complete match of team `heim` against team `gast` with these doubles.
    PaarungEintrag& gespielt(
        std::size_t half, std::size_t nummer, int heim, int gast, const Feld<Feld<Byte, 2>, 3>& doppelHeim)
    {
        PaarungEintrag& p = f(half, nummer);
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen("01.11.2026");
        p.Status = 0;
        p.DoppelHeim = doppelHeim;
        return p;
    }
};

}  // namespace brax::test
