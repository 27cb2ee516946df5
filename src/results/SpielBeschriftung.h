#pragma once

// The captions of a game on the results tab, from the line-up on the screen.

#include "results/Eingaben.h"

#include <string>

namespace brax {

struct AktivesSystem;

struct SeitenBeschriftung {
    std::string text;
    bool fehlt = false;  // shown in red: the position or pair is not filled
};

struct SpielBeschriftung {
    SeitenBeschriftung heim, gast;
    bool doppel = false;
    bool kampflos = false;  // a walkover pseudo-player stands in the game
};

// Game k (1..AnzahlSpiele): a single shows the player at the position or
// "Spieler Nr. p fehlt !!"; a double shows "A.Name / B.Name" (with
// NachnameZuerst "Name A."; nothing for a pseudo-player) or "-Spieler fehlt-".
SpielBeschriftung spielBeschriftung(
    const LigaDaten& liga, const AktivesSystem& system, const Aufstellung& aufstellung, int k);

}  // namespace brax
