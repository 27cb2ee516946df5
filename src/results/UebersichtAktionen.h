#pragma once

// What the fixture overview does to the league: the checks on opening, the
// question before a fixture of a withdrawn team opens, and the edits of its
// editor mode. Each is one named edit.

#include "core/Datum.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// On opening: every used fixture of both halves without a valid date gets
// "1.1.2000" (a message each), then all fixtures are classified anew.
void uebersichtOeffnen(Sitzung& sitzung);

// The team of fixture (half, nummer) that is withdrawn or struck, the home
// team first; 0 when neither is.
int ausgeschiedenesTeam(const LigaDaten& liga, int half, int nummer);

// A click on a fixture: for a withdrawn or struck team asks whether all its
// fixtures of the half go; Yes deletes them. True when the match screen is
// to open (no such team, or No).
bool PaarungAusListeOeffnen(Sitzung& sitzung, int half, int nummer);

// Deletes every fixture of the half in which the team plays.
void TeamPaarungenLoeschen(Sitzung& sitzung, int half, int team);

// The editor mode's fields, each written into the fixture at once.
void SpielNrAendern(Sitzung& sitzung, int half, int nummer, std::string_view text);
void PaarungDatumAendern(Sitzung& sitzung, int half, int nummer, Datum datum);
void PaarungZeitAendern(Sitzung& sitzung, int half, int nummer, std::string_view zeit);

// Changes the home (heim) or guest team. A fixture with a result asks first
// ("Achtung ! Das Spielergebnis wird gelöscht !"); a changed team clears the
// line-up and the results and leaves the fixture without result. False when
// nothing changed (cancelled, the same team, or the other side's team).
bool PaarungTeamAendern(Sitzung& sitzung, int half, int nummer, bool heim, int team);

// The team boxes' entries: team slot and caption, in slot order.
std::vector<std::pair<int, std::string>> teamAuswahl(const LigaDaten& liga);

}  // namespace brax
