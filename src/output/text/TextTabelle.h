#pragma once

#include "core/Auswahl.h"

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;
class Statistik;

// League table of a part of the season (0 whole, 1 Hinrunde, 2 Rückrunde)
// and a venue (0 all, 1 home, 2 away), after the league heading.
void textTabelle(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, Spielort ort);

// The table of the matches among the best (or last) four teams.
void textViererwertung(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, bool beste);

}  // namespace brax
