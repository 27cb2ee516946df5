#pragma once

#include "core/Feld.h"
#include "core/PStr.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brax {

class Dialoge;
class Sitzung;
struct LigaDaten;
struct PaarungEintrag;

// One game system of the catalogue file SplSystem.ssy (92 bytes).
struct SystemEintrag {
    PStr<25> Name;  // empty = free slot
    PStr<15> Kurzform;
    // Game codes per game: 1..6 singles position, 11..13 doubles pair.
    Feld<std::uint8_t, 20> ReihenfolgeHeim;
    Feld<std::uint8_t, 20> ReihenfolgeGast;
    std::uint8_t AnzahlSpiele;
    std::uint8_t AnzahlSpieler;
    std::uint8_t AnzahlDoppel;
    std::uint8_t SiegPunkte;
    // 0 by pairing crosses, 1 every position, 2 no grouping.
    std::uint8_t Bilanzwertung;
    // Games always evaluated; 0 = SiegPunkte.
    std::uint8_t MindestSpiele;
    std::uint8_t Reserve[4];
};
static_assert(sizeof(SystemEintrag) == 92);

// The whole catalogue file: 20 entries, system number = position 1..20.
struct SystemKatalog {
    Feld<SystemEintrag, 20> Eintraege;
};
static_assert(sizeof(SystemKatalog) == 1840);

constexpr std::size_t kKatalogGroesse = sizeof(SystemKatalog);

// The working values of the system every match walk uses until the next activation.
struct AktivesSystem {
    int Nummer;
    Feld<std::uint8_t, 20> ReihenfolgeHeim;
    Feld<std::uint8_t, 20> ReihenfolgeGast;
    std::uint8_t AnzahlSpiele;
    std::uint8_t AnzahlSpieler;
    std::uint8_t AnzahlDoppel;
    std::uint8_t SiegPunkte;
    std::uint8_t SpieleAuswerten;
    std::uint8_t KampflosPunkte;
    std::uint8_t MaxEinzelHeim;
    std::uint8_t MaxEinzelGast;
    std::uint8_t MaxDoppelHeim;
    std::uint8_t MaxDoppelGast;
    std::uint8_t Paarkreuze;
};

enum class KatalogStatus { Geladen, Fehlt, Lesefehler };

// Reads the catalogue file as one 1840-byte record. A missing file shows
// "Die Spielsystemedatei konnte nicht gefunden werden !" and "Das Programm wird
// wieder beendet." (the caller ends the program); a short or unreadable file
// shows "!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!" and keeps what was
// read, the rest counting as free slots.
KatalogStatus loadSystemCatalogue(const std::filesystem::path& datei, SystemKatalog& katalog, Dialoge& dialoge);
// The catalogue of the installation: ProgrammPfad/Files/SplSystem.ssy.
KatalogStatus loadSystemCatalogue(Sitzung& sitzung);

// Fills sitzung.aktiv from catalogue entry nummer (1..20).
void activateSystem(Sitzung& sitzung, int nummer);

// The system a fixture's games are walked in: in variable mode its own, else
// the league's.
int paarungsSystem(const LigaDaten& liga, const PaarungEintrag& paarung);
// Activates that system and gives its walkover score.
int kampflosPunkte(Sitzung& sitzung, const PaarungEintrag& paarung);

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

// Leaving the variable system list: SpielSystem := the master's system number;
// VarSysteme[number] := tick of each listed entry, all other flags 0. The
// master is always allowed.
void variableSystemeSpeichern(LigaDaten& liga, const std::vector<SystemListenEintrag>& liste,
    const std::vector<bool>& angehakt, std::size_t masterPosition);

}  // namespace brax
