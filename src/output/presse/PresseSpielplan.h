#pragma once

#include "output/docx/DocxStart.h"
#include "output/presse/Presseberichte.h"

namespace brax {

// The schedule of a press report: the fixtures of the period, the first half
// before the second, under "Hinrundenspielplan", "Rückrundenspielplan" or
// "Gesamtspielplan" with the season, or "Spielplan (" + start + " - " + end +
// ")" for a month or week; a 9 point table.
void presseSpielplan(WordKontext& k, const PresseZeitraum& zeitraum, PresseDetails details);

}  // namespace brax
