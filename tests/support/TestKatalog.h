/*
 * Builds system catalogue entries in memory from a few counts and the home and guest game orders,
 * so tests need no catalogue file.
 */
#pragma once

// Catalogue entries built in memory for tests.

#include "systems/SystemKatalog.h"

#include <cstdint>
#include <initializer_list>

namespace brax::test {

// Filled by aggregate initialisation in this order, so {16, 6, 3, 9, 0, 0} gives 16 games, 6
// players, 3 doubles and 9 win points.
struct SystemWerte {
    std::uint8_t spiele, spieler, doppel, sieg, bilanz, mindest;
};

inline SystemEintrag testSystem(
    const char* name, SystemWerte w, std::initializer_list<int> heim, std::initializer_list<int> gast)
{
    // The entry starts zero-initialised, so any game position left out of the lists keeps 0.
    SystemEintrag e{};
    e.Name.setzen(name);
    e.Kurzform.setzen("x");
    e.AnzahlSpiele = w.spiele;
    e.AnzahlSpieler = w.spieler;
    e.AnzahlDoppel = w.doppel;
    e.SiegPunkte = w.sieg;
    e.Bilanzwertung = w.bilanz;
    e.MindestSpiele = w.mindest;
    // The orders fill from position 1, and position 0 is left at 0.
    std::size_t k = 1;
    for (int c : heim)
        e.ReihenfolgeHeim[k++] = static_cast<std::uint8_t>(c);
    k = 1;
    for (int c : gast)
        e.ReihenfolgeGast[k++] = static_cast<std::uint8_t>(c);
    return e;
}

}  // namespace brax::test
