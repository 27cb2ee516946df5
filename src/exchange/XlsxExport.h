#pragma once

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// The spreadsheet export: the league table, the schedules, the singles and
// doubles rankings, the addresses and the team statistics of the chosen part
// of the season (0 whole, 1 Hinrunde, 2 Rückrunde) as one workbook
// ExportPfad/Kurzname_[Hinrunde_|Rückrunde_]yyyymmdd.xlsx. The file appears
// only when complete. Returns it, or nothing with the message shown.
std::optional<std::filesystem::path> ExcelExport(Sitzung& sitzung, int halbIndex);

}  // namespace brax
