#pragma once

#include "results/AufstellungKandidaten.h"

namespace brax {

class Sitzung;
struct Aufstellung;

// The checks after a doubles box of one side changed: a player chosen twice,
// and with three complete pairs the order of doubles 2 and 3 by the players'
// ranks in the candidate list. Warns only.
void checkDoubles(Sitzung& sitzung, int team, const Kandidatenliste& liste, const Doppelpaare& doppel);

// Both sides of a fixture, home first.
void checkDoubles(Sitzung& sitzung, const PaarungEintrag& paarung, const Aufstellung& aufstellung);

}  // namespace brax
