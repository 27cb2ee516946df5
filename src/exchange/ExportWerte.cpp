/*
 * Derives the values that the MySQL and SQLite exports share from the league record: club numbers,
 * the list of fixtures to export, running and shown fixture numbers, birth dates and booked match
 * points. Each function only reads LigaDaten, so both exporters get the same numbers from the same
 * record.
 */
#include "exchange/ExportWerte.h"

#include "core/LigaDaten.h"
#include "exchange/ExportDatei.h"
#include "teams/Geburtsdatum.h"

namespace brax {

std::string vereinsNummer(const LigaDaten& liga, int team)
{
    // Slot 0 and numbers past kTeams have no team entry, so the number itself is returned; e.g. an
    // absent side 0 gives "0".
    if (team >= 1 && team <= kTeams) {
        const PStr<10>& nr = liga.Teams[static_cast<std::size_t>(team)].IndividNr;
        if (!nr.leer())
            return nr.text();
    }
    return std::to_string(team);
}

std::vector<PaarungsStelle> exportPaarungen(const LigaDaten& liga, int halbIndex)
{
    std::vector<PaarungsStelle> stellen;
    for (int h = 1; h <= 2; ++h) {
        if (!halbeGewaehlt(halbIndex, h))
            continue;
        for (int m = 1; m <= kPaarungen; ++m)
            if (liga.Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)].Heim != 0)
                stellen.push_back({h, m});
    }
    return stellen;
}

int laufendeNummer(const LigaDaten& liga, int half, int m)
{
    // Counts the entries of the first half's array that hold a home team; e.g. with 90 of them,
    // fixture 3 of the second half gets 93.
    if (half != 2)
        return m;
    int erste = 0;
    for (const PaarungEintrag& p : liga.Paarungen[1])
        erste += p.Heim != 0 ? 1 : 0;
    return m + erste;
}

std::string paarungsNummerText(const LigaDaten& liga, int half, int m)
{
    if (liga.SpielNummern != 0) {
        const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
        return liga.SpielNrPrefix.text() + p.SpielNr.text();
    }
    return std::to_string(laufendeNummer(liga, half, m));
}

std::optional<Datum> exportGeburtsdatum(const LigaDaten& liga, const SpielerEintrag& spieler, std::size_t mindestLaenge)
{
    // Empty or short raw text gives nothing before any parsing is tried.
    if (liga.GebDatPflicht == 0 || spieler.GebDatum.roh().size() <= mindestLaenge)
        return std::nullopt;
    return geburtsdatumLesen(spieler.GebDatum.text());
}

PunktePaar exportPunkte(int kampflos, int punkteHeim, int punkteGast, int kampflosPunkte)
{
    switch (kampflos) {
    // Kampflos 1 books the walkover score for the guest, 2 for the home side and 3 for neither;
    // e.g. 1 with kampflosPunkte 6 gives {0, 6}.
    case 1: return {0, kampflosPunkte};
    case 2: return {kampflosPunkte, 0};
    case 3: return {0, 0};
    default: return {punkteHeim, punkteGast};
    }
}

}  // namespace brax
