/*
 * Handles the player subcommands flags, vereinswechsel and sortieren for one roster place, plus
 * sortieren --reihenfolge for a whole team. spielerKaderBefehl reads the team and place from the
 * arguments and dispatches to a handler. Each handler first checks its options without loading
 * anything. It then either loads the league read-only to print JSON, or makes its change through
 * aendern, whose callback gets the session. kFlags is shared by the JSON output and by
 * spielerFlagsLesen, so each flag's option name, its member and its edit-only rule live in one
 * row.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleKader.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/SpielerBearbeiten.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace brax {

namespace {

// Binds one --mit/--ohne name to a bool member of SpielerAngaben through a pointer-to-member; rows
// with nurEditieren are refused unless flags are read for editing.
struct FlagName {
    std::string_view name;
    bool SpielerAngaben::*feld;
    bool nurEditieren;
};
// Row order is also the order of the flag fields in the JSON output; gesperrt and hes are the two
// edit-only names.
constexpr std::array<FlagName, 10> kFlags = {{
    {"jugend", &SpielerAngaben::jugend, false},
    {"jes", &SpielerAngaben::jes, false},
    {"sperrvermerk", &SpielerAngaben::sperrvermerk, false},
    {"reserve", &SpielerAngaben::reserve, false},
    {"ses", &SpielerAngaben::ses, false},
    {"weiblich", &SpielerAngaben::weiblich, false},
    {"wenigspiele", &SpielerAngaben::wenigSpiele, false},
    {"jufo", &SpielerAngaben::juFo, false},
    {"gesperrt", &SpielerAngaben::gesperrt, true},
    {"hes", &SpielerAngaben::hes, true},
}};

// Writes one JSON line: the names and position, then every kFlags flag under its option name, then
// VereinsWechsel last.
void spielerJson(const SpielerDaten& daten, std::ostream& aus)
{
    Json j;
    j.objektAnfang()
        .feld("Vorname", daten.angaben.vorname)
        .feld("Nachname", daten.angaben.nachname)
        .feld("Position", daten.angaben.ersatzPosition);
    for (const FlagName& f : kFlags)
        j.feld(f.name, daten.angaben.*f.feld);
    aus << j.feld("VereinsWechsel", daten.vereinsWechsel).objektEnde().text() << '\n';
}

// "player flags": the edit dialog's boxes and its "Ersatzspieler" text,
// saved as the dialog saves them; without changes the player as JSON.
int flags(const Aufruf& aufruf, int team, int platz, std::ostream& aus, std::ostream& fehlerAus)
{
    // The names are parsed into a throwaway value first, so an unknown name is refused with
    // kFalscherAufruf before any league is loaded.
    SpielerAngaben muster;
    if (!spielerFlagsLesen(aufruf, muster, true))
        return kFalscherAufruf;
    if (!aufruf.option("--mit") && !aufruf.option("--ohne") && !aufruf.option("--position")) {
        Umgebung umgebung(aufruf, fehlerAus);
        Sitzung& s = umgebung.sitzung;
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]) || !spielerDa(s, team, platz))
            return kFehler;
        spielerJson(SpielerDatenLesen(s, team, platz), aus);
        return kErfolg;
    }
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!spielerDa(s, team, platz) || !onlineFrei(s, team, &KaderSchalter::aendern)
            || !SpielerBearbeitenOeffnen(s, team, platz))
            return false;
        // The stored data is read after the dialog opens and the flags are applied onto it, so
        // flags that are not named keep their saved values.
        SpielerDaten daten = SpielerDatenLesen(s, team, platz);
        if (!spielerFlagsLesen(aufruf, daten.angaben, true))
            return false;
        if (const std::string* position = aufruf.option("--position"))
            daten.angaben.ersatzPosition = *position;
        return SpielerSpeichern(s, team, platz, daten);
    });
}

// "player vereinswechsel": the teams to choose as JSON, or the change to --to.
int vereinswechsel(const Aufruf& aufruf, int team, int platz, std::ostream& aus, std::ostream& fehlerAus)
{
    if (!aufruf.option("--to")) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]) || !spielerDa(umgebung.sitzung, team, platz))
            return kFehler;
        const LigaDaten& liga = umgebung.sitzung.liga();
        Json j;
        j.objektAnfang().feld("titel", vereinswechselTitel(liga, liga.Teams[team].Kader[platz].SpielerId));
        j.schluessel("teams").listeAnfang();
        // Entries are numbered 1, 2, ... in the order vereinswechselTeams returns them.
        int slot = 0;
        for (const std::string& text : vereinswechselTeams(liga))
            j.objektAnfang().feld("team", ++slot).feld("text", text).objektEnde();
        aus << j.listeEnde().objektEnde().text() << '\n';
        return kErfolg;
    }
    std::optional<long long> ziel;
    // Here the target is only checked against the range 1..kTeams; whether that slot holds a team
    // is checked inside the change by teamDa.
    if (!ganzzahlOption(aufruf, "--to", 1, kTeams, ziel))
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        const int nach = static_cast<int>(*ziel);
        // Short-circuit order matters: Vereinswechsel runs only after the player, the online lock
        // and the target team have all passed.
        return spielerDa(s, team, platz) && onlineFrei(s, team, &KaderSchalter::aendern) && teamDa(s, nach)
               && Vereinswechsel(s, team, platz, nach);
    });
}

// "player sortieren": the roster arrows; prints the entry's new place.
int sortieren(const Aufruf& aufruf, int team, int platz, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* richtung = aufruf.option("--to");
    if (!richtung || (*richtung != "up" && *richtung != "down"))
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!spielerDa(s, team, platz) || !onlineFrei(s, team, &KaderSchalter::kaderPfeile))
            return false;
        // bearbeiten hands back the lambda's value, here the place the entry ends up on, which is
        // printed.
        const int neu = s.bearbeiten("Kader umsortiert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
            return *richtung == "up" ? KaderNachOben(liga, team, platz) : KaderNachUnten(liga, team, platz);
        });
        aus << neu << '\n';
        return true;
    });
}

// "player sortieren --reihenfolge": the re-sort dialog with "Sortierung
// global übernehmen", the roster places in their new order; the places not
// named keep their order behind them.
int reihenfolge(const Aufruf& aufruf, int team, std::ostream& fehlerAus)
{
    std::vector<int> plaetze;
    // The caller has already seen --reihenfolge, so the dereference is covered. Each comma part is
    // wrapped in a one-argument Aufruf so that nummerLesen's range check against kKaderPlaetze can
    // be reused. A repeated place, as in "2,5,2", is rejected.
    for (const std::string& text : kommaListe(*aufruf.option("--reihenfolge"))) {
        Aufruf platz;
        platz.argumente = {text};
        int p = 0;
        if (!nummerLesen(platz, 0, kKaderPlaetze, p) || std::ranges::count(plaetze, p) != 0)
            return kFalscherAufruf;
        plaetze.push_back(p);
    }
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!teamDa(s, team) || !onlineFrei(s, team, &KaderSchalter::kaderPfeile))
            return false;
        // Holds player ids from index 1 on, because n is incremented before use; slots after the
        // last named place stay zero from the value-initialisation.
        Feld<Byte, 40> liste{};
        std::size_t n = 0;
        for (const int p : plaetze) {
            // Every named place must hold a player, or the re-sort is abandoned before
            // KaderGlobalSortieren runs.
            if (!spielerDa(s, team, p))
                return false;
            liste[++n] = s.liga().Teams[team].Kader[p].SpielerId;
        }
        KaderGlobalSortieren(s, team, liste);
        return true;
    });
}

}  // namespace

// --mit names are applied as true, then --ohne names as false, so a name given in both ends up
// false. An unknown name, or an edit-only one while editieren is false, returns false at once.
// Names handled before it stay applied to angaben.
bool spielerFlagsLesen(const Aufruf& aufruf, SpielerAngaben& angaben, bool editieren)
{
    for (const auto& [option, wert] : {std::pair{"--mit", true}, std::pair{"--ohne", false}}) {
        for (const std::string& name : kommaListe(optionText(aufruf, option))) {
            const auto* f
                = std::find_if(kFlags.begin(), kFlags.end(), [&](const FlagName& k) { return k.name == name; });
            if (f == kFlags.end() || (f->nurEditieren && !editieren))
                return false;
            angaben.*f->feld = wert;
        }
    }
    return true;
}

int spielerKaderBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    // The arguments are the subcommand, the league file, the team and, except in the --reihenfolge
    // form, the roster place.
    const std::string& was = aufruf.argumente[0];
    int team = 0, platz = 0;
    // The whole-team re-sort takes exactly three arguments; three arguments without --reihenfolge
    // fall through to the four-argument check and are refused.
    if (was == "sortieren" && aufruf.argumente.size() == 3 && aufruf.option("--reihenfolge")
        && nummerLesen(aufruf, 2, kTeams, team))
        return reihenfolge(aufruf, team, fehlerAus);
    if (aufruf.argumente.size() != 4 || !nummerLesen(aufruf, 2, kTeams, team)
        || !nummerLesen(aufruf, 3, kKaderPlaetze, platz))
        return kFalscherAufruf;
    if (was == "flags")
        return flags(aufruf, team, platz, aus, fehlerAus);
    if (was == "vereinswechsel")
        return vereinswechsel(aufruf, team, platz, aus, fehlerAus);
    if (was == "sortieren")
        return sortieren(aufruf, team, platz, aus, fehlerAus);
    return kFalscherAufruf;
}

}  // namespace brax
