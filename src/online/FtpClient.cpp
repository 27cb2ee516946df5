/*
 * Runs an FTP session over libcurl. One easy handle keeps the connection, and one multi handle
 * drives it. Each operation first turns an absolute server path into a URL with adresse. It then
 * goes through ausfuehren, which resets the easy handle, applies the shared options plus the
 * call's own setup, and lets warten pump the multi handle in short ticks, calling leerlauf between
 * them. FtpRueckrufe feeds server replies into letzteAntwort_ and the status event and turns
 * abbruch_ into an abort. The flags laeuft_, abbruch_ and trennenNachLauf_ let events that fire
 * during a call cancel it or defer a logout.
 */
#include "online/FtpClient.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <curl/curl.h>
#include <memory>

namespace brax {

namespace {

constexpr long kVerbindungsFrist = 20;  // seconds
// A listing larger than this is refused rather than filling the memory.
constexpr std::size_t kHoechsteListe = 64u << 20;
// The longest wait inside one call before the window gets its turn. (libcurl's
// blocking call can stall for a second before it opens a data connection;
// its multi interface, driven here, does not.)
constexpr int kTaktMs = 50;

// Characters that could break out of one FTP command or the address.
bool unzulaessig(const std::string& text)
{
    // The explicit length keeps the NUL in the set; the plain literal constructor would stop at
    // it.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool gueltigerServer(const std::string& server)
{
    // Host names, IPv4 and bracketed or bare IPv6 addresses pass; anything else, such as a space
    // or a slash, is refused.
    if (server.empty())
        return false;
    for (const unsigned char c : server)
        if (!std::isalnum(c) && std::string_view(".-_:[]").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    return true;
}

std::vector<std::string> teile(const std::string& pfad)
{
    std::vector<std::string> t;
    std::size_t anfang = 0;
    // Using <= lets the last segment count even without a trailing slash. Example: "/a//b/" gives
    // {"a","b"}, because empty pieces between slashes are dropped.
    while (anfang <= pfad.size()) {
        const auto ende = std::min(pfad.find('/', anfang), pfad.size());
        if (ende > anfang)
            t.push_back(pfad.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return t;
}

int antwortCode(const std::string& zeile)
{
    // Any line that does not start with three digits, such as a continuation line, gives 0. stoi
    // then only ever sees three digits. Example: "550 No such file" gives 550.
    if (zeile.size() < 3 || !std::isdigit(static_cast<unsigned char>(zeile[0]))
        || !std::isdigit(static_cast<unsigned char>(zeile[1])) || !std::isdigit(static_cast<unsigned char>(zeile[2])))
        return 0;
    return std::stoi(zeile.substr(0, 3));
}

struct Sammlung {
    std::string text;
    bool zuGross = false;
};

size_t sammeln(char* daten, size_t groesse, size_t anzahl, void* ziel)
{
    auto& s = *static_cast<Sammlung*>(ziel);
    const size_t n = groesse * anzahl;
    if (s.text.size() + n > kHoechsteListe) {
        s.zuGross = true;
        // Returning fewer bytes than offered makes libcurl end the transfer with a write error.
        // zuGross records that the cap, not the server, was the cause.
        return 0;
    }
    s.text.append(daten, n);
    return n;
}

size_t lesen(char* puffer, size_t groesse, size_t anzahl, void* datei)
{
    const size_t n = std::fread(puffer, groesse, anzahl, static_cast<std::FILE*>(datei));
    // At end of file fread returns 0, which ends the upload; on a read error the abort code stops
    // it instead.
    return std::ferror(static_cast<std::FILE*>(datei)) ? CURL_READFUNC_ABORT : n;
}

}  // namespace

// The C callbacks of libcurl, with access to the client.
struct FtpRueckrufe {
    static int protokoll(CURL*, curl_infotype art, char* daten, size_t laenge, void* selbst)
    {
        auto& client = *static_cast<FtpClient*>(selbst);
        // For FTP, incoming header data is the server's reply text. Because of VERBOSE, this
        // callback sees all traffic, so anything else is dropped here.
        if (art != CURLINFO_HEADER_IN)
            return 0;  // commands are never shown: one of them carries the password
        std::string text(daten, laenge);
        std::size_t anfang = 0;
        while (anfang < text.size()) {
            auto ende = text.find('\n', anfang);
            if (ende == std::string::npos)
                ende = text.size();
            std::string zeile = text.substr(anfang, ende - anfang);
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            anfang = ende + 1;
            if (zeile.empty())
                continue;
            client.letzteAntwort_ = zeile;
            const int code = antwortCode(zeile);
            // Only errors (400 and up), the greeting (220), the goodbye (221) and the login (230)
            // reach the status event. Every nonempty line still updates letzteAntwort_.
            if (code >= 400 || code == 220 || code == 221 || code == 230)
                client.melden(zeile);
        }
        return 0;
    }

    static int fortschritt(void* selbst, curl_off_t, curl_off_t, curl_off_t, curl_off_t hochgeladen)
    {
        auto& client = *static_cast<FtpClient*>(selbst);
        // Progress is reported only while hochladen_ is set, so listings and commands stay silent.
        if (client.hochladen_ && client.ereignisse.fortschritt)
            client.ereignisse.fortschritt(static_cast<std::int64_t>(hochgeladen));
        // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which ausfuehren
        // reports as an abort.
        return client.abbruch_ ? 1 : 0;
    }
};

std::string ftpPfad(const std::string& basis, const std::string& ziel)
{
    // An absolute ziel discards basis. ".." at the root stays at the root. Example: basis
    // "/web/html" and ziel "../img" give "/web/img"; "/x/../y" gives "/y".
    std::vector<std::string> pfad = (!ziel.empty() && ziel.front() == '/') ? std::vector<std::string>{} : teile(basis);
    for (auto& teil : teile(ziel)) {
        if (teil == ".")
            continue;
        if (teil == "..") {
            if (!pfad.empty())
                pfad.pop_back();
            continue;
        }
        pfad.push_back(std::move(teil));
    }
    std::string ergebnis;
    for (const auto& teil : pfad)
        ergebnis += "/" + teil;
    return ergebnis.empty() ? "/" : ergebnis;
}

FtpClient::FtpClient() = default;

FtpClient::~FtpClient()
{
    // With the events cleared first, the "Verbindung getrennt." message from trennen reaches no
    // handler while the client is being destroyed.
    ereignisse = {};
    trennen();
}

void FtpClient::melden(const std::string& text) const
{
    if (ereignisse.status)
        ereignisse.status(text);
}

std::string FtpClient::adresse(const std::string& pfad, bool ordner) const
{
    std::string server = zugang_.server;
    // An IPv6 literal contains colons, so it needs brackets before the port can follow.
    if (server.find(':') != std::string::npos && server.front() != '[')
        server = "[" + server + "]";
    // "%2F" makes the path absolute instead of relative to the login folder.
    std::string url = "ftp://" + server + ":" + std::to_string(zugang_.port) + "/%2F";
    const auto t = teile(pfad);
    for (std::size_t i = 0; i < t.size(); ++i) {
        char* kodiert = curl_easy_escape(static_cast<CURL*>(curl_), t[i].c_str(), static_cast<int>(t[i].size()));
        url += (i > 0 ? "/" : "") + std::string(kodiert ? kodiert : "");
        curl_free(kodiert);
    }
    // The trailing slash makes libcurl treat the target as a folder to enter or list, not a file.
    // The root already ends after "%2F".
    if (ordner && !t.empty())
        url += "/";
    return url;
}

FtpErgebnis FtpClient::bereit() const
{
    // This refuses calls made from an event such as leerlauf while another call is still waiting.
    if (laeuft_)
        return FtpErgebnis::Fehler("Es läuft bereits eine Übertragung.");
    if (!curl_)
        return FtpErgebnis::Fehler("Keine Verbindung zum Server.");
    return {};
}

FtpErgebnis FtpClient::ausfuehren(const std::string& url, const Einrichtung& einrichten)
{
    if (FtpErgebnis e = bereit(); !e)
        return e;
    CURL* c = static_cast<CURL*>(curl_);
    // The reset clears options left by the previous call, such as UPLOAD, QUOTE or CUSTOMREQUEST,
    // while the cached connection survives in the multi handle.
    curl_easy_reset(c);
    char fehlerPuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, zugang_.benutzer.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, zugang_.passwort.c_str());
    // SINGLECWD enters the whole folder path with one CWD, which fits the absolute "%2F" paths.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    if (!zugang_.passiv)
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kVerbindungsFrist);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(zugang_.frist));
    // A data connection that stalls must end too, or an unattended upload waits forever.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(zugang_.frist));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerPuffer);
    // VERBOSE is required for libcurl to call the debug callback at all, and NOPROGRESS 0 likewise
    // for the progress callback.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &FtpRueckrufe::protokoll);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &FtpRueckrufe::fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    // The call's own setup comes last, so it can override any shared option.
    einrichten(c);

    laeuft_ = true;
    abbruch_ = false;
    letzteAntwort_.clear();
    const auto rc = static_cast<CURLcode>(warten());
    laeuft_ = false;
    hochladen_ = false;
    // fehlerPuffer lives on this stack frame, so libcurl must lose the pointer before the function
    // returns.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);

    FtpErgebnis ergebnis;
    if (rc == CURLE_ABORTED_BY_CALLBACK) {
        ergebnis = FtpErgebnis::Fehler("Transfer abgebrochen.");
        melden(ergebnis.fehler);
    } else if (rc != CURLE_OK) {
        // The server's own reply says most; else libcurl's detail.
        if (antwortCode(letzteAntwort_) >= 400)
            ergebnis = FtpErgebnis::Fehler(letzteAntwort_);
        else
            ergebnis = FtpErgebnis::Fehler(fehlerPuffer[0] ? fehlerPuffer : curl_easy_strerror(rc));
    }
    // A logout requested during the call takes effect only now, after the handle is idle.
    if (trennenNachLauf_)
        trennen();
    return ergebnis;
}

int FtpClient::warten()
{
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* c = static_cast<CURL*>(curl_);
    if (curl_multi_add_handle(multi, c) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode rc = CURLE_OK;
    // Each round does the ready work, then waits at most kTaktMs for socket activity before giving
    // the window its leerlauf turn.
    for (int laufend = 1; laufend;) {
        if (curl_multi_perform(multi, &laufend) != CURLM_OK) {
            rc = CURLE_RECV_ERROR;
            break;
        }
        if (laufend) {
            curl_multi_poll(multi, nullptr, 0, kTaktMs, nullptr);
            if (ereignisse.leerlauf)
                ereignisse.leerlauf();
        }
    }
    int rest = 0;
    // The transfer's own result comes from its DONE message; rc keeps CURLE_RECV_ERROR only when
    // perform itself failed.
    while (CURLMsg* nachricht = curl_multi_info_read(multi, &rest))
        if (nachricht->msg == CURLMSG_DONE && nachricht->easy_handle == c)
            rc = nachricht->data.result;
    // Removing the easy handle ends the transfer but leaves the connection cached in the multi
    // handle for the next call.
    curl_multi_remove_handle(multi, c);
    return rc;
}

FtpErgebnis FtpClient::verbinden(const FtpZugang& zugang)
{
    if (laeuft_)
        return FtpErgebnis::Fehler("Es läuft bereits eine Übertragung.");
    // Any earlier session is closed first, so each connection starts from fresh handles and a
    // fresh MLSD attempt.
    trennen();
    if (!gueltigerServer(zugang.server))
        return FtpErgebnis::Fehler("Ungültiger Servername : " + zugang.server);
    // libcurl sends both as they are: a line break would start another command.
    if (unzulaessig(zugang.benutzer) || unzulaessig(zugang.passwort))
        return FtpErgebnis::Fehler("Benutzername oder Passwort enthalten ungültige Zeichen.");
    zugang_ = zugang;
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (!curl_ || !multi_) {
        trennen();
        return FtpErgebnis::Fehler("Die FTP-Verbindung konnte nicht angelegt werden.");
    }
    mlsd_ = true;
    melden("Verbinde mit " + zugang.server + ":" + std::to_string(zugang.port) + " ...");
    // The bare address: log in and stay in the login folder.
    const std::string url = adresse("", false);
    FtpErgebnis e = ausfuehren(url.substr(0, url.size() - 3), [](void* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); });
    // A missing curl_ after a successful call means an abmelden from an event closed the
    // connection during login.
    if (!e || !curl_) {
        trennen();
        return e ? FtpErgebnis::Fehler("Die Verbindung wurde getrennt.") : e;
    }
    char* einstieg = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(curl_), CURLINFO_FTP_ENTRY_PATH, &einstieg);
    // The entry path comes from the server's PWD reply; without one the session starts at the
    // root.
    ordner_ = ftpPfad("/", einstieg ? einstieg : "/");
    return {};
}

FtpErgebnis FtpClient::wechseln(const std::string& ziel)
{
    if (unzulaessig(ziel))
        return FtpErgebnis::Fehler("Ungültiger Name : " + ziel);
    const std::string neu = ftpPfad(ordner_, ziel);
    FtpErgebnis e = ausfuehren(adresse(neu, true), [](void* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); });
    // The folder changes only when the server accepted the CWD and no logout ran meanwhile.
    if (e && curl_)
        ordner_ = neu;
    return e;
}

