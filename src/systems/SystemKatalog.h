#pragma once

#include "core/Spielsysteme.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brax {

class Dialoge;
class Sitzung;
struct LigaDaten;
struct PaarungEintrag;

enum class KatalogStatus { Geladen, Fehlt, Lesefehler };

// Reads the catalogue file as one 1840-byte record. A missing file shows
// "Die Spielsystemedatei konnte nicht gefunden werden !" and "Das Programm wird
// wieder beendet." (the caller ends the program); a short or unreadable file
// shows "!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!" and keeps what was
// read, the rest counting as free slots.
KatalogStatus loadSystemCatalogue(const std::filesystem::path& datei, SystemKatalog& katalog, Dialoge& dialoge);
// The catalogue of the installation: ProgrammPfad/Files/SplSystem.ssy.
KatalogStatus loadSystemCatalogue(Sitzung& sitzung);

// The one place the session's active system changes: fills sitzung.aktiv from
// catalogue entry nummer (1..20). A free slot is reported and switches the
// league to system 1 (an edit); a grouping that does not fit is reported.
const AktivesSystem& activateSystem(Sitzung& sitzung, int nummer);

// The system a fixture's games are walked in: in variable mode its own, else
// the league's.
int paarungsSystem(const LigaDaten& liga, const PaarungEintrag& paarung);
// That system's working values and its walkover score; nothing is activated.
AktivesSystem paarungsWerte(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& paarung);
int kampflosPunkte(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& paarung);

struct SystemListenEintrag {
    std::string text;  // Name + " (" + Kurzform + ")"
    int nummer;  // system number behind the list position
};

// The used entries in catalogue order; with onlyAllowed only those whose
// VarSysteme flag is 1.
std::vector<SystemListenEintrag> systemDisplayList(
    const SystemKatalog& katalog, const LigaDaten& liga, bool onlyAllowed);

// List position of a system number in a display list, 0 when it is not listed.
std::size_t listenPosition(const std::vector<SystemListenEintrag>& liste, int nummer);

// Variable choice: whether the league allows system `nummer` for its fixtures.
bool systemFuerPaarungErlaubt(const SystemKatalog& katalog, const LigaDaten& liga, int nummer);

// The entry the match screen preselects in variable choice: the fixture's
// system, the master for a fixture without result or with a header result,
// and the first listed entry when that one is not listed. 0 for an empty list.
int systemVorauswahl(
    const LigaDaten& liga, const PaarungEintrag& paarung, const std::vector<SystemListenEintrag>& liste);

// Leaving the variable system list: SpielSystem := the master's system number;
// VarSysteme[number] := tick of each listed entry, all other flags 0. The
// master is always allowed.
void variableSystemeSpeichern(LigaDaten& liga, const std::vector<SystemListenEintrag>& liste,
    const std::vector<bool>& angehakt, std::size_t masterPosition);

}  // namespace brax
