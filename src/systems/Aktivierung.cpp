#include "systems/SystemKatalog.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <string>

namespace brax {

namespace {

constexpr int kSystemPlaetze = 20;
constexpr std::uint8_t kMaxSpiele = 20;
// A line-up has six singles positions and three doubles pairs.
constexpr std::uint8_t kMaxSpieler = 6;
constexpr std::uint8_t kMaxDoppel = 3;

bool belegt(const SystemKatalog& katalog, int nummer)
{
    return nummer >= 1 && nummer <= kSystemPlaetze && !katalog.Eintraege[static_cast<std::size_t>(nummer)].Name.leer();
}

void leerenPlatzMelden(Sitzung& sitzung, int nummer)
{
    const std::string name1 = sitzung.katalog.Eintraege[1].Name.text();
    sitzung.dialoge().information("Bislang war das Spielsystem mit der Nummer " + std::to_string(nummer)
                                  + " eingestelt\rDieser Speicherplatz in der Spielsystem-Datei nicht belegt !!"
                                    "\rEs wird automatisch auf \""
                                  + name1 + "\" umgestellt.");
}

void werteUebernehmen(const SystemEintrag& e, AktivesSystem& a)
{
    a.AnzahlSpieler = std::min(e.AnzahlSpieler, kMaxSpieler);
    a.AnzahlDoppel = std::min(e.AnzahlDoppel, kMaxDoppel);
    a.SiegPunkte = e.SiegPunkte;
    a.SpieleAuswerten = e.MindestSpiele != 0 ? e.MindestSpiele : e.SiegPunkte;
    a.KampflosPunkte = std::max(a.SiegPunkte, a.SpieleAuswerten);
    a.AnzahlSpiele = std::min(e.AnzahlSpiele, kMaxSpiele);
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
    case 0: return anzahlSpieler / 2;
    case 1: return anzahlSpieler;
    default: return 1;
    }
}

bool gruppierungWiderspruechlich(std::uint8_t bilanzwertung, std::uint8_t anzahlSpieler)
{
    return (bilanzwertung == 1 && anzahlSpieler > 4) || (bilanzwertung == 0 && anzahlSpieler % 2 == 1);
}

}  // namespace

int paarungsSystem(const LigaDaten& liga, const PaarungEintrag& paarung)
{
    return liga.SystemVariabel != 0 && paarung.System != 0 ? paarung.System : liga.SpielSystem;
}

int kampflosPunkte(Sitzung& sitzung, const PaarungEintrag& paarung)
{
    activateSystem(sitzung, paarungsSystem(sitzung.liga(), paarung));
    return sitzung.aktiv.KampflosPunkte;
}

void activateSystem(Sitzung& sitzung, int nummer)
{
    if (!belegt(sitzung.katalog, nummer)) {
        leerenPlatzMelden(sitzung, nummer);
        sitzung.liga().SpielSystem = 1;
        nummer = 1;
    }
    const SystemEintrag& eintrag = sitzung.katalog.Eintraege[static_cast<std::size_t>(nummer)];
    AktivesSystem& aktiv = sitzung.aktiv;
    aktiv.Nummer = nummer;

    werteUebernehmen(eintrag, aktiv);
    hoechsteCodes(aktiv.ReihenfolgeHeim, aktiv.AnzahlSpiele, aktiv.MaxEinzelHeim, aktiv.MaxDoppelHeim);
    hoechsteCodes(aktiv.ReihenfolgeGast, aktiv.AnzahlSpiele, aktiv.MaxEinzelGast, aktiv.MaxDoppelGast);
    aktiv.Paarkreuze = paarkreuze(eintrag.Bilanzwertung, aktiv.AnzahlSpieler);

    if (gruppierungWiderspruechlich(eintrag.Bilanzwertung, aktiv.AnzahlSpieler)) {
        sitzung.dialoge().information("Es gabe einen Fehler bei der Bilanzwertung. Zur Fehlervermeidung\r"
                                      "wurde Sie automatisch auf \"Keine Differenzierung\" geändert.\r"
                                      "Sie können dies über den Systemeditor ändern.");
        aktiv.Paarkreuze = 1;
    }
}

}  // namespace brax