FtpErgebnis FtpClient::hoch()
{
    return wechseln("..");
}

FtpErgebnis FtpClient::auflisten(std::vector<FtpEintrag>& eintraege)
{
    eintraege.clear();
    Sammlung liste;
    // A null kommando leaves libcurl's default listing command for a folder URL in place.
    const auto abfragen = [&](const char* kommando) {
        liste = {};
        FtpErgebnis e = ausfuehren(adresse(ordner_, true), [&](void* c) {
            if (kommando)
                curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, kommando);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &sammeln);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &liste);
        });
        return liste.zuGross ? FtpErgebnis::Fehler("Die Liste des Servers ist zu groß.") : e;
    };
    if (mlsd_) {
        FtpErgebnis e = abfragen("MLSD");
        if (e)
            eintraege = mlsdLesen(liste.text);
        if (e || liste.zuGross)
            return e;
        // MLSD is given up only when the failure came from the server, not from a lost connection
        // or an abort.
        if (!curl_ || abbruch_)
            return FtpErgebnis::Fehler("Die Liste konnte nicht gelesen werden.");
        mlsd_ = false;  // an older server: plain LIST from now on
    }
    FtpErgebnis e = abfragen(nullptr);
    if (e)
        eintraege = listeLesen(liste.text);
    return e;
}

