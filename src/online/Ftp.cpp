/*
 * Formats the FTP screen: ftpSpalten turns one listing row into its shown columns (name, size,
 * kind), and ftpHilfetext returns the help text.
 */
#include "online/FtpTransfer.h"

namespace brax {

FtpSpalten ftpSpalten(const FtpZeile& zeile)
{
    // The parent-folder row shows only its name, with no size and no kind.
    if (zeile.eltern)
        return {zeile.name, "", ""};
    return {zeile.name, zeile.istOrdner ? "" : std::to_string(zeile.groesse), zeile.istOrdner ? "Directory" : "File"};
}

std::string ftpHilfetext()
{
    // Lines are separated by a bare carriage return, and a doubled one makes a blank line.
    return "FTP HTML-Daten Transfer\r\r"
           "Mit dieser Funktion haben Sie die Möglichkeit den HTML-Export direkt auf ihren\r\r"
           "Webserver hochzuladen. Die folgenden Angaben werden benötigt :\r\r"
           "Benutzername : Ihr Benutzername auf dem Server\r"
           "Passwort : Das Passwort für den Server\r"
           "Servername : Name oder Adresse des Servers, z.B. ftp.meine-homepage.de\r"
           "Startverzeichnis : optional, in welchem Verzeichnis auf dem Server sie starten wollen\r"
           "Port : Verbungsport, i.d.R. 21\r"
           "BRAX-Daten : Verzeichnis welches sie hochladen wollen\r"
           "Passivmode : Übertragungsmodus\r"
           "Übertragung : Art der Datenübertragung\r";
}

}  // namespace brax
