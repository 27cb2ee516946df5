#pragma once

#include "exchange/Tabellenblatt.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;
class Statistik;
struct LigaDaten;

// The long team label: NameLang (Name when it is empty), a blank and the numeral of TeamNr.
std::string xlsxTeamLang(const LigaDaten& liga, int team);
// The short team label: Name, and a blank and the numeral for team numbers above 1.
std::string xlsxTeamKurz(const LigaDaten& liga, int team);

// The seven sheets of the spreadsheet export, for the part of the season
// halbIndex (0 whole, 1 Hinrunde, 2 Rückrunde).
Tabellenblatt tabellenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex);
// The schedule of one half; an empty sheet when that half is not part of the export.
Tabellenblatt spielplanBlatt(Sitzung& sitzung, int half, bool gefuellt);
Tabellenblatt einzelRanglistenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex);
Tabellenblatt doppelRanglistenBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex);
Tabellenblatt anschriftenBlatt(const LigaDaten& liga);
Tabellenblatt teamstatistikBlatt(Sitzung& sitzung, Statistik& stat, int halbIndex);

std::vector<Tabellenblatt> excelBlaetter(Sitzung& sitzung, int halbIndex);

}  // namespace brax
