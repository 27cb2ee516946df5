#pragma once

// A new fixture from the match screen ("Neue Paarung hinzufügen").

#include "core/Datum.h"
#include "core/LigaDaten.h"

#include <optional>
#include <string>
#include <utility>

namespace brax {

class Sitzung;

// What the tab "Spieldaten" holds for a new fixture.
struct NeuePaarung {
    int heim = 0, gast = 0;
    Datum datum{};
    std::string zeit;
    bool verlegt = false;
    bool abgebrochen = false;
    std::string spielNr;
    Datum spielbeginn{}, spielende{};
    bool trikotsHeim = false, trikotsGast = false, banden = false, zaehlgeraete = false;
    std::string unterschriftHeim, unterschriftGast, unterschriftSR;
    bool bestaetigt = false;
    Byte kampflos = 0;  // 0 none, 1 home, 2 guest, 3 both
    std::optional<std::pair<int, int>> meldekopf;  // both header boxes hold a number
    int system = 0;  // variable mode: the chosen system
};

// Choosing the home team: the same team as the guest resets the box to
// " " (0); otherwise the time becomes the team's Zeit and the date moves to
// the team's match day in the same week.
void heimteamWaehlen(const LigaDaten& liga, NeuePaarung& paarung, int team);
// Choosing the guest team: the same team as the home team resets the box.
void gastteamWaehlen(NeuePaarung& paarung, int team);
// The save button is shown once both teams are chosen.
bool speichernMoeglich(const NeuePaarung& paarung);

// "Bestätigung vom Staffelleiter": unticked stores 01.01.2000; ticked keeps a
// confirmation already stored, else stores now.
void bestaetigungSetzen(PaarungEintrag& paarung, bool bestaetigt, Datum jetzt);

struct NeuePaarungErgebnis {
    int nummer = 0;  // the slot used, 0 when nothing was stored
    bool nochEine = false;  // the screen opens again empty for the next one
};

// Saving a new fixture into the first free slot of the half: warns when the
// same home and guest team meet in another fixture, asks whether another one
// follows and otherwise ends with the date and team-check warnings.
NeuePaarungErgebnis createFixture(Sitzung& sitzung, int half, const NeuePaarung& paarung);

}  // namespace brax
