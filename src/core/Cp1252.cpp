/*
 * Converts between Windows-1252 bytes and UTF-8 and finds the text 1252 cannot hold.
 * naechsterCodepunkt reads code points, and naechstesZeichen groups a code point with its
 * combining marks and composes the pairs kZusammen lists. gehalten then asks alsByte whether one
 * byte can stand for the result, and naechsteVon offers nearby letters for the rest.
 * utf8NachCp1252 works code point by code point, while nichtInCp1252 and naechsteBuchstaben work
 * on the grouped characters.
 */
#include "core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace brax {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

char32_t alsCodepunkt(unsigned char byte)
{
    // Only the 32 bytes 0x80..0x9F need the table; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return kObereSteuerzeichen[byte - 0x80];
    return byte;
}

int alsByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // This is a reverse lookup by linear search; -1 means no byte of Windows-1252 stands for cp.
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i)
        if (kObereSteuerzeichen[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

void utf8Anhaengen(std::string& ziel, char32_t cp)
{
    // Writes one to three bytes, and every caller here passes a code point below U+10000. Example:
    // U+00E4 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x24 = 0xA4.
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 character at pos and advances pos; returns U+FFFD for a
// malformed sequence (one byte consumed).
char32_t naechsterCodepunkt(std::string_view s, std::size_t& pos)
{
    // pos must be below s.size().
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t laenge = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        cp = b0 & 0x07;
    } else {
        // A continuation byte, or a byte from 0xF8 up, cannot start a character.
        ++pos;
        return 0xFFFD;
    }
    if (pos + laenge > s.size()) {
        // On a truncated or broken sequence only the lead byte is consumed, so the following bytes
        // are read again as characters of their own.
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Example: C3 A4 gives 0x03, then (0x03 << 6) | 0x24 = 0xE4.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += laenge;
    return cp;
}

// Latin Extended-A, U+0100..U+017F: the base letter of each; '*' marks the
// letters with a longer or non-ASCII nearest form (kSonderfaelle), '-' those
// Windows-1252 holds itself.
constexpr std::string_view kLateinA = "AaAaAaCcCcCcCcDd"  // 0100
                                      "DdEeEeEeEeEeGgGg"  // 0110
                                      "GgGgHhHhIiIiIiIi"  // 0120
                                      "Ii**JjKkkLlLlLlL"  // 0130
                                      "lLlNnNnNnnNnOoOo"  // 0140
                                      "**--RrRrRrSsSsSs"  // 0150
                                      "--TtTtTtUuUuUuUu"  // 0160
                                      "**UuWwYy-ZzZz--s";  // 0170
// There is one entry per code point from U+0100 to U+017F.
static_assert(kLateinA.size() == 0x80);

struct Naechste {
    char32_t zeichen;
    std::string_view buchstaben;
};

// Ordered by code point: the special cases of Latin Extended-A, the common
// letters of Latin Extended-B (Romanian, Vietnamese, Pinyin, Azerbaijani,
// Sami) and a few marks that stand for a letter's apostrophe or hyphen.
constexpr Naechste kSonderfaelle[] = {
    {0x0132, "IJ"},
    {0x0133, "ij"},
    {0x0150, "Ö"},
    {0x0151, "ö"},
    {0x0170, "Ü"},
    {0x0171, "ü"},
    {0x0180, "b"},
    {0x0189, "D"},
    {0x018F, "E"},
    {0x0197, "I"},
    {0x01A0, "O"},
    {0x01A1, "o"},
    {0x01AF, "U"},
    {0x01B0, "u"},
    {0x01B5, "Z"},
    {0x01B6, "z"},
    {0x01CD, "A"},
    {0x01CE, "a"},
    {0x01CF, "I"},
    {0x01D0, "i"},
    {0x01D1, "O"},
    {0x01D2, "o"},
    {0x01D3, "U"},
    {0x01D4, "u"},
    {0x01D5, "Ü"},
    {0x01D6, "ü"},
    {0x01D7, "Ü"},
    {0x01D8, "ü"},
    {0x01D9, "Ü"},
    {0x01DA, "ü"},
    {0x01DB, "Ü"},
    {0x01DC, "ü"},
    {0x01E4, "G"},
    {0x01E5, "g"},
    {0x01E6, "G"},
    {0x01E7, "g"},
    {0x01E8, "K"},
    {0x01E9, "k"},
    {0x01EA, "O"},
    {0x01EB, "o"},
    {0x01F4, "G"},
    {0x01F5, "g"},
    {0x0218, "S"},
    {0x0219, "s"},
    {0x021A, "T"},
    {0x021B, "t"},
    {0x0259, "e"},
    {0x02BB, "'"},
    {0x02BC, "'"},
    {0x1E9E, "SS"},
    {0x2010, "-"},
    {0x2011, "-"},
};
// naechsteVon searches this table with lower_bound, which needs the order.
static_assert(std::ranges::is_sorted(kSonderfaelle, {}, &Naechste::zeichen));

// A letter with one combining mark that Windows-1252 holds as one letter.
struct Zusammen {
    char basis;
    char32_t zeichen;
    char32_t ergebnis;
};
constexpr char32_t kGravis = 0x0300, kAkut = 0x0301, kZirkumflex = 0x0302, kTilde = 0x0303, kTrema = 0x0308,
                   kRing = 0x030A, kHacek = 0x030C, kCedille = 0x0327;
// Only an ASCII letter followed by exactly one of these marks is composed; the table is searched
// linearly.
constexpr Zusammen kZusammen[] = {
    {'A', kGravis, 0xC0},
    {'A', kAkut, 0xC1},
    {'A', kZirkumflex, 0xC2},
    {'A', kTilde, 0xC3},
    {'A', kTrema, 0xC4},
    {'A', kRing, 0xC5},
    {'C', kCedille, 0xC7},
    {'E', kGravis, 0xC8},
    {'E', kAkut, 0xC9},
    {'E', kZirkumflex, 0xCA},
    {'E', kTrema, 0xCB},
    {'I', kGravis, 0xCC},
    {'I', kAkut, 0xCD},
    {'I', kZirkumflex, 0xCE},
    {'I', kTrema, 0xCF},
    {'N', kTilde, 0xD1},
    {'O', kGravis, 0xD2},
    {'O', kAkut, 0xD3},
    {'O', kZirkumflex, 0xD4},
    {'O', kTilde, 0xD5},
    {'O', kTrema, 0xD6},
    {'U', kGravis, 0xD9},
    {'U', kAkut, 0xDA},
    {'U', kZirkumflex, 0xDB},
    {'U', kTrema, 0xDC},
    {'Y', kAkut, 0xDD},
    {'a', kGravis, 0xE0},
    {'a', kAkut, 0xE1},
    {'a', kZirkumflex, 0xE2},
    {'a', kTilde, 0xE3},
    {'a', kTrema, 0xE4},
    {'a', kRing, 0xE5},
    {'c', kCedille, 0xE7},
    {'e', kGravis, 0xE8},
    {'e', kAkut, 0xE9},
    {'e', kZirkumflex, 0xEA},
    {'e', kTrema, 0xEB},
    {'i', kGravis, 0xEC},
    {'i', kAkut, 0xED},
    {'i', kZirkumflex, 0xEE},
    {'i', kTrema, 0xEF},
    {'n', kTilde, 0xF1},
    {'o', kGravis, 0xF2},
    {'o', kAkut, 0xF3},
    {'o', kZirkumflex, 0xF4},
    {'o', kTilde, 0xF5},
    {'o', kTrema, 0xF6},
    {'u', kGravis, 0xF9},
    {'u', kAkut, 0xFA},
    {'u', kZirkumflex, 0xFB},
    {'u', kTrema, 0xFC},
    {'y', kAkut, 0xFD},
    {'y', kTrema, 0xFF},
    {'S', kHacek, 0x0160},
    {'s', kHacek, 0x0161},
    {'Z', kHacek, 0x017D},
    {'z', kHacek, 0x017E},
    {'Y', kTrema, 0x0178},
};

bool kombinierend(char32_t cp)
{
    // Only the Combining Diacritical Marks block counts; marks from other blocks start a character
    // of their own.
    return cp >= 0x0300 && cp <= 0x036F;
}

// One character as the user sees it: a code point and the combining marks
// after it, composed into one code point where the tables know how.
struct Zeichen {
    std::string_view utf8;
    char32_t codepunkt;
    bool markenUebrig;  // marks that did not compose
};

Zeichen naechstesZeichen(std::string_view s, std::size_t& pos)
{
    const std::size_t start = pos;
    char32_t cp = naechsterCodepunkt(s, pos);
    int marken = 0;
    char32_t marke = 0;
    // weiter looks ahead and pos moves only past marks, so the first non-mark is left for the next
    // call.
    for (std::size_t weiter = pos; weiter < s.size();) {
        const char32_t m = naechsterCodepunkt(s, weiter);
        if (!kombinierend(m))
            break;
        marke = m;
        ++marken;
        pos = weiter;
    }
    bool uebrig = marken > 0;
    // Two or more marks never compose, so markenUebrig stays true. Example: 'e' followed by U+0301
    // becomes 0xE9 with no marks left, and utf8 spans all three bytes.
    if (marken == 1 && cp < 0x80)
        for (const Zusammen& z : kZusammen)
            if (static_cast<char32_t>(z.basis) == cp && z.zeichen == marke) {
                cp = z.ergebnis;
                uebrig = false;
            }
    return {s.substr(start, pos - start), cp, uebrig};
}

bool gehalten(const Zeichen& z)
{
    // A U+FFFD present in the input counts as not held as well.
    return !z.markenUebrig && z.codepunkt != 0xFFFD && alsByte(z.codepunkt) >= 0;
}

// The nearest letters of a character Windows-1252 cannot hold; empty when there are none.
std::string_view naechsteVon(char32_t cp)
{
    if (cp >= 0x0100 && cp <= 0x017F) {
        // Example: U+0107 reads kLateinA[7], 'c'. A '*' goes on to kSonderfaelle; a '-' is not
        // listed there, so it gives empty.
        const char basis = kLateinA[cp - 0x0100];
        if (basis != '*' && basis != '-')
            return kLateinA.substr(cp - 0x0100, 1);
    }
    // Example: U+0133 finds "ij"; a code point not in the table gives an empty view.
    const auto* it = std::ranges::lower_bound(kSonderfaelle, cp, {}, &Naechste::zeichen);
    return it != std::end(kSonderfaelle) && it->zeichen == cp ? it->buchstaben : std::string_view();
}

}  // namespace

std::string cp1252NachUtf8(std::string_view cp1252)
{
    std::string ergebnis;
    // This size is a lower bound, because bytes from 0x80 on take two or three UTF-8 bytes.
    ergebnis.reserve(cp1252.size());
    for (char c : cp1252)
        utf8Anhaengen(ergebnis, alsCodepunkt(static_cast<unsigned char>(c)));
    return ergebnis;
}

std::string utf8NachCp1252(std::string_view utf8, std::size_t maxZeichen)
{
    std::string ergebnis;
    std::size_t pos = 0;
    // maxZeichen caps the output, which has one byte per code point, and the rest of the input is
    // dropped. Marks are not composed here, so 'e' plus U+0301 comes out as "e?".
    while (pos < utf8.size() && ergebnis.size() < maxZeichen) {
        const int byte = alsByte(naechsterCodepunkt(utf8, pos));
        ergebnis += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return ergebnis;
}

std::string utf8NachCp1252(std::string_view utf8)
{
    // utf8.size() never cuts, because each code point consumes at least one input byte.
    return utf8NachCp1252(utf8, utf8.size());
}

std::vector<std::string> nichtInCp1252(std::string_view utf8)
{
    std::vector<std::string> zeichen;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Zeichen z = naechstesZeichen(utf8, pos);
        // A malformed byte is shown as the replacement character.
        const std::string text = z.codepunkt == 0xFFFD && !z.markenUebrig ? "\uFFFD" : std::string(z.utf8);
        // Each unheld character is listed once by its text, in order of first appearance.
        if (!gehalten(z) && std::find(zeichen.begin(), zeichen.end(), text) == zeichen.end())
            zeichen.push_back(text);
    }
    return zeichen;
}

std::string naechsteBuchstaben(std::string_view utf8)
{
    std::string ergebnis;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Zeichen z = naechstesZeichen(utf8, pos);
        // The result is UTF-8. Held characters are written composed, so 'e' plus U+0301 comes out
        // as U+00E9.
        const std::string_view naechste = gehalten(z) ? std::string_view() : naechsteVon(z.codepunkt);
        // Example: U+0151 takes "ö" from kSonderfaelle.
        if (!naechste.empty())
            ergebnis += naechste;
        else if (z.codepunkt != 0xFFFD && alsByte(z.codepunkt) >= 0)
            utf8Anhaengen(ergebnis, z.codepunkt);  // held, or the letter without its marks
        else
            ergebnis += '?';
    }
    return ergebnis;
}

}  // namespace brax
