#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brax {

class Dialoge;
class Sitzung;
struct LigaDaten;
struct SupportEinstellungen;

enum class SupportModus { Anfrage = 1, Fehlfunktion = 2 };

// What the mail dialog shows each time it opens in a mode.
struct SupportVorgaben {
    std::string titel;
    std::string betreff;
    std::vector<std::string> mitteilung;
};
SupportVorgaben supportVorgaben(SupportModus modus);

// The sender proposed from the league manager's address.
std::string supportAbsenderName(const LigaDaten& liga);
std::string supportAbsenderEmail(const LigaDaten& liga);
// The current league file: FilesPfad / Kurzname ".Lga".
std::filesystem::path supportAnhangVorschlag(const Sitzung& sitzung);

struct SupportAnfrage {
    SupportModus modus = SupportModus::Anfrage;
    std::string name;
    std::string email;
    std::string betreff;
    std::vector<std::string> mitteilung;
    std::filesystem::path anhang;  // empty: no league file
};

struct WindowsVersion {
    enum class Plattform { NT, Win9x, Andere };
    Plattform plattform = Plattform::Andere;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
};
// "Windows Vista", "Windows XP", ... or empty for another platform.
std::string windowsName(const WindowsVersion& version);
// The name of the running system; empty off Windows.
std::string laufendesWindows();

// The body: the message lines, an empty line and the version footer, CR LF.
std::string supportText(const SupportAnfrage& anfrage, const std::string& windows);

// Builds and sends the mail; shows the thanks or the failure with its error
// text. The league file and the catalogue go along when the league file exists.
bool SupportAnfrageSenden(const SupportAnfrage& anfrage, const SupportEinstellungen& einstellungen,
    const std::string& passwort, const std::filesystem::path& filesPfad, Dialoge& dialoge);

}  // namespace brax
