#pragma once

// The rows of the frame settings as the dialog shows them: one per league
// file of the Files folder, in the stored order first.

#include "output/framework/FrameworkDatei.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brax {

class Dialoge;

struct FrameworkZeile {
    std::string name;  // the league file's name without ".Lga"
    std::filesystem::path datei;  // the league file
    std::string linkName;
    bool nehmen = false;
    int gruppe = 1;  // 1..8
};

// What the dialog starts from.
struct FrameworkStand {
    FrameworkDaten daten{};
    std::vector<FrameworkZeile> zeilen;
    std::string script;  // HTMLFramework.inc
};

// The "*.Lga" files of the folder (any letter case), sorted by name, at most 50.
std::vector<std::filesystem::path> frameworkLigaDateien(const std::filesystem::path& filesPfad);

// Stored rows whose league file exists, in stored order (a group outside
// 1..8 becomes 1), then every other file as a new row: not taken, group 1,
// its name as link name.
std::vector<FrameworkZeile> frameworkZeilenAufbauen(
    const FrameworkDaten& daten, const std::vector<std::filesystem::path>& dateien);

// The rows into the record, names and link names cut to 25 characters; the
// rows behind them are emptied.
void frameworkZeilenSpeichern(const std::vector<FrameworkZeile>& zeilen, FrameworkDaten& daten);

// Opening the dialog: Frame.wrk (its messages; empty settings when it cannot
// be read), the league files ("Es wurden keine vorhandenen Datenbestände
// gefunden." when there is none), the rows and the own script.
FrameworkStand frameworkOeffnen(const std::filesystem::path& filesPfad, Dialoge& dialoge);

// "Reset / Neu einlesen": asks, then empties every row of the record and
// builds the rows anew from the files. False when the user cancelled.
bool frameworkZuruecksetzen(FrameworkStand& stand, const std::vector<std::filesystem::path>& dateien, Dialoge& dialoge);

// The order dialog: row i one place up or down; false at the edge.
bool frameworkZeileHoch(std::vector<FrameworkZeile>& zeilen, std::size_t i);
bool frameworkZeileRunter(std::vector<FrameworkZeile>& zeilen, std::size_t i);

}  // namespace brax
