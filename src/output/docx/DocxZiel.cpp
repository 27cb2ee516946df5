/*
 * Decides where exported documents are saved and shows them. docxZiel prepares the temporary
 * folder and the file path, and docxStamm builds the file stem. docxAusgeben runs the caller's
 * writer, reports any exception in a dialog, and otherwise hands the saved file to docxZeigen.
 */
#include "output/docx/DocxZiel.h"

#include "core/Dialoge.h"
#include "core/Ordner.h"
#include "core/Text.h"
#include "output/docx/DocxXml.h"

namespace brax {

namespace fs = std::filesystem;

fs::path docxZiel(const Ordner& ordner, const std::string& stamm)
{
    std::error_code ec;
    // With an error_code neither call throws; an existing folder is fine, and only the
    // is_directory result decides.
    fs::create_directories(ordner.TempPfad, ec);
    if (!fs::is_directory(ordner.TempPfad, ec))
        throw DocxFehler("Der Ordner " + ordner.TempPfad.string() + " kann nicht angelegt werden.");
    // u8path reads the stem as UTF-8.
    return ordner.TempPfad / fs::u8path(stamm + ".docx");
}

std::string docxStamm(const std::string& stamm, const std::string& name)
{
    return taugtAlsDateiname(name) ? stamm + "_" + name : stamm;
}

void docxZeigen(Dialoge& dialoge, const fs::path& datei, const DokumentOeffnen& oeffnen)
{
    if (oeffnen && !oeffnen(datei))
        dialoge.fehler("Das Word-Dokument konnte nicht angezeigt werden :\r\r" + datei.string());
}

std::optional<fs::path> docxAusgeben(
    Dialoge& dialoge, const DokumentOeffnen& oeffnen, const std::function<fs::path()>& schreiben)
{
    fs::path ziel;
    try {
        // Any std::exception is caught, not only DocxFehler; after a failure nothing is shown to
        // open.
        ziel = schreiben();
    } catch (const std::exception& e) {
        dialoge.fehler(std::string("Es trat ein Fehler beim Export auf : \r\r") + e.what());
        return std::nullopt;
    }
    docxZeigen(dialoge, ziel, oeffnen);
    return ziel;
}

}  // namespace brax
