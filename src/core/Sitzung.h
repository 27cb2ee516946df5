#pragma once

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/LigaDokument.h"
#include "core/Ordner.h"
#include "core/Spielsysteme.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace brax {

class Dialoge;

// One running program: the league document (the one league record and the
// state beside it), the folder settings, the game-system catalogue and the
// active system.
class Sitzung {
public:
    using Uhr = std::function<Datum()>;

    Sitzung(Ordner ordner, Dialoge& dialoge, Uhr uhr = &Datum::jetzt);
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // The league as it stands; it changes only through the document's edits.
    const LigaDaten& liga() const { return dokument_.liga(); }
    LigaDokument& dokument() { return dokument_; }
    const LigaDokument& dokument() const { return dokument_; }
    // Runs f(LigaDaten&) as the named edit of the league document.
    template <typename F>
    decltype(auto) bearbeiten(std::string_view name, const Aenderung& aenderung, F&& f)
    {
        return dokument_.bearbeiten(name, aenderung, std::forward<F>(f));
    }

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

    // The user confirmed leaving the program.
    bool BeendenBestaetigt = false;

private:
    LigaDokument dokument_;
    Dialoge* dialoge_;
    Uhr uhr_;
};

}  // namespace brax
