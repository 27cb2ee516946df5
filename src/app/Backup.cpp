/*
 * Forms the target folder for a backup and copies the league files into it, reporting every
 * outcome through the session's dialogs. backupZiel only builds the path, and the screen shows it
 * before anything is written. BackupAusfuehren creates that folder, copies file by file, and
 * returns true only when nothing was left out.
 */
#include "app/Backup.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"

#include <cstdio>

namespace brax {

namespace fs = std::filesystem;

fs::path backupZiel(const fs::path& ordner, const Datum& heute)
{
    char name[32];
    // Year, month and day are zero-padded to 4, 2 and 2 digits, so the folder names sort in date
    // order.
    std::snprintf(name, sizeof name, "Backup_%04d%02u%02u", heute.jahr(), heute.monat(), heute.tagImMonat());
    return ordner / name;
}

std::string backupHilfetext()
{
    return "Durch das Backup werden alle wichtigen Daten (die Dateien im Files Unterverzeichnis) in ein\r"
           "anderes Verzeichnis gesichert. Das Verzeichnis kann vom User frei gewählt werden.\r";
}

bool BackupAusfuehren(Sitzung& sitzung, const fs::path& ziel)
{
    Dialoge& dialoge = sitzung.dialoge();
    std::error_code ec;
    fs::create_directories(ziel, ec);
    // An existing folder is not an error for create_directories. is_directory also rejects a
    // target that exists as a plain file.
    if (ec || !fs::is_directory(ziel, ec)) {
        dialoge.fehler("Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !");
        return false;
    }
    std::string fehlend;
    // If the Files folder cannot be opened, the loop runs zero times and ec stays set for the
    // check below.
    for (const auto& eintrag : fs::directory_iterator(sitzung.ordner.FilesPfad, ec)) {
        // Each file has its own error code, so one failed copy does not stop the rest.
        std::error_code dateiFehler;
        if (!eintrag.is_regular_file(dateiFehler))
            continue;
        // skip_existing leaves a file already in the target untouched and does not count it as
        // missing.
        fs::copy_file(eintrag.path(), ziel / eintrag.path().filename(), fs::copy_options::skip_existing, dateiFehler);
        if (dateiFehler)
            fehlend += "\r" + eintrag.path().filename().string();
    }
    // A backup with holes must not be reported as done.
    if (ec || !fehlend.empty()) {
        dialoge.fehler("Das Backup ist unvollständig ! Nicht gesichert wurde:"
                       + (ec ? "\r" + sitzung.ordner.FilesPfad.string() : fehlend));
        return false;
    }
    dialoge.information("Das Backup wurde erfolgreich ausgeführt !");
    return true;
}

}  // namespace brax
