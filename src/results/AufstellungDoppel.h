#pragma once

#include "results/AufstellungKandidaten.h"

namespace brax {

class Sitzung;
struct AktivesSystem;
struct Aufstellung;

// The checks after a doubles box of one side changed: a player chosen twice,
// and with three complete pairs the order of doubles 2 and 3 by the players'
// ranks in the candidate list, in the fixture's game system. Warns only.
void checkDoubles(
    Sitzung& sitzung, const AktivesSystem& system, int team, const Kandidatenliste& liste, const Doppelpaare& doppel);

// Both sides of a fixture, home first, in the system it is played in.
void checkDoubles(Sitzung& sitzung, const PaarungEintrag& paarung, const Aufstellung& aufstellung);

}  // namespace brax
