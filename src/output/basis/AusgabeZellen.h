#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace brax {

struct SpielerBilanzEintrag;

// Cell texts every writer of the statistics shares.

// The rank of a table or ranking line: "3.", nothing on a tie with the line above.
std::string rangText(int rang, bool gleich);

// Won and lost as one cell: "7:3", or "7 : 3" with the wider separator.
std::string bilanzPaar(int siege, int niederlagen, const char* trenner = ":");

// The column heads of the balance groups: "Ob.PK", "Mi.PK", "Un.PK" for two
// or three pair crosses, "Plz.1".."Plz.4" for four single positions, none
// for one group.
std::vector<std::string> bilanzGruppenKoepfe(int paarkreuze);

// A player's marks: the codes of the flags that are set, in list order, each
// ending in its separator; joined without the last separator and put in
// parentheses, empty when none is set.
std::string markenInKlammern(std::initializer_list<std::pair<bool, const char*>> marken);

// The player's singles in all balance groups.
int einsaetzeGesamt(const SpielerBilanzEintrag& b);

}  // namespace brax
