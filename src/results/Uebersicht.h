#pragma once

// The fixture overview as rows: one half's fixtures in one of four orders,
// with the calendar entries between them when listed by date.

#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;
struct PaarungEintrag;
struct SystemKatalog;

// The orders of the list headers; the numbers are the screen's sort modes.
enum class Sortierung { Datum = 0, Spiel = 1, Heim = 2, Gast = 3 };

struct UebersichtZeile {
    int nummer = 0;  // fixture slot 1..140; 0 for a calendar entry
    std::string spiel;  // the fixture number, or "FT", "Fe", "Ve"
    std::string wochentag;
    std::string datum;  // "dd.mm.yy" with the fixture's markers
    std::string zeit;  // the time, or the calendar entry's name
    std::string heim;
    std::string gast;
    std::string ergebnis;
    int status = 0;
    bool zurueck = false;  // a team of the fixture is withdrawn or struck

    bool kalender() const { return nummer == 0; }
};

// The used slots of the half in the given order; ties keep the lower slot
// first. By date, a fixture whose date cannot be read is left out.
std::vector<int> paarungsReihenfolge(const LigaDaten& liga, int half, Sortierung sortierung);

// A date text as "dd.mm.yy"; the text itself when it is no date.
std::string kurzDatum(const std::string& datum);

// The result column of a fixture; `bericht` says whether its report file exists.
std::string ergebnisText(const SystemKatalog& katalog, const LigaDaten& liga, const PaarungEintrag& p, bool bericht);

// The row of fixture (half, nummer); looks for its report file.
UebersichtZeile paarungsZeile(const Sitzung& sitzung, int half, int nummer);

// All rows of the half; by date with the calendar entries before the fixture
// they precede.
std::vector<UebersichtZeile> uebersichtZeilen(const Sitzung& sitzung, int half, Sortierung sortierung);

}  // namespace brax
