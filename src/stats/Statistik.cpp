#include "stats/Statistik.h"

namespace brax {

Statistik::Statistik(Sitzung& sitzung)
    : sitzung_(sitzung)
{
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
