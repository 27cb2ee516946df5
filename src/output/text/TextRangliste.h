#pragma once

#include "stats/Ranglisten.h"

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;
class Statistik;

// Singles ranking of a part of the season (0 whole, 1 Hinrunde, 2 Rückrunde).
void textEinzelRangliste(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, EinzelVariante variante);

// Doubles ranking, over all doubles or one block per doubles number.
void textDoppelRangliste(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, Halbserie teil, bool getrennt);

// The team a ranked player is listed under: the first roster holding him
// other than as a substitute from another team; 0 when none.
int ranglistenTeam(const LigaDaten& liga, int spielerId);

}  // namespace brax
