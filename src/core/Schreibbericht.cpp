/*
 * Collects the files that could not be written and turns them into one error message whose lines
 * are separated by '\r'.
 */
#include "core/Schreibbericht.h"

#include "core/Dialoge.h"

namespace brax {

void Schreibbericht::fehlschlag(std::filesystem::path datei, std::string grund)
{
    eintraege_.push_back({std::move(datei), std::move(grund)});
}

void Schreibbericht::uebernehmen(const Schreibbericht& anderer)
{
    // Appends in order, so the other report's failures follow this one's.
    eintraege_.insert(eintraege_.end(), anderer.eintraege_.begin(), anderer.eintraege_.end());
}

std::string Schreibbericht::meldung(std::size_t hoechstens) const
{
    std::string text;
    const std::size_t gezeigt = std::min(hoechstens, eintraege_.size());
    for (std::size_t i = 0; i < gezeigt; ++i) {
        if (!text.empty())
            text += '\r';
        text += "Fehler beim Schreiben in die Datei " + eintraege_[i].datei.string() + " (" + eintraege_[i].grund + ")";
    }
    // With 12 failures and the default limit of 10, the message ends with "... und 2 weitere
    // Dateien".
    if (eintraege_.size() > gezeigt)
        text += "\r... und " + std::to_string(eintraege_.size() - gezeigt) + " weitere Dateien";
    return text;
}

bool Schreibbericht::melden(Dialoge& dialoge) const
{
    if (leer())
        return true;
    dialoge.fehler(meldung());
    return false;
}

}  // namespace brax
