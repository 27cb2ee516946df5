/*
 * Builds a plain-text mail with optional attachments and sends it over SMTP through libcurl.
 * mailKopf makes the header lines from the Mail: every value is forced onto one line, addresses
 * lose brackets, blanks and commas, and names and subjects outside ASCII become base64 encoded
 * words. mailSenden assembles the envelope, the header list and a MIME body (a quoted-printable
 * UTF-8 text part, then one base64 part per attachment) and runs one blocking transfer. The
 * libcurl handles are owned by unique_ptrs with CurlLoescher and are freed on every return path.
 * The result is nullopt on success, otherwise the error text.
 */
#include "online/MailVersand.h"

#include <algorithm>
#include <array>
#include <curl/curl.h>
#include <memory>

namespace brax {

namespace {

// No header value may break out of its line, no address out of its brackets.
std::string einzeilig(std::string text)
{
    // CR, LF and NUL become blanks, so "Hallo\r\nBcc: x" stays one header value.
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return text;
}

std::string adresse(const std::string& text)
{
    std::string a = einzeilig(text);
    std::erase_if(a, [](char c) { return c == '<' || c == '>' || c == ' ' || c == ','; });
    return a;
}

// Standard base64: each 3 bytes give 4 characters, and a short last group is padded with "="; "a"
// gives "YQ==".
std::string base64(std::string_view daten)
{
    static constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string aus;
    for (std::size_t i = 0; i < daten.size(); i += 3) {
        // Bytes past the end read as 0, which fills the last group before padding.
        const auto b = [&](std::size_t k) { return k < daten.size() ? static_cast<unsigned char>(daten[k]) : 0u; };
        const unsigned n = (b(i) << 16) | (b(i + 1) << 8) | b(i + 2);
        aus += kZeichen[(n >> 18) & 63];
        aus += kZeichen[(n >> 12) & 63];
        aus += i + 1 < daten.size() ? kZeichen[(n >> 6) & 63] : '=';
        aus += i + 2 < daten.size() ? kZeichen[n & 63] : '=';
    }
    return aus;
}

bool nurAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// An encoded word; plain ASCII stays readable.
std::string kopfText(const std::string& text)
{
    const std::string t = einzeilig(text);
    // The encoded form declares UTF-8, so the text is expected in UTF-8.
    return nurAscii(t) ? t : "=?UTF-8?B?" + base64(t) + "?=";
}

// No name gives "<adr>"; an ASCII name is quoted with '"' and '\' escaped, so Ann "A" becomes "Ann
// \"A\"" <adr>; any other name becomes an encoded word.
std::string absender(const Mail& mail)
{
    const std::string name = einzeilig(mail.absenderName);
    const std::string a = "<" + adresse(mail.absenderAdresse) + ">";
    if (name.empty())
        return a;
    if (!nurAscii(name))
        return kopfText(name) + " " + a;
    std::string zitiert;
    for (const char c : name) {
        if (c == '"' || c == '\\')
            zitiert += '\\';
        zitiert += c;
    }
    return "\"" + zitiert + "\" " + a;
}

// English names from fixed tables and UTC with "+0000" keep the date line independent of the
// locale and the time zone.
std::string datum(std::time_t zeit)
{
    static constexpr std::array<const char*, 7> kTage = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonate
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&zeit, &utc);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", kTage[utc.tm_wday], utc.tm_mday,
        kMonate[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return puffer;
}

// One deleter type serves all three libcurl handle kinds through overloads.
struct CurlLoescher {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

std::vector<std::string> mailKopf(const Mail& mail, std::time_t zeit)
{
    return {
        "Date: " + datum(zeit),
        "From: " + absender(mail),
        "To: <" + adresse(mail.empfaenger) + ">",
        "Subject: " + kopfText(mail.betreff),
        mail.hoechstePrioritaet ? "X-Priority: 1 (Highest)" : "X-Priority: 3 (Normal)",
    };
}

std::optional<std::string> mailSenden(const Mail& mail, const SmtpZugang& zugang)
{
    std::unique_ptr<CURL, CurlLoescher> curl(curl_easy_init());
    if (!curl)
        return "Die Verbindung konnte nicht angelegt werden.";
    CURL* c = curl.get();
    char fehler[CURL_ERROR_SIZE] = {};
    const std::string url = "smtp://" + zugang.server + ":" + std::to_string(zugang.port);
    const std::string von = "<" + adresse(mail.absenderAdresse) + ">";
    std::unique_ptr<curl_slist, CurlLoescher> an(
        curl_slist_append(nullptr, ("<" + adresse(mail.empfaenger) + ">").c_str()));
    std::unique_ptr<curl_slist, CurlLoescher> kopf;
    for (const auto& zeile : mailKopf(mail, std::time(nullptr)))
        kopf.reset(curl_slist_append(kopf.release(), zeile.c_str()));

    // Declared after curl, so it is destroyed first, before the easy handle it was made for.
    std::unique_ptr<curl_mime, CurlLoescher> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, mail.text.c_str(), mail.text.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const auto& anhang : mail.anhaenge) {
        curl_mimepart* teil = curl_mime_addpart(mime.get());
        // An unreadable attachment ends the call before any connection is made.
        if (curl_mime_filedata(teil, anhang.c_str()) != CURLE_OK)
            return "Der Anhang " + anhang.string() + " konnte nicht gelesen werden.";
        curl_mime_type(teil, "application/octet-stream");
        curl_mime_encoder(teil, "base64");
    }

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Connecting may take 20 s at most.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    // A server that stops answering while the message goes out must not hold the dialog for ever.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The transfer aborts when fewer than 1 byte per second moves for 60 s.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    // STARTTLS is used when the server offers it; otherwise the mail goes unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // Without a password no credentials are sent at all, whatever benutzer holds.
    if (!zugang.passwort.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, zugang.benutzer.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, zugang.passwort.c_str());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, an.get());
    // For an SMTP MIME upload these lines become the mail's header.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    const CURLcode rc = curl_easy_perform(c);
    // The error buffer's detailed text is preferred; libcurl's generic text is used when the
    // buffer stayed empty.
    if (rc != CURLE_OK)
        return std::string(fehler[0] ? fehler : curl_easy_strerror(rc));
    return std::nullopt;
}

}  // namespace brax
