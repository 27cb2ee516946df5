#pragma once

#include "output/HtmlRahmen.h"

#include <string>
#include <vector>

namespace brax {

struct Datum;
struct PaarungEintrag;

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

// A fixture's result as the schedule shows it ("9 : 3", "9 : 0 *"); empty
// when there is none. kompakt gives the cross-table form ("9:3", "9:0*").
std::string paarungsErgebnis(const PaarungEintrag& p, int kampflosPunkte, bool kompakt);

// The schedule's date cell: "Samstag, 13.09.25".
std::string spielplanDatum(const Datum& d);

// The schedule's result cell of fixture (half, m): the result, linked to the
// fixture page when that is due (prefix before "Paarung/"), " Vlg" or
// "Verlegt" for a moved fixture, " B" when a report exists; empty when none applies.
std::string spielplanErgebnis(const HtmlKontext& k, int half, int m, const std::string& prefix);

}  // namespace brax
