#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brax::test {

// The rows of a query on an SQLite file, each value as text ("NULL" for NULL).
std::vector<std::vector<std::string>> sqliteAbfrage(const std::filesystem::path& datei, const std::string& sql);

}  // namespace brax::test
