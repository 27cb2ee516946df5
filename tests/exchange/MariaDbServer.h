#pragma once

#include "TempOrdner.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace brax::test {

// A private MariaDB server on 127.0.0.1 with its own data folder, started for
// the tests and stopped with the object. It runs without grant tables, so any
// user may connect.
class MariaDbServer {
public:
    MariaDbServer();
    ~MariaDbServer();
    MariaDbServer(const MariaDbServer&) = delete;
    MariaDbServer& operator=(const MariaDbServer&) = delete;

    // Empty when the server runs, else why it could not be started.
    const std::string& fehler() const { return fehler_; }

    // Runs statements through the command-line client with the server's
    // default settings; returns the rows (tab-separated, one per line).
    // `ok` tells whether the client succeeded; `meldung` gets its stderr.
    std::string sql(const std::string& datenbank, const std::string& anweisungen, bool& ok, std::string& meldung);
    // Runs a script file the way a user loads it.
    bool skript(const std::string& datenbank, const std::filesystem::path& datei, std::string& meldung);
    // A fresh, empty database.
    bool neueDatenbank(const std::string& name);

private:
    std::string client(const std::string& datenbank) const;
    bool starten();
    bool serverStarten(const std::string& daemon, const std::filesystem::path& temp);

    TempOrdner ordner_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string fehler_;
};

}  // namespace brax::test
