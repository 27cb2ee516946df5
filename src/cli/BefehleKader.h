#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

struct SpielerAngaben;

// The forms of "team" and "player" beyond naming and adding: the team's
// notes, blocked list, substitutes and walkover player; a player's flags,
// club change and roster place. kFalscherAufruf for a form they do not know.
int teamKaderBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int spielerKaderBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

// --mit and --ohne: the player boxes to tick and to clear, by name (jugend,
// jes, sperrvermerk, reserve, ses, weiblich, wenigspiele, jufo; with
// `editieren` also gesperrt, hes). False for a name it does not know.
bool spielerFlagsLesen(const Aufruf& aufruf, SpielerAngaben& angaben, bool editieren);

}  // namespace brax
