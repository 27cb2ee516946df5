/*
 * Swaps the home right of a fixture inside one Sitzung::bearbeiten edit. After the user confirms,
 * home and guest trade places, and the date can be moved to the new home team's match day. Line-up
 * and result are then reset. For a first-half fixture the return match is looked up and can be
 * swapped the same way.
 */
#include "results/SpieldatenHeimrecht.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/SpieldatenDatum.h"
#include "results/Status.h"

#include <string>
#include <utility>

namespace brax {

namespace {

void wochentagAnpassen(Sitzung& sitzung, PaarungEintrag& f)
{
    if (!sitzung.dialoge().frageJaNein("Soll der Wochentag an das neue Heimteam angepasst werden ?"))
        return;
    // swapHomeRight has already checked that f.Heim is a team number. The new home team's match
    // day and start time are used.
    const TeamEintrag& heim = sitzung.liga().Teams[f.Heim];
    const std::optional<Datum> alt = Datum::lesen(f.Datum.text());
    const std::optional<Datum> neu = alt ? heimSpieltagDatum(*alt, heim.Spieltag) : std::nullopt;
    if (!neu) {
        sitzung.dialoge().fehler("Es trat ein Fehler beim Setzen des neuen Datums auf !");
        return;
    }
    f.Datum.setzen(neu->text());
    f.Zeit = heim.Zeit;
}

// Line-up and result go; set scores and the information flags stay.
void zuruecksetzen(PaarungEintrag& f)
{
    f.KandidatenHeim = {};
    f.KandidatenGast = {};
    f.EinzelHeim = {};
    f.EinzelGast = {};
    f.DoppelHeim = {};
    f.DoppelGast = {};
    f.Ergebnis = {};
    f.Status = OhneErgebnis;
    f.PunkteHeim = f.PunkteGast = 0;
    f.SaetzeHeim = f.SaetzeGast = 0;
    f.Kampflos = 0;
}

void tauschen(Sitzung& sitzung, PaarungEintrag& f)
{
    std::swap(f.Heim, f.Gast);
    // The swap happens before the question, so the weekday is taken from the new home team.
    wochentagAnpassen(sitzung, f);
    zuruecksetzen(f);
}

// Runs after the swap, so it finds the second-half fixture with the same home and guest as the
// swapped one, i.e. the return match that now has the same home team. Returns 0 when there is
// none.
int rueckspiel(const LigaDaten& liga, const PaarungEintrag& f)
{
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& r = liga.Paarungen[2][static_cast<std::size_t>(m)];
        if (r.Heim == f.Heim && r.Gast == f.Gast)
            return m;
    }
    return 0;
}

}  // namespace

bool swapHomeRight(Sitzung& sitzung, int half, int nummer)
{
    return sitzung.bearbeiten(
        "Heimrecht getauscht", Aenderung::fuerPaarung(half, nummer), [&](LigaDaten& liga) -> bool {
            // Returning false leaves before any change; true reports that the fixture was swapped.
            if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
                return false;
            PaarungEintrag& f = paarung(liga, half, nummer);
            if (f.Heim < 1 || f.Heim > kTeams || f.Gast < 1 || f.Gast > kTeams)
                return false;
            if (!sitzung.dialoge().frageJaNein("Wollen Sie wirklich das Heimrecht tauschen ?\rHierbei werden die "
                                               "Aufstellung und das Ergebnis dieses Spieles zurück gesetzt !"))
                return false;
            tauschen(sitzung, f);

            const int rueck = half == 1 ? rueckspiel(liga, f) : 0;
            if (rueck == 0) {
                sitzung.dialoge().information("Das Heimrecht wurde getauscht !");
                return true;
            }
            if (sitzung.dialoge().frageJaNein("Das Heimrecht wurde getauscht !\rSoll auch das Heimrecht beim Rückspiel "
                                              "getauscht werden (Spiel "
                                              + std::to_string(rueck + liga.PaarungenJeRunde)
                                              + ") ? \r(Aufstellung und Punkte werden zurückgesetzt !)")) {
                // The return fixture gets the same swap, including the weekday question and the
                // reset.
                tauschen(sitzung, paarung(liga, 2, rueck));
                sitzung.dialoge().information("Auch das Rückspiel wurde getauscht !");
            }
            return true;
        });
}

}  // namespace brax
