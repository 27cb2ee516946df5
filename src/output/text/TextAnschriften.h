#pragma once

#include "output/basis/TextZeilen.h"

namespace brax {

class Sitzung;
struct TeamEintrag;

// Address directory: row 1 every contact kind, row k + 2 contact kind k only.
void textAnschriften(TextBlatt& blatt, const Sitzung& sitzung, int zeile);

// "Spieltag : <day>, <time> (alternativ <day>, <time>) - Ballfarbe <colour>"
// as plain text; the second day only when one is set.
std::string spieltagZeile(const TeamEintrag& t);

}  // namespace brax
