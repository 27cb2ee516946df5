/*
 * Runs the docx command. It reads the statistic choice and --out, loads the league, points the
 * session's Temp folder at --out and lets docxErstellen write the document, then prints the
 * document's path or an error.
 */
#include "cli/BefehleDocx.h"

#include "cli/Umgebung.h"
#include "output/docx/DocxAuswahl.h"

#include <ostream>

namespace brax {

int befehlDocx(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* ziel = aufruf.option("--out");
    const std::optional<StatistikWahl> wahl = statistikWahlLesen(aufruf);
    // A missing or empty --out, or an unreadable statistic choice, is a usage error found before
    // any league is loaded.
    if (!wahl || !ziel || ziel->empty())
        return kFalscherAufruf;
    const auto [art, zeile] = *wahl;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    umgebung.sitzung.ordner.TempPfad = std::filesystem::absolute(*ziel);
    // Any std::exception from the export is shown as an error dialog with its text and ends the
    // command with status 1.
    try {
        const auto datei = docxErstellen(umgebung.sitzung, art, zeile);
        // An empty result means this kind and row have no Word form; the kind is echoed as typed.
        if (!datei) {
            fehlerAus << "Diese Statistik gibt es als Word-Dokument nicht: " << aufruf.argumente[1] << " " << zeile
                      << "\n";
            return kFehler;
        }
        aus << datei->string() << '\n';
        return kErfolg;
    } catch (const std::exception& e) {
        umgebung.dialoge.fehler(std::string("Es trat ein Fehler beim Export auf : \r\r") + e.what());
        return kFehler;
    }
}

}  // namespace brax
