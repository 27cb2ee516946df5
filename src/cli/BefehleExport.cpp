/*
 * Runs the spreadsheet, SQLite database and MySQL script exports from the command line. Each
 * command hands its exporter to one shared routine. That routine checks the arguments, loads the
 * league, points the session's export folder at --out and prints the path the exporter returns.
 */
#include "cli/BefehleExport.h"

#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "exchange/MysqlSkript.h"
#include "exchange/SqliteExport.h"
#include "exchange/XlsxExport.h"

#include <functional>
#include <ostream>

namespace brax {

namespace fs = std::filesystem;

namespace {

using Export = std::function<std::optional<fs::path>(Sitzung&, int half)>;

// Returns kFalscherAufruf before anything is loaded when there is not exactly one league argument,
// --out is missing or empty, or --half lies outside 0..2. A failed load, or an exporter that
// returns no path, gives kFehler.
int exportieren(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus, const Export& export_)
{
    const std::string* ziel = aufruf.option("--out");
    std::optional<long long> half;
    if (aufruf.argumente.size() != 1 || !ziel || ziel->empty() || !ganzzahlOption(aufruf, "--half", 0, 2, half))
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    umgebung.sitzung.ordner.ExportPfad = fs::absolute(*ziel);
    // Without --half the exporter gets 0.
    const auto pfad = export_(umgebung.sitzung, static_cast<int>(half.value_or(0)));
    if (!pfad)
        return kFehler;
    aus << pfad->string() << '\n';
    return kErfolg;
}

}  // namespace

int befehlXlsx(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    return exportieren(aufruf, aus, fehlerAus, ExcelExport);
}

int befehlDb(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    return exportieren(aufruf, aus, fehlerAus, AccessExport);
}

int befehlMysql(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* staffelId = aufruf.option("--staffel-id");
    // The lambda runs inside exportieren after the league is loaded, so the stored MySQLStaffelId
    // is read from the loaded league. An explicit --staffel-id wins over it.
    return exportieren(aufruf, aus, fehlerAus, [&](Sitzung& sitzung, int half) {
        return MySQLExport(sitzung, half, staffelId ? *staffelId : sitzung.liga().MySQLStaffelId.text());
    });
}

}  // namespace brax
