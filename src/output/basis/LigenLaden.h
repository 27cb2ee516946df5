#pragma once

// League files read one after the other for the documents over several
// leagues. Each league gets a session of its own beside the open one, which
// stays as it is: its unsaved changes are never lost to such a run.

#include "core/Sitzung.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brax {

struct GeladeneLiga {
    std::filesystem::path datei;
    std::unique_ptr<Sitzung> sitzung;

    const LigaDaten& liga() const { return sitzung->liga(); }
    // The league's name, or its file name when the record has none.
    std::string titel() const;
};

// Reads the files in order. A file that is no current league file is
// skipped with "!! FEHLER BEIM LADEN DER DATEI " + path + "!!\rMöglichweise
// ist dies eine alte Version.". Progress: one step per file.
std::vector<GeladeneLiga> ligenLaden(Sitzung& sitzung, const std::vector<std::filesystem::path>& dateien,
    const std::function<void(int position, int maximum)>& fortschritt = {});

}  // namespace brax
