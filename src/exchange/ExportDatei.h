#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Dialoge;
class Sitzung;
struct LigaDaten;

// The season halves of a half index: 0 both, 1 the first, 2 the second.
bool halbeGewaehlt(int halbIndex, int half);

// Kurzname + "_" + ("Hinrunde_" | "Rückrunde_" | "") + today as yyyymmdd + endung.
std::string exportDateiName(
    const LigaDaten& liga, int halbIndex, const std::string& heuteJjjjMmTt, std::string_view endung);

// The target of a file export in ExportPfad, the folder created when missing.
// Nothing, with the message shown, when the short name cannot name a file or
// the folder cannot be made.
std::optional<std::filesystem::path> exportZiel(Sitzung& sitzung, int halbIndex, std::string_view endung);

// Creates a folder with its parents; shows the house message when that fails.
bool exportOrdnerAnlegen(Sitzung& sitzung, const std::filesystem::path& ordner);

// "Es trat ein Fehler beim Export auf : " with the cause.
void exportFehler(Dialoge& dialoge, const std::string& ursache);

// The question every export ends with; true when the export folder is to be opened.
bool exportOrdnerOeffnenFragen(Dialoge& dialoge);

}  // namespace brax
