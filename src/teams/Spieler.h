#pragma once

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;
struct SpielerEintrag;

// The fields and boxes of the player dialogs as entered.
struct SpielerAngaben {
    std::string vorname;
    std::string nachname;
    std::string gebDatum;  // "Geburtsdatum" (used only with GebDatPflicht)
    std::string ersatzPosition;  // "Ersatz aus Team/Pos" / "Ersatzspieler", e.g. "III/6"
    std::string spielerNr;
    bool jugend = false;
    bool jes = false;
    bool sperrvermerk = false;
    bool reserve = false;
    bool ses = false;
    bool weiblich = false;
    bool wenigSpiele = false;
    bool juFo = false;
    // Edit dialog only.
    bool gesperrt = false;
    bool hes = false;
};

// The dialog's names, birth date, number and the eight flags it shows, into a record.
void angabenUebernehmen(SpielerEintrag& spieler, const SpielerAngaben& angaben, const std::string& gebDatum);

struct SpielerAufnahme {
    bool gespeichert = false;
    int spielerId = 0;
    int platz = 0;  // the roster place the new player ended on
    bool weiter = false;  // another player is wanted: the dialog stays open, reset
};

// Saving choice A (new player) or B (taken from another league) for the team.
SpielerAufnahme SpielerHinzufuegen(Sitzung& sitzung, int team, const SpielerAngaben& angaben);

// List C: players of the other teams of the same club, not on this roster.
struct ListeCEintrag {
    std::string text;  // "Nachname, Vorname (Team [numeral])"
    int spielerId = 0;
};
std::vector<ListeCEintrag> listeC(const LigaDaten& liga, int team);
// Choosing C: the list, with its message when it is empty.
std::vector<ListeCEintrag> ListeCWaehlen(Sitzung& sitzung, int team);

// Saving choice C: the player (0 when the list is empty) as substitute
// (Ersatz 2) with the position of his home entry. True when stored.
bool ErsatzHinzufuegen(Sitzung& sitzung, int team, int spielerId);

// The Kampflos button: a walkover pseudo-player in the lowest free record and
// roster place. Its id, 0 when refused.
int KampflosSpielerAnlegen(Sitzung& sitzung, int team);

}  // namespace brax
