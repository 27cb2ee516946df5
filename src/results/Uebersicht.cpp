/*
 * Builds the rows of the fixture overview for one half without changing league data.
 * paarungsReihenfolge orders the used slots by the chosen key. paarungsZeile formats one fixture:
 * its date markers, team captions, and the result column with its report, walkover, withdrawn and
 * struck markers. uebersichtZeilen joins these rows. When sorting by date, it also inserts
 * calendar entries during one Kalenderlauf pass. Checking for the report file is the only
 * file-system access.
 */
#include "results/Uebersicht.h"

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/SpieldatenBericht.h"
#include "schedule/Kalender.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace brax {

namespace {

std::optional<Datum> paarungsDatum(const PaarungEintrag& p)
{
    return Datum::lesen(p.Datum.text());
}

std::string zweistellig(unsigned zahl)
{
    char text[4];
    // zahl % 100 keeps two digits, so the year 2024 becomes "24"; the buffer holds two digits plus
    // the terminator.
    std::snprintf(text, sizeof text, "%02u", zahl % 100);
    return text;
}

std::string tagKurz(Datum d)
{
    return zweistellig(d.tagImMonat()) + "." + zweistellig(d.monat()) + "."
           + zweistellig(static_cast<unsigned>(d.jahr()));
}

std::string datumMitMarken(const PaarungEintrag& p)
{
    std::string text = kurzDatum(p.Datum.text());
    // Markers are appended in this fixed order: a postponed fixture with swapped home right gives
    // "dd.mm.yy v t".
    const std::pair<Flag, const char*> marken[] = {{p.Verlegt, " v"}, {p.VerlegtOhneDatum, " u"},
        {p.HalleGewechselt, " h"}, {p.HeimrechtGetauscht, " t"}, {p.NichtAngetreten, " na"}, {p.Umgewertet, " uw"}};
    for (const auto& [gesetzt, marke] : marken)
        if (gesetzt != 0)
            text += marke;
    return text;
}

const TeamEintrag* teamVon(const LigaDaten& liga, int team)
{
    return team >= 1 && team <= kTeams ? &liga.Teams[static_cast<std::size_t>(team)] : nullptr;
}

std::string teamText(const LigaDaten& liga, int team)
{
    const TeamEintrag* t = teamVon(liga, team);
    return t ? teamListenName(*t, liga.Nummerierung) : std::string();
}

bool zurueckgezogen(const LigaDaten& liga, int team)
{
    const TeamEintrag* t = teamVon(liga, team);
    return t && t->Zurueckgezogen != 0;
}

bool gestrichen(const LigaDaten& liga, int team)
{
    const TeamEintrag* t = teamVon(liga, team);
    return t && t->Gestrichen != 0;
}

std::string statusText(const PaarungEintrag& p)
{
    const std::string punkte = std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast);
    switch (p.Status) {
    case Vollstaendig: return punkte;
    case Meldekopf: return punkte + " MK";
    case AufstellungUnvollstaendig: return "Teamfehler";
    case ErgebnisUnvollstaendig: return "Erg.fehler";
    case DatumAusserhalb: return "Datum !";
    default: return {};
    }
}

bool berichtVorhanden(const Sitzung& sitzung, int half, int nummer)
{
    const auto datei = berichtDatei(sitzung, half, nummer);
    std::error_code fehler;
    // The error_code overload turns a file-system error into false instead of throwing; having no
    // report path also gives false.
    return datei && std::filesystem::is_regular_file(*datei, fehler);
}

const char* terminMarke(Byte art)
{
    switch (art) {
    case kArtFeiertag: return "FT";
    case kArtFerien: return "Fe";
    // Every other Art value shows "Ve".
    default: return "Ve";
    }
}

UebersichtZeile kalenderZeile(const TerminEintrag& t)
{
    UebersichtZeile z;
    z.spiel = terminMarke(t.Art);
    z.wochentag = wochentagName(t.Von.wochentag());
    z.datum = tagKurz(t.Von);
    z.zeit = t.Bezeichnung.text();
    // Holiday rows append the end-date text in brackets after the entry's name.
    if (t.Art == kArtFerien)
        z.zeit += " (" + t.Bis.text() + ")";
    return z;
}

// Walks the calendar once along the fixtures in date order: each entry is
// listed at most once, and the search goes on after the last one listed.
class Kalenderlauf {
public:
    // The first half has no lower bound (the lowest double); the second half starts on 1 January
    // of Saison + 1.
    Kalenderlauf(const LigaDaten& liga, int half)
        : liga_(liga)
        , ab_(half == 2 ? Datum::ausTag(std::clamp(liga.Saison, 0, 9998) + 1, 1, 1)
                        : Datum{std::numeric_limits<double>::lowest()})
    {
    }

