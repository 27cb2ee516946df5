#pragma once

#include "online/FtpClient.h"
#include "online/FtpEinstellungen.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brax {

class Dialoge;

// One row of the server listing; the "<..>" row stands for the parent folder.
struct FtpZeile {
    std::string name;
    std::int64_t groesse = 0;
    bool istOrdner = false;
    bool eltern = false;
};

// The texts of the columns "Name", "Size" and "Type".
struct FtpSpalten {
    std::string name;
    std::string groesse;
    std::string art;
};
FtpSpalten ftpSpalten(const FtpZeile& zeile);

enum class FtpUpload { Abgeschlossen, Abgebrochen, NichtMoeglich };

// What the FTP screen does with the client: log in, browse, delete, upload a
// local folder tree, abort. Every status text of the client and every line of
// its own goes into the log.
class FtpTransfer {
public:
    FtpTransfer(FtpClient& client, Dialoge& dialoge);
    ~FtpTransfer();
    FtpTransfer(const FtpTransfer&) = delete;
    FtpTransfer& operator=(const FtpTransfer&) = delete;

    // Each new log line, for the screen to add and select.
    std::function<void(const std::string&)> beiProtokoll;

    const std::vector<std::string>& protokoll() const { return protokoll_; }
    const std::vector<FtpZeile>& zeilen() const { return zeilen_; }
    // The field "Startverzeichnis": the profile's start folder, after each
    // change of folder the server's current one.
    const std::string& startverzeichnis() const { return startverzeichnis_; }
    bool verbunden() const { return client_.verbunden(); }

    // Connects and changes to the start folder; a failed connection shows the
    // client's error text and returns false.
    bool anmelden(const FtpProfil& profil);
    // Changes folder, reads it back and lists it; false (logged) on failure.
    bool ordnerWechseln(std::string ziel);
    // A double click on a row (0-based): "<..>" or a folder is entered.
    void zeileOeffnen(std::size_t zeile);
    void nachOben();

    // "Dateien löschen" is possible when a selected row is a real entry.
    bool loeschenMoeglich(const std::vector<std::size_t>& auswahl) const;
    void dateienLoeschen(const std::vector<std::size_t>& auswahl);

    // Copies the local folder with its tree into a folder of its name below
    // the current server folder.
    FtpUpload verzeichnisHochladen(const std::filesystem::path& lokal);
    void transferAbbrechen();
    void abmelden();

private:
    void protokollieren(const std::string& zeile);
    void listen();
    FtpErgebnis ordnerAnlegen(const std::string& name);
    FtpErgebnis kopieren(const std::filesystem::path& ordner);

    FtpClient& client_;
    Dialoge& dialoge_;
    std::vector<std::string> protokoll_;
    std::vector<FtpZeile> zeilen_;
    std::string startverzeichnis_;
};

// The text of the screen's "?" button.
std::string ftpHilfetext();

}  // namespace brax
