#pragma once

// "Frame erstellen": the frame over several leagues in the HTML base folder,
// optionally after producing every included league's whole site.

#include "core/Datum.h"
#include "core/Schreibbericht.h"
#include "output/framework/FrameworkDatei.h"
#include "output/framework/FrameworkZeilen.h"
#include "output/html/HtmlRahmen.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;

struct FrameworkAuftrag {
    FrameworkDaten daten{};  // title, overview and link settings
    std::vector<FrameworkZeile> zeilen;  // the rows as shown
    std::string script;  // the own script, saved when not empty
    bool alleErstellen = false;  // "Alle BRAX-Staffel-Statistiken erstellen"
    // The weekly overview's range; nothing: the first to the last fixture date
    // of the included leagues.
    std::optional<Datum> von;
    std::optional<Datum> bis;
};

struct FrameworkErgebnis {
    std::optional<std::filesystem::path> index;  // the frameset, when it was written
    bool vollstaendig = false;  // no league skipped, every page written
    Schreibbericht fehler;  // the pages that could not be written
};

// Writes the frame into HTMLPfad. Storing the settings to Frame.wrk is the
// caller's step before. Regenerating replaces the open league: it ends as the
// last league produced. Progress: one step per included league, one for the pages.
FrameworkErgebnis frameErstellen(
    Sitzung& sitzung, const FrameworkAuftrag& auftrag, const HtmlFortschritt& fortschritt = {});

}  // namespace brax
