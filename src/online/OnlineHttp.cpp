/*
 * A small HTTP client on libcurl for the online service. Anfrage wraps one easy handle with fixed
 * limits: only http and https, 20 s to connect, 300 s in all, and the reply collected in memory up
 * to hoechstens bytes. httpPost sends a body with extra header lines and returns status and body
 * for the caller to judge; httpGet also requires a 2xx status. Failures throw OnlineFehler with a
 * message for the user.
 */
#include "online/OnlineHttp.h"

#include <curl/curl.h>
#include <memory>

namespace brax {

namespace {

struct Empfang {
    std::string daten;
    std::size_t hoechstens;
    bool zuGross = false;
};

// Returning less than n makes libcurl abort the transfer. Example: with hoechstens 1000 and 600
// bytes held, a chunk of 500 gives 1100 > 1000 and stops it.
std::size_t empfangen(char* teil, std::size_t groesse, std::size_t anzahl, void* ziel)
{
    auto& e = *static_cast<Empfang*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (e.daten.size() + n > e.hoechstens) {
        e.zuGross = true;
        return 0;
    }
    e.daten.append(teil, n);
    return n;
}

struct CurlLoeschen {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListeLoeschen {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

class Anfrage {
public:
    Anfrage(const std::string& url, std::size_t hoechstens)
        : curl_(curl_easy_init())
        , empfang_{{}, hoechstens}
    {
        if (!curl_)
            throw OnlineFehler("Die Verbindung konnte nicht vorbereitet werden.");
        CURL* c = curl_.get();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        // Only the web: a setting or a redirect must not reach files or other protocols.
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, 300L);
        // The buffer is a member, so it lives as long as the handle that writes into it.
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext_);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &empfangen);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang_);
    }

    CURL* curl() { return curl_.get(); }

    void kopfzeilen(const std::vector<std::string>& zeilen)
    {
        for (const auto& z : zeilen) {
            // With an empty kopf_ the call creates the list; later calls return the same head.
            curl_slist* liste = curl_slist_append(kopf_.get(), z.c_str());
            if (!liste)
                throw OnlineFehler("Die Verbindung konnte nicht vorbereitet werden.");
            // The list keeps its head; only the first append creates it.
            if (!kopf_)
                kopf_.reset(liste);
        }
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, kopf_.get());
    }

    HttpAntwort ausfuehren()
    {
        // Cleared so a message from an earlier run is never reported again.
        fehlertext_[0] = '\0';
        const CURLcode rc = curl_easy_perform(curl_.get());
        // Checked before rc, which is then only libcurl's generic write error.
        if (empfang_.zuGross)
            throw OnlineFehler("Die Antwort des Servers ist zu groß.");
        if (rc != CURLE_OK)
            throw OnlineFehler(fehlertext_[0] ? fehlertext_ : curl_easy_strerror(rc));
        HttpAntwort antwort;
        // The status stays 0 when no response arrived.
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &antwort.status);
        antwort.koerper = std::move(empfang_.daten);
        return antwort;
    }

private:
    std::unique_ptr<CURL, CurlLoeschen> curl_;
    std::unique_ptr<curl_slist, ListeLoeschen> kopf_;
    Empfang empfang_;
    char fehlertext_[CURL_ERROR_SIZE] = {};
};

}  // namespace

HttpAntwort httpPost(const std::string& url, const std::vector<std::string>& kopfzeilen, std::string_view koerper,
    std::size_t hoechstens)
{
    Anfrage a(url, hoechstens);
    std::vector<std::string> zeilen = kopfzeilen;
    // The body goes in one piece, without waiting for "100 Continue".
    zeilen.emplace_back("Expect:");
    a.kopfzeilen(zeilen);
    curl_easy_setopt(a.curl(), CURLOPT_POST, 1L);
    // libcurl does not copy the body, so koerper must stay valid until ausfuehren returns, as it
    // does here. With the size given, the body may contain NUL bytes.
    curl_easy_setopt(a.curl(), CURLOPT_POSTFIELDS, koerper.data());
    curl_easy_setopt(a.curl(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(koerper.size()));
    return a.ausfuehren();
}

std::string httpGet(const std::string& url, std::size_t hoechstens)
{
    Anfrage a(url, hoechstens);
    curl_easy_setopt(a.curl(), CURLOPT_HTTPGET, 1L);
    HttpAntwort antwort = a.ausfuehren();
    // GET callers therefore only ever receive bodies of 2xx replies.
    httpStatusPruefen(antwort);
    return std::move(antwort.koerper);
}

void httpStatusPruefen(const HttpAntwort& antwort)
{
    // Redirects are not followed: what they carry is not the answer asked for.
    if (antwort.status < 200 || antwort.status > 299)
        throw OnlineFehler("Der Server antwortete mit dem HTTP-Status " + std::to_string(antwort.status) + ".");
}

}  // namespace brax
