#pragma once

#include "core/Sitzung.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Dialoge;

// The league named on the command line: the first argument, when it names an
// existing file whose name ends in ".lga" in any letter case.
std::optional<std::filesystem::path> startLiga(const std::vector<std::string>& argumente);

// The league label for a chosen file: its name without the last 4 characters.
std::string ligaBeschriftung(const std::filesystem::path& pfad);

// Installation check, folder settings and catalogue. Null when the program must
// end; the messages have been shown then.
std::unique_ptr<Sitzung> sitzungStarten(
    const std::filesystem::path& programmPfad, Dialoge& dialoge, Sitzung::Uhr uhr = &Datum::jetzt);

enum class StartAnzeige { Hauptmenue, DateiVerwaltung };

// The step after the start timer: loads the league named on the command line
// (with message), or resets to a new league for the file screen.
StartAnzeige startLigaLaden(Sitzung& sitzung, const std::optional<std::filesystem::path>& liga);

}  // namespace brax
