#pragma once

#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace brax {

// Tests set their leagues up by writing the record directly: such writes are no
// edits, so they leave the history and the saved state alone.
struct LigaDokumentTestzugang {
    static LigaDaten& liga(LigaDokument& dokument)
    {
        // The next edit takes the record as it then is for its starting point.
        dokument.standVeraltet_ = true;
        return *dokument.liga_;
    }
};

// The record of a session to set a test case up with. A reference kept and
// written after a later edit makes those writes part of the next edit's step.
inline LigaDaten& ligaEinrichten(Sitzung& sitzung)
{
    return LigaDokumentTestzugang::liga(sitzung.dokument());
}

}  // namespace brax

namespace brax::test {

inline Datum festerTag()
{
    return Datum::ausTag(2026, 12, 13);
}

// A session on a scratch installation (Files, HTML/Vorlage, Bericht) with a fixed clock.
struct TestSitzung {
    TempOrdner ordner;
    SkriptDialoge dialoge;
    Sitzung sitzung;

    explicit TestSitzung(Sitzung::Uhr uhr = festerTag);
    LigaDaten& liga() { return ligaEinrichten(sitzung); }
};

// Loads the catalogue and the pairing matrix the build ships (BRAX_BUILD_DIR/Files)
// and plays a demo league with them; false when the installation is missing.
bool demoLigaAusInstallation(TestSitzung& t, const std::filesystem::path& buildOrdner, int teams, std::uint64_t seed,
    int saison, int system = 1);

inline std::string bytesVon(const LigaDaten& liga)
{
    return {reinterpret_cast<const char*>(&liga), kLigaGroesse};
}

// The first difference of two records as "offset N", or empty when equal.
std::string ersterUnterschied(const std::string& a, const std::string& b);

}  // namespace brax::test
