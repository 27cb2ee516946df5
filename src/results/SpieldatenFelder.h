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

}  // namespace brax
