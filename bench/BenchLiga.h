#pragma once

#include "core/LigaDokument.h"
#include "core/Sitzung.h"

namespace brax {

// Benchmarks set their leagues up by writing the record directly, as the tests
// do: no edit, no history.
struct LigaDokumentTestzugang {
    static LigaDaten& liga(LigaDokument& dokument)
    {
        // The next edit takes the record as it then is for its starting point.
        dokument.standVeraltet_ = true;
        return *dokument.liga_;
    }
};

inline LigaDaten& ligaEinrichten(Sitzung& sitzung)
{
    return LigaDokumentTestzugang::liga(sitzung.dokument());
}

}  // namespace brax
