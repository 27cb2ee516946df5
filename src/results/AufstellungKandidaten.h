#pragma once

// The candidate list of one side of a fixture and what the line-up tab shows
// of it: the list-box lines, the selection, the doubles boxes.

#include "core/Feld.h"
#include "core/LigaDaten.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct AktivesSystem;

enum class Seite { Heim, Gast };

using Kandidatenliste = Feld<Byte, kKaderPlaetze>;
using Doppelpaare = Feld<Feld<Byte, 2>, 3>;

// The side's team, stored candidate list, singles positions and doubles.
int seitenTeam(const PaarungEintrag& paarung, Seite seite);
Kandidatenliste& gespeicherteKandidaten(PaarungEintrag& paarung, Seite seite);
const Kandidatenliste& gespeicherteKandidaten(const PaarungEintrag& paarung, Seite seite);
const Feld<Byte, 6>& gespeicherteEinzel(const PaarungEintrag& paarung, Seite seite);
const Doppelpaare& gespeicherteDoppel(const PaarungEintrag& paarung, Seite seite);

// VereinsWechsel 0: both halves; above 0 the first only; below 0 the second only.
bool spielberechtigt(const SpielerEintrag& spieler, int half);

// The candidates in list order (the entries before the first 0).
std::vector<int> kandidaten(const Kandidatenliste& liste);

// The stored list while the fixture has a status other than 3, with a
// warning per player not eligible in the half; otherwise the eligible
// players of the team's roster in place order.
Kandidatenliste buildCandidateList(Sitzung& sitzung, int half, int nummer, Seite seite);
// The same for a fixture as the screen holds it.
Kandidatenliste buildCandidateList(Sitzung& sitzung, int half, const PaarungEintrag& paarung, Seite seite);

// Another system chosen for the fixture: the first candidate slot and the
// first singles position of both sides are cleared, so that the line-up is
// read again from the rosters.
void aufstellungFuerSystemwechsel(PaarungEintrag& paarung);

// The name in a line-up: "KAMPFLOS" for a walkover pseudo-player, else the
// player's label.
std::string aufstellungsName(const LigaDaten& liga, int spielerId);

// One list-box line: "(X) " for a blocked player, the name, the substitute
// place's position text (or "ERS") unless JES, then the flag markers.
std::string kandidatenZeile(const LigaDaten& liga, int team, int spielerId);

// What the line-up tab shows for one side.
struct SeitenAnzeige {
    std::vector<std::string> zeilen;  // the list box, one line per candidate
    std::vector<int> ausgewaehlt;  // selected lines, 0-based, ascending
    std::vector<std::string> doppelZeilen;  // each doubles box: " ", then the candidates
    Feld<Feld<int, 2>, 3> doppelWahl{};  // preselected box lines, 0 = " "
};

// showLineUp: the lines for `liste`. With an empty stored list the first
// candidates up to the side's highest singles position are selected, else
// those stored at positions 1..AnzahlSpieler.
SeitenAnzeige showLineUp(const LigaDaten& liga, const PaarungEintrag& paarung, Seite seite,
    const Kandidatenliste& liste, const AktivesSystem& system);

// Singles positions from the selection: position p is the p-th selected line
// from the top; positions beyond the selection or AnzahlSpieler stay 0.
Feld<Byte, 6> einzelAusAuswahl(const Kandidatenliste& liste, std::vector<int> ausgewaehlt, const AktivesSystem& system);

// Doubles from the box lines (0 = " ", k = the k-th candidate).
Doppelpaare doppelAusBoxen(const Kandidatenliste& liste, const Feld<Feld<int, 2>, 3>& boxen);

}  // namespace brax
