#pragma once

#include "exchange/Tabellenblatt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brax {

// Writes the sheets, in order, as one .xlsx workbook. Empty on success, else
// the writer's account of what failed.
std::string xlsxSchreiben(const std::filesystem::path& datei, const std::vector<Tabellenblatt>& blaetter);

}  // namespace brax
