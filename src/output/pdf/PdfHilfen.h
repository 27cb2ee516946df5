#pragma once

#include "core/TeamAnzeige.h"

#include <string>

namespace brax {

struct LigaDaten;

// Name + " " + numeral (none for team number 1); empty for no team.
std::string pdfTeam(const LigaDaten& liga, int team);

// A team slot that holds a team.
bool pdfTeamDa(const LigaDaten& liga, int team);

// "+" before a positive value, the minus of a negative one, "0" alone.
std::string signiert(int d);

}  // namespace brax
