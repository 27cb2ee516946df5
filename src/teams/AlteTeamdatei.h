#pragma once

#include <string_view>

namespace brax {

struct LigaDaten;
struct TeamEintrag;
struct SpielerEintrag;

// Reading the older 4132-byte team file layout field by field.
namespace alte_teamdatei {

constexpr int kKaderPlaetze = 30;

// Empties the contacts, then takes the team fields the old layout holds; all
// other fields keep what the slot held. Roster slots 31..40 become empty.
void teamUebernehmen(std::string_view datei, TeamEintrag& team);

// Player record k (1..30) of the file into a cleared record.
void spielerUebernehmen(std::string_view datei, int k, SpielerEintrag& spieler);

}  // namespace alte_teamdatei
}  // namespace brax
