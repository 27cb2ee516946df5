#pragma once

// The free-text match report of a fixture: BerichtPfad/<Kurzname>/h_m.txt,
// stored as Windows-1252 text with CR LF line ends like the league's other
// files.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;

// The report file of fixture (half, nummer); nothing when the league has no
// Kurzname that can name a folder (empty, ".", "..", or with a separator).
std::optional<std::filesystem::path> berichtDatei(const Sitzung& sitzung, int half, int nummer);

// The report's lines as UTF-8; nothing when there is no report.
std::optional<std::vector<std::string>> berichtLesen(const Sitzung& sitzung, int half, int nummer);

// "Bericht speichern": writes the lines atomically, creating the league's
// report folder when missing. True when written.
bool saveReport(Sitzung& sitzung, int half, int nummer, const std::vector<std::string>& zeilen);

// "Bericht löschen": tells when there is no file, else asks and deletes.
// True when the file was deleted.
bool deleteReport(Sitzung& sitzung, int half, int nummer);

}  // namespace brax
