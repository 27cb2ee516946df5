#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace brax {

// Writes the bytes to a temporary file beside the target, flushes and syncs it
// and renames it over the target, so that the target is either the old or the
// new content, never a half-written file. False on any failure; the temporary
// file is then removed and the target is untouched.
bool writeFileAtomically(const std::filesystem::path& ziel, std::span<const std::byte> daten);

} // namespace brax
