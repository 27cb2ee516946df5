#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// ftp upload DIR --server H [--port P] --benutzer U [--passiv] [--start FOLDER]:
// copies DIR with its tree into a folder of its name on the server, the
// password from BRAX_PASSWORT; the log goes to stdout.
int befehlFtp(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
