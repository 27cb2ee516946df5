#pragma once

#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;
struct SpielerEintrag;

// Clears names, birth date, number, flags and the club-change link of one
// record, nothing else.
void spielerFelderLeeren(SpielerEintrag& spieler);

// Frees a player record: names, birth date, number and flags cleared; the
// record a club change linked it with loses the link.
void spielerDatensatzLeeren(LigaDaten& liga, int spielerId);

// Frees the record and deletes the player's notes file.
void spielerEntfernen(Sitzung& sitzung, int spielerId);

// Takes the player out of every fixture of both halves: candidate lists and
// singles close up, doubles places become 0; a fixture whose singles or
// doubles were hit gets Status 1. True when a singles or doubles place was hit.
bool SpielerAusPaarungenEntfernen(LigaDaten& liga, int spielerId);

// "KAMPFLOS" in any letter case.
bool istReservierterName(const std::string& nachname);

// "Vorname Nachname" of a record, as the messages name players.
std::string vornameNachname(const SpielerEintrag& spieler);

}  // namespace brax
