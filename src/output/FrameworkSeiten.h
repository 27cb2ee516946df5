#pragma once

// The pages of the multi-league frame in the HTML base folder: the frameset,
// its navigation and start page, the weekly and the table overviews. Each
// league's own site lies in the folder named by its Kurzname.

#include "core/Datum.h"
#include "core/Sitzung.h"
#include "output/FrameworkDatei.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brax {

constexpr int kFrameworkWochen = 40;

// One league of the frame, read into a session of its own so that the open
// league stays as it is.
struct FrameworkLiga {
    std::string linkName;
    int gruppe = 1;
    std::unique_ptr<Sitzung> sitzung;
};

struct FrameworkInhalt {
    Sitzung& sitzung;                         // the program's session: dialogs and clock
    std::filesystem::path basis;              // the HTML base folder
    const FrameworkDaten& daten;              // title, overview and link settings
    const std::vector<FrameworkLiga>& ligen;  // the included leagues in row order
};

// The start days of the weeks from `von` in steps of seven days while a start
// is not after `bis`; at most 40.
std::vector<Datum> frameworkWochen(Datum von, Datum bis);

// Week<n>.htm for each week: per league (by group when the overviews go per
// group) its fixtures of that week. False when a page could not be written.
bool frameworkWochenSeiten(const FrameworkInhalt& inhalt, const std::vector<Datum>& wochen);

// Tabellen.htm with every league's current table, and Tabellen<g>.htm per
// group in use when the overviews go per group. False on a write failure.
bool frameworkTabellenSeiten(const FrameworkInhalt& inhalt);

// index.htm (the frameset), Navi.htm and Startseite.htm with the own script.
// The navigation links the weekly overview when there are weeks. False when a
// page could not be written (its message shown).
bool frameworkRahmenSeiten(const FrameworkInhalt& inhalt, const std::vector<Datum>& wochen, const std::string& script);

} // namespace brax
