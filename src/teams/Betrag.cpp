/*
 * Spells a whole amount from 0 to 999 in German words. It splits the amount into hundreds and a
 * rest below 100. unterHundert picks the word for the rest from the tables, putting the unit word
 * before the tens word and joining them with "Und". betragInWorten then joins the hundreds word to
 * that rest with another "Und" and frames the result in dashes.
 */
#include "teams/Betrag.h"

namespace brax {

namespace {

constexpr const char* kEiner[] = {"Null", "Eins", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
// Before a tens word one reads "Ein", not "Eins".
constexpr const char* kEinerVorZehner[]
    = {"", "Ein", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
constexpr const char* kZehnBisNeunzehn[]
    = {"Zehn", "Elf", "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn", "Siebzehn", "Achtzehn", "Neunzehn"};
constexpr const char* kZehner[]
    = {"", "", "Zwanzig", "Dreißig", "Vierzig", "Fünfzig", "Sechzig", "Siebzig", "Achtzig", "Neunzig"};
constexpr const char* kHunderter[] = {"", "Einhundert", "Zweihundert", "Dreihundert", "Vierhundert", "Fünfhundert",
    "Sechshundert", "Siebenhundert", "Achthundert", "Neunhundert"};

// Expects r in 0..99. For 47 the unit is 7, so "Sieben" + "Und" + kZehner[4] gives
// "SiebenUndVierzig". For 40 the unit part stays empty and only "Vierzig" is returned.
std::string unterHundert(int r)
{
    if (r < 10)
        return kEiner[r];
    if (r < 20)
        return kZehnBisNeunzehn[r - 10];
    const int einer = r % 10;
    std::string s = einer == 0 ? "" : std::string(kEinerVorZehner[einer]) + "Und";
    return s + kZehner[r / 10];
}

}  // namespace

// For 305: hundert is 3 and rest is 5, so "Dreihundert" + "Und" + "Fünf" becomes
// "-DreihundertUndFünf-". For 300 the rest is 0 and only "-Dreihundert-" results. For 0 the result
// is "-Null-".
std::string betragInWorten(int betrag)
{
    if (betrag < 0 || betrag > 999)
        return "--";
    const int hundert = betrag / 100;
    const int rest = betrag % 100;
    std::string worte;
    if (hundert == 0)
        worte = unterHundert(rest);
    else if (rest == 0)
        worte = kHunderter[hundert];
    else
        worte = std::string(kHunderter[hundert]) + "Und" + unterHundert(rest);
    return "-" + worte + "-";
}

}  // namespace brax
