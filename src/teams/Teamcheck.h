#pragma once

#include "core/Feld.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// The three boxes of the team check, remembered in TeamsCheck[1..3] as item
// indexes: the half (0 Hinrunde, 1 Rückrunde) and the two minimums (0..4 for
// "1".."5").
struct TeamcheckEinstellung {
    int runde = 0;
    int minStamm = 0;
    int minErsatz = 0;

    // Values the boxes cannot show are read as their first item.
    static TeamcheckEinstellung lesen(const LigaDaten& liga);
    void schreiben(LigaDaten& liga) const;

    int half() const { return runde + 1; }
    int mindestFehlspiele() const { return minStamm + 1; }
    int mindestEinsaetze() const { return minErsatz + 1; }
};

// A date of the pass: the Datum text of the fixture that set it.
struct PassDatum {
    bool gesetzt = false;
    std::string text;
};

// The working counters of one counting pass.
struct TeamcheckZaehler {
    // Per player id: counted matches of his team in a row without him.
    Feld<int, 350> Fehlspiele{};
    Feld<PassDatum, 350> FuenftesFehlspiel{};
    // Per team and roster slot: counted matches played as a substitute.
    Feld<Feld<int, 40>, 16> Einsaetze{};
    Feld<Feld<PassDatum, 40>, 16> ViertesSpiel{};
};

// Fixture numbers of a half with a home team, by date; equal dates by number,
// fixtures whose date cannot be read after all dated ones.
std::vector<int> fixturesInDateOrder(const Sitzung& sitzung, int half);

// The counting pass over the complete fixtures (status 0, no whole-match
// walkover) of a half in the given order. einzel and doppel are the singles
// positions and doubles pairs of the league's game system.
TeamcheckZaehler teamcheckZaehlen(
    const LigaDaten& liga, int half, const std::vector<int>& reihenfolge, int einzel, int doppel);
// The same in date order with the league's game system.
TeamcheckZaehler teamcheckZaehlen(Sitzung& sitzung, int half);

// A team in the report: Name + " " + numeral, the numeral empty for team number 1.
std::string teamcheckLabel(const LigaDaten& liga, int team);

// On saving a fixture: warns about every player of its two teams (home team
// first) who has just missed his fifth match in a row, then about every
// player who has just played his sixth match as a substitute.
void teamcheckWarnungen(Sitzung& sitzung, int half, int nummer);

}  // namespace brax
