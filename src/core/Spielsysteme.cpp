/*
 * Derives the working values of one game system from its catalogue entry. Counts are capped to a
 * line-up of six singles and three doubles, the game order past the number of games is zeroed, and
 * the highest position and pair each side uses are found. Finally the number of balance groups is
 * chosen; nothing is shown to the user.
 */
#include "core/Spielsysteme.h"

#include <algorithm>

namespace brax {

namespace {

constexpr int kSystemPlaetze = 20;
constexpr std::uint8_t kMaxSpiele = 20;
// A line-up has six singles positions and three doubles pairs.
constexpr std::uint8_t kMaxSpieler = 6;
constexpr std::uint8_t kMaxDoppel = 3;

void werteUebernehmen(const SystemEintrag& e, AktivesSystem& a)
{
    a.AnzahlSpieler = std::min(e.AnzahlSpieler, kMaxSpieler);
    a.AnzahlDoppel = std::min(e.AnzahlDoppel, kMaxDoppel);
    a.SiegPunkte = e.SiegPunkte;
    // With SiegPunkte 8 and MindestSpiele 0, both SpieleAuswerten and KampflosPunkte become 8;
    // with MindestSpiele 10, both become 10.
    a.SpieleAuswerten = e.MindestSpiele != 0 ? e.MindestSpiele : e.SiegPunkte;
    a.KampflosPunkte = std::max(a.SiegPunkte, a.SpieleAuswerten);
    a.AnzahlSpiele = std::min(e.AnzahlSpiele, kMaxSpiele);
    // Positions run 1..20; slots past AnzahlSpiele are set to 0, so leftover codes of the entry
    // never reach a match walk.
    for (std::size_t k = 1; k <= 20; ++k) {
        const bool gespielt = k <= a.AnzahlSpiele;
        a.ReihenfolgeHeim[k] = gespielt ? e.ReihenfolgeHeim[k] : 0;
        a.ReihenfolgeGast[k] = gespielt ? e.ReihenfolgeGast[k] : 0;
    }
}

// Highest singles position and doubles pair of one side. Codes outside 1..6
// and 11..13 (a damaged file) are skipped so the maxima stay within the line-up.
void hoechsteCodes(
    const Feld<std::uint8_t, 20>& reihe, std::uint8_t anzahlSpiele, std::uint8_t& einzel, std::uint8_t& doppel)
{
    einzel = 0;
    doppel = 0;
    for (std::size_t k = 1; k <= anzahlSpiele; ++k) {
        const std::uint8_t code = reihe[k];
        if (code >= 1 && code <= kMaxSpieler)
            einzel = std::max(einzel, code);
        else if (code >= 11 && code <= 10 + kMaxDoppel)
            doppel = std::max<std::uint8_t>(doppel, code - 10);
    }
}

std::uint8_t paarkreuze(std::uint8_t bilanzwertung, std::uint8_t anzahlSpieler)
{
    switch (bilanzwertung) {
    // Bilanzwertung 0 puts two positions in each cross, so six players give three; any value other
    // than 0 or 1 gives one group.
    case 0: return anzahlSpieler / 2;
    case 1: return anzahlSpieler;
    default: return 1;
    }
}

}  // namespace

bool systemBelegt(const SystemKatalog& katalog, int nummer)
{
    // Numbers outside 1..20 count as free, so they never index the catalogue.
    return nummer >= 1 && nummer <= kSystemPlaetze && !katalog.Eintraege[static_cast<std::size_t>(nummer)].Name.leer();
}

bool gruppierungWiderspruechlich(const SystemEintrag& e)
{
    const std::uint8_t spieler = std::min(e.AnzahlSpieler, kMaxSpieler);
    // Grouping by crosses needs an even number of players, and grouping by position allows at most
    // four; five players with Bilanzwertung 0 are contradictory.
    return (e.Bilanzwertung == 1 && spieler > 4) || (e.Bilanzwertung == 0 && spieler % 2 == 1);
}

AktivesSystem systemWerte(const SystemKatalog& katalog, int nummer)
{
    // A free or out-of-range number falls back to entry 1, and Nummer records the number actually
    // used.
    if (!systemBelegt(katalog, nummer))
        nummer = 1;
    const SystemEintrag& eintrag = katalog.Eintraege[static_cast<std::size_t>(nummer)];
    AktivesSystem werte{};
    werte.Nummer = nummer;
    werteUebernehmen(eintrag, werte);
    // Runs on the already capped and zeroed order, so the maxima see only games that are played.
    hoechsteCodes(werte.ReihenfolgeHeim, werte.AnzahlSpiele, werte.MaxEinzelHeim, werte.MaxDoppelHeim);
    hoechsteCodes(werte.ReihenfolgeGast, werte.AnzahlSpiele, werte.MaxEinzelGast, werte.MaxDoppelGast);
    // A contradictory grouping becomes one group: five players under Bilanzwertung 0 give 1, not
    // 2.
    werte.Paarkreuze
        = gruppierungWiderspruechlich(eintrag) ? 1 : paarkreuze(eintrag.Bilanzwertung, werte.AnzahlSpieler);
    return werte;
}

}  // namespace brax
