#include "cli/BefehleHilfen.h"

#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "teams/KaderAnzeige.h"

#include <exception>

namespace brax {

int aendern(const Aufruf& aufruf, std::ostream& fehlerAus, const std::function<bool(Sitzung&)>& operation)
{
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]))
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
        wert = std::stoi(aufruf.argumente[index], &ende);
        return ende == aufruf.argumente[index].size() && wert >= 1 && wert <= bis;
    } catch (const std::exception&) {
        return false;
    }
}

bool onlineFrei(Sitzung& sitzung, int team, bool KaderSchalter::*schalter)
{
    if (!istLive(sitzung.liga()) || kaderSchalter(sitzung.liga(), team).*schalter)
        return true;
    sitzung.dialoge().fehler(kOnlineSperre);
    return false;
}

}  // namespace brax
