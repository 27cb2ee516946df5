#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brax {

class Dialoge;

// Names are typed in UTF-8, the league file holds Windows-1252: a character
// it cannot hold would become "?". Before names are stored, the user is asked
// once, with the characters that cannot be kept and the names as they would
// be stored ("anzeige", called after the fields were replaced). True with
// every field in the form the league file keeps (nearest letters); false,
// the fields as typed, when the user says no.
bool namenFuerLigadatei(Dialoge& dialoge, const std::vector<std::string*>& felder,
    const std::function<std::vector<std::string>()>& anzeige);

// A player as the question shows him: "Vorname Nachname", or the surname alone.
std::string spielerAnzeige(const std::string& vorname, const std::string& nachname);

}  // namespace brax
