#pragma once

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// The lines of the dialog "Gesperrte Spieler Liste": name, and " (" + text +
// ")" when the "Team/Nr" text is not empty.
std::vector<std::string> sperrlistenZeilen(const LigaDaten& liga, int team);

// "Hinzufügen": name (20) and "Team/Nr" text (6) into the first free entry.
bool SperrlisteHinzufuegen(Sitzung& sitzung, int team, const std::string& name, const std::string& teamNr);

// "Löschen" of entry 1..10 after its question; the entries behind move up.
bool SperrlisteLoeschen(Sitzung& sitzung, int team, int eintrag);

}  // namespace brax
