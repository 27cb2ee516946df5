/*
 * Linear scans for the lowest free slot: player records 1..255 with an empty surname, roster
 * places 1..kKaderPlaetze with player id 0; 0 means none.
 */
#include "core/Belegung.h"

#include "core/LigaDaten.h"

namespace brax {

int freierSpieler(const LigaDaten& liga)
{
    for (int id = 1; id <= kHoechsteSpielerId; ++id)
        if (liga.Spieler[static_cast<std::size_t>(id)].Nachname.leer())
            return id;
    return 0;
}

int freierKaderPlatz(const TeamEintrag& team)
{
    for (int platz = 1; platz <= kKaderPlaetze; ++platz)
        if (team.Kader[static_cast<std::size_t>(platz)].SpielerId == 0)
            return platz;
    return 0;
}

}  // namespace brax
