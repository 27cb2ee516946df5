#pragma once

#include "core/Datum.h"

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// The PDF writers of the statistics. Each writes its document into
// pdfOrdner (ExportPfad / "PDF_" + Kurzname), overwriting the file of an
// earlier run, and returns its path. Failures throw PdfFehler.

// League table: part of the season 0 whole / 1 Hinrunde / 2 Rückrunde, venue
// 0 all / 1 home / 2 away. The compact form has matches, games and points
// only; a date limit leaves out later fixtures and names the date.
std::filesystem::path PDFTabelle(
    Sitzung& sitzung, int teil, int ort, bool kompakt = false, std::optional<Datum> stand = std::nullopt);
// The matches among the best (1) or the last (2) four teams.
std::filesystem::path PDFVierer(Sitzung& sitzung, int welche);
// Schedule of half 1 or 2 in form 0 plan, 1 frame plan, 2 sorted by club,
// 3 one plan per team.
std::filesystem::path PDFSpielplan(Sitzung& sitzung, int half, int form);
std::filesystem::path PDFEinzel(Sitzung& sitzung, int teil, bool ohnePaarkreuz, bool nachBilanzpunkten);
std::filesystem::path PDFDoppel(Sitzung& sitzung, int teil, bool nachDoppelPaarkreuz);
// Row 1 every contact kind, row k + 2 contact kind k only.
std::filesystem::path PDFAnschriften(Sitzung& sitzung, int zeile);
// Cross table with home and away apart (false) or added up (true).
std::filesystem::path PDFKreuz(Sitzung& sitzung, bool zusammen);
// Cross table with the Hinrunde and the Rückrunde result in each cell.
std::filesystem::path PDFKreuzHR(Sitzung& sitzung);
// Bilanzen rows 1..7: 1 rosters, 2..4 player balances (whole, Hinrunde,
// Rückrunde), 5 rosters with birth dates, 6 / 7 line-ups of a half.
std::filesystem::path PDFBilanzen(Sitzung& sitzung, int zeile);
// Line-ups, two teams side by side: 0 the rosters, 1 / 2 the stored lists of
// the Hinrunde / Rückrunde ("Keine Aufstellung hinterlegt" without one).
std::filesystem::path PDFAufstellungen(Sitzung& sitzung, int liste);

}  // namespace brax
