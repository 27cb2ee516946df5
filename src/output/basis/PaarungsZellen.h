#pragma once

#include <string>

namespace brax {

struct Datum;
struct PaarungEintrag;

// A fixture's result as the schedule shows it ("9 : 3", "9 : 0 *"); empty
// when there is none. kompakt gives the cross-table form ("9:3", "9:0*").
std::string paarungsErgebnis(const PaarungEintrag& p, int kampflosPunkte, bool kompakt);

// The schedule's date cell: "Samstag, 13.09.25".
std::string spielplanDatum(const Datum& d);

}  // namespace brax
