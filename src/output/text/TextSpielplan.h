#pragma once

#include "output/basis/StatistikAuftrag.h"

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;

// The fixtures of the Hinrunde or the Rückrunde after the league heading; the
// text view has no schedule per team.
void textSpielplan(TextBlatt& blatt, Sitzung& sitzung, Halbserie half, Planform form);

}  // namespace brax
