#pragma once

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;
struct TeamcheckEinstellung;
struct TeamcheckZaehler;

// The report of the team check, one entry per line, from the counters of a
// pass over the half the settings choose.
std::vector<std::string> teamcheckBericht(
    const LigaDaten& liga, const TeamcheckZaehler& zaehler, const TeamcheckEinstellung& einstellung);
// The same after a counting pass in date order.
std::vector<std::string> teamcheckBericht(Sitzung& sitzung, const TeamcheckEinstellung& einstellung);

// The lines as one text for the report box, joined by "\r\n".
std::string teamcheckText(const std::vector<std::string>& zeilen);

// "Teamcheck - Hinrunde" or "Teamcheck - Rückrunde".
std::string teamcheckUeberschrift(const TeamcheckEinstellung& einstellung);

}  // namespace brax
