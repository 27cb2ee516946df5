#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;
struct TeamEintrag;

// A team file: the team record, then one player record per roster slot.
constexpr std::size_t kTeamDateiGroesse = 7008;
// The older layout: 1492 bytes of team data and 30 player records of 88 bytes.
constexpr std::size_t kAlteTeamDateiGroesse = 4132;

// The team as the export names it: NameLang, for a team number above 1
// followed by " " and the arabic number.
std::string teamExportName(const TeamEintrag& team);

// The file name in the Temp folder: Saison + " " + export name + ".Team".
// Path separators, control characters and ".." in the name are replaced, so
// the file always lands in the Temp folder itself.
std::string teamDateiName(const LigaDaten& liga, int team);

// The 7008 bytes of a team file for a used team slot.
std::string teamDateiBauen(const LigaDaten& liga, int team);

// "Exportieren": asks, then writes the team file into TempPfad (created when
// missing). True when the file was written.
bool TeamExportieren(Sitzung& sitzung, int team);

// "Importieren": reads a team file of either layout into the lowest free team
// slot and free player records. The new slot, or 0 when nothing was imported.
// A stop at the player limit keeps the team with the players stored so far.
int TeamImportieren(Sitzung& sitzung, const std::filesystem::path& datei);

}  // namespace brax
