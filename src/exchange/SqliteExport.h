#pragma once

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// The database export: a new SQLite file ExportPfad/Kurzname_[Hinrunde_|Rückrunde_]yyyymmdd.db
// made from the schema ProgrammPfad/Templates/Datenbank.sql and filled with the
// teams, players, roster places, fixtures of the chosen halves (0 both, 1, 2)
// and their single games. The file appears only when complete. Returns it, or
// nothing with the message shown.
std::optional<std::filesystem::path> AccessExport(Sitzung& sitzung, int halbIndex);

}  // namespace brax
