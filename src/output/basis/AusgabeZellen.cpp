/*
 * Small pure formatting helpers that turn counts, ranks and flags into the cell strings the
 * statistics writers print.
 */
#include "output/basis/AusgabeZellen.h"

#include "stats/Statistik.h"

namespace brax {

std::string bilanzPaar(int siege, int niederlagen, const char* trenner)
{
    return std::to_string(siege) + trenner + std::to_string(niederlagen);
}

std::string rangText(int rang, bool gleich)
{
    // A tie gives an empty string rather than a repeated rank, so ranks 1, 2, 2 print as "1.",
    // "2.", "".
    return gleich ? std::string() : std::to_string(rang) + ".";
}

std::vector<std::string> bilanzGruppenKoepfe(int paarkreuze)
{
    switch (paarkreuze) {
    case 2: return {"Ob.PK", "Un.PK"};
    case 3: return {"Ob.PK", "Mi.PK", "Un.PK"};
    case 4: return {"Plz.1", "Plz.2", "Plz.3", "Plz.4"};
    // Any other count, such as 1 or more than 4, gives no heads.
    default: return {};
    }
}

std::string markenInKlammern(std::initializer_list<std::pair<bool, const char*>> marken)
{
    std::string text;
    for (const auto& [an, code] : marken)
        if (an)
            text += code;
    if (text.empty())
        return {};
    // Only one character is removed, so each code must end in a one-character separator:
    // {true,"J,"}, {false,"E,"}, {true,"S,"} gives "J,S," and then "(J,S)".
    text.pop_back();
    return "(" + text + ")";
}

int einsaetzeGesamt(const SpielerBilanzEintrag& b)
{
    int summe = 0;
    for (const std::int32_t e : b.Einsaetze)
        summe += e;
    return summe;
}

}  // namespace brax
