#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// pdf LIGA.Lga KIND ROW --out DIR: one statistic as a PDF file; DIR stands for
// the export base folder, the file goes to DIR/PDF_<Kurzname>. Prints its path.
int befehlPdf(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
