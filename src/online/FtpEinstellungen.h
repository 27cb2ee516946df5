#pragma once

#include "core/Feld.h"
#include "core/PStr.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brax {

class Dialoge;
class Schluesselbund;
struct Ordner;

#pragma pack(push, 1)
// "FTPSetting.FTP": ten connection profiles; only the first is used.
struct FtpSettingDatei {
    Feld<PStr<100>, 10> Benutzer;
    Feld<PStr<100>, 10> Passwort;  // profile 1 scrambled on disk
    Feld<PStr<100>, 10> Server;
    Feld<PStr<100>, 10> Startverzeichnis;
    Feld<std::int32_t, 10> Port;
    Feld<std::uint8_t, 10> Passiv;  // 1 on
    Feld<std::uint8_t, 10> Uebertragung;  // 0 "Binär", 1 "ASCII"
};
#pragma pack(pop)

static_assert(offsetof(FtpSettingDatei, Benutzer) == 0);
static_assert(offsetof(FtpSettingDatei, Passwort) == 1010);
static_assert(offsetof(FtpSettingDatei, Server) == 2020);
static_assert(offsetof(FtpSettingDatei, Startverzeichnis) == 3030);
static_assert(offsetof(FtpSettingDatei, Port) == 4040);
static_assert(offsetof(FtpSettingDatei, Passiv) == 4080);
static_assert(offsetof(FtpSettingDatei, Uebertragung) == 4090);
static_assert(sizeof(FtpSettingDatei) == 4100);

inline constexpr const char* kFtpSettingName = "FTPSetting.FTP";
inline constexpr const char* kFtpDienst = "BRAX FTP";

// The fields of the screen, as profile 1 holds them.
struct FtpProfil {
    std::string benutzer;
    std::string passwort;
    std::string server;
    std::string startverzeichnis;
    int port = 21;
    bool passiv = false;
    bool ascii = false;
};

// All texts empty, ports 21, active mode, image transfer.
FtpSettingDatei ftpSettingStandard();

// The scramble key: [FTP] Schluessel of Setting.ini beside the program, or the
// built-in one; a value that is not 10 Windows-1252 characters is ignored.
std::string ftpSchluessel(const Ordner& ordner);

// Combines profile 1's password with the key; applying it twice restores it.
void ftpPasswortVerschleiern(FtpSettingDatei& daten, std::string_view schluessel);

FtpProfil ftpProfil(const FtpSettingDatei& daten);
// Takes the fields into profile 1; a port of 0 is stored as 21.
void ftpProfilUebernehmen(FtpSettingDatei& daten, const FtpProfil& profil);

// What the FTP screen edits: the file's ten profiles, and profile 1 as its
// fields with the password in full (the file's field would cut it to 100
// Windows-1252 characters).
struct FtpEinstellungen {
    FtpSettingDatei datei;
    FtpProfil profil;
    std::string gemerktesKonto;  // user "@" server the password was remembered under
};

// The defaults, then the file when it exists with its password restored; a
// profile without a password takes it from the credential store. A file that
// cannot be read shows its message and leaves the defaults.
FtpEinstellungen ftpEinstellungenLaden(
    const std::filesystem::path& datei, std::string_view schluessel, Schluesselbund& schluesselbund, Dialoge& dialoge);

// Saving is due when the file exists or a server name is set.
bool ftpSpeichernNoetig(const std::filesystem::path& datei, const FtpProfil& profil);

// Profile 1's password goes to the credential store (user "@" server), never
// into the file: the file is written anew with empty password fields. A login
// that changed leaves no password behind under the old one. False with the
// message shown when the file cannot be written.
bool ftpEinstellungenSpeichern(const std::filesystem::path& datei, FtpEinstellungen& einstellungen,
    Schluesselbund& schluesselbund, Dialoge& dialoge);

}  // namespace brax
