#pragma once

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;
class Statistik;

// Average, oldest and youngest age per team in table order, then the whole league.
// mitLigaKopf: false where the document writes its own league heading.
void textDurchschnittsalter(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, bool mitLigaKopf = true);

// Player lists: 1 youth, 3 substitutes, 5 blocked players, each with its
// balances in the row after it; 7 birthdays by age, 8 by day and month.
void textSpielerListe(TextBlatt& blatt, Sitzung& sitzung, Statistik& stat, int zeile);

// An age given in months as years with up to three significant digits and a decimal comma.
std::string alterInJahren(double monate);

}  // namespace brax
