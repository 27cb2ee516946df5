#pragma once

#include <string>

namespace brax {

struct HtmlKontext;
struct PaarungEintrag;

// The schedule pages by Spielplan rows 1, 2 and 9; the page to show becomes
// Spielplan.htm.
void htmlSpielplan(HtmlKontext& k);

// A fixture's result as the schedule shows it ("9 : 3", "9 : 0 *"); empty
// when there is none. kompakt gives the cross-table form ("9:3", "9:0*").
std::string paarungsErgebnis(const PaarungEintrag& p, int kampflosPunkte, bool kompakt);

} // namespace brax
