#pragma once

// The lists of the control export, each ready to be asked for and written.

#include "output/basis/LigenLaden.h"
#include "output/docx/DocxDokument.h"
#include "output/presse/Kontrollexport.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

struct KontrollInhalt {
    int anzahl = 0;  // players, teams or fixtures the question names
    std::function<void(DocxDokument&)> schreiben;
};

KontrollInhalt kontrollSpieler(const std::vector<GeladeneLiga>& ligen, SpielerSortierung sortierung);
KontrollInhalt kontrollAdressen(const std::vector<GeladeneLiga>& ligen, int sortierung);
KontrollInhalt kontrollErgebnisse(std::vector<GeladeneLiga>& ligen);
KontrollInhalt kontrollVereinsplaene(std::vector<GeladeneLiga>& ligen);
KontrollInhalt kontrollHallenplaene(std::vector<GeladeneLiga>& ligen);

// A text to sort names by: lower case, umlauts as their base letter, "ß" as "ss".
std::string sortierText(std::string_view utf8);

}  // namespace brax
