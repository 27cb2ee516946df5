/*
 * Expands a pairing matrix into the fixtures of one half and puts a fixture's date on the home
 * team's weekday.
 */
#include "schedule/Durchgang.h"

#include "schedule/Paarungsmatrix.h"

#include <utility>

namespace brax {

MatrixDurchgang matrixDurchgang(const Paarungsmatrix& matrix, int T, int R0, bool rueckrunde)
{
    MatrixDurchgang ergebnis;
    // When matrixGroesse gives 0 the result is empty and not flagged as a matrix error.
    const int S = matrixGroesse(T);
    if (S == 0)
        return ergebnis;
    // An odd T plays with a bye in the top slot S, and pairings with that slot are dropped.
    const bool freilos = T % 2 == 1;
    int r = R0;
    for (int d = 1; d <= S - 1; ++d) {
        for (int k = 1; k <= S / 2; ++k) {
            auto [h, a] = matrix.paarung(S, r, k);
            if (h == 0 || a == 0 || h > S || a > S) {
                ergebnis.matrixFehler = true;
                return ergebnis;
            }
            if (freilos && (h == S || a == S))
                continue;
            if (rueckrunde)
                std::swap(h, a);
            ergebnis.begegnungen.push_back({d, h, a});
        }
        // The matrix day wraps within 1..S-1: with S 6 and R0 4 the days run 4, 5, 1, 2, 3.
        r = r % (S - 1) + 1;
    }
    return ergebnis;
}

Datum spieltagDatum(Datum spieltag, int wochentagHeim)
{
    // Example: a Wednesday match day (weekday 2) with home weekday 4 gives the Friday two days
    // later. Home weekday 0 gives the Monday two days earlier.
    return spieltag.nurTag().plusTage(wochentagHeim - spieltag.wochentag());
}

}  // namespace brax
