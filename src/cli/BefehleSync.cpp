/*
 * Runs an online exchange of a league file in a fixed order. It checks the options and password,
 * loads the league, logs in, picks the division by its exact name and checks that it can be
 * exchanged. Only then does it upload or download. Only a download rewrites the league file, and
 * the file is written before the lock text is printed.
 */
#include "cli/BefehleSync.h"

#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "online/OnlineEinstellungen.h"
#include "online/Schluesselbund.h"
#include "online/Sync.h"

#include <cstdlib>
#include <ostream>

namespace brax {

int befehlSync(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* gruppe = aufruf.option("--gruppe");
    const std::string* benutzer = aufruf.option("--benutzer");
    const std::string* staffel = aufruf.option("--staffel");
    if (aufruf.argumente.size() != 2 || (aufruf.argumente[0] != "up" && aufruf.argumente[0] != "down") || !gruppe
        || !benutzer || !staffel)
        return kFalscherAufruf;
    // The first argument up sends the league; down fetches it.
    const Richtung richtung = aufruf.argumente[0] == "up" ? Richtung::Schicken : Richtung::Holen;
    // Never from the command line, where other users could read it.
    const char* passwort = std::getenv("BRAX_PASSWORT");
    if (!passwort) {
        fehlerAus << "Das Passwort fehlt: bitte in der Umgebungsvariablen BRAX_PASSWORT angeben.\n";
        return kFehler;
    }

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[1]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    KeinSchluesselbund keinSchluessel;
    ScorbexAbgleich abgleich(sitzung, onlineEinstellungenLesen(sitzung.ordner.ProgrammPfad), keinSchluessel);
    abgleich.Gruppe = *gruppe;
    abgleich.Benutzer = *benutzer;
    abgleich.Passwort = passwort;
    abgleich.anmeldenKlick();
    if (!abgleich.angemeldet())
        return kFehler;

    const auto& staffeln = abgleich.staffeln();
    std::size_t index = 0;
    // A linear search by exact name, so the first division with that name is chosen.
    while (index < staffeln.size() && staffeln[index].Name != *staffel)
        ++index;
    if (index == staffeln.size()) {
        fehlerAus << "Die Staffel \"" << *staffel << "\" ist für diesen Benutzer nicht vorhanden.\n";
        return kFehler;
    }
    abgleich.staffelWaehlen(index);
    if (!abgleich.zustand().Abgleichbar) {
        fehlerAus << abgleich.zustand().Status << '\n';
        return kFehler;
    }

    const Sperranzeige anzeige = abgleich.abgleichen(richtung);
    // An upload counts as done when the returned action is Verbergen, a download only when it is
    // Zeigen.
    if (richtung == Richtung::Schicken)
        return anzeige.aktion == Sperranzeige::Aktion::Verbergen ? kErfolg : kFehler;
    if (anzeige.aktion != Sperranzeige::Aktion::Zeigen)
        return kFehler;
    if (!LigaSchreiben(sitzung, false))
        return kFehler;
    aus << anzeige.text << '\n';
    return kErfolg;
}

}  // namespace brax
