/*
 * Converts between the record's day counts, where day 0 is 30.12.1899, and std::chrono civil dates
 * by shifting sys_days by 25569. It also parses and prints "dd.mm.yyyy", gives the weekday and
 * German day and month names, and computes Easter Sunday. Every calendar accessor goes through
 * tag(), which returns 30.12.1899 for a value gueltig rejects.
 */
#include "core/Datum.h"

#include "core/Text.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace brax {

namespace {

using namespace std::chrono;

// Days from 30.12.1899 to 1.1.1970.
constexpr int kTageBis1970 = 25569;
// 31.12.9999 as a day count: the last day any text of the record can carry.
constexpr double kLetzterTag = 2958465.0;

}  // namespace

Datum Datum::ausTag(year_month_day tag)
{
    // sys_days counts from 1.1.1970, so 1.1.1970 gives 0 + 25569 = 25569 and 30.12.1899 gives
    // -25569 + 25569 = 0.
    const auto tage = sys_days{tag}.time_since_epoch().count();
    return Datum{static_cast<double>(tage + kTageBis1970)};
}

Datum Datum::ausTag(int jahr, unsigned monat, unsigned tag)
{
    return ausTag(year{jahr} / month{monat} / day{tag});
}

Datum Datum::jetzt()
{
    const std::time_t t = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&t, &ortszeit);
    const Datum tag = ausTag(
        ortszeit.tm_year + 1900, static_cast<unsigned>(ortszeit.tm_mon + 1), static_cast<unsigned>(ortszeit.tm_mday));
    // The time of day becomes the fraction of the day: 18:00:00 is 64800 / 86400 = 0.75.
    const double sekunden = ortszeit.tm_hour * 3600.0 + ortszeit.tm_min * 60.0 + ortszeit.tm_sec;
    return Datum{tag.tage + sekunden / 86400.0};
}

std::optional<Datum> Datum::lesen(std::string_view text)
{
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos)
        return std::nullopt;
    int t = 0, m = 0, j = 0;
    // Day and month may be at most two characters and the year exactly four: "1.2.2024" passes and
    // "01.02.24" fails. A third dot lands in the year part and breaks its length of four.
    if (p1 > 2 || p2 - p1 - 1 > 2 || text.size() - p2 - 1 != 4)
        return std::nullopt;
    if (!ziffernLesen(text.substr(0, p1), 2, t) || !ziffernLesen(text.substr(p1 + 1, p2 - p1 - 1), 2, m)
        || !ziffernLesen(text.substr(p2 + 1), 4, j))
        return std::nullopt;
    const year_month_day ymd{year{j}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(t)}};
    // ok() rejects days the calendar lacks, such as 31.04 or 29.02 of a non-leap year.
    if (!ymd.ok())
        return std::nullopt;
    return ausTag(ymd);
}

bool Datum::gueltig() const
{
    // The upper bound is the day after the last day, so any time of day on 31.12.9999 still counts
    // as valid.
    return std::isfinite(tage) && tage > -657435.0 && tage < kLetzterTag + 1.0;
}

year_month_day Datum::tag() const
{
    if (!gueltig())
        return year{1899} / December / 30;
    // floor instead of truncation takes a negative fraction to the earlier day: -0.5 becomes -1,
    // which is 29.12.1899.
    const auto ganz = static_cast<int>(std::floor(tage));
    return year_month_day{sys_days{days{ganz - kTageBis1970}}};
}

Datum Datum::nurTag() const
{
    // An invalid value becomes day 0, the same 30.12.1899 that tag() returns for it.
    return gueltig() ? Datum{std::floor(tage)} : Datum{0};
}

int Datum::jahr() const
{
    return static_cast<int>(tag().year());
}
unsigned Datum::monat() const
{
    return static_cast<unsigned>(tag().month());
}
unsigned Datum::tagImMonat() const
{
    return static_cast<unsigned>(tag().day());
}

int Datum::wochentag() const
{
    // iso_encoding: Monday 1 .. Sunday 7
    return static_cast<int>(weekday{sys_days{tag()}}.iso_encoding()) - 1;
}

std::string Datum::text() const
{
    const auto t = tag();
    // "dd.mm.yyyy" is ten characters plus the terminator, so sixteen bytes hold it.
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02u.%02u.%04d", static_cast<unsigned>(t.day()),
        static_cast<unsigned>(t.month()), static_cast<int>(t.year()));
    return puffer;
}

std::string_view wochentagName(int wochentag)
{
    static constexpr std::string_view namen[]
        = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // A number outside 0..6 yields an empty view instead of reading past the table.
    return wochentag >= 0 && wochentag <= 6 ? namen[wochentag] : std::string_view{};
}

std::string_view wochentagKurz(int wochentag)
{
    static constexpr std::string_view namen[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return wochentag >= 0 && wochentag <= 6 ? namen[wochentag] : std::string_view{};
}

std::string_view monatsName(unsigned monat)
{
    static constexpr std::string_view namen[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
        "September", "Oktober", "November", "Dezember"};
    return monat >= 1 && monat <= 12 ? namen[monat - 1] : std::string_view{};
}

year_month_day osterSonntag(int jahr)
{
    // Anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = jahr % 19, b = jahr / 100, c = jahr % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // Month is 3 or 4 and the day comes from the remainder. For 2024: a = 10, h = 4, l = 5 and m =
    // 0, so (4 + 5 + 114) / 31 = 3 and 123 % 31 + 1 = 31, which is 31 March.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return year{jahr} / month{static_cast<unsigned>(monat)} / day{static_cast<unsigned>(tag)};
}

}  // namespace brax
