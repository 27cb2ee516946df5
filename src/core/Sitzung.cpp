/*
 * Sets up a session: resets the league, proposes today's date and connects the document's autosave
 * to this session.
 */
#include "core/Sitzung.h"

#include "core/LigaDatei.h"
#include "core/Zuruecksetzen.h"

namespace brax {

Sitzung::Sitzung(Ordner ordner_, Dialoge& dialoge, Uhr uhr)
    : ordner(std::move(ordner_))
    , dialoge_(&dialoge)
    , uhr_(std::move(uhr))
{
    Zuruecksetzen(*this);
    dokument_.VorschlagDatum = jetzt();
    // Captures this; a Sitzung can be neither copied nor moved, so the pointer names this object
    // for its whole life.
    dokument_.zwischenspeicherSetzen([this] { return Zwischenspeichern(*this); });
}

}  // namespace brax
