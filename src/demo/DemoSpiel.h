#pragma once

#include "core/LigaDaten.h"
#include "results/Wertung.h"

#include <array>

namespace brax {

class DemoZufall;
struct AktivesSystem;

namespace demo {

// Playing strength of every team and player: the better team and the higher
// position win more often, substitutes are weaker.
struct Staerken {
    std::array<double, kTeams + 1> team{};
    std::array<double, kSpieler + 1> spieler{};
};

Staerken staerkenVerteilen(const LigaDaten& liga, DemoZufall& zufall);

// The side's candidates from the roster (players allowed in the half), the
// singles positions in candidate order and the doubles, as a manager would line
// them up: regular players first, now and then a substitute, and with
// `mitKampflos` the team's walkover pseudo-player at the last position.
Aufstellung aufstellungWaehlen(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung,
    int half, DemoZufall& zufall, bool mitKampflos);

// The games in system order up to the decision (or up to game `abbruchNach`
// when it is not 0), each with a result and consistent set texts; games against
// a walkover pseudo-player are won 3:0 and marked KL.
ErgebnisEingabe spieleAustragen(const LigaDaten& liga, const AktivesSystem& system, const Aufstellung& aufstellung,
    const Staerken& staerken, DemoZufall& zufall, int abbruchNach);

}  // namespace demo
}  // namespace brax
