#pragma once

// One fixture as `brax-cli spiel` prints it and takes it back.

#include "core/LigaDaten.h"

#include <span>
#include <string>

namespace brax {

struct AktivesSystem;
struct SystemKatalog;

// The information flags of the tab "Spieldaten", by their field names.
struct PaarungsFlag {
    const char* name;
    Flag PaarungEintrag::*feld;
};
std::span<const PaarungsFlag> paarungsFlags();

// Whether the stored games need the free input order: a game with a result
// or sets after the match was decided.
bool freieReihenfolgeNoetig(const AktivesSystem& system, const PaarungEintrag& paarung);

// The fixture as stored: teams, date, time, status, flags, line-ups by
// player id with names, games with sets, totals, walkover, header result, abort.
std::string spielJson(const LigaDaten& liga, const SystemKatalog& katalog, int half, int nummer);

}  // namespace brax