    void vor(Datum paarung, std::vector<UebersichtZeile>& zeilen)
    {
        paarung = paarung.nurTag();
        // The scan resumes after the last listed entry, and entries are taken in slot order. An
        // entry is listed when its day lies between the previous fixture's day and this one, both
        // included, and not before ab_. With the previous fixture on 03.03 and this one on 10.03,
        // an entry on 05.03 is listed. Slots passed over before the last listed entry are not
        // looked at again.
        for (int e = naechster_; e <= kTermine; ++e) {
            const TerminEintrag& t = liga_.Termine[static_cast<std::size_t>(e)];
            const Datum von = t.Von.nurTag();
            if (!terminBelegt(t) || !von.gueltig() || von < vorige_ || von > paarung || von < ab_)
                continue;
            zeilen.push_back(kalenderZeile(t));
            naechster_ = e + 1;
        }
        vorige_ = paarung;
    }

private:
    const LigaDaten& liga_;
    Datum ab_;  // the second half lists no entry before its New Year
    // Entries dated before 1970 are never listed.
    Datum vorige_ = Datum::ausTag(1970, 1, 1);
    int naechster_ = 1;
};

}  // namespace

std::vector<int> paarungsReihenfolge(const LigaDaten& liga, int half, Sortierung sortierung)
{
    struct Eintrag {
        int nummer;
        double schluessel;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(kPaarungen);
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
        // Free slots (Heim 0) are left out in every order.
        if (p.Heim == 0)
            continue;
        switch (sortierung) {
        case Sortierung::Spiel: eintraege.push_back({m, 0}); break;
        case Sortierung::Heim: eintraege.push_back({m, static_cast<double>(p.Heim)}); break;
        case Sortierung::Gast: eintraege.push_back({m, static_cast<double>(p.Gast)}); break;
        case Sortierung::Datum:
            // In date order the key is the day count tage; a fixture with an unreadable date gets
            // no entry at all.
            if (const auto d = paarungsDatum(p))
                eintraege.push_back({m, d->tage});
            break;
        }
    }
    // stable_sort keeps slot order among equal keys, so sorting by Spiel, where every key is 0,
    // leaves the slot order unchanged.
    std::stable_sort(eintraege.begin(), eintraege.end(),
        [](const Eintrag& a, const Eintrag& b) { return a.schluessel < b.schluessel; });
    std::vector<int> nummern;
    nummern.reserve(eintraege.size());
    for (const Eintrag& e : eintraege)
        nummern.push_back(e.nummer);
    return nummern;
}

std::string kurzDatum(const std::string& datum)
{
    const auto d = Datum::lesen(datum);
    return d ? tagKurz(*d) : datum;
}

std::string ergebnisText(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& p, bool bericht)
{
    std::string text;
    if (p.Kampflos >= 1 && p.Kampflos <= 3) {
        const std::string n = std::to_string(kampflosPunkte(katalog, liga, p));
        // Example with kampflosPunkte 8: Kampflos 1 gives "0 : 8 KL", 2 gives "8 : 0 KL", and 3
        // gives "0 : 0 KL".
        text = p.Kampflos == 1 ? "0 : " + n + " KL" : p.Kampflos == 2 ? n + " : 0 KL" : "0 : 0 KL";
    } else {
        text = statusText(p);
    }
    if (bericht)
        text += " B";
    // An empty result becomes the placeholder; otherwise a suffix is appended. Both rules can
    // apply, as in "-Zurück- Gst".
    if (zurueckgezogen(liga, p.Heim) || zurueckgezogen(liga, p.Gast))
        text = text.empty() ? "-Zurück-" : text + " Zrk";
    if (gestrichen(liga, p.Heim) || gestrichen(liga, p.Gast))
        text = text.empty() ? "-Gestri-" : text + " Gst";
    return text;
}

UebersichtZeile paarungsZeile(const Sitzung& sitzung, int half, int nummer)
{
    const LigaDaten& liga = sitzung.liga();
    const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    UebersichtZeile z;
    z.nummer = nummer;
    z.spiel = angezeigteSpielNummer(liga, half, nummer);
    if (const auto d = paarungsDatum(p))
        z.wochentag = wochentagName(d->wochentag());
    z.datum = datumMitMarken(p);
    z.zeit = p.Zeit.text();
    z.heim = teamText(liga, p.Heim);
    // The guest column always starts with "-    ", even when no team caption follows.
    z.gast = "-    " + teamText(liga, p.Gast);
    z.ergebnis = ergebnisText(sitzung.katalog, liga, p, berichtVorhanden(sitzung, half, nummer));
    z.status = p.Status;
    z.zurueck = zurueckgezogen(liga, p.Heim) || zurueckgezogen(liga, p.Gast) || gestrichen(liga, p.Heim)
                || gestrichen(liga, p.Gast);
    return z;
}

std::vector<UebersichtZeile> uebersichtZeilen(const Sitzung& sitzung, int half, Sortierung sortierung)
{
    const LigaDaten& liga = sitzung.liga();
    std::vector<UebersichtZeile> zeilen;
    zeilen.reserve(kPaarungen + kTermine);
    Kalenderlauf kalender(liga, half);
    for (int nummer : paarungsReihenfolge(liga, half, sortierung)) {
        // Only fixtures with readable dates are listed in date order, so the dereference has a
        // value. Calendar rows are pushed before the fixture they precede.
        if (sortierung == Sortierung::Datum)
            kalender.vor(
                *paarungsDatum(liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)]),
                zeilen);
        zeilen.push_back(paarungsZeile(sitzung, half, nummer));
    }
    return zeilen;
}

}  // namespace brax
