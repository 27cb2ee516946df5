#pragma once

#include "core/Auswahl.h"

#include "output/basis/TextZeilen.h"

#include <cstddef>
#include <string>

namespace brax {

class Sitzung;
class Statistik;
struct KaderPlatz;
struct LigaDaten;
struct TeamEintrag;

// Player balances per team, one block per team in slot order; teil 0 whole
// season, 1 Hinrunde, 2 Rückrunde.
void textSpielerBilanzen(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil);

// The same team blocks with the birth dates in place of the balances.
void textKaderMitGeburtsdaten(TextBlatt& blatt, Sitzung& sitzung);

// Column helpers shared by the fixed-pitch lists.

// Text cut to at most w characters.
std::string abschneiden(std::string text, std::size_t w);
// Makes the line exactly `spalte` characters long so that the next column
// starts there: pads with blanks, or cuts what runs over and keeps one blank.
void bisSpalte(std::string& zeile, std::size_t spalte);
// The player's label within w characters: the short form of the first name
// when it is longer, cut when even that is too long.
std::string spielerNameIn(const LigaDaten& liga, int spielerId, std::size_t w);
// Won + ":" + lost, each with a leading blank below 10.
std::string bilanzText(int siege, int niederlagen);
// The position a roster place shows: its place number for a regular player,
// the position text of a substitute.
std::string kaderPosition(const TeamEintrag& team, int platz);

}  // namespace brax
