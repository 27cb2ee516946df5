#pragma once

#include "output/basis/StatistikAuftrag.h"

#include "core/Datum.h"

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// The PDF writers of the statistics. Each writes its document into
// pdfOrdner (ExportPfad / "PDF_" + Kurzname), overwriting the file of an
// earlier run, and returns its path. Failures throw PdfFehler.

// League table of a part of the season over the matches of a venue. The
// compact form has matches, games and points only; a date limit leaves out
// later fixtures and names the date.
std::filesystem::path PDFTabelle(
    Sitzung& sitzung, Halbserie teil, Spielort ort, bool kompakt = false, std::optional<Datum> stand = std::nullopt);
// The matches among the best or the last four teams.
std::filesystem::path PDFVierer(Sitzung& sitzung, Tabellenform welche);
// Schedule of the Hinrunde or the Rückrunde.
std::filesystem::path PDFSpielplan(Sitzung& sitzung, Halbserie half, Planform form);
std::filesystem::path PDFEinzel(Sitzung& sitzung, Halbserie teil, EinzelVariante variante);
std::filesystem::path PDFDoppel(Sitzung& sitzung, Halbserie teil, bool nachDoppelPaarkreuz);
// Row 1 every contact kind, row k + 2 contact kind k only.
std::filesystem::path PDFAnschriften(Sitzung& sitzung, int zeile);
// Cross table with home and away apart, added up, or by halves.
std::filesystem::path PDFKreuz(Sitzung& sitzung, Kreuzform form);
// Cross table with the Hinrunde and the Rückrunde result in each cell.
std::filesystem::path PDFKreuzHR(Sitzung& sitzung);
// Bilanzen rows 1..7: 1 rosters, 2..4 player balances (whole, Hinrunde,
// Rückrunde), 5 rosters with birth dates, 6 / 7 line-ups of a half.
std::filesystem::path PDFBilanzen(Sitzung& sitzung, int zeile);
// Line-ups, two teams side by side: 0 the rosters, 1 / 2 the stored lists of
// the Hinrunde / Rückrunde ("Keine Aufstellung hinterlegt" without one).
std::filesystem::path PDFAufstellungen(Sitzung& sitzung, int liste);

}  // namespace brax
