#pragma once

#include "core/Datum.h"

namespace brax {

class Sitzung;
struct LigaDaten;
struct PaarungEintrag;
struct Anschrift;
struct Ordner;

// Empties every text of an address.
void anschriftLeeren(Anschrift& anschrift);

// Resets the record to a new league. Kurzname and the fields a new league
// inherits from the previous one are left as they are.
void Zuruecksetzen(LigaDaten& liga, Datum heute, const Ordner& ordner);
// The same for the session's league, which starts a new history.
void Zuruecksetzen(Sitzung& sitzung);

// Zuruecksetzen for a record that held another league: the team, player and
// fixture sections are cleared first, so that no field the reset leaves alone
// carries that league's wishes, signatures or flags into the new one.
void LigaLeeren(LigaDaten& liga, Datum heute, const Ordner& ordner);
void LigaLeeren(Sitzung& sitzung);

// The field values of a cleared fixture (no report file touched).
void PaarungLeeren(PaarungEintrag& paarung);

// Clears fixture (half, nummer) and deletes its report file h_m.txt.
void LeerePaarung(Sitzung& sitzung, int half, int nummer);

// Number of the last first-half fixture with a home team, 0 if none.
int letztePaarungHinrunde(const LigaDaten& liga);

}  // namespace brax
