#pragma once

namespace brax {

struct HtmlKontext;

// Team/Ubersicht.htm (half 0), UbersichtH.htm (1) or UbersichtR.htm (2): every
// occupied team with its line-up and blocked players. A team whose statistics
// list of that period is enabled shows that list's ticked players in its
// order, otherwise the whole roster.
void htmlUbersicht(HtmlKontext& k, int half);

}  // namespace brax
