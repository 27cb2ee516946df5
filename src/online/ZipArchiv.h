#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brax {

// Packs the files into a new archive (an existing one is replaced), each
// stored under its bare file name. False on any failure.
bool zipPacken(const std::filesystem::path& archiv, const std::vector<std::filesystem::path>& dateien);

// Writes the entry that is named exactly `name` (letter case aside, no folder
// part) to `ziel`. Other entries are never written anywhere, so a name such as
// "../x" cannot reach outside the target folder. At most `hoechstens` + 1
// bytes are written, enough for the caller to see that the entry is too big.
// False when the archive cannot be read or has no such entry.
bool zipEintragHolen(const std::filesystem::path& archiv, const std::string& name, const std::filesystem::path& ziel,
    std::size_t hoechstens);

}  // namespace brax
