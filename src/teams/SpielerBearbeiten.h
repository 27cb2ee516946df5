#pragma once

#include "teams/Spieler.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// "Spieler bearbeiten" on roster place (team, platz), before the dialog:
// refused for a walkover player; a substitute entry may become an own entry
// of this team (his home entry is then removed). True when the dialog opens.
bool SpielerBearbeitenOeffnen(Sitzung& sitzung, int team, int platz);

// What the edit dialog shows: the record, the entry's position text and the
// notes file. The birth date is empty without GebDatPflicht.
struct SpielerDaten {
    SpielerAngaben angaben;
    std::string vermerk;
    bool vereinsWechsel = false;  // "Der Spieler hat den Verein gewechselt"
};
SpielerDaten SpielerDatenLesen(const Sitzung& sitzung, int team, int platz);

// "Speichern" of the edit dialog; true when the dialog closes. While the
// league is kept online it only closes.
bool SpielerSpeichern(Sitzung& sitzung, int team, int platz, const SpielerDaten& daten);

// "Spieler löschen": an own entry deletes the player everywhere (his
// substitute entries, the fixtures, his notes); a substitute entry only
// leaves this roster. True when something was deleted.
bool SpielerLoeschen(Sitzung& sitzung, int team, int platz);

// The choices of the club-change dialog, one per used team in slot order.
std::vector<std::string> vereinswechselTeams(const LigaDaten& liga);
std::string vereinswechselTitel(const LigaDaten& liga, int spielerId);
// The player of (team, platz) changes to zielTeam: his record is copied into
// a free record placed in the target team; both stay linked. True when the
// dialogs close (also when the current team was chosen).
bool Vereinswechsel(Sitzung& sitzung, int team, int platz, int zielTeam);

}  // namespace brax
