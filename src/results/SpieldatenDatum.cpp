/*
 * Date and start-time rules of the match screen. The league's two-year window bounds the date
 * picker. Opening or creating a fixture chooses the first day shown and whether the screen opens
 * on Spieldaten. The time field text is normalised when the field is left. Only paarungOeffnen and
 * spielbeginnVerlassen talk to the user, and no function here changes the fixture record.
 */
#include "results/SpieldatenDatum.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/Status.h"
#include "schedule/Durchgang.h"

#include <algorithm>

namespace brax {

namespace {

bool nurZiffern(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool zeichenGueltig(std::string_view s)
{
    // At most one colon is allowed; every other character must be a digit.
    const auto doppelpunkte = std::count(s.begin(), s.end(), ':');
    return doppelpunkte <= 1
           && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == ':'; });
}

}  // namespace

Datumsfenster datumsFenster(const LigaDaten& liga)
{
    return {Datum::ausTag(liga.Saison, 1, 1), Datum::ausTag(liga.Saison + 1, 12, 31)};
}

Datum inFenster(const Datumsfenster& fenster, Datum datum)
{
    // The time of day is dropped before clamping, so a moment late on the window's last day stays
    // on that day.
    return std::clamp(datum.nurTag(), fenster.von, fenster.bis);
}

PaarungOeffnen paarungOeffnen(Sitzung& sitzung, int half, int nummer)
{
    const LigaDaten& liga = sitzung.liga();
    const Datumsfenster fenster = datumsFenster(liga);
    // Bad indices or an unreadable date open on the window's first day and on Spieldaten.
    if (half < 1 || half > 2 || nummer < 1 || nummer > kPaarungen)
        return {fenster.von, true};
    const PaarungEintrag& f = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    const std::optional<Datum> datum = Datum::lesen(f.Datum.text());
    if (!datum)
        return {fenster.von, true};
    // Status DatumAusserhalb or Meldekopf already opens on Spieldaten; a date clamped below does
    // so too.
    PaarungOeffnen oeffnen{datum->nurTag(), f.Status == DatumAusserhalb || f.Status == Meldekopf};
    if (oeffnen.datum < fenster.von) {
        oeffnen.datum = fenster.von;
        oeffnen.spieldaten = true;
        sitzung.dialoge().warnung("Das Datum unterschritt das minimale Datum und wurde zurückgesetzt !");
    } else if (oeffnen.datum > fenster.bis) {
        oeffnen.datum = fenster.bis;
        oeffnen.spieldaten = true;
        sitzung.dialoge().warnung("Das Datum überschritt das maximale Datum und wurde zurückgesetzt !");
    }
    return oeffnen;
}

Datum neuesPaarungsDatum(const Sitzung& sitzung)
{
    const Datumsfenster fenster = datumsFenster(sitzung.liga());
    const Datum vorschlag = sitzung.dokument().VorschlagDatum.nurTag();
    // An invalid suggestion is ignored even when its day part would lie in the window.
    if (sitzung.dokument().VorschlagDatum.gueltig() && vorschlag >= fenster.von && vorschlag <= fenster.bis)
        return vorschlag;
    return inFenster(fenster, sitzung.jetzt());
}

std::optional<Datum> heimSpieltagDatum(Datum datum, int spieltag)
{
    if (spieltag < 0 || spieltag > 6 || !datum.gueltig())
        return std::nullopt;
    const Datum neu = spieltagDatum(datum, spieltag);
    // spieldatenDatum can give an invalid date, which is also reported as nothing.
    if (!neu.gueltig())
        return std::nullopt;
    return neu;
}

DatumHinweis datumGeaendert(const LigaDaten& liga, Datum datum)
{
    return {std::string(wochentagName(datum.wochentag())) + ",", feiertagWarnung(liga, datum)};
}

std::optional<std::string> spielbeginnNormalisieren(std::string_view text)
{
    std::string s(text);
    if (s.empty())
        return s;
    // Dots become colons first, so "20.15" is checked like "20:15".
    std::replace(s.begin(), s.end(), '.', ':');
    // Two characters are taken as hours: "20" becomes "20:00".
    if (s.size() == 2)
        s += ":00";
    // A colon in the second-last place leaves one minute digit, as in "20:1", and the text is
    // refused.
    if (s.size() >= 2 && s[s.size() - 2] == ':')
        return std::nullopt;
    // Four digits get the colon after the hours, so "2015" becomes "20:15". Three characters must
    // all be digits and get the colon after the first, so "930" becomes "9:30".
    if (s.size() == 4 && nurZiffern(s))
        s.insert(2, ":");
    else if (s.size() == 3) {
        if (!nurZiffern(s))
            return std::nullopt;
        s.insert(1, ":");
    }
    // The field holds at most five characters.
    if (s.size() < 3 || s.size() > 5 || !zeichenGueltig(s))
        return std::nullopt;
    return s;
}

std::string spielbeginnVerlassen(Dialoge& dialoge, std::string_view text)
{
    if (std::optional<std::string> zeit = spielbeginnNormalisieren(text))
        return *zeit;
    dialoge.fehler("Die Uhrzeit ist nicht gültig !");
    return {};
}

}  // namespace brax
