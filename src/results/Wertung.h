#pragma once

// Scoring of one match. This header also brings the rest of the results
// interface, so a caller that saves matches needs one include.
#include "core/Ergebniscodes.h"
#include "core/Feld.h"
#include "core/LigaDaten.h"
#include "results/Eingaben.h"
#include "results/MatchSpeichern.h"
#include "results/Status.h"
#include "systems/SystemKatalog.h"

namespace brax {

// Game k (1..20) is evaluated: the match was still open before it, k lies
// within the games always evaluated, or the input order is free.
bool spielAusgewertet(const AktivesSystem& system, int k, int heimSiege, int gastSiege, bool freieReihenfolge);

// Writes Ergebnis, Saetze, PunkteHeim/Gast, SaetzeHeim/Gast and DoppelKampflos
// from the results tab, reading the line-up already stored in the fixture.
// Games that are not evaluated are stored as not played, sets included, so
// no total ever counts them. Returns true when the match is incomplete.
bool scoreMatch(
    const LigaDaten& liga, const AktivesSystem& system, PaarungEintrag& paarung, const ErgebnisEingabe& eingabe);

struct Satzsummen {
    int heim;
    int gast;
};
// The set totals of a fixture as the statistics count them: for a complete
// fixture the sums over its result codes, else SaetzeHeim/SaetzeGast as stored.
Satzsummen satzSummen(const PaarungEintrag& paarung);

// Stores satzSummen in SaetzeHeim/SaetzeGast of every fixture with a home team.
void recomputeSetTotals(LigaDaten& liga);

// Per game: 1 when a side's player (singles) or either player of a side's pair
// (doubles) is a walkover pseudo-player.
Feld<Flag, 20> walkoverGameFlags(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung);

}  // namespace brax
