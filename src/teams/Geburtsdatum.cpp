/*
 * Checks and reads player birth dates. zerlegen splits a typed text into day, month and year
 * parts, either at two dots or by fixed widths when there is no dot. jahrLesen widens two-digit
 * years, and geburtsdatumPruefen formats an accepted date as "dd.mm.yyyy". geburtsdatumLesen also
 * accepts a four-word form with a month name, and it builds a calendar-checked Datum through
 * kalendertag. GeburtsdatenNormalisieren uses geburtsdatumLesen inside one session edit to rewrite
 * every stored birth date and to report the unreadable ones in a single message.
 */
#include "teams/Geburtsdatum.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "core/Text.h"

#include <array>
#include <cstdio>
#include <vector>

namespace brax {

namespace {

struct Teile {
    std::string_view tag, monat, jahr;
};

// Without a dot, only texts of 6 or 8 characters are split: "010203" gives "01", "02", "03", and
// "01021985" gives the year "1985". With dots, a leading dot, a trailing dot or a missing second
// dot rejects the text. Any dots after the second stay in the year part.
std::optional<Teile> zerlegen(std::string_view t)
{
    const auto p1 = t.find('.');
    if (p1 == std::string_view::npos) {
        if (t.size() == 6 || t.size() == 8)
            return Teile{t.substr(0, 2), t.substr(2, 2), t.substr(4)};
        return std::nullopt;
    }
    const auto p2 = t.find('.', p1 + 1);
    if (p1 == 0 || t.back() == '.' || p2 == std::string_view::npos)
        return std::nullopt;
    return Teile{t.substr(0, p1), t.substr(p1 + 1, p2 - p1 - 1), t.substr(p2 + 1)};
}

// The year of a text of 2 digits (00..09 -> 20xx, 10..99 -> 19xx) or of at
// least 4 digits.
std::optional<int> jahrLesen(std::string_view text)
{
    int j = 0;
    // A two-digit year of 05 becomes 2005, and 85 becomes 1985. Texts of 3 characters or of more
    // than 9 characters give nothing.
    if (text.size() == 2 && ziffernLesen(text, 2, j))
        return j < 10 ? 2000 + j : 1900 + j;
    if (text.size() >= 4 && text.size() <= 9 && ziffernLesen(text, 9, j))
        return j;
    return std::nullopt;
}

std::string text(int tag, int monat, int jahr)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", tag, monat, jahr);
    return puffer;
}

// Lower-cases ASCII letters and drops one trailing dot, then compares against three spellings per
// month. So "Mrz.", "MAR" and "mär" all give 3. An unknown name gives 0.
int monatAusName(std::string_view name)
{
    static constexpr std::array<std::array<std::string_view, 3>, 12> namen{
        {{"jan", "jan", "jan"}, {"feb", "feb", "feb"}, {"mär", "mrz", "mar"}, {"apr", "apr", "apr"},
            {"mai", "may", "mai"}, {"jun", "jun", "jun"}, {"jul", "jul", "jul"}, {"aug", "aug", "aug"},
            {"sep", "sep", "sep"}, {"okt", "oct", "okt"}, {"nov", "nov", "nov"}, {"dez", "dec", "dez"}}};
    std::string klein;
    for (char c : name)
        klein += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // The size check keeps a lone "." from becoming an empty string.
    if (klein.size() > 1 && klein.back() == '.')
        klein.pop_back();
    for (int m = 0; m < 12; ++m)
        for (auto n : namen[m])
            if (klein == n)
                return m + 1;
    return 0;
}

// Rejects days that do not exist in the month, such as 31.04, and years outside 1..9999.
std::optional<Datum> kalendertag(int tag, int monat, int jahr)
{
    const std::chrono::year_month_day ymd{std::chrono::year{jahr}, std::chrono::month{static_cast<unsigned>(monat)},
        std::chrono::day{static_cast<unsigned>(tag)}};
    if (jahr < 1 || jahr > 9999 || !ymd.ok())
        return std::nullopt;
    return Datum::ausTag(ymd);
}

// Splits only at runs of spaces, so leading, trailing and repeated spaces yield no empty words.
std::vector<std::string_view> woerter(std::string_view t)
{
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i] == ' ')
            ++i;
        const auto start = i;
        while (i < t.size() && t[i] != ' ')
            ++i;
        if (i > start)
            w.push_back(t.substr(start, i - start));
    }
    return w;
}

}  // namespace

