#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "core/Dialoge.h"
#include "results/SpieldatenDatum.h"
#include "results/SpieldatenNeu.h"

#include <ostream>

namespace brax {

namespace {

// The team boxes, date picker and time field of the tab "Spieldaten"; false
// with the message the screen would give.
bool neuePaarungLesen(Sitzung& sitzung, int heim, int gast, Datum datum, const std::string* zeit, NeuePaarung& p)
{
    if (!teamDa(sitzung, heim) || !teamDa(sitzung, gast))
        return false;
    const LigaDaten& liga = sitzung.liga();
    p.datum = datum;
    heimteamWaehlen(liga, p, heim);
    gastteamWaehlen(p, gast);
    if (!speichernMoeglich(p)) {
        // The screen resets a box that names the other side's team.
        sitzung.dialoge().fehler("Heim- und Gastteam müssen verschieden sein.");
        return false;
    }
    const Datumsfenster fenster = datumsFenster(liga);
    if (datum < fenster.von || fenster.bis < datum) {
        sitzung.dialoge().fehler(
            "Das Datum muss zwischen dem " + fenster.von.text() + " und dem " + fenster.bis.text() + " liegen.");
        return false;
    }
    // The date typed after the teams were chosen wins over the home team's match day.
    p.datum = datum;
    if (zeit) {
        const auto normal = zeit->empty() ? std::optional<std::string>("") : spielbeginnNormalisieren(*zeit);
        if (!normal) {
            sitzung.dialoge().fehler("Die Uhrzeit ist nicht gültig !");
            return false;
        }
        p.zeit = *normal;
    }
    if (const auto feiertag = feiertagWarnung(liga, datum))
        sitzung.dialoge().warnung(feiertag->label + "\r" + feiertag->zeile);
    return true;
}

}  // namespace

int befehlPaarungNeu(const Aufruf& aufruf, int half, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> heim, gast;
    const std::string* datumText = aufruf.option("--datum");
    if (aufruf.argumente.size() != 2 || !ganzzahlOption(aufruf, "--heim", 1, kTeams, heim)
        || !ganzzahlOption(aufruf, "--gast", 1, kTeams, gast) || !heim || !gast || !datumText)
        return kFalscherAufruf;
    const auto datum = Datum::lesen(*datumText);
    if (!datum)
        return kFalscherAufruf;
    int nummer = 0;
    const int status = aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        NeuePaarung p;
        if (!neuePaarungLesen(
                sitzung, static_cast<int>(*heim), static_cast<int>(*gast), *datum, aufruf.option("--zeit"), p))
            return false;
        nummer = createFixture(sitzung, half, p).nummer;
        return nummer != 0;
    });
    if (status == kErfolg)
        aus << nummer << '\n';
    return status;
}

}  // namespace brax
