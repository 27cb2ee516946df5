#pragma once

#include "core/LigaDaten.h"
#include "teams/Spieler.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;

// One player of another league of the data folder.
struct ListeBEintrag {
    std::string text;  // "Nachname, Vorname (Team [numeral])"
    SpielerEintrag spieler{};  // birth date emptied unless both leagues keep birth dates
    int platz = 0;  // roster place in his team
    int teamNr = 0;
    std::string position;  // the roster entry's Position text
};

struct ListeB {
    std::vector<ListeBEintrag> eintraege;  // sorted by text
    std::vector<std::string> ligen;  // the league files read, without extension
};

// Reads every "*.Lga" file of the data folder except the current league's;
// files that cannot be read or have Saison 0 are skipped.
ListeB listeBAufbauen(const Sitzung& sitzung);

// The help button's text.
std::string listeBHilfe(const ListeB& liste);

// Picking an item fills the fields of choice A.
SpielerAngaben angabenAusListeB(const LigaDaten& liga, const ListeBEintrag& eintrag);

}  // namespace brax
