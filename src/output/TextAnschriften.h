#pragma once

#include "output/TextZeilen.h"

namespace brax {

class Sitzung;

// Address directory: row 1 every contact kind, row k + 2 contact kind k only.
void textAnschriften(TextBlatt& blatt, const Sitzung& sitzung, int zeile);

} // namespace brax
