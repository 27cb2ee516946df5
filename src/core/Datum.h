#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brax {

// A date as the record stores it: days since 30.12.1899, the fraction being
// the time of day. Texts are always "dd.mm.yyyy", whatever the locale says.
struct Datum {
    double tage;

    static Datum ausTag(std::chrono::year_month_day tag);
    static Datum ausTag(int jahr, unsigned monat, unsigned tag);
    // Now, in local time (with the time of day).
    static Datum jetzt();
    // Parses "d.m.yyyy" (one or two digit day and month, four digit year).
    static std::optional<Datum> lesen(std::string_view text);

    // False for values no calendar day can have (NaN, beyond year 9999).
    bool gueltig() const;
    // The calendar day (the time of day dropped); 30.12.1899 for an invalid value.
    std::chrono::year_month_day tag() const;
    // The day alone, without the time of day.
    Datum nurTag() const;
    int jahr() const;
    unsigned monat() const;
    unsigned tagImMonat() const;
    // 0 Montag .. 6 Sonntag.
    int wochentag() const;

    std::string text() const;

    Datum plusTage(int n) const { return Datum{tage + n}; }
    bool operator==(const Datum&) const = default;
    auto operator<=>(const Datum&) const = default;
};

// "Montag" .. "Sonntag" for 0..6.
std::string_view wochentagName(int wochentag);
// "Mo" .. "So" for 0..6.
std::string_view wochentagKurz(int wochentag);
// "Januar" .. "Dezember" for 1..12.
std::string_view monatsName(unsigned monat);

// Easter Sunday of a year of the Gregorian calendar.
std::chrono::year_month_day osterSonntag(int jahr);

}  // namespace brax
