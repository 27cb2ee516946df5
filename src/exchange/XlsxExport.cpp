/*
 * Assembles the seven-sheet workbook and writes it to the path from exportNeu before
 * exportAbschliessen receives both paths and the writer's result. statistikStarten runs before the
 * single Statistik is built, and that object is shared by the table, ranking and team sheets.
 * exportZiel decides the target name, and no target means no export.
 */
#include "exchange/XlsxExport.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "exchange/ExportDatei.h"
#include "exchange/XlsxBlaetter.h"
#include "exchange/XlsxSchreiben.h"
#include "stats/Statistik.h"

namespace brax {

namespace fs = std::filesystem;

std::vector<Tabellenblatt> excelBlaetter(Sitzung& sitzung, int halbIndex)
{
    statistikStarten(sitzung);
    Statistik stat(sitzung);
    std::vector<Tabellenblatt> blaetter;
    blaetter.push_back(tabellenBlatt(sitzung, stat, halbIndex));
    // Both schedule sheets are always added, so the sheet order stays fixed. A half outside the
    // chosen part gives an empty, named sheet.
    blaetter.push_back(spielplanBlatt(sitzung, 1, halbeGewaehlt(halbIndex, 1)));
    blaetter.push_back(spielplanBlatt(sitzung, 2, halbeGewaehlt(halbIndex, 2)));
    blaetter.push_back(einzelRanglistenBlatt(sitzung, stat, halbIndex));
    blaetter.push_back(doppelRanglistenBlatt(sitzung, stat, halbIndex));
    blaetter.push_back(anschriftenBlatt(sitzung.liga()));
    blaetter.push_back(teamstatistikBlatt(sitzung, stat, halbIndex));
    return blaetter;
}

std::optional<fs::path> ExcelExport(Sitzung& sitzung, int halbIndex)
{
    const std::optional<fs::path> ziel = exportZiel(sitzung, halbIndex, ".xlsx");
    if (!ziel)
        return std::nullopt;
    const fs::path neu = exportNeu(*ziel);
    if (!exportAbschliessen(sitzung, neu, *ziel, xlsxSchreiben(neu, excelBlaetter(sitzung, halbIndex))))
        return std::nullopt;
    return ziel;
}

}  // namespace brax
