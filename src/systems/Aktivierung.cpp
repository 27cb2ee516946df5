/*
 * Resolves which catalogue system applies to a league or a fixture and makes one the session's
 * active system, reporting free slots and unfitting groupings through the session's dialogs.
 */
#include "systems/SystemKatalog.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <string>

namespace brax {

namespace {

void leerenPlatzMelden(Sitzung& sitzung, int nummer)
{
    // Entry 1 names the fallback system; the catalogue is indexed from 1.
    const std::string name1 = sitzung.katalog.Eintraege[1].Name.text();
    sitzung.dialoge().information("Bislang war das Spielsystem mit der Nummer " + std::to_string(nummer)
                                  + " eingestelt\rDieser Speicherplatz in der Spielsystem-Datei nicht belegt !!"
                                    "\rEs wird automatisch auf \""
                                  + name1 + "\" umgestellt.");
}

}  // namespace

int paarungsSystem(const LigaDaten& liga, const PaarungEintrag& paarung)
{
    // Example: SystemVariabel 1 with fixture system 4 gives 4; fixture system 0, or SystemVariabel
    // 0, gives the league's SpielSystem.
    return liga.SystemVariabel != 0 && paarung.System != 0 ? paarung.System : liga.SpielSystem;
}

AktivesSystem paarungsWerte(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& paarung)
{
    return systemWerte(katalog, paarungsSystem(liga, paarung));
}

int kampflosPunkte(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& paarung)
{
    return paarungsWerte(katalog, liga, paarung).KampflosPunkte;
}

const AktivesSystem& activateSystem(Sitzung& sitzung, int nummer)
{
    // A free slot is reported, the league is switched to system 1 through a session edit, and
    // activation goes on with 1.
    if (!systemBelegt(sitzung.katalog, nummer)) {
        leerenPlatzMelden(sitzung, nummer);
        sitzung.bearbeiten("Spielsystem umgestellt", Aenderung::von(Ligateil::Spielsystem),
            [](LigaDaten& liga) { liga.SpielSystem = 1; });
        nummer = 1;
    }
    sitzung.aktiv = systemWerte(sitzung.katalog, nummer);
    // The grouping check only shows the message; sitzung.aktiv keeps the values just filled.
    if (gruppierungWiderspruechlich(sitzung.katalog.Eintraege[static_cast<std::size_t>(nummer)]))
        sitzung.dialoge().information("Es gabe einen Fehler bei der Bilanzwertung. Zur Fehlervermeidung\r"
                                      "wurde Sie automatisch auf \"Keine Differenzierung\" geändert.\r"
                                      "Sie können dies über den Systemeditor ändern.");
    // The reference points into the session, so it is overwritten by the next activation.
    return sitzung.aktiv;
}

}  // namespace brax
