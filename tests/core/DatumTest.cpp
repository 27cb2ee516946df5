/*
 * Checks Datum, a day count held as a double whose day 0 is 30.12.1899. The tests cover building a
 * Datum from year, month and day, the weekday, text in DD.MM.YYYY form, reading that text back
 * with lesen, and the date of Easter Sunday as a std::chrono date.
 */
#include "core/Datum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brax {
namespace {

TEST(Datum, DayCountsAndWeekdays)
{
    struct Fall {
        int j;
        unsigned m, t;
        double tage;
        int wochentag;
    };
    // The count skips 29.2.1900, so 1.3.1900 is day 61: two days to 1.1.1900, then 31 for January
    // and 28 for February. Weekdays run from 0 for Monday to 6 for Sunday.
    const Fall faelle[] = {
        {1899, 12, 30, 0, 5},  // Samstag
        {1900, 1, 1, 2, 0},  // Montag
        {1900, 3, 1, 61, 3},  // no 29.2.1900
        {2000, 2, 29, 36585, 1}, {2026, 12, 13, 46369, 6},  // Sonntag
    };
    for (const auto& f : faelle) {
        const Datum d = Datum::ausTag(f.j, f.m, f.t);
        EXPECT_EQ(d.tage, f.tage) << f.j << "-" << f.m << "-" << f.t;
        EXPECT_EQ(d.wochentag(), f.wochentag) << f.tage;
        // Reading a day's own text must give the same Datum back.
        EXPECT_EQ(Datum::lesen(d.text()), d);
    }
    EXPECT_EQ(wochentagName(Datum::ausTag(2026, 12, 13).wochentag()), "Sonntag");
}

TEST(Datum, TextIsAlwaysDayMonthYearWithPoints)
{
    EXPECT_EQ(Datum::ausTag(2026, 3, 5).text(), "05.03.2026");
    // Only the whole days count: 46369.75 prints as day 46369.
    EXPECT_EQ(Datum{46369.75}.text(), "13.12.2026") << "the time of day does not move the day";
    // A NaN count still prints, as day 0.
    EXPECT_EQ(Datum{std::numeric_limits<double>::quiet_NaN()}.text(), "30.12.1899");
    EXPECT_FALSE(Datum{1e300}.gueltig());
}

TEST(Datum, ReadsOnlyRealDates)
{
    EXPECT_EQ(Datum::lesen("5.3.2026"), Datum::ausTag(2026, 3, 5));
    // Each of these is rejected: impossible days, a two-digit year, dashes, empty parts, month 13,
    // letters and a three-digit day.
    for (const char* falsch :
        {"31.02.2026", "29.02.2027", "1.1.26", "01-01-2026", "", "..", "1.13.2026", "a.b.cdef", "001.01.2026"})
        EXPECT_FALSE(Datum::lesen(falsch).has_value()) << falsch;
}

TEST(Datum, EasterSunday)
{
    using namespace std::chrono;
    EXPECT_EQ(osterSonntag(2024), 2024y / March / 31);
    EXPECT_EQ(osterSonntag(2025), 2025y / April / 20);
    EXPECT_EQ(osterSonntag(2026), 2026y / April / 5);
    EXPECT_EQ(osterSonntag(2027), 2027y / March / 28);
    EXPECT_EQ(osterSonntag(2038), 2038y / April / 25);
}

}  // namespace
}  // namespace brax
