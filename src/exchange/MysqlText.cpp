/*
 * Turns record values into MySQL script text: quoted string literals, numbers that stay bare only
 * when they are plain digits, table names quoted when needed, and fixture times converted to Unix
 * seconds. Skripte passes every value through these before splicing it into a line.
 */
#include "exchange/MysqlText.h"

#include <cctype>
#include <cmath>

namespace brax {

std::string mysqlText(std::string_view utf8)
{
    std::string s = "'";
    for (const char c : utf8) {
        switch (c) {
        case '\0': s += "\\0"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\x1a': s += "\\Z"; break;
        case '\'': s += "\\'"; break;
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        // Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
        default: s += c;
        }
    }
    return s + "'";
}

std::string mysqlZahl(std::string_view text)
{
    // More than 18 digits are quoted, which keeps bare numbers within the signed 64-bit range; an
    // empty text becomes ''.
    const bool ziffern
        = !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
    return ziffern ? std::string(text) : mysqlText(text);
}

std::string mysqlTabelle(std::string_view praefix, std::string_view suffix)
{
    const std::string name = std::string(praefix) + std::string(suffix);
    bool schlicht = true;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Letters and digits of other scripts (UTF-8 bytes from 0x80) may stand unquoted.
        schlicht = schlicht && (u >= 0x80 || std::isalnum(u) || c == '_' || c == '$');
    }
    if (schlicht)
        return name;
    std::string q = "`";
    // A backquote inside the name is doubled.
    for (const char c : name)
        q += c == '`' ? std::string("``") : std::string(1, c);
    return q + "`";
}

std::optional<double> uhrzeitLesen(std::string_view text)
{
    const std::size_t doppelpunkt = text.find(':');
    // The colon must be at position 1 or 2, and exactly two characters must follow it; e.g. "9:30"
    // passes, while "9:5" and "930" do not.
    if (doppelpunkt == std::string_view::npos || doppelpunkt < 1 || doppelpunkt > 2 || text.size() != doppelpunkt + 3)
        return std::nullopt;
    int stunde = 0, minute = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == doppelpunkt)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        int& ziel = i < doppelpunkt ? stunde : minute;
        ziel = ziel * 10 + (text[i] - '0');
    }
    if (stunde > 23 || minute > 59)
        return std::nullopt;
    // E.g. "9:30" gives 570 / 1440 = 0.395833 days.
    return (stunde * 60 + minute) / 1440.0;
}

long long unixSekunden(Datum zeitpunkt)
{
    // Moving the zero by 25569 days puts it at 01.01.1970, as the header states; e.g. tage 25569.5
    // gives 43200.
    return std::llround((zeitpunkt.tage - 25569.0) * 86400.0);
}

}  // namespace brax
