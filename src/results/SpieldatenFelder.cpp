/*
 * Moves the fields of the Spieldaten tab between a fixture record and the Spieldaten struct,
 * turning the record's flag bytes into bools and back. spieldatenSchreiben writes the scheduling
 * fields and then calls spielberichtSchreiben for the report-sheet part. That part touches the
 * confirmation only when its state changed. The two time helpers convert between stored
 * day-fraction moments and the time pickers' values.
 */
#include "results/SpieldatenFelder.h"

#include "core/LigaDaten.h"
#include "results/SpieldatenNeu.h"

#include <cmath>
#include <cstdio>

namespace brax {

namespace {

// Flags are stored as 1 or 0.
Flag flag(bool an)
{
    return an ? 1 : 0;
}

}  // namespace

Spieldaten spieldatenLesen(const PaarungEintrag& p, Datum datum)
{
    Spieldaten d;
    // The date comes from the caller, not from the record, so a date clamped by paarungOeffnen is
    // what the tab shows.
    d.datum = datum;
    d.zeit = p.Zeit.text();
    d.verlegt = p.Verlegt != 0;
    d.verlegtOhneDatum = p.VerlegtOhneDatum != 0;
    d.heimrechtGetauscht = p.HeimrechtGetauscht != 0;
    d.halleGewechselt = p.HalleGewechselt != 0;
    d.nichtAngetreten = p.NichtAngetreten != 0;
    d.umgewertet = p.Umgewertet != 0;
    d.spielNr = p.SpielNr.text();
    d.spielbeginn = p.Spielbeginn;
    d.spielende = p.Spielende;
    d.trikotsHeim = p.TrikotsHeim != 0;
    d.trikotsGast = p.TrikotsGast != 0;
    d.banden = p.Banden != 0;
    d.zaehlgeraete = p.Zaehlgeraete != 0;
    d.unterschriftHeim = p.UnterschriftHeim.text();
    d.unterschriftGast = p.UnterschriftGast.text();
    d.unterschriftSR = p.UnterschriftSR.text();
    d.bestaetigt = istBestaetigt(p);
    return d;
}

void spieldatenSchreiben(PaarungEintrag& p, const Spieldaten& d, Datum jetzt)
{
    p.Datum.setzen(d.datum.text());
    p.Zeit.setzen(d.zeit);
    p.Verlegt = flag(d.verlegt);
    p.VerlegtOhneDatum = flag(d.verlegtOhneDatum);
    p.HeimrechtGetauscht = flag(d.heimrechtGetauscht);
    p.HalleGewechselt = flag(d.halleGewechselt);
    p.NichtAngetreten = flag(d.nichtAngetreten);
    p.Umgewertet = flag(d.umgewertet);
    p.SpielNr.setzen(d.spielNr);
    spielberichtSchreiben(p, d, jetzt);
}

void spielberichtSchreiben(PaarungEintrag& p, const Spieldaten& d, Datum jetzt)
{
    p.Spielbeginn = d.spielbeginn;
    p.Spielende = d.spielende;
    p.TrikotsHeim = flag(d.trikotsHeim);
    p.TrikotsGast = flag(d.trikotsGast);
    p.Banden = flag(d.banden);
    p.Zaehlgeraete = flag(d.zaehlgeraete);
    p.UnterschriftHeim.setzen(d.unterschriftHeim);
    p.UnterschriftGast.setzen(d.unterschriftGast);
    p.UnterschriftSR.setzen(d.unterschriftSR);
    // An untouched confirmation keeps its stored moment.
    if (d.bestaetigt != istBestaetigt(p))
        bestaetigungSetzen(p, d.bestaetigt, jetzt);
}

// Confirmed means a date after 1 January 2006.
bool istBestaetigt(const PaarungEintrag& p)
{
    return p.Bestaetigt > Datum::ausTag(2006, 1, 1);
}

std::string uhrzeitText(Datum zeitpunkt)
{
    // 0 is the value of a time never set and gives an empty text.
    if (zeitpunkt.tage == 0 || !zeitpunkt.gueltig())
        return {};
    // Takes the fraction of the day in minutes, rounded. The modulo turns a round-up to the next
    // midnight into 00:00. Example: fraction 0.84375 gives 1215 minutes, "20:15".
    const auto minuten = std::lround((zeitpunkt.tage - std::floor(zeitpunkt.tage)) * 1440.0) % 1440;
    // Six bytes hold "hh:mm" and the terminating zero.
    char text[6];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minuten / 60, minuten % 60);
    return text;
}

Datum mitUhrzeit(Datum tag, int sekunden, Datum vorher)
{
    // An unset value stays unset only at midnight; any other time, or a value set before, gives a
    // real moment.
    if (vorher.tage == 0 && sekunden == 0)
        return vorher;
    // Seconds become a day fraction: 72900 seconds gives 0.84375, which is 20:15 on the day of
    // tag.
    return Datum{std::floor(tag.tage) + sekunden * 1000 / 86400000.0};
}

}  // namespace brax
