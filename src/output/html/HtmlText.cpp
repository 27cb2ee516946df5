/*
 * Formats small pieces of page text (escaped strings, colours, padded numbers, signs) and joins an
 * HtmlSeite's collected lines into one string, which htmlSeiteSchreiben writes to disk in one
 * atomic step.
 */
#include "output/html/HtmlText.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"

#include <cstdio>

namespace brax {

std::string htmlEscape(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    // Works byte by byte: the bytes of multi-byte UTF-8 characters never equal these ASCII signs,
    // so they pass through unchanged.
    for (char c : utf8) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&#39;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string htmlFarbe(std::int32_t bgr)
{
    const auto wert = static_cast<std::uint32_t>(bgr);
    char puffer[8];
    // The low byte is red: 0x00FF8000 gives "#0080FF". Masking each part to one byte keeps the
    // output at seven characters plus the terminator.
    std::snprintf(puffer, sizeof puffer, "#%02X%02X%02X", wert & 0xFFu, (wert >> 8) & 0xFFu, (wert >> 16) & 0xFFu);
    return puffer;
}

std::string htmlNummer2(int n)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d", n);
    return puffer;
}

std::string htmlNummer3(int n)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%03d", n);
    return puffer;
}

std::string htmlVorzeichen(int n)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, n > 0 ? "+%d" : "%d", n);
    return puffer;
}

std::string HtmlSeite::text() const
{
    std::string t;
    for (const std::string& z : zeilen_) {
        t += z;
        // Every line, the last one included, ends in CR LF; a page without lines yields an empty
        // string.
        t += "\r\n";
    }
    return t;
}

Ergebnis<void> htmlSeiteSchreiben(const std::filesystem::path& pfad, const HtmlSeite& seite)
{
    const std::string t = seite.text();
    const auto* anfang = reinterpret_cast<const std::byte*>(t.data());
    // Pages are made anew from the league on every run: no sync per page.
    return writeFileAtomically(pfad, {anfang, t.size()}, Sync::Nein);
}

}  // namespace brax
