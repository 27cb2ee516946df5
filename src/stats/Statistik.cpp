/*
 * Holds the statistics start-up, the Statistik constructor and two private helpers: one
 * re-activates the league's system through the session and returns its values, the other zeroes
 * the table arrays before each table build.
 */
#include "stats/Statistik.h"

#include "core/Sitzung.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

namespace brax {

void statistikStarten(Sitzung& sitzung)
{
    activateSystem(sitzung, sitzung.liga().SpielSystem);
    sitzung.bearbeiten("Paarungen für die Statistik ergänzt", Aenderung::von(Ligateil::Paarungen), [](LigaDaten& liga) {
        recomputeSetTotals(liga);
        // Both halves get the league's system wherever none is stored.
        for (auto& halbe : liga.Paarungen)
            for (PaarungEintrag& p : halbe)
                if (p.System == 0)
                    p.System = liga.SpielSystem;
    });
}

Statistik::Statistik(Sitzung& sitzung)
    : sitzung_(sitzung)
{
}

const AktivesSystem& Statistik::ligaSystemAktivieren()
{
    return activateSystem(sitzung_, sitzung_.liga().SpielSystem);
}

void Statistik::tabelleLeeren()
{
    for (auto& b : TeamBilanz)
        b = {};
    for (auto& t : Tabellenplatz)
        t = 0;
    TabellenAnzahl = 0;
}

}  // namespace brax
