#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brax {

struct LigaDaten;

// The player ids of a team's list 1..3 of StatListen (whole season,
// Hinrunde, Rückrunde), its shown entries in list order, when the list is
// switched on; nothing when it is off or empty. Walkover pseudo players are
// left out.
std::optional<std::vector<int>> pdfGespeicherteListe(const LigaDaten& liga, int team, int liste);

// The players of a team's statistics: the stored list when there is one,
// else (and for list 0) the roster in slot order.
std::vector<int> pdfStatistikSpieler(const LigaDaten& liga, int team, int liste);

// The last roster slot of the team holding the player; 0 when none.
int pdfKaderPlatz(const LigaDaten& liga, int team, int spielerId);

// The player's marks, "(HR,ERS,JFG,)", or empty; ERS reads the team's roster.
std::string pdfSpielerMarken(const LigaDaten& liga, int team, int spielerId);

}  // namespace brax
