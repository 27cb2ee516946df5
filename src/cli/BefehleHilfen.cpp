/*
 * Shared helpers of the command-line commands. They provide a load-change-save wrapper for league
 * changes and parse option texts, positional numbers and comma lists. They also check teams,
 * roster places and the online lock, reporting failures through the session's dialogs before a
 * change is made.
 */
#include "cli/BefehleHilfen.h"

#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"

#include <exception>

namespace brax {

// The league is written only after operation returns true. gesichertMarkieren follows only a
// successful write, so a failed write returns kFehler and leaves the document unmarked.
int aendern(const Aufruf& aufruf, std::ostream& fehlerAus, const std::function<bool(Sitzung&)>& operation,
    std::size_t ligaIndex)
{
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[ligaIndex]))
        return kFehler;
    if (!operation(umgebung.sitzung))
        return kFehler;
    if (!LigaSchreiben(umgebung.sitzung, false))
        return kFehler;
    umgebung.sitzung.dokument().gesichertMarkieren();
    return kErfolg;
}

std::string optionText(const Aufruf& aufruf, const std::string& name)
{
    const std::string* wert = aufruf.option(name);
    return wert ? *wert : std::string();
}

bool nummerLesen(const Aufruf& aufruf, std::size_t index, int bis, int& wert)
{
    if (aufruf.argumente.size() <= index)
        return false;
    try {
        std::size_t ende = 0;
        // std::stoi skips leading whitespace and stops at the first non-digit. Comparing ende with
        // the length rejects trailing text such as "3a", and out-of-range text throws and gives
        // false. Example: "12" with bis 10 parses but fails the range check.
        wert = std::stoi(aufruf.argumente[index], &ende);
        return ende == aufruf.argumente[index].size() && wert >= 1 && wert <= bis;
    } catch (const std::exception&) {
        return false;
    }
}

bool onlineFrei(Sitzung& sitzung, int team, bool KaderSchalter::*schalter)
{
    // Outside live mode, or when this team's roster switch allows the action, nothing is refused.
    if (!istLive(sitzung.liga()) || kaderSchalter(sitzung.liga(), team).*schalter)
        return true;
    sitzung.dialoge().fehler(kOnlineSperre);
    return false;
}

bool teamDa(Sitzung& sitzung, int team)
{
    if (teamBenutzt(sitzung.liga(), team))
        return true;
    sitzung.dialoge().fehler("Das Team " + std::to_string(team) + " gibt es in dieser Liga nicht.");
    return false;
}

bool spielerDa(Sitzung& sitzung, int team, int platz)
{
    if (!teamDa(sitzung, team))
        return false;
    // The roster place is used as a direct index; a SpielerId of 0 marks an empty place.
    if (sitzung.liga().Teams[team].Kader[platz].SpielerId != 0)
        return true;
    sitzung.dialoge().fehler("Auf Platz " + std::to_string(platz) + " steht kein Spieler.");
    return false;
}

std::vector<std::string> kommaListe(const std::string& text)
{
    std::vector<std::string> teile;
    if (text.empty())
        return teile;
    std::size_t start = 0;
    // Splits at every comma and keeps empty parts: "a,,b" gives "a", "", "b", and "a," gives "a",
    // "".
    for (std::size_t komma; (komma = text.find(',', start)) != std::string::npos; start = komma + 1)
        teile.push_back(text.substr(start, komma - start));
    teile.push_back(text.substr(start));
    return teile;
}

}  // namespace brax
