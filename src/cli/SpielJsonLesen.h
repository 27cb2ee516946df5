#pragma once

// The JSON of `brax-cli spiel --json` turned into what the match screen
// holds when it is left, checked as the screen's controls would check it.

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "results/Eingaben.h"
#include "results/SpieldatenFelder.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brax {

class Sitzung;
struct JsonWert;

// Everything the save stores; what the JSON leaves out stays as stored.
struct SpielAngaben {
    MatchEingabe eingabe;
    std::optional<Datum> datum;  // nothing: unchanged
    std::optional<std::string> zeit;
    std::vector<std::pair<Flag PaarungEintrag::*, bool>> flags;
    std::optional<Spieldaten> bericht;  // "Spielbericht" given: its report-sheet fields
};

struct SpielEingabeFehler {
    bool form;  // true: the JSON has the wrong shape (wrong usage); false: refused like the screen
    std::string text;
};

// Fixture (half, nummer) must be used. Warnings and notices of the screen
// (ineligible candidates, doubles order, a forced KL) go to the session's dialogs.
std::variant<SpielAngaben, SpielEingabeFehler> spielAngabenLesen(
    Sitzung& sitzung, int half, int nummer, const JsonWert& json);

}  // namespace brax
