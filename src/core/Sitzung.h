#pragma once

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Ordner.h"
#include "core/Spielsysteme.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace brax {

class Dialoge;

// One running program: the one league record, the state beside it, the folder
// settings, the game-system catalogue and the active system.
class Sitzung {
public:
    using Uhr = std::function<Datum()>;

    Sitzung(Ordner ordner, Dialoge& dialoge, Uhr uhr = &Datum::jetzt);

    LigaDaten& liga() { return *liga_; }
    const LigaDaten& liga() const { return *liga_; }
    Dialoge& dialoge() { return *dialoge_; }
    // Lets other dialogs answer until the returned previous ones are put back.
    Dialoge& dialogeErsetzen(Dialoge& neu)
    {
        Dialoge& alt = *dialoge_;
        dialoge_ = &neu;
        return alt;
    }
    Datum jetzt() const { return uhr_(); }

    Ordner ordner;
    SystemKatalog katalog{};
    AktivesSystem aktiv{};

    // The data in memory may be discarded without asking.
    bool Gesichert = true;
    std::filesystem::path LigaPfad;
    std::string LigaDateiName;
    Datum VorschlagDatum{};
    bool BeendenBestaetigt = false;

private:
    std::unique_ptr<LigaDaten> liga_;
    Dialoge* dialoge_;
    Uhr uhr_;
};

}  // namespace brax
