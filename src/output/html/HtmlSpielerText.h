#pragma once

#include <string>

namespace brax {

struct LigaDaten;

// A player's label, escaped; the walkover pseudo player in grey.
std::string spielerLabelHtml(const LigaDaten& liga, int spielerId);
// The label linked to the player's page; the walkover player and empty ids unlinked.
std::string spielerLinkHtml(const LigaDaten& liga, int spielerId, const std::string& prefix);

// Which mark lists a page uses: the fixture pages leave out "JFö " and "Sperre ".
enum class MarkenArt { Paarung, Team };
// The player's marks in parentheses ("(SPV w)"), or empty; ERS reads the
// roster of `team`.
std::string spielerMarken(const LigaDaten& liga, int team, int spielerId, MarkenArt art);

}  // namespace brax
