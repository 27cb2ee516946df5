#include "core/LigaDaten.h"
#include "core/Zuruecksetzen.h"
#include "demo/DemoLiga.h"
#include "schedule/Durchgang.h"
#include "schedule/Paarungsmatrix.h"

namespace brax {

namespace {

int teamAnzahl(const LigaDaten& liga)
{
    int t = 0;
    while (t < kTeams && !liga.Teams[t + 1].Name.leer())
        ++t;
    return t;
}

// One half as the generator lays it out: teams on their own slots, weekly
// match days from the half's default start week.
void halbserie(LigaDaten& liga, const Paarungsmatrix& matrix, int half, Datum start)
{
    const auto durchgang = matrixDurchgang(matrix, teamAnzahl(liga), 1, half == 2);
    int nummer = 0;
    for (const auto& b : durchgang.begegnungen) {
        PaarungEintrag& p = liga.Paarungen[half][++nummer];
        PaarungLeeren(p);
        const TeamEintrag& heim = liga.Teams[b.heim];
        p.Heim = static_cast<Byte>(b.heim);
        p.Gast = static_cast<Byte>(b.gast);
        p.Datum.setzen(spieltagDatum(start.plusTage(7 * (b.spieltag - 1)), heim.Spieltag).text());
        p.Zeit = heim.Zeit;
        p.Status = 3;
        p.System = liga.SpielSystem;
    }
}

}  // namespace

void demoSpielplan(LigaDaten& liga, const Paarungsmatrix& matrix)
{
    // As the generator does: every slot carries the league's system.
    for (auto& runde : liga.Paarungen)
        for (auto& p : runde)
            p.System = liga.SpielSystem;
    halbserie(liga, matrix, 1, Datum::ausTag(liga.Saison, 9, 15));
    halbserie(liga, matrix, 2, Datum::ausTag(liga.Saison + 1, 1, 15));
    liga.PaarungenJeRunde = static_cast<Byte>(letztePaarungHinrunde(liga));
}

}  // namespace brax
