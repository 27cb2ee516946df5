#pragma once

// The played demo league on a scratch installation that holds the shipped
// database schema, and the league changes the export tests need.

#include "LigaFixtures.h"
#include "core/LigaDaten.h"

#include <string>

namespace brax::test {

struct ExportDemo {
    TestSitzung t;

    explicit ExportDemo(const std::string& kurzname = "Demo", int teams = 8);

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    PaarungEintrag& paarung(int half, int m)
    {
        return liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
    }

    // Turns the first complete fixture of the first half into a 9:7 in which
    // game 5 (singles 2 against 1) had walkover pseudo-players on both sides.
    // Returns its number.
    int neunZuSiebenMitDoppeltKampflos();

    // Puts quotes, backslashes and umlauts into every text the exports write.
    void sonderzeichen();
};

// What the database exports of a part of the season must hold.
struct ErwarteteZeilen {
    int teams = 0;
    int spieler = 0;
    int kaderplaetze = 0;
    int paarungen = 0;
    int einzel = 0;  // the match points played; each both-walkover game adds one
};
ErwarteteZeilen erwarteteZeilen(const LigaDaten& liga, int halbIndex, int beideKampflos = 0);

}  // namespace brax::test
