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
// The other fields of "Teamdaten", each stored as it changes: the preferred
// home day (0 Montag .. 6 Sonntag; the second day 0 none, 1 Montag .. 7
// Sonntag), the ball colour (15 characters) and the fee exemption.
void SpieltagSetzen(Sitzung& sitzung, int team, bool zweiter, int tag);
void BallfarbeSetzen(Sitzung& sitzung, int team, std::string_view farbe);
void VerlegBefreitSetzen(Sitzung& sitzung, int team, bool befreit);

// A time field of the team ("Zeit" when `zweite` is false, else "Zeit2") left
// with this text: stores the normalised text, or shows "Die Uhrzeit ist nicht
// gültig !" and stores the field empty. The text now stored.
std::string SpielzeitSetzen(Sitzung& sitzung, int team, bool zweite, std::string_view text);

}  // namespace brax
