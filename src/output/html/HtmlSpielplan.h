#pragma once

#include "output/html/HtmlRahmen.h"

#include <string>
#include <vector>

namespace brax {

// A schedule page: its file, the half it shows, fixtures grouped by home team.
struct SpielplanSeite {
    std::string datei;
    int half;
    bool nachTeams;
};

// The schedule pages by Spielplan rows 1, 2, 8 and 9. One page (Spielplan.htm)
// unless more than one of rows 1, 2, 8, 9 is on and row 1 or 2 is among them;
// then the half being played comes first.
std::vector<SpielplanSeite> spielplanSeiten(const HtmlKontext& k);

// The schedule family's drop-down: the schedule pages and, with row 8,
// "Berichte" for SpielBerichte.htm; empty when there is one page only.
std::vector<HtmlEintrag> spielplanEintraege(const HtmlKontext& k);

// The schedule pages; the page to show becomes Spielplan.htm.
void htmlSpielplan(HtmlKontext& k);

// The schedule's result cell of fixture (half, m): the result, linked to the
// fixture page when that is due (prefix before "Paarung/"), " Vlg" or
// "Verlegt" for a moved fixture, " B" when a report exists; empty when none applies.
std::string spielplanErgebnis(const HtmlKontext& k, int half, int m, const std::string& prefix);

}  // namespace brax
