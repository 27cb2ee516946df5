#pragma once

#include "core/Datum.h"

#include <filesystem>
#include <string>

namespace brax {

class Sitzung;

// The backup target below a chosen folder: "Backup_" + yyyymmdd of today.
std::filesystem::path backupZiel(const std::filesystem::path& ordner, const Datum& heute);

// The text of the backup screen's "?" button.
std::string backupHilfetext();

// Copies every file (no sub-folder) of FilesPfad into ziel, creating it with
// its parents; files already there are kept. Shows the outcome; true when the
// backup is complete.
bool BackupAusfuehren(Sitzung& sitzung, const std::filesystem::path& ziel);

}  // namespace brax
