#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// sync up|down LIGA.Lga --gruppe G --benutzer U --staffel NAME: logs in to the
// online service (password from BRAX_PASSWORT), chooses the division by its
// display name and uploads the league or downloads it into LIGA.Lga. The
// question before the exchange needs --ja. After a download the lock text goes
// to stdout.
int befehlSync(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
