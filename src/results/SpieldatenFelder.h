#pragma once

// The fields of the tab "Spieldaten" of an existing fixture.

#include "core/Datum.h"

#include <string>

namespace brax {

struct PaarungEintrag;

struct Spieldaten {
    Datum datum{};
    std::string zeit;
    bool verlegt = false, verlegtOhneDatum = false, heimrechtGetauscht = false, halleGewechselt = false;
    bool nichtAngetreten = false, umgewertet = false;
    std::string spielNr;
    Datum spielbeginn{}, spielende{};
    bool trikotsHeim = false, trikotsGast = false, banden = false, zaehlgeraete = false;
    std::string unterschriftHeim, unterschriftGast, unterschriftSR;
    bool bestaetigt = false;
};

// What the tab shows; `datum` is the day the date picker shows (see paarungOeffnen).
Spieldaten spieldatenLesen(const PaarungEintrag& paarung, Datum datum);
// Leaving the screen: the fields back into the fixture, the confirmation by its rule.
void spieldatenSchreiben(PaarungEintrag& paarung, const Spieldaten& daten, Datum jetzt);
// The report-sheet part alone: times, the four flags, signatures, confirmation.
void spielberichtSchreiben(PaarungEintrag& paarung, const Spieldaten& daten, Datum jetzt);
bool istBestaetigt(const PaarungEintrag& paarung);

// A report-sheet time as "hh:mm"; empty for a value never set.
std::string uhrzeitText(Datum zeitpunkt);
// The day of `tag` at second `sekunden` of the day. A value never set stays
// unset while the time is midnight, as the time pickers show it.
Datum mitUhrzeit(Datum tag, int sekunden, Datum vorher);

}  // namespace brax
