#pragma once

namespace brax {

// Fixture status values.
enum FixtureStatus : int {
    Vollstaendig = 0,
    AufstellungUnvollstaendig = 1,
    ErgebnisUnvollstaendig = 2,
    OhneErgebnis = 3,
    DatumAusserhalb = 4,
    Meldekopf = 5,
};

}  // namespace brax
