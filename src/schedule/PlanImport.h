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

// What the import does with one data row.
struct ImportPlanZeile {
    int nummer = 0;  // r of the error lines: the row's place among the data rows
    ImportZeile felder;
    bool ohneTeams = false;  // without home or away text: passed over silently
    int ziel = 0;  // the slot it is stored in, 0 when it is not stored
    int heim = 0;  // team slots found, 0 when none
    int gast = 0;
    std::optional<Datum> datum;
    std::vector<std::string> fehler;  // the error lines it adds to the message
};

// What the import will store in the emptied half, computed without touching
// the league. The rows end where the import stops.
struct ImportPlan {
    std::vector<ImportPlanZeile> zeilen;
    bool voll = false;  // stopped at the last row: no free slot was left
    int aufgenommen() const;
    // The collected error lines, sorted and without duplicates.
    std::vector<std::string> fehler() const;
};

ImportPlan importPlanen(const LigaDaten& liga, const std::vector<ImportZeile>& zeilen, int bezugsjahr);

// The fixture number the overview will show for a planned row.
std::string importNummerText(const LigaDaten& liga, int half, const ImportPlanZeile& zeile);

// What OK would do with the text, in one or two sentences: how many fixtures
// are made and how many rows are left out, and how many fixtures are deleted.
std::string importZusammenfassung(const LigaDaten& liga, int half, std::string_view text, const ImportPlan& plan);

// "Spielplan aus Excel importieren", OK: replaces the fixtures of the half by
// the pasted plan. True when the import got past its confirmation (the dialog
// then closes).
bool PlanImportieren(Sitzung& sitzung, int half, std::string_view text, const ImportEinstellung& einstellung);

}  // namespace brax
