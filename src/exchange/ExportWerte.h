#pragma once

#include "core/Datum.h"
#include "core/TeamAnzeige.h"

#include <optional>
#include <string>
#include <vector>

namespace brax {

struct LigaDaten;
struct SpielerEintrag;

// Club number of team t: its IndividNr, or t when that is empty.
std::string vereinsNummer(const LigaDaten& liga, int team);

// A fixture of the record: its half and its number there.
struct PaarungsStelle {
    int half;
    int nummer;
};

// The fixtures with a home team in the halves of a half index (0 both, 1, 2),
// the first half first.
std::vector<PaarungsStelle> exportPaarungen(const LigaDaten& liga, int halbIndex);

// Fixture m of a half counted through the season: the second half goes on
// after the first half's fixtures that have a home team.
int laufendeNummer(const LigaDaten& liga, int half, int m);

// The fixture number the database shows: SpielNrPrefix + SpielNr when the
// league numbers its fixtures, else the running number.
std::string paarungsNummerText(const LigaDaten& liga, int half, int m);

// The stored birth date when the league keeps birth dates and the text is
// longer than mindestLaenge characters and readable.
std::optional<Datum> exportGeburtsdatum(
    const LigaDaten& liga, const SpielerEintrag& spieler, std::size_t mindestLaenge);

// Match points of a fixture as the databases book them: the walkover score
// for the side that was present, else the points played.
struct PunktePaar {
    int heim;
    int gast;
};
PunktePaar exportPunkte(int kampflos, int punkteHeim, int punkteGast, int kampflosPunkte);

}  // namespace brax
