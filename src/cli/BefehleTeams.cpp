/*
 * Handles the team, player and player-list commands. teamBefehl and spielerBefehl dispatch on the
 * first argument, with the league file second and the team, where needed, third. Anything they do
 * not handle goes on to teamKaderBefehl or spielerKaderBefehl. Changes go through aendern and are
 * gated by onlineFrei with the matching KaderSchalter member, while export only loads the league.
 * Options that can fail without the league, such as the player-list format, are parsed before the
 * league is loaded.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleKader.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/Spieler.h"
#include "teams/SpielerBearbeiten.h"
#include "teams/Spielerliste.h"
#include "teams/TeamAenderungen.h"
#include "teams/Teamdatei.h"
#include "teams/Teams.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>

namespace brax {

namespace {

TeamAngaben teamAngaben(const Aufruf& aufruf)
{
    // The fields come from --name, --nr (default "1"), --lang and --extra.
    return {optionText(aufruf, "--name"), aufruf.option("--nr") ? *aufruf.option("--nr") : "1",
        optionText(aufruf, "--lang"), optionText(aufruf, "--extra")};
}

// "team zeiten": the fields of "Teamdaten" with the screen's rules; a refused
// value changes nothing.
bool teamdatenSetzen(const Aufruf& aufruf, Sitzung& s, int team)
{
    if (!teamBenutzt(s.liga(), team))
        return false;
    // Both times are checked first, then both days; the setters run only once every check has
    // passed.
    for (const char* feld : {"--zeit", "--zeit2"})
        if (const std::string* zeit = aufruf.option(feld); zeit && !zeitNormalisieren(*zeit)) {
            s.dialoge().fehler("Die Uhrzeit ist nicht gültig !");
            return false;
        }
    // Gives nullopt for an absent option, the digit for one character in 0..bis, and -1 otherwise:
    // --tag 7 gives -1, --tag2 7 gives 7, --tag 12 gives -1.
    const auto tag = [&](const char* feld, int bis) -> std::optional<int> {
        const std::string* wert = aufruf.option(feld);
        if (!wert)
            return std::nullopt;
        const bool gueltig = wert->size() == 1 && (*wert)[0] >= '0' && (*wert)[0] <= '0' + bis;
        return gueltig ? std::optional<int>((*wert)[0] - '0') : std::optional<int>(-1);
    };
    const auto tag1 = tag("--tag", 6);
    const auto tag2 = tag("--tag2", 7);
    // An empty optional never equals -1, so days that were not given pass this check.
    if (tag1 == -1 || tag2 == -1) {
        s.dialoge().fehler("Der Spieltag muss 0 (Montag) bis 6 (Sonntag) sein, der zweite 0 (keiner) bis 7.");
        return false;
    }
    if (tag1)
        SpieltagSetzen(s, team, false, *tag1);
    if (tag2)
        SpieltagSetzen(s, team, true, *tag2);
    if (const std::string* zeit = aufruf.option("--zeit"))
        SpielzeitSetzen(s, team, false, *zeit);
    if (const std::string* zeit = aufruf.option("--zeit2"))
        SpielzeitSetzen(s, team, true, *zeit);
    if (const std::string* farbe = aufruf.option("--ballfarbe"))
        BallfarbeSetzen(s, team, *farbe);
    if (const std::string* befreit = aufruf.option("--befreit"))
        VerlegBefreitSetzen(s, team, *befreit == "1");
    return true;
}

int teamBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() < 2)
        return kFalscherAufruf;
    const std::string& was = aufruf.argumente[0];
    int team = 0;
    // add takes only the subcommand and the league file, passes team 0 to onlineFrei and prints
    // the new team's number.
    if (was == "add" && aufruf.argumente.size() == 2 && aufruf.option("--name"))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            if (!onlineFrei(s, 0, &KaderSchalter::neuesTeam))
                return false;
            const TeamAufnahme neu = TeamAnlegen(s, teamAngaben(aufruf));
            if (neu.gespeichert)
                aus << neu.team << '\n';
            return neu.gespeichert;
        });
    if (was == "rename" && nummerLesen(aufruf, 2, kTeams, team) && aufruf.option("--name"))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            return onlineFrei(s, team, &KaderSchalter::teamAendern) && TeamUmbenennen(s, team, teamAngaben(aufruf));
        });
    if (was == "delete" && nummerLesen(aufruf, 2, kTeams, team))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            // An unnamed slot is refused; the delete counts as done only when TeamLoeschen returns
            // a number other than team.
            return !s.liga().Teams[static_cast<std::size_t>(team)].Name.leer()
                   && onlineFrei(s, team, &KaderSchalter::teamAendern) && TeamLoeschen(s, team) != team;
        });
    const std::string* richtung = aufruf.option("--to");
    if (was == "move" && nummerLesen(aufruf, 2, kTeams, team) && richtung && (*richtung == "up" || *richtung == "down"))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            const int neu = s.bearbeiten("Team verschoben", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) {
                return *richtung == "up" ? TeamNachOben(liga, team) : TeamNachUnten(liga, team);
            });
            // A move that leaves the team on its own number counts as a failure.
            return neu != team;
        });
    if (was == "export" && nummerLesen(aufruf, 2, kTeams, team) && aufruf.option("--out")) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]))
            return kFehler;
        // TempPfad is set to the --out path before TeamExportieren runs; this form never goes
        // through aendern.
        umgebung.sitzung.ordner.TempPfad = *aufruf.option("--out");
        return TeamExportieren(umgebung.sitzung, team) ? kErfolg : kFehler;
    }
    if (was == "import" && aufruf.argumente.size() == 3)
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            return onlineFrei(s, 0, &KaderSchalter::neuesTeam) && TeamImportieren(s, aufruf.argumente[2]) != 0;
        });
    if ((was == "zurueckziehen" || was == "streichen") && nummerLesen(aufruf, 2, kTeams, team))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            if (!teamBenutzt(s.liga(), team))
                return false;
            (was == "streichen" ? GestrichenSetzen : ZurueckgezogenSetzen)(s, team, aufruf.option("--aus") == nullptr);
            return true;
        });
    if (was == "zeiten" && nummerLesen(aufruf, 2, kTeams, team))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) { return teamdatenSetzen(aufruf, s, team); });
    return teamKaderBefehl(aufruf, aus, fehlerAus);
}

SpielerAngaben spielerAngaben(const Aufruf& aufruf, SpielerAngaben angaben)
{
    if (const auto* v = aufruf.option("--vorname"))
        angaben.vorname = *v;
    if (const auto* n = aufruf.option("--nachname"))
        angaben.nachname = *n;
    if (const auto* g = aufruf.option("--geb"))
        angaben.gebDatum = *g;
    return angaben;
}

int spielerBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() < 3)
        return kFalscherAufruf;
    const std::string& was = aufruf.argumente[0];
    int team = 0, platz = 0;
    // Every player form needs a valid team in the third argument, so a bad team is refused before
    // dispatch.
    if (!nummerLesen(aufruf, 2, kTeams, team))
        return kFalscherAufruf;
    if (was == "add" && aufruf.argumente.size() == 3 && aufruf.option("--nachname"))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            if (!onlineFrei(s, team, &KaderSchalter::neuerSpieler))
                return false;
            const SpielerAufnahme neu = SpielerHinzufuegen(s, team, spielerAngaben(aufruf, {}));
            if (neu.gespeichert)
                aus << neu.spielerId << '\n';
            return neu.gespeichert;
        });
    if (was == "edit" && nummerLesen(aufruf, 3, kKaderPlaetze, platz))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            // Online the dialog only shows the player; its "Speichern" closes.
            if (!onlineFrei(s, team, &KaderSchalter::aendern) || !SpielerBearbeitenOeffnen(s, team, platz))
                return false;
            SpielerDaten daten = SpielerDatenLesen(s, team, platz);
            // Only the name and birth date options change the loaded data; flags and other fields
            // stay as stored.
            daten.angaben = spielerAngaben(aufruf, daten.angaben);
            return SpielerSpeichern(s, team, platz, daten);
        });
    if (was == "delete" && nummerLesen(aufruf, 3, kKaderPlaetze, platz))
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            return onlineFrei(s, team, &KaderSchalter::spielerLoeschen) && SpielerLoeschen(s, team, platz);
        });
    return spielerKaderBefehl(aufruf, aus, fehlerAus);
}

// "--rollen Vorname,Nachname,Geb.datum" and "--trenner Tab,Tab" as the selectors name them.
bool listenFormatLesen(const Aufruf& aufruf, SpielerlistenFormat& format)
{
    // Splits at every comma and keeps empty parts: "Vorname,,Nachname" gives three parts with an
    // empty middle one.
    const auto teile = [](const std::string& text) {
        std::vector<std::string> t;
        std::size_t start = 0;
        for (std::size_t komma; (komma = text.find(',', start)) != std::string::npos; start = komma + 1)
            t.push_back(text.substr(start, komma - start));
        t.push_back(text.substr(start));
        return t;
    };
    if (const auto* rollen = aufruf.option("--rollen")) {
        const auto namen = teile(*rollen);
        ListenRolle* ziele[] = {&format.rolle1, &format.rolle2, &format.rolle3};
        if (namen.size() != 3)
            return false;
        for (std::size_t i = 0; i < 3; ++i) {
            // An empty part is looked up as a single space. The first role may not be the table's
            // first entry, and a role's enum value is its index in the table.
            const std::string name = namen[i].empty() ? " " : namen[i];
            const auto it = std::find(kRollenTexte.begin(), kRollenTexte.end(), name);
            if (it == kRollenTexte.end() || (i == 0 && it == kRollenTexte.begin()))
                return false;
            *ziele[i] = static_cast<ListenRolle>(it - kRollenTexte.begin());
        }
    }
    if (const auto* trenner = aufruf.option("--trenner")) {
        const auto namen = teile(*trenner);
        char* ziele[] = {&format.trenner1, &format.trenner2};
        if (namen.size() != 2)
            return false;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string name = namen[i].empty() ? " " : namen[i];
            const auto it = std::find(kTrennerTexte.begin(), kTrennerTexte.end(), name);
            if (it == kTrennerTexte.end())
                return false;
            *ziele[i] = kTrennerZeichen[static_cast<std::size_t>(it - kTrennerTexte.begin())];
        }
    }
    return true;
}

}  // namespace

int befehlTeam(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    return teamBefehl(aufruf, aus, fehlerAus);
}

int befehlSpieler(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    return spielerBefehl(aufruf, aus, fehlerAus);
}

int befehlSpielerliste(const Aufruf& aufruf, std::ostream&, std::ostream& fehlerAus)
{
    int team = 0;
    SpielerlistenFormat format;
    // The arguments are import, the league file and the team; --file is required, and the format
    // is parsed before the league is loaded.
    if (aufruf.argumente.size() != 3 || aufruf.argumente[0] != "import" || !nummerLesen(aufruf, 2, kTeams, team)
        || !aufruf.option("--file") || !listenFormatLesen(aufruf, format))
        return kFalscherAufruf;
    std::ifstream datei(*aufruf.option("--file"), std::ios::binary);
    if (!datei) {
        fehlerAus << "Die Datei " << *aufruf.option("--file") << " konnte nicht gelesen werden.\n";
        return kFehler;
    }
    // The whole file is read into memory before the change step.
    const std::string text{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        return onlineFrei(s, team, &KaderSchalter::aendern) && SpielerlisteImportieren(s, team, text, format);
    });
}

}  // namespace brax
