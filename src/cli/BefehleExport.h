#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// xlsx|db LIGA.Lga [--half 0|1|2] --out DIR: spreadsheet / SQLite database
// into DIR (standing for ExportPfad); the file's path on stdout.
int befehlXlsx(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
int befehlDb(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);
// mysql LIGA.Lga [--staffel-id S] [--half 0|1|2] --out DIR: the four scripts
// into DIR/MySQL_<Kurzname>; without --staffel-id the league's stored one.
// The folder's path on stdout.
int befehlMysql(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
