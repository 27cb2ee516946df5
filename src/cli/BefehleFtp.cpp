/*
 * Uploads a local directory tree to an FTP server from the command line. It validates the options,
 * takes the password from the BRAX_PASSWORT environment variable and fills an FtpProfil. It then
 * logs in through FtpTransfer, optionally changes to a start folder and uploads the directory.
 * Each protocol line is written to the standard output, while error messages go to fehlerAus.
 */
#include "cli/BefehleFtp.h"

#include "cli/KonsolenDialoge.h"
#include "cli/Umgebung.h"
#include "online/FtpTransfer.h"

#include <cstdlib>
#include <ostream>

namespace brax {

int befehlFtp(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* server = aufruf.option("--server");
    const std::string* benutzer = aufruf.option("--benutzer");
    std::optional<long long> port;
    // Exactly two positionals are needed, the first being "upload". --port, when given, must lie
    // in 1..65535; without it the profile keeps its own default port.
    if (aufruf.argumente.size() != 2 || aufruf.argumente[0] != "upload" || !server || !benutzer
        || !ganzzahlOption(aufruf, "--port", 1, 65535, port))
        return kFalscherAufruf;
    const char* passwort = std::getenv("BRAX_PASSWORT");
    if (!passwort) {
        fehlerAus << "Das Passwort fehlt: die Umgebungsvariable BRAX_PASSWORT ist nicht gesetzt.\n";
        return kFehler;
    }
    std::error_code ec;
    // The error-code overloads keep a bad path from throwing. A missing path, or one that is not a
    // directory, ends with kFehler before any connection is made.
    const auto ordner = std::filesystem::absolute(aufruf.argumente[1], ec);
    if (ec || !std::filesystem::is_directory(ordner, ec)) {
        fehlerAus << "Das Verzeichnis " << aufruf.argumente[1] << " gibt es nicht.\n";
        return kFehler;
    }
    FtpProfil profil;
    if (port)
        profil.port = static_cast<int>(*port);
    profil.server = *server;
    profil.benutzer = *benutzer;
    profil.passwort = passwort;
    profil.passiv = aufruf.option("--passiv") != nullptr;

    KonsolenDialoge dialoge(fehlerAus, aufruf.ja);
    FtpClient client;
    FtpTransfer transfer(client, dialoge);
    // The protocol goes to aus, so a script can capture the log separately from the messages on
    // fehlerAus.
    transfer.beiProtokoll = [&aus](const std::string& zeile) { aus << zeile << '\n'; };
    if (!transfer.anmelden(profil))
        return kFehler;
    // A script must not publish into another folder than it asked for.
    if (const std::string* start = aufruf.option("--start"); start && !transfer.ordnerWechseln(*start)) {
        fehlerAus << "Das Startverzeichnis " << *start << " konnte nicht geöffnet werden.\n";
        // Once logged in, every exit path logs out, including a failed change to the start folder.
        transfer.abmelden();
        return kFehler;
    }
    const FtpUpload ergebnis = transfer.verzeichnisHochladen(ordner);
    transfer.abmelden();
    // Only a complete upload counts as success; any other FtpUpload result gives kFehler.
    return ergebnis == FtpUpload::Abgeschlossen ? kErfolg : kFehler;
}

}  // namespace brax
