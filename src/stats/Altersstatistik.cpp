/*
 * Works out ages per team and birth-date lists for the league's players. teamAgeStatistics walks
 * each named team's squad and ages every counted player in whole months up to the session date. It
 * folds those ages into youngest, oldest, count and mean. collectBirthDates gathers every named
 * player's date, keeps unreadable ones as year 0 and reports them together in one message. The two
 * sort functions then drop the year-0 entries and order the rest.
 */
#include "stats/Altersstatistik.h"

#include "core/Datum.h"
#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace brax {

namespace {

// Whole months from the birth day up to today; empty for a birth after today.
std::optional<int> alterInMonaten(const Datum& geburt, const Datum& heute)
{
    // A month is taken off when today's day of the month is before the birth day. Born 15.05.2000
    // with today 10.03.2024 gives 24*12 + 3 - 5 - 1 = 285 months.
    const int monate = (heute.jahr() - geburt.jahr()) * 12 + static_cast<int>(heute.monat())
                       - static_cast<int>(geburt.monat()) - (heute.tagImMonat() < geburt.tagImMonat() ? 1 : 0);
    if (monate < 0)
        return std::nullopt;
    return monate;
}

bool zaehltFuerAlter(const KaderPlatz& platz)
{
    // Regular squad places (Ersatz 0) always count. Substitute places count only when their
    // position text starts with 'J'.
    return platz.Ersatz == 0 || platz.Position.roh().starts_with('J');
}

TeamAlter teamAlter(const LigaDaten& liga, const TeamEintrag& team, const Datum& heute)
{
    TeamAlter a;
    long long summe = 0;
    for (const KaderPlatz& platz : team.Kader) {
        const int id = platz.SpielerId;
        // An id outside 1..kSpieler would index past the player table, so it is skipped along with
        // places that do not count.
        if (id < 1 || id > kSpieler || !zaehltFuerAlter(platz) || istKampflosSpieler(liga, id))
            continue;
        const auto geburt = Datum::lesen(liga.Spieler[static_cast<std::size_t>(id)].GebDatum.roh());
        const auto monate = geburt ? alterInMonaten(*geburt, heute) : std::nullopt;
        if (!monate)
            continue;
        // The first counted player seeds both extremes; otherwise the starting 0 would always win
        // the minimum.
        a.Juengster = a.Anzahl == 0 ? *monate : std::min(a.Juengster, *monate);
        a.Aeltester = a.Anzahl == 0 ? *monate : std::max(a.Aeltester, *monate);
        summe += *monate;
        ++a.Anzahl;
    }
    // With no counted player the mean stays 0.0, avoiding a division by zero. Ages of 240 and 300
    // months give 270.0.
    if (a.Anzahl > 0)
        a.Schnitt = static_cast<double>(summe) / a.Anzahl;
    return a;
}

}  // namespace

Feld<TeamAlter, kTeams> teamAgeStatistics(const Sitzung& sitzung)
{
    const LigaDaten& liga = sitzung.liga();
    const Datum heute = sitzung.jetzt();
    Feld<TeamAlter, kTeams> ergebnis{};
    // Teams run from 1 to kTeams. Unnamed teams keep the zeroed entry, which has Anzahl 0.
    for (std::size_t t = 1; t <= kTeams; ++t)
        if (!liga.Teams[t].Name.leer())
            ergebnis[t] = teamAlter(liga, liga.Teams[t], heute);
    return ergebnis;
}

std::vector<Geburtstag> collectBirthDates(const LigaDaten& liga, Dialoge& dialoge)
{
    std::vector<Geburtstag> liste;
    std::string falsche;
    int anzahlFalsch = 0;
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(id)];
        if (s.Nachname.leer() || istKampflosSpieler(liga, id))
            continue;
        const auto datum = Datum::lesen(s.GebDatum.roh());
        if (datum) {
            liste.push_back(
                {id, datum->jahr(), static_cast<int>(datum->monat()), static_cast<int>(datum->tagImMonat())});
        } else {
            // An unreadable date still gets an entry, with year 0, so the list keeps every player.
            // The sort functions remove these entries.
            liste.push_back({id, 0, 0, 0});
            ++anzahlFalsch;
            falsche += "\r" + s.Vorname.text() + " " + s.Nachname.text();
        }
    }
    // One message for all bad dates, with each name on its own "\r" line.
    if (anzahlFalsch > 0)
        dialoge.information(
            "Bei insgesamt " + std::to_string(anzahlFalsch) + " Spieler(n) stimmt das Geburtsdatum nicht:" + falsche);
    return liste;
}

std::vector<Geburtstag> sortByAge(std::vector<Geburtstag> liste)
{
    std::erase_if(liste, [](const Geburtstag& g) { return g.jahr == 0; });
    std::sort(liste.begin(), liste.end(), [](const Geburtstag& a, const Geburtstag& b) {
        // Ascending dates put the oldest first; equal dates go by the lower player number.
        return std::tie(a.jahr, a.monat, a.tag, a.spieler) < std::tie(b.jahr, b.monat, b.tag, b.spieler);
    });
    return liste;
}

std::vector<Geburtstag> sortByBirthday(std::vector<Geburtstag> liste)
{
    std::erase_if(liste, [](const Geburtstag& g) { return g.jahr == 0; });
    std::sort(liste.begin(), liste.end(), [](const Geburtstag& a, const Geburtstag& b) {
        // The year is ignored, so 03.01.1990 comes before 20.01.2005, which comes before
        // 02.02.1985.
        return std::tie(a.monat, a.tag, a.spieler) < std::tie(b.monat, b.tag, b.spieler);
    });
    return liste;
}

}  // namespace brax
