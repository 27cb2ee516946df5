/*
 * Formats fixture cells for schedules and cross tables: results with their walkover mark in a wide
 * or compact form, and the weekday-plus-date cell.
 */
#include "output/basis/PaarungsZellen.h"

#include "core/Datum.h"
#include "core/Kampflos.h"
#include "core/LigaDaten.h"

#include <cstdio>

namespace brax {

std::string paarungsErgebnis(const PaarungEintrag& p, int kampflosPunkte, bool kompakt)
{
    const std::string n = std::to_string(kampflosPunkte);
    const std::string trenner = kompakt ? ":" : " : ";
    const std::string stern = kompakt ? "*" : " *";
    switch (kampflos(p)) {
    // Each walkover prints the configured points for the side that appeared and 0 for the absent
    // one (0:0 when both are absent), always followed by the star.
    case KampflosCode::HeimFehlt: return "0" + trenner + n + stern;
    case KampflosCode::GastFehlt: return n + trenner + "0" + stern;
    case KampflosCode::BeideFehlen: return "0" + trenner + "0" + stern;
    case KampflosCode::Keiner: break;
    }
    // Without a walkover, only Status 0 or 5 counts as a result; any other status gives an empty
    // cell.
    if (p.Kampflos == 0 && (p.Status == 0 || p.Status == 5))
        return std::to_string(p.PunkteHeim) + trenner + std::to_string(p.PunkteGast);
    return {};
}

std::string spielplanDatum(const Datum& d)
{
    char puffer[16];
    // The year is cut to two digits with % 100, giving the "dd.mm.yy" part.
    std::snprintf(puffer, sizeof puffer, "%02u.%02u.%02d", d.tagImMonat(), d.monat(), d.jahr() % 100);
    return std::string(wochentagName(d.wochentag())) + ", " + puffer;
}

}  // namespace brax
