/*
 * Implements the team forms notiz, sperrliste, ersatz and kampflos of the command line.
 * teamKaderBefehl reads the team number from the third positional and dispatches on the first.
 * Without a changing option, a form loads the league and prints JSON. Otherwise most forms run
 * their change through aendern, which writes the league only on success. Changes first check that
 * the team slot is used, and sperrliste and ersatz also check the online lock. New player ids are
 * printed to aus only after they were stored.
 */
#include "cli/BefehleKader.h"

#include "cli/BefehleHilfen.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "teams/KaderAnzeige.h"
#include "teams/Sperrliste.h"
#include "teams/Spieler.h"
#include "teams/Vermerke.h"

#include <ostream>

namespace brax {

namespace {

// "team notiz": both notes files as JSON, or written as "Änderungen übernehmen" does.
int notiz(const Aufruf& aufruf, int team, std::ostream& aus, std::ostream& fehlerAus)
{
    // Unlike the other changing forms, notes are not saved through aendern and LigaSchreiben but
    // through TeamVermerkeSpeichern. Without --intern and --offiziell, both notes are only
    // printed.
    Umgebung umgebung(aufruf, fehlerAus);
    Sitzung& s = umgebung.sitzung;
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]) || !teamDa(s, team))
        return kFehler;
    TeamVermerke vermerke = TeamVermerkeLesen(s, team);
    const std::string* intern = aufruf.option("--intern");
    const std::string* offiziell = aufruf.option("--offiziell");
    if (!intern && !offiziell) {
        aus << Json()
                   .objektAnfang()
                   .feld("intern", vermerke.intern)
                   .feld("offiziell", vermerke.offiziell)
                   .objektEnde()
                   .text()
            << '\n';
        return kErfolg;
    }
    // Only the given note is replaced; the other keeps the text that was read.
    if (intern)
        vermerke.intern = *intern;
    if (offiziell)
        vermerke.offiziell = *offiziell;
    return TeamVermerkeSpeichern(s, team, vermerke) ? kErfolg : kFehler;
}

void sperrlisteJson(const LigaDaten& liga, int team, std::ostream& aus)
{
    Json j;
    j.listeAnfang();
    const TeamEintrag& t = liga.Teams[team];
    // Entries are read from 1 upward and the listing stops at the first empty one. At most ten are
    // printed, and entries after a gap are not shown.
    for (int i = 1; i <= 10 && !t.Sperrliste[i].leer(); ++i)
        j.objektAnfang()
            .feld("eintrag", i)
            .feld("Name", t.Sperrliste[i].text())
            .feld("TeamNr", t.SperrlisteNr[i].text())
            .objektEnde();
    aus << j.listeEnde().text() << '\n';
}

// "team sperrliste": the list, or "Hinzufügen" (--name, --nr) or "Löschen" (--loeschen N).
int sperrliste(const Aufruf& aufruf, int team, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* name = aufruf.option("--name");
    const std::string* loeschen = aufruf.option("--loeschen");
    if (!name && !loeschen) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]) || !teamDa(umgebung.sitzung, team))
            return kFehler;
        sperrlisteJson(umgebung.sitzung.liga(), team, aus);
        return kErfolg;
    }
    std::optional<long long> eintrag;
    // --name and --loeschen exclude each other, and --loeschen must lie in 1..10.
    if ((name && loeschen) || !ganzzahlOption(aufruf, "--loeschen", 1, 10, eintrag))
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!teamDa(s, team) || !onlineFrei(s, team, &KaderSchalter::aendern))
            return false;
        if (name)
            return SperrlisteHinzufuegen(s, team, *name, optionText(aufruf, "--nr"));
        // Deleting an empty entry is refused with a message instead of being passed to
        // SperrlisteLoeschen.
        if (s.liga().Teams[team].Sperrliste[static_cast<int>(*eintrag)].leer()) {
            s.dialoge().fehler("Die Sperrliste hat keinen Eintrag " + std::to_string(*eintrag) + ".");
            return false;
        }
        return SperrlisteLoeschen(s, team, static_cast<int>(*eintrag));
    });
}

// "team ersatz": list C as JSON; --spieler ID takes that player as
// substitute (choice C); --nachname with --position adds a player with a
// typed team/position text (choice A).
int ersatz(const Aufruf& aufruf, int team, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> id;
    const bool getippt = aufruf.option("--position") && aufruf.option("--nachname");
    // --spieler must lie in 1..kSpieler and excludes the typed form. Giving only one of --position
    // and --nachname, without --spieler, is a wrong call.
    if (!ganzzahlOption(aufruf, "--spieler", 1, kSpieler, id) || (id && getippt)
        || (!id && !getippt && (aufruf.option("--position") || aufruf.option("--nachname"))))
        return kFalscherAufruf;
    if (!id && !getippt) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]) || !teamDa(umgebung.sitzung, team))
            return kFehler;
        Json j;
        j.listeAnfang();
        for (const ListeCEintrag& e : listeC(umgebung.sitzung.liga(), team))
            j.objektAnfang().feld("spieler", e.spielerId).feld("text", e.text).objektEnde();
        aus << j.listeEnde().text() << '\n';
        return kErfolg;
    }
    SpielerAngaben angaben{optionText(aufruf, "--vorname"), optionText(aufruf, "--nachname"),
        optionText(aufruf, "--geb"), optionText(aufruf, "--position")};
    // Player flags are read only for the typed form, and without the editing-only names.
    if (getippt && !spielerFlagsLesen(aufruf, angaben, false))
        return kFalscherAufruf;
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!teamDa(s, team) || !onlineFrei(s, team, &KaderSchalter::neuerSpieler))
            return false;
        if (id) {
            // The id is printed only after the store succeeded, so a failed change leaves the
            // standard output empty.
            const bool gespeichert = ErsatzHinzufuegen(s, team, static_cast<int>(*id));
            if (gespeichert)
                aus << *id << '\n';
            return gespeichert;
        }
        const SpielerAufnahme neu = SpielerHinzufuegen(s, team, angaben);
        if (neu.gespeichert)
            aus << neu.spielerId << '\n';
        return neu.gespeichert;
    });
}

}  // namespace

int teamKaderBefehl(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string& was = aufruf.argumente[0];
    int team = 0;
    // Exactly three positionals are needed: the form, the league and the team in 1..kTeams. The
    // league at index 1 matches aendern's default index.
    if (aufruf.argumente.size() != 3 || !nummerLesen(aufruf, 2, kTeams, team))
        return kFalscherAufruf;
    if (was == "notiz")
        return notiz(aufruf, team, aus, fehlerAus);
    if (was == "sperrliste")
        return sperrliste(aufruf, team, aus, fehlerAus);
    if (was == "ersatz")
        return ersatz(aufruf, team, aus, fehlerAus);
    if (was == "kampflos")
        return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
            // An unused team gives 0 here, the same value as a failed KampflosSpielerAnlegen, so
            // both end in kFehler without output.
            const int id = teamDa(s, team) ? KampflosSpielerAnlegen(s, team) : 0;
            if (id != 0)
                aus << id << '\n';
            return id != 0;
        });
    // An unknown form name is a wrong call.
    return kFalscherAufruf;
}

}  // namespace brax
