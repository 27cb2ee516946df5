#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brax {

class Sitzung;

// The MySQL export: four scripts (Teams_, Spieler_, Spielplan_, Einzel_ +
// Kurzname + ".sql") in ExportPfad/MySQL_<Kurzname>, each dropping and
// creating its table and inserting one row per line. staffelId is the text of
// "Staffel ID :". The checks of the start button come first. Returns the
// folder, or nothing with the message shown.
std::optional<std::filesystem::path> MySQLExport(Sitzung& sitzung, int halbIndex, std::string_view staffelId);

}  // namespace brax
