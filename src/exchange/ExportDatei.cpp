/*
 * Helps write an export file. exportZiel checks the league short name, creates the export folder
 * and builds the target path from the short name, the half and today's date. exportAbschliessen
 * moves the file at exportNeu(ziel) onto the target only when no error was passed in and the
 * rename works; otherwise it removes that file and reports the error.
 */
#include "exchange/ExportDatei.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"

#include <cstdio>

namespace brax {

namespace fs = std::filesystem;

bool halbeGewaehlt(int halbIndex, int half)
{
    // Half index 0 selects both halves.
    return halbIndex == 0 || halbIndex == half;
}

std::string exportDateiName(
    const LigaDaten& liga, int halbIndex, const std::string& heuteJjjjMmTt, std::string_view endung)
{
    // Index 1 adds the first-half word and 2 the second-half word, anything else adds nothing,
    // giving Kurzname_[half_]date plus the extension.
    const char* teil = halbIndex == 1 ? "Hinrunde_" : halbIndex == 2 ? "Rückrunde_" : "";
    return liga.Kurzname.text() + "_" + teil + heuteJjjjMmTt + std::string(endung);
}

bool exportOrdnerAnlegen(Sitzung& sitzung, const fs::path& ordner)
{
    std::error_code fehler;
    // The error_code overloads do not throw; an existing folder is no error, and is_directory
    // rejects a path that a file already occupies.
    fs::create_directories(ordner, fehler);
    if (fehler || !fs::is_directory(ordner, fehler)) {
        sitzung.dialoge().fehler("Das Verzeichnis " + ordner.string() + " konnte nicht angelegt werden !");
        return false;
    }
    return true;
}

std::optional<fs::path> exportZiel(Sitzung& sitzung, int halbIndex, std::string_view endung)
{
    const LigaDaten& liga = sitzung.liga();
    // The short name stands inside the file name; it must not lead elsewhere.
    if (!taugtAlsDateiname(liga.Kurzname.text())) {
        sitzung.dialoge().fehler("Der Kurzname der Liga taugt nicht als Dateiname !");
        return std::nullopt;
    }
    if (!exportOrdnerAnlegen(sitzung, sitzung.ordner.ExportPfad))
        return std::nullopt;
    const Datum heute = sitzung.jetzt();
    char tag[16];
    // Writes the date as YYYYMMDD; u8path reads the name as UTF-8, so the umlaut in the half word
    // comes through intact.
    std::snprintf(tag, sizeof tag, "%04d%02u%02u", heute.jahr(), heute.monat(), heute.tagImMonat());
    return sitzung.ordner.ExportPfad / fs::u8path(exportDateiName(liga, halbIndex, tag, endung));
}

void exportFehler(Dialoge& dialoge, const std::string& ursache)
{
    dialoge.fehler("Es trat ein Fehler beim Export auf : \r\r" + ursache);
}

fs::path exportNeu(const fs::path& ziel)
{
    fs::path neu = ziel;
    // The suffix is appended to the whole name, so "x.csv" becomes "x.csv.neu".
    neu += ".neu";
    return neu;
}

bool exportAbschliessen(Sitzung& sitzung, const fs::path& neu, const fs::path& ziel, std::string fehler)
{
    std::error_code ec;
    if (fehler.empty()) {
        fs::rename(neu, ziel, ec);
        if (ec)
            fehler = ec.message();
    }
    if (fehler.empty())
        return true;
    // After a passed-in or rename error the old target is left untouched; the new file is removed,
    // and whether that removal succeeds is ignored.
    fs::remove(neu, ec);
    exportFehler(sitzung.dialoge(), fehler);
    return false;
}

bool exportOrdnerOeffnenFragen(Dialoge& dialoge)
{
    return dialoge.frageJaNein(
        "Die Export wurde erfolgreich abgeschlossen. Soll das Export Verzeichnis geöffnet werden ?");
}

}  // namespace brax
