#pragma once

#include "core/Datum.h"

#include <optional>
#include <string>
#include <vector>

namespace brax {

struct Paarungsmatrix;

// One fixture of a pass through a pairing matrix, by matrix slots.
struct MatrixBegegnung {
    int spieltag;  // 1 .. S-1
    int heim;  // slot 1..T
    int gast;
};

struct MatrixDurchgang {
    std::vector<MatrixBegegnung> begegnungen;
    bool matrixFehler = false;  // a 0 byte or a slot above S stopped the pass
};

// The all-play-all of T teams (3..16) from the matrix: match day d uses matrix
// day R0 + d - 1, counted round after S - 1; the bye slot of an odd T is left
// out; the second half exchanges home and away.
MatrixDurchgang matrixDurchgang(const Paarungsmatrix& matrix, int T, int R0, bool rueckrunde);

// The date of a fixture: the home team's weekday (0 Montag .. 6 Sonntag) in the
// Monday-based week of the match day's date.
Datum spieltagDatum(Datum spieltag, int wochentagHeim);

}  // namespace brax
