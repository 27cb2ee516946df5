#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brax {

class Sitzung;

// Notes files of teams and players live in FilesPfad/Kurzname. Empty when the
// league's Kurzname cannot be a folder name (empty, "." or "..", a separator
// or a control character): no notes are read or written then.
std::optional<std::filesystem::path> vermerkOrdner(const Sitzung& sitzung);

// "Verein_<slot>_Int.txt" / "Verein_<slot>_Off.txt", "Spieler_<id>.txt".
std::optional<std::filesystem::path> teamVermerkPfad(const Sitzung& sitzung, int team, bool offiziell);
std::optional<std::filesystem::path> spielerVermerkPfad(const Sitzung& sitzung, int spielerId);

bool vermerkVorhanden(const std::optional<std::filesystem::path>& pfad);
// The file's content; empty when it is missing.
std::string vermerkLesen(const std::optional<std::filesystem::path>& pfad);
// Creates the notes folder when needed and writes the file atomically.
bool vermerkSchreiben(const std::optional<std::filesystem::path>& pfad, const std::string& text);
void vermerkLoeschen(const std::optional<std::filesystem::path>& pfad);

struct TeamVermerke {
    std::string intern;
    std::string offiziell;
};
TeamVermerke TeamVermerkeLesen(const Sitzung& sitzung, int team);
// "Änderungen übernehmen": both files replaced (an empty memo writes an empty
// file), then "Der Vermerk wurde gespeichert !" or "Es trat ein Fehler auf !".
bool TeamVermerkeSpeichern(Sitzung& sitzung, int team, const TeamVermerke& vermerke);

// A team moved from slot `von` to slot `nach`: its two notes files follow.
void teamVermerkeUmbenennen(const Sitzung& sitzung, int von, int nach);
void teamVermerkeLoeschen(const Sitzung& sitzung, int team);

}  // namespace brax
