#pragma once

#include "core/Datum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// What a column of the pasted plan holds ("-" is Keine).
enum class ImportRolle { Keine, SpielNr, Datum, Zeit, Heimteam, Gastteam };

struct ImportEinstellung {
    // The selectors "ImportPos1" .. "ImportPos5".
    std::array<ImportRolle, 5> spalten{
        ImportRolle::SpielNr, ImportRolle::Datum, ImportRolle::Zeit, ImportRolle::Heimteam, ImportRolle::Gastteam};
    // One of Tab , . - # and blank.
    char trenner = '\t';
};

constexpr int kMaxImportZeilen = 140;

// One data row, its trimmed fields by role.
struct ImportZeile {
    std::string spielNr, datum, zeit, heim, gast;
};

// The lines of the pasted text as the text box counts them (a final line
// break opens no further line).
std::vector<std::string_view> importTextZeilen(std::string_view text);

// The data rows: lines with exactly as many separators as the selectors ask
// for fields, less one; a separator at the end of a line is not counted.
std::vector<ImportZeile> importZeilenLesen(std::string_view text, const ImportEinstellung& einstellung);

// The question that shows what was found (the first 29 rows).
std::string importFrage(const std::vector<ImportZeile>& zeilen);

// A date as a user types it: d.m.yyyy, d.m.yy (within 50 years before and
// after the reference year) or d.m (the reference year).
std::optional<Datum> importDatumLesen(std::string_view text, int bezugsjahr);

// The first used team that the text names: "Name", "Name II" or "Name 2",
// ignoring case; 0 when none.
int importTeamSuchen(const LigaDaten& liga, std::string_view text);

// "Spielplan aus Excel importieren", OK: replaces the fixtures of the half by
// the pasted plan. True when the import got past its confirmation (the dialog
// then closes).
bool PlanImportieren(Sitzung& sitzung, int half, std::string_view text, const ImportEinstellung& einstellung);

}  // namespace brax
