#pragma once

#include "output/html/HtmlRahmen.h"

#include <filesystem>
#include <optional>

namespace brax {

class Sitzung;

// The HTML statistic kinds in the order of HTMLAuswahl.
enum class HtmlArt { Tabelle = 0, Spielplan, Einzel, Doppel, Bilanzen, Sonstiges, Kastentabelle, Frame };

// Whether this build writes the pages of a kind.
bool htmlArtVerfuegbar(HtmlArt art);

// The league's site folder HTMLPfad/Kurzname; nothing when Kurzname cannot
// name a folder.
std::optional<std::filesystem::path> htmlSiteOrdner(const Sitzung& sitzung);

// Before pages are written: old pages removed when HTMLLoeschen is set, the
// folder created, index.htm and Style.css copied from a template folder when
// missing. False when the folder cannot be made (the message is shown).
bool htmlSiteVorbereiten(Sitzung& sitzung, const std::filesystem::path& site);

// What a run made: the page to show (nothing when the run ended early or the
// kind is not available), and the pages that could not be written.
struct [[nodiscard]] HtmlLauf {
    std::optional<std::filesystem::path> anzeigen;
    Schreibbericht fehler;
};

// One kind's pages, as the start button of the HTML panel does.
[[nodiscard]] HtmlLauf htmlErstellen(Sitzung& sitzung, HtmlArt art, HtmlFortschritt fortschritt = {});

// The whole site by the HTML Frame choices, navigation last; index.htm to show.
[[nodiscard]] HtmlLauf htmlAllesErstellen(Sitzung& sitzung, HtmlFortschritt fortschritt = {});

}  // namespace brax
