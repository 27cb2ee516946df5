#pragma once

#include <string>

namespace brax {

struct Ordner;

inline constexpr const char* kSupportDienst = "BRAX Support";

// The maker's support mail service, section [Support] of Setting.ini beside
// the program; the account's password lives in the credential store.
struct SupportEinstellungen {
    std::string server = "mail.vardel-software.de";
    int port = 25;
    std::string benutzer = "brax-anfrage@vardel-software.de";
    std::string empfaenger = "support@vardel-software.de";
};

// The defaults, each replaced by its key when present.
SupportEinstellungen supportEinstellungen(const Ordner& ordner);

}  // namespace brax
