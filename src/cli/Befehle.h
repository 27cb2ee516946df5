#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace brax {

// One call of brax-cli, parsed.
struct Aufruf {
    std::string befehl;
    std::vector<std::string> argumente;  // positional, after the command
    std::map<std::string, std::string> optionen;  // "--teams" -> "8"
    std::vector<std::string> setzen;  // every --set FELD=WERT, in order
    std::vector<std::string> wahlen;  // every --wahl ART:ZEILEN, in order
    bool ja = false;

    const std::string* option(const std::string& name) const;
};

constexpr int kErfolg = 0;
constexpr int kFehler = 1;
constexpr int kFalscherAufruf = 2;
// Wrong usage whose message a command has already given: exit status 2 without the usage text.
constexpr int kFehlerhafteEingabe = -2;

// Parses argv; false with a message in `fehler` on wrong usage.
bool aufrufLesen(int argc, const char* const* argv, Aufruf& aufruf, std::string& fehler);

// Runs the command; returns the exit status.
int befehlAusfuehren(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

std::string nutzungText();

}  // namespace brax
