#pragma once

#include "core/Ergebnis.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brax {

// Reads an environment variable; nothing when it is not set.
using UmgebungsVariable = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> umgebungsVariable(const char* name);

// The shared data of an installed program: `bin/` holding the program beside
// `share/brax/`. Nothing for a program in its build or an unpacked folder.
std::optional<std::filesystem::path> installierteDaten(const std::filesystem::path& programmOrdner);

// The folder that holds Files, HTML, Export, Temp, Bericht, Templates and
// Setting.ini. A program in its build or an unpacked folder keeps them beside
// itself. An installed program never writes into its installation: it keeps
// them in the user's data folder ($XDG_DATA_HOME/brax, else
// ~/.local/share/brax), which gets every shipped file it does not hold yet.
Ergebnis<std::filesystem::path> arbeitsordner(
    const std::filesystem::path& programmOrdner, const UmgebungsVariable& variable = umgebungsVariable);

}  // namespace brax