FtpErgebnis FtpClient::befehl(const std::string& kommando)
{
    curl_slist* liste = curl_slist_append(nullptr, kommando.c_str());
    // The list must outlive the call, because libcurl reads it while ausfuehren runs; halter frees
    // it on return.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> halter(liste, &curl_slist_free_all);
    return ausfuehren(adresse(ordner_, true), [liste](void* c) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        // QUOTE sends the command before the empty transfer, and its failure fails the call.
        curl_easy_setopt(c, CURLOPT_QUOTE, liste);
    });
}

FtpErgebnis FtpClient::ordnerErstellen(const std::string& name)
{
    if (unzulaessig(name))
        return FtpErgebnis::Fehler("Ungültiger Name : " + name);
    // The command carries an absolute path, so it does not depend on the server's working folder.
    return befehl("MKD " + ftpPfad(ordner_, name));
}

FtpErgebnis FtpClient::ordnerEntfernen(const std::string& name)
{
    if (unzulaessig(name))
        return FtpErgebnis::Fehler("Ungültiger Name : " + name);
    return befehl("RMD " + ftpPfad(ordner_, name));
}

FtpErgebnis FtpClient::dateiLoeschen(const std::string& name)
{
    if (unzulaessig(name))
        return FtpErgebnis::Fehler("Ungültiger Name : " + name);
    return befehl("DELE " + ftpPfad(ordner_, name));
}

