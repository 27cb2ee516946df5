/*
 * Implements the kontakt command. For a team, it shows or changes the address fields of each
 * address kind and the home page. Under "arten", it lists, names or deletes the address kinds
 * themselves. The table kFelder ties each option to its JSON key and its AnschriftFelder member,
 * so printing, detecting field options and applying them all walk the same nine entries. Reading
 * forms load the league and print JSON. Changing forms go through aendern and first pass the
 * online lock check.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDaten.h"
#include "teams/KaderAnzeige.h"
#include "teams/Kontakte.h"

#include <array>
#include <optional>
#include <ostream>

namespace brax {

namespace {

// The fields of the contacts dialog: option, JSON key, member.
struct Feldname {
    const char* option;
    const char* schluessel;
    std::string AnschriftFelder::*feld;
    // anschriftAendern refuses any of these options for kind 2 before anything is stored, so no
    // field of that call is saved.
    bool ohneHalle;  // disabled for kind 2
};
// The order of the entries is the order of the keys in each contact object of kontakteJson.
const std::array<Feldname, 9> kFelder = {{
    {"--name", "Name", &AnschriftFelder::name, false},
    {"--strasse", "Strasse", &AnschriftFelder::strasse, false},
    {"--plzort", "PlzOrt", &AnschriftFelder::plzOrt, false},
    {"--telefon", "Telefon", &AnschriftFelder::telefon, false},
    {"--fax", "Fax", &AnschriftFelder::fax, true},
    {"--mobil", "Mobil", &AnschriftFelder::mobil, true},
    {"--email", "Email", &AnschriftFelder::email, true},
    {"--dienst", "Dienst", &AnschriftFelder::dienst, true},
    {"--sonst", "Sonst", &AnschriftFelder::sonst, false},
}};

void kontakteJson(const LigaDaten& liga, int team, std::ostream& aus)
{
    Json j;
    j.objektAnfang().feld("team", team).feld("Internet", liga.Teams[team].Internet.text());
    j.schluessel("kontakte").listeAnfang();
    // Kinds without a caption are skipped, so the list holds only the kinds the dialogs offer.
    for (int art = 1; art <= kAdressArten; ++art) {
        if (liga.AnschriftArten[art].leer())
            continue;
        const AnschriftFelder f = anschriftFelder(liga.Teams[team].Anschriften[art]);
        j.objektAnfang().feld("art", art).feld("Adressart", liga.AnschriftArten[art].text());
        for (const Feldname& n : kFelder)
            j.feld(n.schluessel, f.*n.feld);
        j.objektEnde();
    }
    // Closes the kontakte list first and then the outer team object.
    aus << j.listeEnde().objektEnde().text() << '\n';
}

// A kind the dialogs list: one with a caption.
bool artDa(Sitzung& s, int art)
{
    if (s.liga().AnschriftArten[art].leer()) {
        s.dialoge().fehler("Die Adressart " + std::to_string(art) + " gibt es nicht.");
        return false;
    }
    return true;
}

bool feldOption(const Aufruf& aufruf)
{
    for (const Feldname& n : kFelder)
        if (aufruf.option(n.option))
            return true;
    return false;
}

// Kind `art` of the team: the typed fields over the stored ones, or the copy of another kind.
bool anschriftAendern(Sitzung& s, const Aufruf& aufruf, int team, int art, std::optional<long long> von)
{
    if (!artDa(s, art))
        return false;
    // A copy takes no field options, since kontaktTeam rejects that combination; both the source
    // and the target kind must have captions.
    if (von)
        return artDa(s, static_cast<int>(*von)) && adresseKopieren(s, team, static_cast<int>(*von), art);
    // Starts from the stored fields, so options that are not given keep their current values.
    AnschriftFelder felder = anschriftFelder(s.liga().Teams[team].Anschriften[art]);
    for (const Feldname& n : kFelder) {
        const std::string* wert = aufruf.option(n.option);
        if (wert && n.ohneHalle && art == 2) {
            s.dialoge().fehler("Fax, Mobil, Email und Dienst sind für die Adressart 2 gesperrt.");
            return false;
        }
        if (wert)
            felder.*n.feld = *wert;
    }
    AnschriftSpeichern(s, team, art, felder);  // false only when nothing changed
    return true;
}

// "kontakt LIGA TEAM": the contacts as JSON, or one kind's fields, a copy, the home page.
int kontaktTeam(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    int team = 0;
    std::optional<long long> art, von;
    // --art and --kopieren-von lie in 1..kAdressArten, and field options exclude --kopieren-von.
    // --art is required exactly when a field option or --kopieren-von is given. Example: --art 2
    // alone, or --fax without --art, is a wrong call.
    if (aufruf.argumente.size() != 2 || !nummerLesen(aufruf, 1, kTeams, team)
        || !ganzzahlOption(aufruf, "--art", 1, kAdressArten, art)
        || !ganzzahlOption(aufruf, "--kopieren-von", 1, kAdressArten, von) || (feldOption(aufruf) && von)
        || ((feldOption(aufruf) || von) != art.has_value()))
        return kFalscherAufruf;
    const std::string* internet = aufruf.option("--internet");
    // With neither --art nor --internet, the call only reads.
    if (!art && !internet) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]) || !teamDa(umgebung.sitzung, team))
            return kFehler;
        kontakteJson(umgebung.sitzung.liga(), team, aus);
        return kErfolg;
    }
    return aendern(
        aufruf, fehlerAus,
        [&](Sitzung& s) {
            if (!teamDa(s, team) || !onlineFrei(s, team, &KaderSchalter::aendern))
                return false;
            if (art && !anschriftAendern(s, aufruf, team, static_cast<int>(*art), von))
                return false;
            // The home page is set after any address change succeeded, within the same write of
            // the league.
            if (internet)
                InternetSetzen(s, team, *internet);
            return true;
        },
        0);
}

void artenJson(const LigaDaten& liga, std::ostream& aus)
{
    Json j;
    j.listeAnfang();
    for (int art = 1; art <= kAdressArten; ++art)
        if (!liga.AnschriftArten[art].leer())
            j.objektAnfang()
                .feld("art", art)
                .feld("Bezeichnung", liga.AnschriftArten[art].text())
                .feld("aenderbar", adressArtAenderbar(art))
                .objektEnde();
    aus << j.listeEnde().text() << '\n';
}

// "Übernehmen" of the kinds organiser, for a new kind (art 0) or a listed one.
bool artBenennen(Sitzung& s, int art, const std::string& text, std::ostream& aus)
{
    // An empty caption is refused before any kind is checked.
    if (text.empty()) {
        s.dialoge().fehler("Bitte geben Sie eine Bezeichnung an.");
        return false;
    }
    // Art 0 asks for a new kind, which neueAdressArtMoeglich must allow; an existing kind must
    // have a caption.
    if (art == 0 ? !neueAdressArtMoeglich(s) : !artDa(s, art))
        return false;
    // The returned number is printed, so a script learns which slot a new kind took; 0 means a
    // fixed kind that cannot be changed.
    const int neu = AdressArtUebernehmen(s, art, text);
    if (neu == 0) {
        s.dialoge().fehler("Die Adressarten 1 bis 3 können nicht geändert werden.");
        return false;
    }
    aus << neu << '\n';
    return true;
}

// "kontakt arten LIGA": the address kinds as JSON; a new one (--name), a
// new caption (--art K --name), a deletion (--loeschen K).
int kontaktArten(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> art, loeschen;
    const std::string* name = aufruf.option("--name");
    // --art needs --name, and --name excludes --loeschen; --name alone creates a new kind.
    if (aufruf.argumente.size() != 2 || !ganzzahlOption(aufruf, "--art", 1, kAdressArten, art)
        || !ganzzahlOption(aufruf, "--loeschen", 1, kAdressArten, loeschen) || (art && !name) || (name && loeschen))
        return kFalscherAufruf;
    if (!name && !loeschen) {
        Umgebung umgebung(aufruf, fehlerAus);
        if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]))
            return kFehler;
        artenJson(umgebung.sitzung.liga(), aus);
        return kErfolg;
    }
    return aendern(aufruf, fehlerAus, [&](Sitzung& s) {
        if (!onlineFrei(s, 0, &KaderSchalter::aendern))
            return false;
        if (name)
            return artBenennen(s, static_cast<int>(art.value_or(0)), *name, aus);
        const int k = static_cast<int>(*loeschen);
        if (!artDa(s, k))
            return false;
        // Kinds for which adressArtAenderbar is false are refused with a message before
        // adressArtLoeschen is called.
        if (!adressArtAenderbar(k)) {
            s.dialoge().fehler("Die Adressarten 1 bis 3 können nicht gelöscht werden.");
            return false;
        }
        // A result of 0 counts as failure, so the league is not written.
        return adressArtLoeschen(s, k) != 0;
    });
}

}  // namespace

int befehlKontakt(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    // "arten" as the first positional selects the kinds forms. Everything else goes to the team
    // form, including no positional at all, which its count check rejects.
    if (!aufruf.argumente.empty() && aufruf.argumente[0] == "arten")
        return kontaktArten(aufruf, aus, fehlerAus);
    return kontaktTeam(aufruf, aus, fehlerAus);
}

}  // namespace brax
