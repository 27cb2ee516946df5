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

// A file export is written beside its target first: the target + ".neu".
std::filesystem::path exportNeu(const std::filesystem::path& ziel);

// Ends a file export: without `fehler` the new file replaces the target;
// on a failure (the one given, or of the rename) the new file is removed and
// the export error shown. False on a failure.
bool exportAbschliessen(
    Sitzung& sitzung, const std::filesystem::path& neu, const std::filesystem::path& ziel, std::string fehler);

// The question every export ends with; true when the export folder is to be opened.
bool exportOrdnerOeffnenFragen(Dialoge& dialoge);

}  // namespace brax
