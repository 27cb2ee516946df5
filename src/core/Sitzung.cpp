#include "core/Sitzung.h"

#include "core/Zuruecksetzen.h"

namespace brax {

Sitzung::Sitzung(Ordner ordner_, Dialoge& dialoge, Uhr uhr)
    : ordner(std::move(ordner_))
    , liga_(std::make_unique<LigaDaten>())  // value-initialised: all bytes zero
    , dialoge_(&dialoge)
    , uhr_(std::move(uhr))
{
    Zuruecksetzen(*this);
    VorschlagDatum = jetzt();
}

}  // namespace brax
