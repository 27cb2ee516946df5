#pragma once

#include "online/FtpListe.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brax {

// The outcome of one client call; on failure the text to show or log.
struct FtpErgebnis {
    bool ok = true;
    std::string fehler;

    explicit operator bool() const { return ok; }
    static FtpErgebnis Fehler(std::string text) { return {false, std::move(text)}; }
};

struct FtpZugang {
    std::string server;
    int port = 21;
    std::string benutzer;
    std::string passwort;
    bool passiv = false;
    bool ascii = false;  // text mode, else image mode
    // Seconds a server may stay silent, on the control or the data connection.
    int frist = 60;
};

struct FtpEreignisse {
    std::function<void(const std::string&)> status;
    std::function<void(std::int64_t gesamt)> transferStart;
    std::function<void(std::int64_t erledigt)> fortschritt;
    // Called again and again while any call waits, so the window can handle
    // its messages (and the abort button) meanwhile.
    std::function<void()> leerlauf;
};

// An FTP client on one control connection. It keeps the current server folder
// itself and addresses everything by absolute paths. Calls made from inside an
// event while another call runs are refused, except abbrechen (the running
// call ends at once) and abmelden (done as soon as the running call returns).
class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    FtpEreignisse ereignisse;

    // Connects and logs in; the current folder is then the login folder.
    FtpErgebnis verbinden(const FtpZugang& zugang);
    // False as soon as a logout is pending.
    bool verbunden() const { return curl_ != nullptr && !trennenNachLauf_; }
    bool laeuft() const { return laeuft_; }

    // A name, a relative or an absolute path; fails when the server cannot enter it.
    FtpErgebnis wechseln(const std::string& ziel);
    FtpErgebnis hoch();
    // Absolute, "/" for the root; empty when not connected.
    const std::string& aktuellerOrdner() const { return ordner_; }

    FtpErgebnis auflisten(std::vector<FtpEintrag>& eintraege);
    FtpErgebnis ordnerErstellen(const std::string& name);
    FtpErgebnis ordnerEntfernen(const std::string& name);
    FtpErgebnis dateiLoeschen(const std::string& name);
    // Sends the file into the current folder, replacing one of the same name.
    FtpErgebnis hochladen(const std::filesystem::path& lokal, const std::string& name);

    void abbrechen();
    // Logs out and disconnects.
    void abmelden();

private:
    friend struct FtpRueckrufe;
    using Einrichtung = std::function<void(void* curl)>;

    FtpErgebnis bereit() const;
    int warten();
    FtpErgebnis ausfuehren(const std::string& url, const Einrichtung& einrichten);
    FtpErgebnis befehl(const std::string& kommando);
    std::string adresse(const std::string& pfad, bool ordner) const;
    void trennen();
    void melden(const std::string& text) const;

    void* curl_ = nullptr;
    void* multi_ = nullptr;
    FtpZugang zugang_;
    std::string ordner_;
    bool laeuft_ = false;
    bool abbruch_ = false;
    bool trennenNachLauf_ = false;
    bool hochladen_ = false;
    bool mlsd_ = true;
    std::string letzteAntwort_;
};

// ziel resolved against the absolute folder basis ("." and ".." folded).
std::string ftpPfad(const std::string& basis, const std::string& ziel);

}  // namespace brax
