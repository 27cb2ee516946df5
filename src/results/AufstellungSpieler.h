#pragma once

// The line-up tab's buttons that change who can be lined up on one side.

#include "results/AufstellungKandidaten.h"

#include <optional>

namespace brax {

class Sitzung;

// "Kampflosspieler": refuses when the team's roster or the player table is
// full, asks, then creates a walkover pseudo-player in the lowest free player
// slot, puts him into the team's first free roster place and clears the
// side's stored candidate list. Returns the side's new list, nothing when
// refused or declined.
std::optional<Kandidatenliste> addWalkoverPlayer(Sitzung& sitzung, int half, int nummer, Seite seite);

// "Spieler neu einlesen": asks, then clears the side's stored candidate list
// and returns it taken again from the roster; nothing when declined.
std::optional<Kandidatenliste> spielerNeuEinlesen(Sitzung& sitzung, int half, int nummer, Seite seite);

}  // namespace brax
