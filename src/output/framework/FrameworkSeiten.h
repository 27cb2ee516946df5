#pragma once

// The frame over several leagues in the HTML base folder: the frameset with
// its navigation and start page, and the pieces its overview pages share.
// Each league's own site lies in the folder named by its Kurzname.

#include "core/Datum.h"
#include "core/Schreibbericht.h"
#include "core/Sitzung.h"
#include "output/framework/FrameworkDatei.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brax {

class HtmlSeite;

constexpr int kFrameworkWochen = 40;

// One league of the frame, read into a session of its own so that the open
// league stays as it is.
struct FrameworkLiga {
    std::string linkName;
    int gruppe = 1;
    std::unique_ptr<Sitzung> sitzung;
};

struct FrameworkInhalt {
    Sitzung& sitzung;  // the program's session: dialogs and clock
    std::filesystem::path basis;  // the HTML base folder
    const FrameworkDaten& daten;  // title, overview and link settings
    const std::vector<FrameworkLiga>& ligen;  // the included leagues in row order
    Schreibbericht& fehler;  // pages that could not be written
};

// index.htm (the frameset), Navi.htm and Startseite.htm with the own script.
// The navigation links the weekly overview when there are weeks. False when a
// page could not be written (it is in inhalt.fehler).
bool frameworkRahmenSeiten(const FrameworkInhalt& inhalt, const std::vector<Datum>& wochen, const std::string& script);

// ---- pieces the frame's pages share

// The leagues of one group (1..8) in row order; group 0 holds all of them.
struct FrameworkAbschnitt {
    int gruppe;
    std::vector<const FrameworkLiga*> ligen;
};
// One section per group in use, or one section of every league.
std::vector<FrameworkAbschnitt> frameworkAbschnitte(const std::vector<FrameworkLiga>& ligen, bool jeGruppe);

// The league's site folder as a link prefix ("Bezirk%202025/").
std::string frameworkOrdner(const FrameworkLiga& liga);
// The link name leading to the site's index.htm; `attribute` go into the tag.
std::string frameworkLigaLink(const FrameworkLiga& liga, const std::string& attribute);
// "Week1.htm" for the first week (n 0).
std::string frameworkWochenDatei(std::size_t n);
// The footer; it names the manager of the first league, the frame having no league of its own.
void frameworkFuss(const FrameworkInhalt& inhalt, HtmlSeite& s);

}  // namespace brax
