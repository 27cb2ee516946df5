#pragma once

#include "core/PStr.h"

#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;
struct LigaDaten;

// Exchanges the complete records of teams a and b and every Heim/Gast
// reference to them; notes files stay with the slot numbers.
void TeamTauschen(LigaDaten& liga, int a, int b);
// The arrows beside the list of teams; the new slot of the team.
int TeamNachOben(LigaDaten& liga, int team);
int TeamNachUnten(LigaDaten& liga, int team);

// "Team löschen" after its question: the team's players (and their entries
// as substitutes elsewhere), its fixtures, its notes; the teams below move
// up with their notes. The new current team (0 when none is left), or the
// team itself when the user said no.
int TeamLoeschen(Sitzung& sitzung, int team);

// The "zurückgezogen" and "gestrichen" boxes (one excludes the other).
void ZurueckgezogenSetzen(Sitzung& sitzung, int team, bool an);
void GestrichenSetzen(Sitzung& sitzung, int team, bool an);

// A time field left with this text: "20.00" -> "20:00", "2000" -> "20:00",
// "930" -> "9:30"; empty text stays empty; nothing for invalid input.
std::optional<std::string> zeitNormalisieren(std::string_view text);
// Stores the normalised text, or shows "Die Uhrzeit ist nicht gültig !" and
// empties the field. True when the text was valid.
bool ZeitFeldVerlassen(Sitzung& sitzung, PStr<5>& feld);

}  // namespace brax
