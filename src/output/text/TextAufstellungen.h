#pragma once

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;

// Line-ups, two teams side by side in columns of 40 characters: liste 1 the
// whole roster, 2 and 3 the team's own lists for the Hinrunde and Rückrunde.
void textAufstellungen(TextBlatt& blatt, const Sitzung& sitzung, int liste);

}  // namespace brax
