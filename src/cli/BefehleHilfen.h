#pragma once

#include "cli/Befehle.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct KaderSchalter;

// Loads the league (the positional argument `ligaIndex`), applies the
// operation and writes the league back only when the operation succeeded.
int aendern(const Aufruf& aufruf, std::ostream& fehlerAus, const std::function<bool(Sitzung&)>& operation,
    std::size_t ligaIndex = 1);

std::string optionText(const Aufruf& aufruf, const std::string& name);

// A positional number (team slot, roster place) within [1, bis].
bool nummerLesen(const Aufruf& aufruf, std::size_t index, int bis, int& wert);

// The roster screen's online lock: while the league is kept online, a command
// whose control the screen disables (`schalter`) is refused with the message
// of the player dialog.
bool onlineFrei(Sitzung& sitzung, int team, bool KaderSchalter::*schalter);

// A used team slot; else false with a message.
bool teamDa(Sitzung& sitzung, int team);

// A used roster place of a used team; else false with a message.
bool spielerDa(Sitzung& sitzung, int team, int platz);

// "a,b,c" into its parts; an empty text gives no part.
std::vector<std::string> kommaListe(const std::string& text);

}  // namespace brax
