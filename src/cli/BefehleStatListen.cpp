/*
 * Lists and edits the three statistics lists of one team. From its options, befehlStatListen
 * decides whether it only prints the lists as JSON or changes one list. A change runs inside a
 * single bearbeiten step, applies the options in the screen's order and then prints the lists as
 * they stand afterwards.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "teams/StatListen.h"

#include <memory>
#include <optional>
#include <ostream>

namespace brax {

namespace {

// Prints lists 1 to 3, each with its active flag and its displayed items; element is the item's
// enum value written as a number.
void listenJson(const StatListenBearbeitung& b, std::ostream& aus)
{
    Json j;
    j.objektAnfang().schluessel("listen").listeAnfang();
    for (int l = 1; l <= 3; ++l) {
        j.objektAnfang().feld("liste", l).feld("aktiv", b.aktiv(l)).schluessel("punkte").listeAnfang();
        for (const StatListenPunkt& p : b.anzeige(l))
            j.objektAnfang()
                .feld("element", static_cast<int>(p.element))
                .feld("text", p.text)
                .feld("angehakt", p.angehakt)
                .objektEnde();
        j.listeEnde().objektEnde();
    }
    aus << j.listeEnde().objektEnde().text() << '\n';
}

// An item number of --anhaken, --abhaken, --hoch or --runter.
struct Punktwahl {
    std::optional<long long> anhaken, abhaken, hoch, runter;
    // Each item number must lie in 1..40; an absent option stays empty.
    bool lesen(const Aufruf& a)
    {
        return ganzzahlOption(a, "--anhaken", 1, 40, anhaken) && ganzzahlOption(a, "--abhaken", 1, 40, abhaken)
               && ganzzahlOption(a, "--hoch", 1, 40, hoch) && ganzzahlOption(a, "--runter", 1, 40, runter);
    }
    bool leer() const { return !anhaken && !abhaken && !hoch && !runter; }
};

// The screen's steps in the order of its controls: the enabling box, "Neu
// einlesen", the tick, the arrows. False with a message for an item the list
// does not show.
bool bearbeiten(Sitzung& s, StatListenBearbeitung& b, int liste, const Aufruf& aufruf, const Punktwahl& w)
{
    if (const std::string* aktiv = aufruf.option("--aktiv"))
        b.aktivieren(liste, *aktiv == "1");
    if (aufruf.option("--neu-einlesen"))
        b.neuEinlesen(liste);
    // The range check runs after --neu-einlesen, so item numbers refer to the list as re-read;
    // --hoch 5 on a list showing four players is refused.
    for (const auto& punkt : {w.anhaken, w.abhaken, w.hoch, w.runter})
        if (punkt && static_cast<std::size_t>(*punkt) > b.anzeige(liste).size()) {
            s.dialoge().fehler(
                "Die Liste " + std::to_string(liste) + " zeigt keinen Spieler " + std::to_string(*punkt) + ".");
            return false;
        }
    if (w.anhaken)
        b.anhaken(liste, static_cast<std::size_t>(*w.anhaken), true);
    if (w.abhaken)
        b.anhaken(liste, static_cast<std::size_t>(*w.abhaken), false);
    if (w.hoch)
        b.nachOben(liste, static_cast<std::size_t>(*w.hoch));
    if (w.runter)
        b.nachUnten(liste, static_cast<std::size_t>(*w.runter));
    return true;
}

}  // namespace

int befehlStatListen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    int team = 0;
    std::optional<long long> liste;
    Punktwahl wahl;
    const std::string* aktiv = aufruf.option("--aktiv");
    // The arguments are the league file and the team; --aktiv only takes 0 or 1.
    if (aufruf.argumente.size() != 2 || !nummerLesen(aufruf, 1, kTeams, team)
        || !ganzzahlOption(aufruf, "--liste", 1, 3, liste) || !wahl.lesen(aufruf)
        || (aktiv && *aktiv != "0" && *aktiv != "1"))
        return kFalscherAufruf;
    // --liste is required exactly when a change option is given: --liste 2 alone, or --anhaken 3
    // without --liste, is a usage error.
    const bool aendert = aktiv || aufruf.option("--neu-einlesen") || !wahl.leer();
    if (aendert != liste.has_value())
        return kFalscherAufruf;
    if (!aendert) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]) || !teamDa(umgebung.sitzung, team))
            return kFehler;
        // Opening the screen cleans the lists; a listing leaves the file as it is.
        auto kopie = std::make_unique<LigaDaten>(umgebung.sitzung.liga());
        listenJson(StatListenBearbeitung(*kopie, team), aus);
        return kErfolg;
    }
    return aendern(
        aufruf, fehlerAus,
        [&](Sitzung& s) {
            if (!teamDa(s, team))
                return false;
            // The edit and the JSON output both happen inside the bearbeiten callback, so the
            // output shows the lists as just changed.
            return s.bearbeiten("Statistiklisten geändert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
                StatListenBearbeitung b(liga, team);
                if (!bearbeiten(s, b, static_cast<int>(*liste), aufruf, wahl))
                    return false;
                listenJson(b, aus);
                return true;
            });
        },
        0);
}

}  // namespace brax
