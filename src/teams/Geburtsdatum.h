#pragma once

#include "core/Datum.h"

#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;

// The birth-date test of the player dialogs: "5.3.85" -> "05.03.1985",
// "010203" -> "01.02.2003"; nothing when the text is no birth date. A year of
// four or more digits must lie between 1900 and saison + 1.
std::optional<std::string> geburtsdatumPruefen(std::string_view text, int saison);

// Reads a stored birth date: "d.m.y" (a two-digit year as in the test), or
// four words "day month-name year time" with a short month name.
std::optional<Datum> geburtsdatumLesen(std::string_view text);

// On closing the roster screen with GebDatPflicht: every named player but the
// walkover ones gets his birth date written back as "dd.mm.yyyy"; texts that
// cannot be read are counted in one message.
void GeburtsdatenNormalisieren(Sitzung& sitzung);

}  // namespace brax
