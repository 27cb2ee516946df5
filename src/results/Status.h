#pragma once

namespace brax {

class Sitzung;

// Fixture status values.
enum FixtureStatus : int {
    Vollstaendig = 0,
    AufstellungUnvollstaendig = 1,
    ErgebnisUnvollstaendig = 2,
    OhneErgebnis = 3,
    DatumAusserhalb = 4,
    Meldekopf = 5,
};

// Recomputes Status of fixture (half, nummer) and, in direct system choice,
// its System. Activates the league's system first, in variable choice then
// the fixture's own.
void classifyFixtureStatus(Sitzung& sitzung, int half, int nummer);
// The same for fixtures 1..140 of a half.
void classifyAllFixtures(Sitzung& sitzung, int half);

}  // namespace brax
