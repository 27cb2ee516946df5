#pragma once

#include "core/Auswahl.h"
#include "core/LigaDaten.h"

namespace brax {

inline KampflosCode kampflos(const PaarungEintrag& p)
{
    return kampflosCode(p.Kampflos);
}

// The whole match went by walkover.
inline bool ganzKampflos(const PaarungEintrag& p)
{
    return kampflos(p) != KampflosCode::Keiner;
}

// The side lost the whole match by walkover: it did not play, or neither side did.
inline bool kampflosVerloren(const PaarungEintrag& p, bool heim)
{
    const KampflosCode code = kampflos(p);
    return code == KampflosCode::BeideFehlen || code == (heim ? KampflosCode::HeimFehlt : KampflosCode::GastFehlt);
}

}  // namespace brax
