#pragma once

#include "cli/Befehle.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace brax {

class Sitzung;
struct KaderSchalter;

// Loads the league, applies the operation and writes the league back only
// when the operation succeeded.
int aendern(const Aufruf& aufruf, std::ostream& fehlerAus, const std::function<bool(Sitzung&)>& operation);

std::string optionText(const Aufruf& aufruf, const std::string& name);

// A positional number (team slot, roster place) within [1, bis].
bool nummerLesen(const Aufruf& aufruf, std::size_t index, int bis, int& wert);

// The roster screen's online lock: while the league is kept online, a command
// whose control the screen disables (`schalter`) is refused with the message
// of the player dialog.
bool onlineFrei(Sitzung& sitzung, int team, bool KaderSchalter::*schalter);

}  // namespace brax
