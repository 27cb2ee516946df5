#include "cli/BefehleFtp.h"

#include "cli/KonsolenDialoge.h"
#include "online/FtpTransfer.h"

#include <charconv>
#include <cstdlib>
#include <ostream>

namespace brax {

namespace {

const std::string* wert(const Aufruf& aufruf, const std::string& name)
{
    const auto it = aufruf.optionen.find(name);
    return it == aufruf.optionen.end() ? nullptr : &it->second;
}

bool portLesen(const Aufruf& aufruf, int& port)
{
    const std::string* text = wert(aufruf, "--port");
    if (!text)
        return true;
    const auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), port);
    return ec == std::errc {} && p == text->data() + text->size() && port > 0 && port < 65536;
}

}  // namespace

int befehlFtp(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* server = wert(aufruf, "--server");
    const std::string* benutzer = wert(aufruf, "--benutzer");
    FtpProfil profil;
    if (aufruf.argumente.size() != 2 || aufruf.argumente[0] != "upload" || !server || !benutzer
        || !portLesen(aufruf, profil.port))
        return kFalscherAufruf;
    const char* passwort = std::getenv("BRAX_PASSWORT");
    if (!passwort) {
        fehlerAus << "Das Passwort fehlt: die Umgebungsvariable BRAX_PASSWORT ist nicht gesetzt.\n";
        return kFehler;
    }
    std::error_code ec;
    const auto ordner = std::filesystem::absolute(aufruf.argumente[1], ec);
    if (ec || !std::filesystem::is_directory(ordner, ec)) {
        fehlerAus << "Das Verzeichnis " << aufruf.argumente[1] << " gibt es nicht.\n";
        return kFehler;
    }
    profil.server = *server;
    profil.benutzer = *benutzer;
    profil.passwort = passwort;
    profil.passiv = aufruf.optionen.count("--passiv") > 0;

    KonsolenDialoge dialoge(fehlerAus, aufruf.ja);
    FtpClient client;
    FtpTransfer transfer(client, dialoge);
    transfer.beiProtokoll = [&aus](const std::string& zeile) { aus << zeile << '\n'; };
    if (!transfer.anmelden(profil))
        return kFehler;
    // A script must not publish into another folder than it asked for.
    if (const std::string* start = wert(aufruf, "--start"); start && !transfer.ordnerWechseln(*start)) {
        fehlerAus << "Das Startverzeichnis " << *start << " konnte nicht geöffnet werden.\n";
        transfer.abmelden();
        return kFehler;
    }
    const FtpUpload ergebnis = transfer.verzeichnisHochladen(ordner);
    transfer.abmelden();
    return ergebnis == FtpUpload::Abgeschlossen ? kErfolg : kFehler;
}

}  // namespace brax
