#pragma once

// The rules the results tab applies on every keystroke, as plain functions:
// the screen passes the texts and shows what comes back.

#include "results/Eingaben.h"

#include <array>
#include <string>
#include <string_view>

namespace brax {

struct AktivesSystem;

struct ErgebnisFeldText {
    std::string text;
    bool weiter = false;  // a complete result: the focus moves to the next field
};

// A result field changed from `vorher` to `neu`. With auto-completion a single
// "0".."3" gets its ":" (or clears the field when it was at least 2 long), any
// other single character is removed, and a 3-character text that is no result
// is cut back to 2 characters.
ErgebnisFeldText ergebnisFeldTippen(std::string_view vorher, std::string_view neu, bool autoVervollstaendigung);

// A set box changed from `vorher` to `neu`: "+" and "-" alone stay, "0" and
// positive integers become "+n", negative integers stay, the rest reverts.
std::string satzFeldTippen(std::string_view vorher, std::string_view neu);

struct SatzZeile {
    std::string ergebnis;  // "3:1" once a side has three sets, else ""
    std::array<bool, 5> aktiv{};  // boxes after the deciding set are greyed
};

// Reads a game's set boxes from the first up to the first non-number until a
// side has three sets.
SatzZeile satzZeileAuswerten(const std::array<std::string, 5>& saetze);

// Whether a later row's set boxes stay open after a set box changed.
bool satzZeileOffen(const AktivesSystem& system, int zeile, int heimSiege, int gastSiege, bool freieReihenfolge);

struct SpielAnzeige {
    bool sichtbar = false;  // rows beyond the system's games are hidden
    bool aktiv = false;  // false: the result field is cleared and disabled
    std::string label;  // "1 : 0", "0 : 1", "*", "Fehler" or ""
};

struct ErgebnisUebersicht {
    std::array<SpielAnzeige, 20> spiele;
    int punkteHeim = 0, punkteGast = 0, saetzeHeim = 0, saetzeGast = 0;
    std::string saetzeText, punkteText;  // the "Endergebnis :" values, "h : g"
};

// The per-game labels and the totals after any change of the results tab.
ErgebnisUebersicht ergebnisUebersicht(const AktivesSystem& system, const ErgebnisEingabe& eingabe);

}  // namespace brax
