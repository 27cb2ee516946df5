#pragma once

// Address labels of the team contacts: two equal labels side by side, as
// many pairs per contact as asked for.

#include "output/docx/DocxAuswahl.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// A team's short label: Name + " " + the numeral, which is empty for team number 1.
std::string teamKurzLabel(const LigaDaten& liga, int team);

struct VonWemEintrag {
    int team;  // 0 for every team
    std::string text;
};
// "Von wem :": "Alle Vereine", then the short label of every used team in slot order.
std::vector<VonWemEintrag> etikettenVonWem(const LigaDaten& liga);

struct EtikettenAuftrag {
    int team = 0;  // 0 "Alle Vereine", else a team slot
    std::vector<int> arten;  // the ticked contact kinds, in list order
    int anzahl = 10;  // labels per address, 2..50 in steps of 2
};

// "Etiketten drucken (MS Word)": the labels into the Temp folder, handed to
// `oeffnen`. Nothing without a ticked kind; a failure shows "Es trat ein
// Fehler beim Export auf : \r\r" + its text.
std::optional<std::filesystem::path> etikettenDrucken(
    Sitzung& sitzung, const EtikettenAuftrag& auftrag, const DokumentOeffnen& oeffnen = {});

}  // namespace brax
