/*
 * Maps result codes to their texts through kTexte, whose empty slot at index 0 lets a code index
 * the table directly. Set boxes are stored as a signed byte shifted away from zero by one, so 0
 * can mean an empty box. A walkover pseudo-player is recognised by its surname.
 */
#include "core/Ergebniscodes.h"

#include "core/LigaDaten.h"

#include <array>
#include <charconv>

namespace brax {

namespace {

constexpr std::array<std::string_view, kErgebnisCodes + 1> kTexte{"", "3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};
bool gueltigerCode(int code)
{
    return code >= 1 && code <= kErgebnisCodes;
}

}  // namespace

int ergebnisCode(std::string_view text)
{
    // The search starts at 1, so the empty text of slot 0 is never matched; "" falls through to 0.
    for (int code = 1; code <= kErgebnisCodes; ++code)
        if (kTexte[static_cast<std::size_t>(code)] == text)
            return code;
    return 0;
}

std::string_view ergebnisText(int code)
{
    return gueltigerCode(code) ? kTexte[static_cast<std::size_t>(code)] : std::string_view{};
}

std::int8_t satzWert(std::string_view text)
{
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-'))
        return 0;
    int punkte = 0;
    const char* ende = text.data() + text.size();
    // from_chars accepts no second sign, so "+-3" fails, and the p != ende check rejects trailing
    // text such as "+3x".
    const auto [p, fehler] = std::from_chars(text.data() + 1, ende, punkte);
    // The loser's points plus one must fit the signed byte of the record.
    if (fehler != std::errc{} || p != ende || punkte < 0 || punkte > 126)
        return 0;
    // The limit of 126 keeps the value within the byte: "+126" is 127 and "-126" is -127.
    const int wert = punkte + 1;
    return static_cast<std::int8_t>(text[0] == '+' ? wert : -wert);
}

std::string satzText(std::int8_t wert)
{
    if (wert == 0)
        return {};
    // This inverts satzWert: -10 gives 9, written "-9".
    const int punkte = (wert > 0 ? wert : -wert) - 1;
    return (wert > 0 ? "+" : "-") + std::to_string(punkte);
}

bool istKampflosSpieler(const LigaDaten& liga, int spielerId)
{
    // Ids outside 1..kSpieler return false before indexing, since Feld asserts its 1..N range.
    if (spielerId < 1 || spielerId > kSpieler)
        return false;
    return liga.Spieler[static_cast<std::size_t>(spielerId)].Nachname.roh() == "Kampflos";
}

}  // namespace brax
