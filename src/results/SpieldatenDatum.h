#pragma once

// Date and time of a fixture on the match screen.

#include "core/Datum.h"
#include "schedule/Kalender.h"

#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Dialoge;
class Sitzung;
struct LigaDaten;

// The days the date picker accepts: 01.01.Saison to 31.12.(Saison + 1).
struct Datumsfenster {
    Datum von;
    Datum bis;
};
Datumsfenster datumsFenster(const LigaDaten& liga);

// The day moved into the window, the time of day dropped.
Datum inFenster(const Datumsfenster& fenster, Datum datum);

struct PaarungOeffnen {
    Datum datum;  // what the date picker shows
    bool spieldaten = false;  // the screen opens on the tab "Spieldaten"
};

// Opening an existing fixture: a date outside the window is set to its first
// or last day with a message; such a fixture, one with status 4 or 5 and one
// whose date cannot be read open on "Spieldaten". The record is not changed.
PaarungOeffnen paarungOeffnen(Sitzung& sitzung, int half, int nummer);

// A new fixture starts on VorschlagDatum when it lies in the window, else on
// today moved into the window.
Datum neuesPaarungsDatum(const Sitzung& sitzung);

// The team's match day in the week of datum: datum + Spieltag + 1 - weekday
// (Monday 1). Nothing for a Spieltag outside 0..6 or an unusable date.
std::optional<Datum> heimSpieltagDatum(Datum datum, int spieltag);

// What the screen shows beside the date: "Dienstag," and the holiday warning.
struct DatumHinweis {
    std::string wochentag;
    std::optional<FeiertagWarnung> feiertag;
};
DatumHinweis datumGeaendert(const LigaDaten& liga, Datum datum);

// The time field on leaving it: "." becomes ":", "20" becomes "20:00",
// "2015" "20:15", "930" "9:30". Nothing for an invalid text.
std::optional<std::string> spielbeginnNormalisieren(std::string_view text);

// The same with "Die Uhrzeit ist nicht gültig !" and an empty field for an invalid text.
std::string spielbeginnVerlassen(Dialoge& dialoge, std::string_view text);

}  // namespace brax
