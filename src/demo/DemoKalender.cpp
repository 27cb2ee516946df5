/*
 * Fills the league calendar with the public holidays, school-holiday periods and district events
 * of the demo season. Fixed dates are placed in the season's first or second year, movable ones
 * are counted from Easter Sunday of the second year, and the list is sorted by start day before it
 * is written to Termine from slot 1 on.
 */
#include "core/LigaDaten.h"
#include "demo/DemoLiga.h"

#include <algorithm>
#include <vector>

namespace brax {

namespace {

struct Termin {
    Byte art;  // 0 Feiertag, 1 Ferien, 2 Veranstaltung
    Datum von;
    Datum bis;
    const char* name;
};

}  // namespace

// The nationwide holidays of the season, typical school holidays and two
// events of the district.
void demoKalender(LigaDaten& liga)
{
    using namespace std::chrono;
    const int j1 = liga.Saison;
    const int j2 = j1 + 1;
    // The Easter-based dates fall in the season's second year, so Easter is taken for j2.
    const Datum ostern = Datum::ausTag(osterSonntag(j2));
    const auto tag = [](int j, unsigned m, unsigned t) { return Datum::ausTag(j, m, t); };

    // Periods that cross the year change start in j1 and end in j2.
    std::vector<Termin> termine = {
        {0, tag(j1, 10, 3), tag(j1, 10, 3), "Tag der Deutschen Einheit"},
        {0, tag(j1, 11, 1), tag(j1, 11, 1), "Allerheiligen"},
        {0, tag(j1, 12, 25), tag(j1, 12, 25), "1. Weihnachtstag"},
        {0, tag(j1, 12, 26), tag(j1, 12, 26), "2. Weihnachtstag"},
        {0, tag(j2, 1, 1), tag(j2, 1, 1), "Neujahr"},
        {0, tag(j2, 1, 6), tag(j2, 1, 6), "Heilige Drei Könige"},
        {0, ostern.plusTage(-2), ostern.plusTage(-2), "Karfreitag"},
        {0, ostern.plusTage(1), ostern.plusTage(1), "Ostermontag"},
        {0, tag(j2, 5, 1), tag(j2, 5, 1), "Tag der Arbeit"},
        {1, tag(j1, 10, 27), tag(j1, 10, 31), "Herbstferien"},
        {1, tag(j1, 12, 23), tag(j2, 1, 5), "Weihnachtsferien"},
        {1, ostern.plusTage(-48), ostern.plusTage(-44), "Faschingsferien"},
        {1, ostern.plusTage(-6), ostern.plusTage(6), "Osterferien"},
        {2, tag(j1, 11, 15), tag(j1, 11, 15), "Bezirksranglistenturnier"},
        {2, tag(j2, 3, 14), tag(j2, 3, 14), "Pokal-Endrunde"},
    };
    // stable_sort keeps entries with the same start day in list order.
    std::stable_sort(termine.begin(), termine.end(), [](const Termin& a, const Termin& b) { return a.von < b.von; });
    for (std::size_t i = 0; i < termine.size(); ++i) {
        // Slot 0 is not touched; the 15 entries fill slots 1 to 15, so Termine needs at least 16
        // slots.
        TerminEintrag& e = liga.Termine[i + 1];
        e.Art = termine[i].art;
        e.Von = termine[i].von;
        e.Bis = termine[i].bis;
        e.Bezeichnung.setzen(termine[i].name);
    }
}

}  // namespace brax
