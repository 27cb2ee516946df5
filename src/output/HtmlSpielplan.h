#pragma once

#include <string>

namespace brax {

struct Datum;
struct HtmlKontext;
struct PaarungEintrag;

// The schedule pages by Spielplan rows 1, 2 and 9; the page to show becomes
// Spielplan.htm.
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

} // namespace brax
