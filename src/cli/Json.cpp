/*
 * Appends JSON tokens to one string in call order. The flag erstes_ is true right after an opening
 * bracket or a key, so trenner() writes a comma before every value except those. Callers must
 * close each Anfang with its Ende and follow each schluessel with exactly one value, because
 * nothing checks the nesting.
 */
#include "cli/Json.h"

#include <cmath>
#include <cstdio>

namespace brax {

void Json::trenner()
{
    if (!erstes_)
        text_ += ',';
    erstes_ = false;
}

Json& Json::objektAnfang()
{
    trenner();
    text_ += '{';
    erstes_ = true;
    return *this;
}

Json& Json::objektEnde()
{
    text_ += '}';
    erstes_ = false;
    return *this;
}

Json& Json::listeAnfang()
{
    trenner();
    text_ += '[';
    erstes_ = true;
    return *this;
}

Json& Json::listeEnde()
{
    text_ += ']';
    erstes_ = false;
    return *this;
}

Json& Json::schluessel(std::string_view name)
{
    wert(name);
    text_ += ':';
    // Set to true so that the value after the colon gets no comma.
    erstes_ = true;
    return *this;
}

Json& Json::wert(std::string_view s)
{
    trenner();
    text_ += '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (u < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", u);
            text_ += puffer;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

Json& Json::wert(long long zahl)
{
    trenner();
    text_ += std::to_string(zahl);
    return *this;
}

Json& Json::wert(double zahl)
{
    trenner();
    // JSON has no NaN or infinity, so these are written as null.
    if (!std::isfinite(zahl)) {
        text_ += "null";
        return *this;
    }
    char puffer[32];
    // %.10g keeps ten significant digits, so 1.0/3 is written as 0.3333333333.
    std::snprintf(puffer, sizeof puffer, "%.10g", zahl);
    text_ += puffer;
    return *this;
}

Json& Json::null()
{
    trenner();
    text_ += "null";
    return *this;
}

Json& Json::wert(bool b)
{
    trenner();
    text_ += b ? "true" : "false";
    return *this;
}

}  // namespace brax
