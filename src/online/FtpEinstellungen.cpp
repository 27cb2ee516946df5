/*
 * Loads and saves the FTP settings. The file is a raw binary image of FtpSettingDatei, and only
 * slot 1 of each array forms the active profile. When a file is loaded, its slot 1 password is
 * unscrambled with a key from Setting.ini. A password missing from the file is then looked up in
 * the Schluesselbund under "benutzer@server", and gemerktesKonto records the account found there.
 * Saving keeps the keychain entry in step with the current account, blanks every password slot in
 * the image and writes the file in one atomic step.
 */
#include "online/FtpEinstellungen.h"

#include "core/Cp1252.h"
#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/IniDatei.h"
#include "core/Ordner.h"
#include "online/Schluesselbund.h"

#include <cstring>
#include <fstream>

namespace brax {

namespace {

constexpr const char* kStandardSchluessel = "Tq4#Lm9!Zx";
constexpr std::size_t kSchluesselLaenge = 10;

std::string konto(const FtpProfil& profil)
{
    return profil.benutzer + "@" + profil.server;
}

bool dateiLesen(const std::filesystem::path& datei, FtpSettingDatei& daten)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return false;
    ein.read(reinterpret_cast<char*>(&daten), sizeof daten);
    // A file shorter than the structure counts as unreadable.
    return ein.gcount() == static_cast<std::streamsize>(sizeof daten);
}

}  // namespace

FtpSettingDatei ftpSettingStandard()
{
    FtpSettingDatei daten;
    // Zeroing the whole structure first also clears padding and unused text bytes before the ports
    // get their default.
    std::memset(&daten, 0, sizeof daten);
    for (auto& port : daten.Port)
        port = 21;
    return daten;
}

std::string ftpSchluessel(const Ordner& ordner)
{
    const IniDatei ini = IniDatei::lesen(ordner.ProgrammPfad / "Setting.ini");
    if (const auto wert = ini.wert("FTP", "Schluessel")) {
        const std::string roh = utf8NachCp1252(*wert);
        // The key must be exactly kSchluesselLaenge bytes after conversion to CP1252; any other
        // length falls back to the built-in key.
        if (roh.size() == kSchluesselLaenge)
            return roh;
    }
    return kStandardSchluessel;
}

void ftpPasswortVerschleiern(FtpSettingDatei& daten, std::string_view schluessel)
{
    if (schluessel.empty())
        return;
    auto& passwort = daten.Passwort[1];
    // XOR with the repeating key is its own inverse, so the same call scrambles and unscrambles.
    // Only the bytes of the stored text are touched, and an empty key leaves them unchanged.
    const std::size_t n = passwort.roh().size();
    for (std::size_t i = 0; i < n; ++i)
        passwort.zeichen[i] = static_cast<char>(passwort.zeichen[i] ^ schluessel[i % schluessel.size()]);
}

FtpProfil ftpProfil(const FtpSettingDatei& daten)
{
    FtpProfil p;
    p.benutzer = daten.Benutzer[1].text();
    p.passwort = daten.Passwort[1].text();
    p.server = daten.Server[1].text();
    p.startverzeichnis = daten.Startverzeichnis[1].text();
    p.port = daten.Port[1];
    p.passiv = daten.Passiv[1] == 1;
    p.ascii = daten.Uebertragung[1] == 1;
    return p;
}

void ftpProfilUebernehmen(FtpSettingDatei& daten, const FtpProfil& profil)
{
    daten.Benutzer[1].setzen(profil.benutzer);
    daten.Passwort[1].setzen(profil.passwort);
    daten.Server[1].setzen(profil.server);
    daten.Startverzeichnis[1].setzen(profil.startverzeichnis);
    // A port of 0 is stored as 21.
    daten.Port[1] = profil.port == 0 ? 21 : profil.port;
    daten.Passiv[1] = profil.passiv ? 1 : 0;
    daten.Uebertragung[1] = profil.ascii ? 1 : 0;
}

FtpEinstellungen ftpEinstellungenLaden(
    const std::filesystem::path& datei, std::string_view schluessel, Schluesselbund& schluesselbund, Dialoge& dialoge)
{
    FtpEinstellungen e{ftpSettingStandard(), {}, {}};
    std::error_code ec;
    // A missing file is not an error and leaves the defaults in place; an unreadable one shows the
    // message and also falls back to the defaults.
    if (std::filesystem::exists(datei, ec)) {
        if (dateiLesen(datei, e.datei)) {
            ftpPasswortVerschleiern(e.datei, schluessel);
        } else {
            dialoge.fehler("Die FTP-Daten konnten nicht geladen werden !");
            e.datei = ftpSettingStandard();
        }
    }
    e.profil = ftpProfil(e.datei);
    // The keychain is asked only when the file holds no password and a user name exists, because
    // the account key is built from that name.
    if (e.profil.passwort.empty() && !e.profil.benutzer.empty()) {
        if (const auto gemerkt = schluesselbund.lesen(kFtpDienst, konto(e.profil))) {
            e.profil.passwort = *gemerkt;
            e.gemerktesKonto = konto(e.profil);
        }
    }
    return e;
}

bool ftpSpeichernNoetig(const std::filesystem::path& datei, const FtpProfil& profil)
{
    std::error_code ec;
    // Without a file and without a server there is nothing worth writing.
    return std::filesystem::exists(datei, ec) || !profil.server.empty();
}

bool ftpEinstellungenSpeichern(const std::filesystem::path& datei, FtpEinstellungen& einstellungen,
    Schluesselbund& schluesselbund, Dialoge& dialoge)
{
    const FtpProfil& profil = einstellungen.profil;
    const std::string neuesKonto = profil.benutzer.empty() ? std::string() : konto(profil);
    // When the user or server changed, the entry filed under the old account is removed so it is
    // not left behind.
    if (!einstellungen.gemerktesKonto.empty() && einstellungen.gemerktesKonto != neuesKonto)
        schluesselbund.loeschen(kFtpDienst, einstellungen.gemerktesKonto);
    einstellungen.gemerktesKonto.clear();
    if (!neuesKonto.empty()) {
        if (profil.passwort.empty()) {
            schluesselbund.loeschen(kFtpDienst, neuesKonto);
        } else if (schluesselbund.speichern(kFtpDienst, neuesKonto, profil.passwort)) {
            einstellungen.gemerktesKonto = neuesKonto;
        }
    }
    // No profile keeps a password on disk: the other nine may still hold
    // scrambled ones from an old file.
    FtpSettingDatei bild = einstellungen.datei;
    ftpProfilUebernehmen(bild, profil);
    for (auto& passwort : bild.Passwort) {
        passwort.leeren();
        std::memset(passwort.zeichen, 0, sizeof passwort.zeichen);
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(&bild);
    // On a failed write, einstellungen.datei stays as it was, but the keychain changes above are
    // already made.
    if (!writeFileAtomically(datei, {bytes, sizeof bild})) {
        dialoge.fehler("Die FTP-Daten konnten nicht gespeichert werden !");
        return false;
    }
    einstellungen.datei = bild;
    return true;
}

}  // namespace brax
