#pragma once

namespace brax {

class Sitzung;
class DemoZufall;

namespace demo {

// Plays every fixture of the demo league through the match save: line-ups from
// the rosters, doubles, games with consistent sets up to the decision, and the
// special cases a season brings (walkover players, single-game walkovers, a
// whole-match walkover, a header result, an aborted and a rescheduled match,
// match reports).
void ergebnisseEintragen(Sitzung& sitzung, DemoZufall& zufall);

}  // namespace demo
}  // namespace brax
