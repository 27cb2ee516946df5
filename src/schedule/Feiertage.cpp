/*
 * Builds a season's list of holidays and observance days and writes it into the league's calendar.
 * Each entry derives its date from a Bezug for season y: a fixed day, an offset from Easter of
 * y+1, or an offset from Christmas or the fourth Advent of y. Dates from August onward are taken
 * in y and those up to June in y+1. Entries limited to some states are kept only for those,
 * optionally from a given year on. The list is sorted by date, and FeiertageGenerieren replaces
 * the whole calendar with it as one league edit after a yes/no question.
 */
#include "schedule/Feiertage.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "schedule/Kalender.h"

#include <algorithm>
#include <array>
#include <string>

namespace brax {

namespace {

using namespace std::chrono;

// The fixed days a season's holidays are counted from.
struct Bezug {
    int y;  // first calendar year of the season
    sys_days e;  // Easter Sunday of y + 1
    sys_days c;  // 25 December y
    sys_days s;  // 4. Advent: the last Sunday before c
};

// A state that keeps a holiday, from the year its date first falls in.
struct Land {
    // State numbers share the index of bundeslandName, e.g. 12 for Sachsen. Index 16 is listed in
    // no row, so it yields only the rows for every state.
    int land;
    // 0 keeps the holiday in every year.
    int abJahr = 0;
};

struct Zeile {
    const char* name;
    sys_days (*datum)(const Bezug&);
    std::vector<Land> laender;  // empty: every state
};

sys_days tag(int jahr, unsigned monat, unsigned t)
{
    return sys_days{year{jahr} / month{monat} / day{t}};
}

sys_days sonntagAmOderVor(sys_days d)
{
    // c_encoding is 0 for Sunday, so a Sunday stays put and a Wednesday goes back 3 days.
    return d - days{weekday{d}.c_encoding()};
}

sys_days sonntagAmOderNach(sys_days d)
{
    // A Sunday stays put; Thursday 1 October moves to Sunday 4 October.
    return d + days{(7 - weekday{d}.c_encoding()) % 7};
}

sys_days muttertag(const Bezug& b)
{
    // The Sunday on or before 30 April plus 7 days is the first Sunday of May, so plus 14 gives
    // the second.
    const sys_days m = sonntagAmOderVor(tag(b.y + 1, 4, 30)) + days{14};
    // When that Sunday is Pentecost (Easter + 49), it moves one week earlier.
    return m == b.e + days{49} ? m - days{7} : m;
}

// Advent days count back from the fourth Sunday s: 1. Advent is s − 21, Totensonntag s − 28 and
// Buß- und Bettag the Wednesday s − 32. Easter offsets run from Rosenmontag at −48 to Fronleichnam
// at +60.
std::vector<Zeile> zeilen()
{
    // clang-format off
    return {
        {"Mariä Lichtmeß",            [](const Bezug& b) { return tag(b.y + 1, 2, 2); }, {}},
        {"Valentinstag",              [](const Bezug& b) { return tag(b.y + 1, 2, 14); }, {}},
        {"Rosenmontag",               [](const Bezug& b) { return b.e - days{48}; }, {}},
        {"Fastnacht",                 [](const Bezug& b) { return b.e - days{47}; }, {}},
        {"Aschermittwoch",            [](const Bezug& b) { return b.e - days{46}; }, {}},
        {"Mariä Verkündigung",        [](const Bezug& b) { return tag(b.y + 1, 3, 25); }, {}},
        {"Palmsonntag",               [](const Bezug& b) { return b.e - days{7}; }, {}},
        {"Gründonnerstag",            [](const Bezug& b) { return b.e - days{3}; }, {}},
        {"Muttertag",                 muttertag, {}},
        {"Peter und Paul",            [](const Bezug& b) { return tag(b.y + 1, 6, 29); }, {}},
        {"Mariä Geburt",              [](const Bezug& b) { return tag(b.y, 9, 8); }, {}},
        {"Erntedankfest",             [](const Bezug& b) { return sonntagAmOderNach(tag(b.y, 10, 1)); }, {}},
        {"Mariä Empfängnis",          [](const Bezug& b) { return tag(b.y, 12, 8); }, {}},
        {"Silvester",                 [](const Bezug& b) { return tag(b.y, 12, 31); }, {}},
        {"1. Advent",                 [](const Bezug& b) { return b.s - days{21}; }, {}},
        {"2. Advent",                 [](const Bezug& b) { return b.s - days{14}; }, {}},
        {"3. Advent",                 [](const Bezug& b) { return b.s - days{7}; }, {}},
        {"4. Advent",                 [](const Bezug& b) { return b.s; }, {}},
        {"Heiligabend",               [](const Bezug& b) { return b.c - days{1}; }, {}},
        {"Neujahr",                   [](const Bezug& b) { return tag(b.y + 1, 1, 1); }, {}},
        {"Maifeiertag",               [](const Bezug& b) { return tag(b.y + 1, 5, 1); }, {}},
        {"Tag der deutschen Einheit", [](const Bezug& b) { return tag(b.y, 10, 3); }, {}},
        {"Allerheiligen",             [](const Bezug& b) { return tag(b.y, 11, 1); }, {}},
        {"Totensonntag",              [](const Bezug& b) { return b.s - days{28}; }, {}},
        {"Buß- und Bettag",           [](const Bezug& b) { return b.s - days{32}; }, {{12}}},
        {"Volkstrauertag",            [](const Bezug& b) { return b.s - days{35}; }, {}},
        {"1. Weihnachtstag",          [](const Bezug& b) { return b.c; }, {}},
        {"2. Weihnachtstag",          [](const Bezug& b) { return b.c + days{1}; }, {}},
        {"Karfreitag",                [](const Bezug& b) { return b.e - days{2}; }, {}},
        {"Ostersonntag",              [](const Bezug& b) { return b.e; }, {}},
        {"Ostermontag",               [](const Bezug& b) { return b.e + days{1}; }, {}},
        {"Christi Himmelfahrt",       [](const Bezug& b) { return b.e + days{39}; }, {}},
        {"Pfingstsonntag",            [](const Bezug& b) { return b.e + days{49}; }, {}},
        {"Pfingstmontag",             [](const Bezug& b) { return b.e + days{50}; }, {}},
        {"Fronleichnam",              [](const Bezug& b) { return b.e + days{60}; },
                                      {{0}, {1}, {6}, {9}, {10}, {11}, {12}, {15}}},
        {"Heilige 3 Könige",          [](const Bezug& b) { return tag(b.y + 1, 1, 6); }, {{0}, {1}, {13}}},
        {"Mariä Himmelfahrt",         [](const Bezug& b) { return tag(b.y, 8, 15); }, {{1}, {11}}},
        {"Reformationstag",           [](const Bezug& b) { return tag(b.y, 10, 31); },
                                      {{3}, {7}, {12}, {13}, {15}, {4, 2018}, {5, 2018}, {8, 2018}, {14, 2018}}},
        {"Internationaler Frauentag", [](const Bezug& b) { return tag(b.y + 1, 3, 8); }, {{2, 2019}, {7, 2023}}},
        {"Weltkindertag",             [](const Bezug& b) { return tag(b.y, 9, 20); }, {{15, 2019}}},
    };
    // clang-format on
}

// Example: Reformationstag for state 4 is kept only when its date falls in 2018 or later, while
// for state 3 it is kept in any year.
bool giltFuer(const Zeile& zeile, int land, int jahr)
{
    if (zeile.laender.empty())
        return true;
    return std::any_of(
        zeile.laender.begin(), zeile.laender.end(), [&](const Land& l) { return l.land == land && jahr >= l.abJahr; });
}

// Years a record date can carry as "dd.mm.yyyy".
bool darstellbar(const year_month_day& d)
{
    // For season 0 the dates in y land in year 0, and for season 9999 those in y + 1 land in
    // 10000. Both fail this check and are skipped.
    return d.year() >= year{1} && d.year() <= year{9999};
}

}  // namespace

std::string_view bundeslandName(int land)
{
    static constexpr std::array<std::string_view, kBundeslaender> namen = {
        "Baden-Württemberg",
        "Bayern",
        "Berlin",
        "Brandenburg",
        "Bremen",
        "Hamburg",
        "Hessen",
        "Mecklenburg-Vorpommern",
        "Niedersachsen",
        "Nordrhein-Westfalen",
        "Rheinland-Pfalz",
        "Saarland",
        "Sachsen",
        "Sachsen-Anhalt",
        "Schleswig-Holstein",
        "Thüringen",
        "Für alle gültig",
    };
    // An out-of-range state gives an empty view.
    if (land < 0 || land >= kBundeslaender)
        return {};
    return namen[static_cast<std::size_t>(land)];
}

// Easter is 22 + d + e March while that stays in March, else d + e − 9 April, with 26 April moved
// to 19 and, under the extra conditions, 25 April moved to 18. For 2025: a 11, b 1, c 2, d 23, e
// 6, and 51 exceeds 31, so the result is 20 April.
year_month_day osternNachGauss(int jahr)
{
    // M and N from the century; they are 24 and 5 from 1900 to 2099.
    const int k = jahr / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int M = (15 - p + k - q) % 30;
    const int N = (4 + k - q) % 7;

    const int a = jahr % 19;
    const int b = jahr % 4;
    const int c = jahr % 7;
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    if (22 + d + e <= 31)
        return year{jahr} / March / day{static_cast<unsigned>(22 + d + e)};
    int april = d + e - 9;
    if (april == 26)
        april = 19;
    else if (april == 25 && d == 28 && e == 6 && a > 10)
        april = 18;
    return year{jahr} / April / day{static_cast<unsigned>(april)};
}

std::vector<Feiertag> feiertageErzeugen(int saison, int land)
{
    // Outside these seasons none of the days can be written as a date.
    if (saison < 0 || saison > 9999)
        return {};
    Bezug b{};
    b.y = saison;
    // Easter comes from the following calendar year, because the spring of the season falls there.
    b.e = sys_days{osternNachGauss(saison + 1)};
    b.c = tag(saison, 12, 25);
    // The 4. Advent is the Sunday on or before 24 December; when Christmas is a Monday, that is 24
    // December itself.
    b.s = sonntagAmOderVor(b.c - days{1});

    std::vector<Feiertag> ergebnis;
    for (const Zeile& zeile : zeilen()) {
        const year_month_day datum{zeile.datum(b)};
        // A row is dropped when its date falls outside years 1..9999 or when it does not apply to
        // land in that date's year.
        if (!darstellbar(datum) || !giltFuer(zeile, land, static_cast<int>(datum.year())))
            continue;
        const Datum d = Datum::ausTag(datum);
        ergebnis.push_back({zeile.name, d, d});
    }
    // The stable sort keeps table order for equal days: when the 4. Advent is 24 December, it
    // stays ahead of Heiligabend.
    std::stable_sort(
        ergebnis.begin(), ergebnis.end(), [](const Feiertag& x, const Feiertag& y) { return x.von.tage < y.von.tage; });
    return ergebnis;
}

bool FeiertageGenerieren(Sitzung& sitzung, int land)
{
    return sitzung.bearbeiten("Feiertage generiert", Aenderung::von(Ligateil::Kalender), [&](LigaDaten& liga) -> bool {
        const long long saison = liga.Saison;
        const std::string frage = "Sollen die Feiertage für " + std::to_string(saison) + "/"
                                  + std::to_string(saison + 1)
                                  + " neu generiert werden ?\rAlle existierenden Daten werden gelöscht.";
        // Answering No returns false before anything in the league has been changed.
        if (!sitzung.dialoge().frageJaNein(frage))
            return false;

        // All entries are cleared first, so the slots beyond the holiday count stay empty.
        alleTermineLeeren(liga);
        const std::vector<Feiertag> feiertage = feiertageErzeugen(liga.Saison, land);
        // At most kTermine holidays are written, so the latest ones in date order are the ones
        // dropped.
        const std::size_t anzahl = std::min<std::size_t>(feiertage.size(), kTermine);
        for (std::size_t i = 0; i < anzahl; ++i) {
            // Calendar slots are 1-based, so holiday i goes to Termine[i + 1] as a one-day entry.
            TerminEintrag& termin = liga.Termine[i + 1];
            termin.Art = kArtFeiertag;
            termin.Von = feiertage[i].von;
            termin.Bis = feiertage[i].von;
            termin.Bezeichnung.setzen(feiertage[i].name);
        }
        termineSortieren(liga);
        return true;
    });
}

}  // namespace brax
