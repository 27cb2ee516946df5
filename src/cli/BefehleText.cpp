#include "cli/Befehle.h"
#include "cli/Umgebung.h"
#include "output/TextAuswahl.h"

#include <ostream>

namespace brax {

int befehlText(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 3)
        return kFalscherAufruf;
    const std::optional<Statistikart> art = statistikartLesen(aufruf.argumente[1]);
    int zeile = 0;
    try {
        std::size_t ende = 0;
        zeile = std::stoi(aufruf.argumente[2], &ende);
        if (ende != aufruf.argumente[2].size())
            return kFalscherAufruf;
    } catch (const std::exception&) {
        return kFalscherAufruf;
    }
    if (!art || zeile < 1 || zeile > 12)
        return kFalscherAufruf;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    const auto zeilen = textStatistik(umgebung.sitzung, *art, zeile);
    if (!zeilen) {
        fehlerAus << "Diese Statistik gibt es als Text nicht: " << aufruf.argumente[1] << " " << zeile << "\n";
        return kFehler;
    }
    aus << alsText(*zeilen);
    return kErfolg;
}

} // namespace brax
