#pragma once

#include "core/Ergebnis.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

// The league's own HTML script: the file Kurzname + ".inc" in the folder of the
// league files, which every page of the site embeds when HTMLScript is set.
std::filesystem::path eigenesSkriptPfad(const std::filesystem::path& filesPfad, const std::string& kurzname);

// Its lines (without CR LF); nothing when there is no such file.
std::optional<std::vector<std::string>> eigenesSkriptLesen(
    const std::filesystem::path& filesPfad, const std::string& kurzname);

// Deletes the file and, when the text is not empty, writes it again (lines
// ending in CR LF). A short name that cannot stand as a file name is refused.
Ergebnis<void> eigenesSkriptSchreiben(
    const std::filesystem::path& filesPfad, const std::string& kurzname, const std::string& text);

}  // namespace brax
