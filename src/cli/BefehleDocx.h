#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// docx LIGA.Lga KIND ROW --out DIR: the Word document of one catalogue row,
// written into DIR (which stands for the Temp folder); prints its path.
int befehlDocx(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
