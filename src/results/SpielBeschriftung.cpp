/*
 * Builds the two side captions of one results-tab game from the line-up on the screen. The
 * system's home and guest orders give a code per side, and the code picks a singles position or a
 * doubles pair. An empty slot gives a red "missing" text. A walkover pseudo-player on either side
 * sets the game's kampflos flag.
 */
#include "results/SpielBeschriftung.h"

#include "core/Ergebniscodes.h"
#include "core/Spielsysteme.h"
#include "results/AufstellungKandidaten.h"

namespace brax {

namespace {

// "A.Name", or "Name A." with NachnameZuerst; nothing for a pseudo-player.
std::string kurzName(const LigaDaten& liga, int id)
{
    if (id < 1 || id > kSpieler || istKampflosSpieler(liga, id))
        return {};
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(id)];
    const std::string vorname = s.Vorname.text();
    const std::string initiale = vorname.empty() ? std::string() : vorname.substr(0, 1) + ".";
    if (liga.NachnameZuerst == 1)
        return s.Nachname.text() + " " + initiale;
    return initiale + s.Nachname.text();
}

SeitenBeschriftung einzel(const LigaDaten& liga, const Feld<Byte, 6>& einzel, int position, bool& kampflos)
{
    // A missing or out-of-range position shows its own number: position 4 empty gives "Spieler Nr.
    // 4 fehlt !!".
    if (position < 1 || position > 6 || einzel[static_cast<std::size_t>(position)] == 0)
        return {"Spieler Nr. " + std::to_string(position) + " fehlt !!", true};
    const int id = einzel[static_cast<std::size_t>(position)];
    // kampflos is only ever set, never cleared, so the checks of both sides accumulate into one
    // flag.
    kampflos = kampflos || istKampflosSpieler(liga, id);
    return {aufstellungsName(liga, id), false};
}

SeitenBeschriftung doppel(const LigaDaten& liga, const Doppelpaare& paare, int paar, bool& kampflos)
{
    if (paar < 1 || paar > 3)
        return {"-Spieler fehlt-", true};
    const auto& p = paare[static_cast<std::size_t>(paar)];
    // A pair counts as not filled when either partner is missing.
    if (p[1] == 0 || p[2] == 0)
        return {"-Spieler fehlt-", true};
    kampflos = kampflos || istKampflosSpieler(liga, p[1]) || istKampflosSpieler(liga, p[2]);
    return {kurzName(liga, p[1]) + " / " + kurzName(liga, p[2]), false};
}

// Game codes 1..6 are singles positions, 11..13 doubles pairs.
SeitenBeschriftung seite(
    const LigaDaten& liga, int code, const Feld<Byte, 6>& einzelPlaetze, const Doppelpaare& paare, bool& kampflos)
{
    // Example: code 12 is doubles pair 2; codes below 11 go to the singles position of that
    // number.
    return code >= 11 ? doppel(liga, paare, code - 10, kampflos) : einzel(liga, einzelPlaetze, code, kampflos);
}

}  // namespace

SpielBeschriftung spielBeschriftung(
    const LigaDaten& liga, const AktivesSystem& system, const Aufstellung& aufstellung, int k)
{
    SpielBeschriftung b;
    // An out-of-range k returns the defaults: empty texts, nothing missing, not a double, no
    // walkover.
    if (k < 1 || k > 20)
        return b;
    const auto i = static_cast<std::size_t>(k);
    // Whether the game is a double is decided from the home order alone.
    b.doppel = system.ReihenfolgeHeim[i] >= 11;
    b.heim = seite(liga, system.ReihenfolgeHeim[i], aufstellung.einzelHeim, aufstellung.doppelHeim, b.kampflos);
    b.gast = seite(liga, system.ReihenfolgeGast[i], aufstellung.einzelGast, aufstellung.doppelGast, b.kampflos);
    return b;
}

}  // namespace brax