FtpErgebnis FtpClient::hochladen(const std::filesystem::path& lokal, const std::string& name)
{
    // A slash would put the file outside the current folder.
    if (unzulaessig(name) || name.find('/') != std::string::npos)
        return FtpErgebnis::Fehler("Ungültiger Name : " + name);
    if (FtpErgebnis e = bereit(); !e)
        return e;
    std::error_code ec;
    // The size feeds both the transferStart event and INFILESIZE.
    const auto groesse = std::filesystem::file_size(lokal, ec);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> datei(std::fopen(lokal.c_str(), "rb"), &std::fclose);
    if (ec || !datei)
        return FtpErgebnis::Fehler("Die Datei " + lokal.string() + " konnte nicht gelesen werden.");
    if (ereignisse.transferStart)
        ereignisse.transferStart(static_cast<std::int64_t>(groesse));
    // ausfuehren clears this flag again once the transfer ends.
    hochladen_ = true;
    const std::string ziel = ftpPfad(ordner_, name);
    return ausfuehren(adresse(ziel, false), [&](void* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &lesen);
        curl_easy_setopt(c, CURLOPT_READDATA, datei.get());
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(groesse));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, zugang_.ascii ? 1L : 0L);
    });
}

void FtpClient::abbrechen()
{
    // Outside a call there is nothing to stop, so the flag stays clear for the next one.
    if (laeuft_)
        abbruch_ = true;
}

void FtpClient::abmelden()
{
    if (laeuft_) {
        abbruch_ = true;
        trennenNachLauf_ = true;
        return;
    }
    trennen();
}

void FtpClient::trennen()
{
    // The flags are cleared even when nothing is open, so a deferred logout never outlives the
    // connection it was meant for.
    trennenNachLauf_ = false;
    hochladen_ = false;
    if (!curl_ && !multi_)
        return;
    // The connection lives in the multi handle; closing it sends QUIT.
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (curl_)
        curl_easy_cleanup(static_cast<CURL*>(curl_));
    // Nulling both handles is what verbunden and bereit test, and an empty ordner_ marks the state
    // as not connected.
    multi_ = nullptr;
    curl_ = nullptr;
    ordner_.clear();
    melden("Verbindung getrennt.");
}

}  // namespace brax
