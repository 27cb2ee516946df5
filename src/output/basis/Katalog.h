#pragma once

#include "core/Datum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

struct LigaDaten;

enum class Ausgabeart { Intern = 1, Word = 2, HTML = 3, PDF = 4 };

// The nine kind buttons; Bericht is the button that reads "Bericht" under
// Word and "HTML Frame" under HTML.
enum class Statistikart { Tabelle, Spielplan, Anschriften, Einzel, Doppel, Bilanzen, Sonstiges, Kreuz, Bericht };

// "tabelle", "spielplan", ... "bericht".
std::optional<Statistikart> statistikartLesen(std::string_view name);

// Caption and availability of a kind button under an output kind.
struct KnopfZustand {
    std::string beschriftung;
    bool aktiv;
};
KnopfZustand knopfZustand(Ausgabeart ausgabe, Statistikart art);

struct KatalogZeile {
    int zeile;  // 1..12, fixed whatever is hidden
    std::string text;
    bool mitBox = true;  // false for a note row
};

// One filled panel: the visible rows of an output kind and statistic kind.
struct KatalogPanel {
    bool angeboten = false;
    std::string ueberschrift;
    std::string startKnopf;  // empty: no start button
    std::vector<KatalogZeile> zeilen;
    bool ersteBoxPflicht = false;  // HTML: the first check box cannot be cleared
    std::string hinweis;  // shown in the first label when there are no rows

    const KatalogZeile* finden(int zeile) const;
};

// `heute` fixes the month and week rows of "Bericht".
KatalogPanel katalogPanel(Ausgabeart ausgabe, Statistikart art, const LigaDaten& liga, Datum heute);

// The set of HTMLAuswahl a kind keeps its HTML choices in (0..7, stored at index set + 1); none for Anschriften.
std::optional<int> htmlAuswahlSatz(Statistikart art);

// A click on HTML check box `zeile` of a kind: stores the new state unless
// the box is the mandatory first one. Returns the state the box shows.
bool htmlBoxSetzen(LigaDaten& liga, Statistikart art, int zeile, bool an);

// All twelve HTML check boxes of a kind at once, as the screen keeps them:
// the listed rows ticked, the others cleared, the mandatory first box set.
// Returns the first listed row that is no check box of the panel (nothing
// is changed then), or 0.
int htmlAuswahlSetzen(LigaDaten& liga, Statistikart art, const std::vector<int>& zeilen, Datum heute);

// Months and week start of the "Bericht" rows.
struct BerichtZeitraum {
    unsigned monat1;
    unsigned monat2;
    Datum wochenStart;  // Monday of the current week
};
BerichtZeitraum berichtZeitraum(Datum heute);

}  // namespace brax
