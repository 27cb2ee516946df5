/*
 * Writes one statistic as a PDF. The kind and row are read before the league is loaded, the
 * request is checked against what pdfAngeboten offers, and the export folder is taken from --out.
 * The created file's path is printed.
 */
#include "cli/BefehlePdf.h"

#include "cli/Umgebung.h"
#include "output/pdf/PdfAuswahl.h"

#include <ostream>

namespace brax {

int befehlPdf(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* ziel = aufruf.option("--out");
    const std::optional<StatistikWahl> wahl = statistikWahlLesen(aufruf);
    if (!wahl || !ziel || ziel->empty())
        return kFalscherAufruf;
    const auto [art, zeile] = *wahl;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    // A Spielplan row without a plan has its own message.
    if (art != Statistikart::Spielplan && !pdfAngeboten(sitzung, art, zeile)) {
        fehlerAus << "Diese Statistik gibt es als PDF nicht: " << aufruf.argumente[1] << " " << zeile << "\n";
        return kFehler;
    }
    // A relative --out is resolved against the current directory at this point.
    sitzung.ordner.ExportPfad = std::filesystem::absolute(*ziel);
    const auto pfad = pdfErstellen(sitzung, art, zeile);
    if (!pfad)
        return kFehler;
    aus << pfad->string() << '\n';
    return kErfolg;
}

}  // namespace brax
