/*
 * Parses the service's text answers and derives what the synchronisation screen shows. Group lists
 * are "#"-separated. The login answer is "#*#"-separated: a login number, then six fields per
 * division. Service times arrive as day.month.year text, which zeitLesen turns into fractional
 * days. staffelZustand, startStaffel and staffelStil all judge a division by the same two tests:
 * manager rights, and a file name equal to the league's Kurzname.
 */
#include "online/SyncListen.h"

#include "core/Datum.h"

#include <charconv>

namespace brax {

namespace {

constexpr std::string_view kTrenner = "#*#";

// Always returns at least one part, the text after the last separator, which may be empty; for
// example, "a#b#" with "#" gives "a", "b" and "".
std::vector<std::string> teilen(std::string_view text, std::string_view trenner)
{
    std::vector<std::string> teile;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(trenner, start);
        if (pos == std::string_view::npos) {
            teile.emplace_back(text.substr(start));
            return teile;
        }
        teile.emplace_back(text.substr(start, pos - start));
        start = pos + trenner.size();
    }
}

// Blanks around the number are dropped. from_chars accepts a leading minus but no plus, and any
// character left unparsed means no number.
std::optional<int> zahl(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    int wert = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size())
        return std::nullopt;
    return wert;
}

// Reads "a<sep>b<sep>c" as three numbers; false when anything else is there.
bool dreiZahlen(std::string_view s, char trenner, int (&werte)[3], std::size_t mindestens)
{
    std::size_t n = 0;
    while (n < 3) {
        const std::size_t pos = s.find(trenner);
        const auto w = zahl(s.substr(0, pos));
        if (!w)
            return false;
        werte[n++] = *w;
        if (pos == std::string_view::npos)
            break;
        s.remove_prefix(pos + 1);
        // A fourth part, as in "1:2:3:4", fails rather than being ignored.
        if (n == 3)
            return false;
    }
    // Fewer than three parts pass down to mindestens. Times pass 2, so "14:30" reads as 14 and 30
    // with the seconds left at their preset 0.
    return n >= mindestens;
}

}  // namespace

std::optional<std::vector<std::string>> gruppenLesen(const std::string& antwort)
{
    if (!antwort.starts_with('#'))
        return std::nullopt;
    // teilen yields at least one part, so pop_back always has one to remove. "#A#B#" gives "A",
    // "B" and an empty tail, and a bare "#" gives an empty list.
    std::vector<std::string> teile = teilen(std::string_view(antwort).substr(1), "#");
    // The text after the last "#" is no name.
    teile.pop_back();
    return teile;
}

std::optional<StaffelListe> staffelListeLesen(const std::string& antwort)
{
    if (!antwort.starts_with(kTrenner))
        return std::nullopt;
    const std::vector<std::string> teile = teilen(std::string_view(antwort).substr(kTrenner.size()), kTrenner);
    // teile holds at least the login number, and one division makes seven parts. A trailing
    // separator or a missing field breaks the count.
    if ((teile.size() - 1) % 6 != 0)
        return std::nullopt;
    const auto sitzung = zahl(teile[0]);
    if (!sitzung)
        return std::nullopt;
    StaffelListe liste;
    liste.Sitzung = *sitzung;
    for (std::size_t i = 1; i < teile.size(); i += 6) {
        StaffelEintrag e;
        e.Name = teile[i];
        e.Datei = teile[i + 1];
        // Rights that are no number grant nothing.
        e.Rechte = zahl(teile[i + 2]).value_or(0);
        e.StaffelID = teile[i + 3];
        e.Nutzeraenderung = teile[i + 4];
        e.Abgleich = teile[i + 5];
        liste.Staffeln.push_back(std::move(e));
    }
    return liste;
}

std::optional<double> zeitLesen(const std::string& text)
{
    const std::string_view s = text;
    const std::size_t blank = s.find(' ');
    int tag[3];
    // Date parts must be three numbers within these bounds. The bounds alone still let through a
    // day past the end of its month.
    if (!dreiZahlen(s.substr(0, blank), '.', tag, 3) || tag[1] < 1 || tag[1] > 12 || tag[0] < 1 || tag[0] > 31
        || tag[2] < 1 || tag[2] > 9999)
        return std::nullopt;
    // The round trip through Datum must return the same year, month and day; otherwise the text
    // counts as no time.
    const Datum d = Datum::ausTag(tag[2], static_cast<unsigned>(tag[1]), static_cast<unsigned>(tag[0]));
    if (d.tag()
        != std::chrono::year_month_day{std::chrono::year{tag[2]}, std::chrono::month{static_cast<unsigned>(tag[1])},
            std::chrono::day{static_cast<unsigned>(tag[0])}})
        return std::nullopt;
    int zeit[3] = {0, 0, 0};
    // Without a blank the date stands alone and counts as midnight.
    if (blank != std::string_view::npos) {
        std::string_view rest = s.substr(blank + 1);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (!dreiZahlen(rest, ':', zeit, 2) || zeit[0] < 0 || zeit[0] > 23 || zeit[1] < 0 || zeit[1] > 59 || zeit[2] < 0
            || zeit[2] > 59)
            return std::nullopt;
    }
    // Seconds of the day as a fraction of 86400; for example, "14:30" adds 52200 / 86400, about
    // 0.604 days.
    return d.tage + (zeit[0] * 3600 + zeit[1] * 60 + zeit[2]) / 86400.0;
}

StaffelZustand staffelZustand(const StaffelEintrag& staffel, const std::string& kurzname)
{
    StaffelZustand z;
    z.StatusFarbe = Farbe::Rot;
    if (staffel.Rechte != kStaffelleiterRechte) {
        z.Status = "Sie haben keine Staffelleiterberechtigung für diese Staffel";
        return z;
    }
    if (staffel.Datei != kurzname) {
        z.Status = "Die Scorbex-Staffel ist mit Ihrer BRAX-Staffel nicht kompatibel";
        return z;
    }
    z.Status = "Die Daten können jetzt synchronisiert werden";
    z.StatusFarbe = Farbe::Gruen;
    z.Abgleichbar = true;
    z.Aenderungszeiten = staffel.Abgleich + "\r" + staffel.Nutzeraenderung;
    // When either time is unreadable, the preset stays at Schicken.
    const auto online = zeitLesen(staffel.Nutzeraenderung);
    const auto abgleich = zeitLesen(staffel.Abgleich);
    // Changes made online since the last synchronisation are fetched first.
    if (online && abgleich && *online >= *abgleich)
        z.Vorgabe = Richtung::Holen;
    return z;
}

std::size_t startStaffel(const std::vector<StaffelEintrag>& staffeln, const std::string& kurzname)
{
    // Example: rights 0, 5, 100 with another file, and 100 with this file, give index 3. Without
    // the last entry the result is index 2, the last entry with any rights.
    std::size_t auswahl = 0;
    for (std::size_t i = 0; i < staffeln.size(); ++i) {
        if (staffeln[i].Rechte > 0)
            auswahl = i;
        if (staffeln[i].Rechte == kStaffelleiterRechte && staffeln[i].Datei == kurzname)
            break;
    }
    return auswahl;
}

Eintragsstil staffelStil(const StaffelEintrag& staffel, const std::string& kurzname)
{
    if (staffel.Rechte != kStaffelleiterRechte)
        return {Farbe::Silber, false};
    if (staffel.Datei == kurzname)
        return {Farbe::Gruen, true};
    return {Farbe::Schwarz, false};
}

}  // namespace brax
