#pragma once

#include "output/basis/Katalog.h"

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// Whether the PDF panel shows the row of this kind (and so a writer exists for it).
bool pdfAngeboten(const Sitzung& sitzung, Statistikart art, int zeile);

// The PDF run of the statistics dialog for the selected row: creates the
// folder "PDF_" + Kurzname in ExportPfad, writes the document and returns its
// path. A Spielplan row without a plan shows "Es wurde keine Auswahl
// getroffen !"; a failure shows "Es trat ein Fehler auf  : \r" + its text.
// Nothing in both cases and for rows the panel does not show.
std::optional<std::filesystem::path> pdfErstellen(Sitzung& sitzung, Statistikart art, int zeile);

}  // namespace brax
