#pragma once

#include <filesystem>

namespace brax {

class Sitzung;

// The three working files of a synchronisation in the Temp folder, named after the league.
struct SyncDateien {
    std::filesystem::path lga;
    std::filesystem::path ssy;
    std::filesystem::path zip;
};

SyncDateien syncDateien(const Sitzung& sitzung);

// Removes the three files; missing ones are fine.
void syncDateienLoeschen(const Sitzung& sitzung);

}  // namespace brax
