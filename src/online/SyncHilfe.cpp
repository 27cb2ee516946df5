/*
 * Builds the help text for either page of the synchronisation screen from fixed lines. Both pages
 * end with the same three lines of conditions.
 */
#include "online/SyncHilfe.h"

#include <initializer_list>

namespace brax {

namespace {

std::string zeilen(std::string titel, std::initializer_list<const char*> liste)
{
    // Each line, empty ones included, ends in "\r", so an empty entry yields a blank line. The
    // titles already carry their own blank line.
    for (const char* zeile : liste)
        titel += std::string(zeile) + "\r";
    return titel;
}

}  // namespace

std::string syncHilfe(SyncSeite seite)
{
    constexpr const char* kBedingungen
        = "Achtung ! Für den Scorbex Abgleich müssen verschiedene Bedingungen erfüllt sein :";
    constexpr const char* kInternet = "- Internetverbindung muss bestehen";
    constexpr const char* kFirewall
        = "- Falls sie eine Firewall haben, müssen Port 80 (HTTP) und Port 21 (FTP) freigegeben sein.";
    // Any value other than Datenabgleich gets the connection-data text.
    if (seite == SyncSeite::Datenabgleich)
        return zeilen("Scorbex-Abgleich : Datenabgleich\r\r",
            {"Nach erfolgreicher Anmeldung können die BRAX Daten mit einer Scorbex Staffel angeglichen",
                "werden. Hierfür müssen 2 Kriterien erfüllt sein :", "1.) Sie müssen Staffelleiter dieser Staffel sein",
                "2.) Der BRAX Lga-Dateiname muss bei Scorbex zu dieser Staffel hinterlegt sein", "", kBedingungen,
                kInternet, kFirewall});
    return zeilen("Scorbex-Abgleich : Verbindungsdaten\r\r",
        {"Gruppe/Verband : Bitte geben sie hier Ihren Verband an. Falls Sie hier nicht die",
            "         genaue Bezeichnung wissen, können Sie über den entsprechenden Button alle",
            "         verfügbaren Gruppen vom Server laden.", "Benutzername : Ihr Scorbex Benutzername (Email-Adresse)",
            "Passwort : Ihr Scorbex-Passwort", "", kBedingungen, kInternet, kFirewall});
}

}  // namespace brax
