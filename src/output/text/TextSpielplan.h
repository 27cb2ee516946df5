#pragma once

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;

enum class PlanForm { Plan = 0, Rahmenplan = 1, NachTeams = 2 };

// The fixtures of one half (1 Hinrunde, 2 Rückrunde) after the league heading.
void textSpielplan(TextBlatt& blatt, Sitzung& sitzung, int half, PlanForm form);

}  // namespace brax
