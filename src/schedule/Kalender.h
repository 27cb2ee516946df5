#pragma once

#include "core/Datum.h"
#include "core/LigaDaten.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;

// Kinds of calendar entries (TerminEintrag::Art).
constexpr Byte kArtFeiertag = 0;
constexpr Byte kArtFerien = 1;
constexpr Byte kArtVeranstaltung = 2;

// An entry with a name is used; used entries stand together from entry 1.
bool terminBelegt(const TerminEintrag& termin);
int belegteTermine(const LigaDaten& liga);

// The base-data screen's label: "- Keine Einträge vorhanden -" or "n Einträge vorhanden".
std::string termineAnzeige(const LigaDaten& liga);

// The line of the calendar list, e.g. "Fe 24.10.2011 - Herbstferien - 29.10.2011".
std::string terminZeile(const TerminEintrag& termin);

// Kind 0, dates 0, no name.
void terminLeeren(TerminEintrag& termin);
void alleTermineLeeren(LigaDaten& liga);

// Moves the used entries to the front and orders them by Von; entries with
// the same Von keep their order.
void termineSortieren(LigaDaten& liga);

// What the edit area of the calendar screen holds.
struct TerminEingabe {
    std::string name;
    Byte art = kArtFerien;
    Datum von{};
    Datum bis{};
};

// "Neuer Eintrag" is possible while a free entry is left.
bool neuerTerminMoeglich(const LigaDaten& liga);

// "Speichern" is enabled: a name of at least 3 characters, and for a new entry
// (index 0) a free entry left.
bool terminSpeichernMoeglich(const LigaDaten& liga, int index, std::string_view name);

// Stores the input into entry index (0: the first free entry) and sorts the
// calendar. Returns where the saved entry ended up, 0 when nothing was saved.
int terminSpeichern(LigaDaten& liga, int index, const TerminEingabe& eingabe);

// "Speichern" as an edit of the league.
int TerminSpeichern(Sitzung& sitzung, int index, const TerminEingabe& eingabe);

// "Löschen": asks, then closes the gap. True when deleted.
bool terminLoeschen(Sitzung& sitzung, int index);

// "Alle löschen": asks, then empties all 60 entries. True when deleted.
bool alleTermineLoeschen(Sitzung& sitzung);

// The file dialog of the import, started in the given folder; nullopt when cancelled.
using LigaDateiWahl = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& startOrdner)>;

// "Importieren": asks, lets the user pick a league file and takes over its
// whole calendar. A file that cannot be read leaves the calendar as it is.
bool termineImportieren(Sitzung& sitzung, const LigaDateiWahl& dateiWaehlen);

// The match screen's warning for a fixture date.
struct FeiertagWarnung {
    std::string label;  // "Achtung Feiertag !", "Achtung Ferien !", "Achtung Veranstaltung !"
    std::string zeile;  // "Diese Paarung und <name> liegen auf einem Tag !"
};

// The first used entry whose days Von..Bis contain the day of datum.
std::optional<FeiertagWarnung> feiertagWarnung(const LigaDaten& liga, Datum datum);

}  // namespace brax
