#pragma once

#include <string>

namespace brax {

struct LigaDaten;
struct SystemKatalog;

// The summary of `brax-cli info`: names, season, system, teams, players and
// the used fixtures of each half with their status counts.
std::string ligaInfoJson(const LigaDaten& liga, const SystemKatalog& katalog);

}  // namespace brax
