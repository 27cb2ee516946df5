#pragma once

#include <string>
#include <vector>

namespace brax {

struct LigaDaten;

// One doubles ranking of the outputs: nummer 0 over all doubles (no caption),
// else one doubles number with the caption "Doppel Nr. " + nummer.
struct DoppelRanglistenArt {
    int nummer;
    std::string titel;
};

// One ranking over all doubles when a team plays one pair, else one per
// doubles number 1..anzahlDoppel; none for a system without doubles.
std::vector<DoppelRanglistenArt> doppelRanglisten(int anzahlDoppel);

}  // namespace brax
