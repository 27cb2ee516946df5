#pragma once

#include "cli/Befehle.h"
#include "cli/KonsolenDialoge.h"
#include "core/Sitzung.h"
#include "output/basis/Katalog.h"

#include <optional>
#include <ostream>

namespace brax {

// The session a command works in: the folders from Setting.ini beside the
// program (or --basis) and the game-system catalogue (or --katalog).
struct Umgebung {
    KonsolenDialoge dialoge;
    Sitzung sitzung;
    // With --verlauf: each edit of the league is named on the error stream.
    Abo verlauf;

    Umgebung(const Aufruf& aufruf, std::ostream& fehlerAus);

    // False when the catalogue is missing (its message is shown).
    bool katalogLaden(const Aufruf& aufruf);
    // Catalogue and league file; false with the messages shown when either fails.
    bool ligaLaden(const Aufruf& aufruf, const std::string& pfad);
    // The same, then the statistics are started on the league.
    bool statistikLaden(const Aufruf& aufruf, const std::string& pfad);
};

// An integer option; nothing when absent, false when present but not a number in [von, bis].
bool ganzzahlOption(
    const Aufruf& aufruf, const std::string& name, long long von, long long bis, std::optional<long long>& wert);

// The KIND and ROW arguments after the league file of the statistics
// commands: a known kind and a row 1..12; nothing on wrong usage.
struct StatistikWahl {
    Statistikart art;
    int zeile;
};
std::optional<StatistikWahl> statistikWahlLesen(const Aufruf& aufruf);

}  // namespace brax
