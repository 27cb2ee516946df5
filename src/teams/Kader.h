#pragma once

#include "core/Belegung.h"

#include "core/LigaDaten.h"

#include <cstdint>
#include <string>

namespace brax {

class Sitzung;

bool kaderVoll(const TeamEintrag& team);
// The first roster place of the team holding the player, 0 if none.
int kaderPlatzVon(const TeamEintrag& team, int spielerId);
// Used team slots are contiguous from 1: their number.
int anzahlTeams(const LigaDaten& liga);
bool teamBenutzt(const LigaDaten& liga, int team);

// The home entry of a player: the first team in slot order whose roster holds
// him with Ersatz 0 or 1 (a team other than `ausser`). Team and place, 0 if none.
struct KaderOrt {
    int team = 0;
    int platz = 0;
};
KaderOrt stammPlatz(const LigaDaten& liga, int spielerId, int ausser = 0);

// The position text a substitute entry shows for the home entry (team, platz):
// the home entry's own text for Ersatz 1, else numeral + "/" + place.
std::string ersatzPosition(const LigaDaten& liga, int team, int platz);

// Removes roster place platz of the team: the places below move up, place 40
// becomes empty, and the player's element leaves each active statistics list.
void EintragEntfernen(LigaDaten& liga, int team, int platz);

// Every entry of the player in the rosters of all teams but `team` goes, as
// EintragEntfernen removes it.
void ausAnderenKadernEntfernen(LigaDaten& liga, int team, int spielerId);

// After an own entry (Ersatz 0 or 1) moved: every entry of the same player in
// the other teams gets that entry's position text.
void ErsatzAktualisieren(LigaDaten& liga, int team, int platz);

// The roster arrows: swap the place with its neighbour; the new place of the
// entry (unchanged at the top or bottom).
int KaderNachOben(LigaDaten& liga, int team, int platz);
int KaderNachUnten(LigaDaten& liga, int team, int platz);

// "Sortierung global übernehmen": the roster follows the order of the sorted
// candidate list of a fixture side.
void KaderGlobalSortieren(Sitzung& sitzung, int team, const Feld<Byte, 40>& liste);

}  // namespace brax
