#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

struct Mail {
    std::string absenderAdresse;
    std::string absenderName;
    std::string empfaenger;
    std::string betreff;
    std::string text;  // lines joined by CR LF
    bool hoechstePrioritaet = false;
    std::vector<std::filesystem::path> anhaenge;
};

struct SmtpZugang {
    std::string server;
    int port = 25;
    std::string benutzer;
    std::string passwort;  // empty: no authentication
};

// The header lines of the message (From, To, Subject, Date, X-Priority);
// names and subjects outside ASCII are encoded, line breaks removed.
std::vector<std::string> mailKopf(const Mail& mail, std::time_t zeit);

// Sends the mail through the server (LOGIN authentication when a password is
// given, TLS when the server offers it); the error text on failure.
std::optional<std::string> mailSenden(const Mail& mail, const SmtpZugang& zugang);

}  // namespace brax
