#pragma once

#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;

// The fields of the naming dialog as typed.
struct TeamAngaben {
    std::string name;  // "Name", at most 20 characters kept
    std::string nummer;  // "Nr.", the text of the drop-down ("1".."15")
    std::string nameLang;  // long name, at most 35
    std::string extra;  // "Extra" (IndividNr), at most 10
};

struct TeamAufnahme {
    bool gespeichert = false;
    int team = 0;  // the new slot, the new current team
    bool weiter = false;  // another team is wanted: the dialog stays open, emptied
};

// "Speichern" in create mode: checks, the "Meinen Sie vielleicht" split, the
// lowest free slot with its team state reset.
TeamAufnahme TeamAnlegen(Sitzung& sitzung, const TeamAngaben& angaben);

// "Speichern" in rename mode for a used slot; true when stored.
bool TeamUmbenennen(Sitzung& sitzung, int team, const TeamAngaben& angaben);

}  // namespace brax
