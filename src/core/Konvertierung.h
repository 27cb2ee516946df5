#pragma once

#include <filesystem>

namespace brax {

class Sitzung;

// The dispatcher for league files of older program versions. Recognises the
// format by the file size, asks the user, converts into the record and writes
// the converted league over the old file. True when the file was converted and
// is now the league in memory.
bool KonvertiereAlteDatei(Sitzung& sitzung, const std::filesystem::path& pfad);

}  // namespace brax
