#pragma once

#include "results/Eingaben.h"

namespace brax {

class Sitzung;
struct AktivesSystem;

// Writes the line-up of both sides into the fixture: candidate lists, singles
// positions 1..AnzahlSpieler, doubles 1..AnzahlDoppel; positions and pairs the
// system never plays are cleared. Returns true when a position or doubles box
// that has to be filled is empty.
bool storeLineUp(PaarungEintrag& paarung, const AktivesSystem& system, const Aufstellung& aufstellung);

// Warns once per other fixture of the half on the same date in which the home
// or the guest team plays too.
void doppelteTermineMelden(Sitzung& sitzung, int half, int nummer);

// Leaving the match screen of an existing fixture: walkover choice, abort flag,
// line-up and scoring (or status 0 for an unscored walkover), status, KL and
// Agg flags, header result, date warnings, system, and the reset of a fixture
// whose teams had no players.
void MatchSpeichern(Sitzung& sitzung, int half, int nummer, const MatchEingabe& eingabe);

}  // namespace brax
