#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brax {

class Schluesselbund;

// The remembered login: group and user name in Data.ini of the program
// folder (section "Scorbex"), the password in the desktop's credential store.
struct Anmeldedaten {
    std::string Gruppe;
    std::string Benutzer;
    std::string Passwort;
};

inline constexpr const char* kOnlineSchluesseldienst = "BRAX Online";

// Nothing when Data.ini does not exist. A password still standing in the file
// in the clear is taken; it leaves the file at the next write.
std::optional<Anmeldedaten> anmeldedatenLesen(const std::filesystem::path& programmPfad, Schluesselbund& schluessel);

// With `merken` the group and user name go to Data.ini and the password to the
// credential store (where there is none it is not remembered); without, the
// three keys are emptied and the stored password is removed. The password
// key of Data.ini is always written empty. False when Data.ini cannot be written.
bool anmeldedatenSchreiben(
    const std::filesystem::path& programmPfad, const Anmeldedaten& daten, bool merken, Schluesselbund& schluessel);

}  // namespace brax
