#pragma once

// "Doppel automatisch einstellen": doubles of earlier matches offered per
// side, stepped through in the dialog "Doppelauswahl".

#include "results/AufstellungKandidaten.h"

#include <string>
#include <vector>

namespace brax {

struct Aufstellung;

// The team's doubles of its complete matches, the latest first (second half
// back to the first), each constellation once (pairs compared regardless of
// the order within a pair). Without any: roster places (1,2) (3,4) (5,6) and
// the same pairs swapped.
std::vector<Doppelpaare> doppelVorschlaege(const LigaDaten& liga, int team);

// The dialog's state for both sides of one fixture.
class Doppelauswahl {
public:
    Doppelauswahl(const LigaDaten& liga, const PaarungEintrag& paarung, int anzahlDoppel);

    // The caption of the side's column: the team's caption.
    std::string titel(Seite seite) const;
    // "2/5": the current suggestion and the count.
    std::string nummer(Seite seite) const;
    // The current suggestion's pairs, "A / B", one per doubles pair played.
    std::vector<std::string> paare(Seite seite) const;
    const Doppelpaare& aktuell(Seite seite) const;

    // "Weiter suchen >>" and "<< Rückwärts suchen", wrapping around.
    void weiter(Seite seite);
    void zurueck(Seite seite);

    // "Zurück zum Hauptmenü": both sides' current suggestions into the doubles
    // boxes; a player not in the side's candidate list leaves his box as it is.
    void uebernehmen(Aufstellung& aufstellung) const;

private:
    struct SeitenWahl {
        int team = 0;
        std::vector<Doppelpaare> vorschlaege;
        std::size_t aktuell = 0;
    };
    const SeitenWahl& wahl(Seite seite) const { return seite == Seite::Heim ? heim_ : gast_; }
    SeitenWahl& wahl(Seite seite) { return seite == Seite::Heim ? heim_ : gast_; }

    const LigaDaten& liga_;
    int anzahlDoppel_;
    SeitenWahl heim_, gast_;
};

}  // namespace brax
