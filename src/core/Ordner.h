#pragma once

#include "core/Ergebnis.h"

#include <filesystem>
#include <string>

namespace brax {

class Dialoge;

// The program folder and the five folders that Setting.ini can move.
struct Ordner {
    std::filesystem::path ProgrammPfad;
    std::filesystem::path FilesPfad;
    std::filesystem::path ExportPfad;
    std::filesystem::path TempPfad;
    std::filesystem::path HTMLPfad;
    std::filesystem::path BerichtPfad;

    // The defaults below the program folder, Setting.ini not read.
    static Ordner standard(const std::filesystem::path& programmPfad);
};

// The defaults, then the "Pfade" section of ProgrammPfad/Setting.ini when the
// file exists; a missing key keeps its default.
Ordner ordnerEinstellungenLesen(const std::filesystem::path& programmPfad);

// Writes the five keys of section "Pfade" into ProgrammPfad/Setting.ini,
// keeping the file's other sections; the reason when it cannot be written.
[[nodiscard]] Ergebnis<void> ordnerEinstellungenSchreiben(const Ordner& ordner);

// The start-up check: the "Files" folder must exist beside the program.
// Shows the two messages and returns false when it is missing.
bool filesOrdnerPruefen(const std::filesystem::path& programmPfad, Dialoge& dialoge);

}  // namespace brax
