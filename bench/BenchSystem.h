#pragma once

#include "systems/SystemKatalog.h"

namespace brax {

// The six-player pair-cross system: three doubles, twelve singles, a final
// double; decided at 9 wins.
inline SystemEintrag benchSechserSystem()
{
    constexpr int heim[16] = {11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11};
    constexpr int gast[16] = {12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11};
    SystemEintrag e{};
    e.Name.setzen("6er - Bench");
    e.Kurzform.setzen("3D,12E,1D");
    e.AnzahlSpiele = 16;
    e.AnzahlSpieler = 6;
    e.AnzahlDoppel = 3;
    e.SiegPunkte = 9;
    for (std::size_t k = 1; k <= 16; ++k) {
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(heim[k - 1]);
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>(gast[k - 1]);
    }
    return e;
}

}  // namespace brax
