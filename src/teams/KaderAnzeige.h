#pragma once

#include <cstdint>
#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;

// Colour class of a roster line, first match wins in this order.
enum class KaderFarbe { Kampflos, Gesperrt, JES, Jugend, Ersatz, Sperrvermerk, Weiblich, Normal };

// The colour as 0xRRGGBB.
std::uint32_t kaderFarbeRGB(KaderFarbe farbe);
// Background of the selected line.
constexpr std::uint32_t kKaderAuswahlRGB = 0xC1C1C1;

struct KaderZeile {
    std::string text;
    KaderFarbe farbe = KaderFarbe::Normal;
};

// The line of a used roster place on the roster screen.
KaderZeile kaderZeile(const Sitzung& sitzung, int team, int platz);

// The label under the roster: "<n> Spieler für dieses Team gesperrt".
std::string sperrlistenText(const LigaDaten& liga, int team);

// What the roster screen offers for the current team (0 = none). While the
// league is kept online (IstLive) the changing commands are locked.
struct KaderSchalter {
    bool neuesTeam = false;  // also "Importieren"
    bool teamVorhanden = false;  // team arrows, "Exportieren", the pages of a team
    bool teamAendern = false;  // "Team löschen", "Vereinsname ändern"
    bool neuerSpieler = false;
    bool kampflosSpieler = false;
    bool spielerBearbeiten = false;  // edit, or view while online
    bool spielerLoeschen = false;
    bool kaderPfeile = false;
    bool aendern = true;  // blocked list, contacts, list import, rename by double click
    bool nurAnsehen = false;  // the player button reads "Spieler ansehen"
};
bool istLive(const LigaDaten& liga);
// What the player dialog shows while the league is kept online.
inline constexpr const char* kOnlineSperre = "Änderungen nur über RereRudod möglich!";
KaderSchalter kaderSchalter(const LigaDaten& liga, int team);

}  // namespace brax
