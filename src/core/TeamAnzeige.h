#pragma once

#include <string>

namespace brax {

struct LigaDaten;
struct TeamEintrag;

// The numeral of a team number in the league's style: 0 roman ("I".."XV"),
// 1 arabic ("1".."15"); empty outside 1..15.
std::string teamNumeral(int teamNr, int nummerierung);

// A team in screens and pick lists: Name, or Name + " (" + numeral + ")" for
// a team number above 1.
std::string teamListenName(const TeamEintrag& team, int nummerierung);

// A player's label: "Vorname Nachname", or "Nachname, Vorname" with NachnameZuerst.
std::string spielerName(const LigaDaten& liga, int spielerId);

// The season as "2008/2009" for the season starting 2008.
std::string saisonText(const LigaDaten& liga);

}  // namespace brax
