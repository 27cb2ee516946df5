#pragma once

#include "core/Ergebnis.h"

#include <cstddef>
#include <filesystem>
#include <span>

namespace brax {

enum class Sync { Ja, Nein };

// Writes the bytes to a temporary file beside the target, flushes and syncs it
// and renames it over the target, so that the target is either the old or the
// new content, never a half-written file. On a failure the temporary file is
// removed, the target is untouched and the reason is the system's ("Datenträger voll"). Files that are made anew
// from the league anyway (web pages) may skip the sync: a crash can then lose
// the new content but still never leaves a half-written file in place.
Ergebnis<void> writeFileAtomically(
    const std::filesystem::path& ziel, std::span<const std::byte> daten, Sync sync = Sync::Ja);

}  // namespace brax
