/*
 * Runs the text-statistics command. It reads which statistic and row the call asks for and loads
 * the league named by the first argument. It writes that statistic's lines to the output stream,
 * or returns kFalscherAufruf or kFehler when a step fails.
 */
#include "cli/Befehle.h"
#include "cli/Umgebung.h"
#include "output/text/TextAuswahl.h"

#include <ostream>

namespace brax {

int befehlText(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::optional<StatistikWahl> wahl = statistikWahlLesen(aufruf);
    if (!wahl)
        return kFalscherAufruf;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    const auto zeilen = textStatistik(umgebung.sitzung, wahl->art, wahl->zeile);
    // An empty result means the chosen statistic and row have no text form. The message repeats
    // the second argument and the row.
    if (!zeilen) {
        fehlerAus << "Diese Statistik gibt es als Text nicht: " << aufruf.argumente[1] << " " << wahl->zeile << "\n";
        return kFehler;
    }
    aus << alsText(*zeilen);
    return kErfolg;
}

}  // namespace brax