// For "5.3.85": day 5, month 3 and year 1985 give "05.03.1985".
std::optional<std::string> geburtsdatumPruefen(std::string_view eingabe, int saison)
{
    const auto teile = zerlegen(eingabe);
    int tag = 0, monat = 0;
    if (!teile || !ziffernLesen(teile->tag, 2, tag) || !ziffernLesen(teile->monat, 2, monat))
        return std::nullopt;
    const auto jahr = jahrLesen(teile->jahr);
    if (!jahr || tag < 1 || tag > 31 || monat < 1 || monat > 12)
        return std::nullopt;
    // Any year typed with four or more digits, not only four: "1.1.12345"
    // would otherwise pass and be cut on storing.
    if (teile->jahr.size() >= 4 && (*jahr < 1900 || *jahr > saison + 1))
        return std::nullopt;
    // February is checked here: day 30 or 31 is refused, and day 29 needs a year divisible by 4.
    if (monat == 2 && (tag >= 30 || (tag == 29 && *jahr % 4 != 0)))
        return std::nullopt;
    return text(tag, monat, *jahr);
}

std::optional<Datum> geburtsdatumLesen(std::string_view eingabe)
{
    const auto w = woerter(eingabe);
    // Four words such as "05 Mär 1985 12:00": the fourth word is not read.
    if (w.size() == 4) {
        int tag = 0;
        const int monat = monatAusName(w[1]);
        const auto jahr = jahrLesen(w[2]);
        if (monat == 0 || !jahr || !ziffernLesen(w[0], 2, tag))
            return std::nullopt;
        return kalendertag(tag, monat, *jahr);
    }
    // Otherwise the dotted form is read. Each part goes through ohneRand before it is read, and a
    // text with fewer than two dots gives nothing.
    const auto p1 = eingabe.find('.');
    const auto p2 = p1 == std::string_view::npos ? p1 : eingabe.find('.', p1 + 1);
    if (p2 == std::string_view::npos)
        return std::nullopt;
    int tag = 0, monat = 0;
    const auto jahr = jahrLesen(ohneRand(eingabe.substr(p2 + 1)));
    if (!ziffernLesen(ohneRand(eingabe.substr(0, p1)), 2, tag)
        || !ziffernLesen(ohneRand(eingabe.substr(p1 + 1, p2 - p1 - 1)), 2, monat) || !jahr)
        return std::nullopt;
    return kalendertag(tag, monat, *jahr);
}

void GeburtsdatenNormalisieren(Sitzung& sitzung)
{
    sitzung.bearbeiten("Geburtsdaten vereinheitlicht", Aenderung::von(Ligateil::Spieler), [&](LigaDaten& liga) {
        // Players without a surname, walkover players and empty birth dates are skipped. fehlend
        // counts only the texts that could not be read, and erster keeps the first such player as
        // the example for the warning.
        int fehlend = 0;
        int erster = 0;
        for (int id = 1; id <= kSpieler; ++id) {
            SpielerEintrag& s = liga.Spieler[id];
            if (s.Nachname.leer() || istKampflosSpieler(liga, id) || s.GebDatum.leer())
                continue;
            if (const auto datum = geburtsdatumLesen(s.GebDatum.text())) {
                s.GebDatum.setzen(datum->text());
            } else if (++fehlend == 1) {
                erster = id;
            }
        }
        // When every date could be read, no message is shown.
        if (fehlend == 0)
            return;
        const SpielerEintrag& s = liga.Spieler[erster];
        sitzung.dialoge().warnung("Achtung ! Insgesamt " + std::to_string(fehlend)
                                  + " Spieler haben kein Geburtsdatum !\r(z.B. " + s.Vorname.text() + " "
                                  + s.Nachname.text() + ")");
    });
}

}  // namespace brax
