#pragma once

#include "core/Feld.h"
#include "core/LigaDaten.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace brax {

// What the results tab holds for one game: the result field, the five set
// boxes as typed, and the "KL" and "Agg" boxes.
struct SpielEingabe {
    std::string ergebnis;
    std::array<std::string, 5> saetze;
    bool kl = false;
    bool agg = false;
};

// The whole results tab; game k sits at index k - 1.
struct ErgebnisEingabe {
    std::array<SpielEingabe, 20> spiele;
    bool freieReihenfolge = false;
};

// The line-up tab: each side's candidate list, its singles positions (the
// p-th selected candidate, 0 when fewer are selected) and its doubles boxes.
struct Aufstellung {
    Feld<Byte, 40> kandidatenHeim{}, kandidatenGast{};
    Feld<Byte, 6> einzelHeim{}, einzelGast{};
    Feld<Feld<Byte, 2>, 3> doppelHeim{}, doppelGast{};
};

// Everything the match screen holds when it is left. Date, time and the
// report-sheet fields are stored by the caller before.
struct MatchEingabe {
    ErgebnisEingabe ergebnisse;
    Aufstellung aufstellung;
    Byte kampflos = 0;  // 0 none, 1 home, 2 guest, 3 both
    bool abgebrochen = false;
    std::optional<std::pair<int, int>> meldekopf;  // both header boxes hold a number
    bool teamOhneSpieler = false;  // a team had no player when the fixture was opened
    int system = 0;  // variable mode: the chosen system; 0 keeps the fixture's
};

}  // namespace brax
