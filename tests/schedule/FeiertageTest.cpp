/*
 * Tests the generator that builds a season's holiday list and the calendar regeneration built on
 * it. Easter from osternNachGauss is checked against osterSonntag over many years and against its
 * April exceptions. feiertageErzeugen is checked by name and day, by state and season, by calendar
 * order and at the edges of writable years. tagVon looks up each holiday by name and fails on
 * duplicates. The fixture fills every calendar entry with an "Alt i" entry, so
 * FeiertageGenerieren's confirm-then-replace can be seen either to keep all of them or to
 * overwrite all of them.
 */
#include "schedule/Feiertage.h"

#include "LigaFixtures.h"
#include "schedule/Kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace brax {
namespace {

using namespace std::chrono;
using test::TestSitzung;

// State numbers as feiertageErzeugen and bundeslandName take them; LaenderUndJahre also passes 5,
// 8 and 14 bare.
constexpr int kBayern = 1, kBerlin = 2, kBremen = 4, kHessen = 6, kMeckPom = 7, kSachsen = 12, kThueringen = 15;

// The day of a holiday, nullopt when the state does not keep it in that season.
std::optional<std::string> tagVon(const std::vector<Feiertag>& liste, std::string_view name)
{
    // Stays empty when no entry has the name, so comparing it with a day string fails and
    // has_value() is false.
    std::optional<std::string> ergebnis;
    for (const auto& f : liste)
        if (f.name == name) {
            // A duplicate fails the test but the scan goes on, so the later entry's day is the one
            // returned.
            EXPECT_FALSE(ergebnis) << name << " kommt doppelt vor";
            // Stored as text so callers compare against "dd.mm.yyyy" literals directly.
            ergebnis = f.von.text();
        }
    return ergebnis;
}

// ASSERT stops at the first differing year, so a systematic error reports one year instead of
// thousands.
TEST(Feiertage, OsternStimmtMitDemKirchlichenKalenderUeberein)
{
    // The Gauss constants of 1900..2099 and beyond, where they change with the century.
    for (int jahr = 1583; jahr <= 4099; ++jahr)
        ASSERT_EQ(osternNachGauss(jahr), osterSonntag(jahr)) << jahr;
}

TEST(Feiertage, OsternAusnahmenDesAprils)
{
    const std::vector<std::pair<int, year_month_day>> faelle = {
        {1981, year{1981} / April / 19},  // 26 April becomes 19 April
        {2076, year{2076} / April / 19}, {1954, year{1954} / April / 18},  // 25 April with d = 28, e = 6, a = 16
        {2049, year{2049} / April / 18}, {2038, year{2038} / April / 25},  // 25 April with d = 29 stays
    };
    // Each case pairs a year with the Easter Sunday the formula must give after its April
    // corrections.
    for (const auto& [jahr, ostern] : faelle)
        EXPECT_EQ(osternNachGauss(jahr), ostern) << jahr;
}

// Season 2011 runs from autumn 2011 into 2012, so the Advent Sundays and Totensonntag fall in 2011
// and the Easter-based days fall in 2012. With Easter on 08.04.2012 the expected days sit at fixed
// offsets: Rosenmontag is −48 (20.02, across the leap day), Christi Himmelfahrt +39 (17.05),
// Pfingstsonntag +49 (27.05) and Fronleichnam +60 (07.06). Buß- und Bettag is the Wednesday four
// days before Totensonntag.
TEST(Feiertage, Saison2011)
{
    const auto liste = feiertageErzeugen(2011, kSachsen);
    const std::vector<std::pair<const char*, const char*>> erwartet = {
        {"Ostersonntag", "08.04.2012"},
        {"Rosenmontag", "20.02.2012"},
        {"Fastnacht", "21.02.2012"},
        {"Aschermittwoch", "22.02.2012"},
        {"Karfreitag", "06.04.2012"},
        {"Ostermontag", "09.04.2012"},
        {"Christi Himmelfahrt", "17.05.2012"},
        {"Pfingstsonntag", "27.05.2012"},
        {"Pfingstmontag", "28.05.2012"},
        {"Fronleichnam", "07.06.2012"},
        {"4. Advent", "18.12.2011"},
        {"3. Advent", "11.12.2011"},
        {"1. Advent", "27.11.2011"},
        {"Totensonntag", "20.11.2011"},
        {"Buß- und Bettag", "16.11.2011"},
        {"Volkstrauertag", "13.11.2011"},
        {"Heiligabend", "24.12.2011"},
        {"1. Weihnachtstag", "25.12.2011"},
        {"Erntedankfest", "02.10.2011"},
        {"Muttertag", "13.05.2012"},
        {"Palmsonntag", "01.04.2012"},
        {"Gründonnerstag", "05.04.2012"},
        {"Mariä Lichtmeß", "02.02.2012"},
        {"Neujahr", "01.01.2012"},
        {"Silvester", "31.12.2011"},
        {"Reformationstag", "31.10.2011"},
    };
    // Only these names are checked, each of which must occur exactly once; other entries in the
    // list are not compared.
    for (const auto& [name, tag] : erwartet)
        EXPECT_EQ(tagVon(liste, name), tag) << name;
}

TEST(Feiertage, MuttertagWeichtPfingstenAus)
{
    // Season 2010: Easter 24.04.2011, Muttertag as usual on the second Sunday of May.
    const auto s2010 = feiertageErzeugen(2010, kFuerAlle);
    EXPECT_EQ(tagVon(s2010, "Ostersonntag"), "24.04.2011");
    EXPECT_EQ(tagVon(s2010, "Muttertag"), "08.05.2011");
    // Season 2007: the second Sunday of May 2008 is Whit Sunday, so Muttertag is a week earlier.
    const auto s2007 = feiertageErzeugen(2007, kFuerAlle);
    EXPECT_EQ(tagVon(s2007, "Pfingstsonntag"), "11.05.2008");
    EXPECT_EQ(tagVon(s2007, "Muttertag"), "04.05.2008");
}

TEST(Feiertage, FuerAlleGueltigSindDieRundenOhneLaenderliste)
{
    // The two seasons are far apart, which guards against a year-dependent entry slipping into the
    // nationwide list.
    for (int saison : {2011, 2024}) {
        const auto liste = feiertageErzeugen(saison, kFuerAlle);
        // The count fixes the nationwide list, so adding a day or leaking a regional one changes
        // it.
        EXPECT_EQ(liste.size(), 33u) << saison;
        for (const char* name : {"Buß- und Bettag", "Fronleichnam", "Heilige 3 Könige", "Mariä Himmelfahrt",
                 "Reformationstag", "Internationaler Frauentag", "Weltkindertag"})
            EXPECT_FALSE(tagVon(liste, name)) << name << " " << saison;
    }
}

// Regional days depend on both state and season: Bremen gains Reformationstag from season 2018,
// and the Frauentag rows follow 8 March of the season's second year.
TEST(Feiertage, LaenderUndJahre)
{
    struct Fall {
        int saison;
        int land;
        const char* name;
        bool erwartet;
    };
    const Fall faelle[] = {
        {2011, kBayern, "Fronleichnam", true},
        {2011, kHessen, "Fronleichnam", true},
        {2011, kBerlin, "Fronleichnam", false},
        {2011, kSachsen, "Buß- und Bettag", true},
        {2011, kBayern, "Buß- und Bettag", false},
        {2011, kBayern, "Heilige 3 Könige", true},
        {2011, kBayern, "Mariä Himmelfahrt", true},
        {2011, kHessen, "Mariä Himmelfahrt", false},
        {2011, kThueringen, "Reformationstag", true},
        {2017, kBremen, "Reformationstag", false},
        {2018, kBremen, "Reformationstag", true},
        {2018, 5, "Reformationstag", true},
        {2018, 8, "Reformationstag", true},
        {2018, 14, "Reformationstag", true},
        {2018, kBayern, "Reformationstag", false},
        // 8 March of the second year: 2018 for season 2017, 2019 for season 2018.
        {2017, kBerlin, "Internationaler Frauentag", false},
        {2018, kBerlin, "Internationaler Frauentag", true},
        {2021, kMeckPom, "Internationaler Frauentag", false},
        {2022, kMeckPom, "Internationaler Frauentag", true},
        {2022, kBremen, "Internationaler Frauentag", false},
        {2018, kThueringen, "Weltkindertag", false},
        {2019, kThueringen, "Weltkindertag", true},
        {2019, kSachsen, "Weltkindertag", false},
    };
    // Only presence is checked here; the three assertions below pin the actual days.
    for (const Fall& f : faelle)
        EXPECT_EQ(tagVon(feiertageErzeugen(f.saison, f.land), f.name).has_value(), f.erwartet)
            << f.name << ", " << bundeslandName(f.land) << ", Saison " << f.saison;

    // Reformationstag and Weltkindertag fall in the season's first year, and Frauentag falls in
    // its second.
    EXPECT_EQ(tagVon(feiertageErzeugen(2018, kBremen), "Reformationstag"), "31.10.2018");
    EXPECT_EQ(tagVon(feiertageErzeugen(2018, kBerlin), "Internationaler Frauentag"), "08.03.2019");
    EXPECT_EQ(tagVon(feiertageErzeugen(2019, kThueringen), "Weltkindertag"), "20.09.2019");
}

TEST(Feiertage, KalenderordnungBehaeltDieListenfolgeBeiGleichemTag)
{
    // Season 2007: Maifeiertag and Christi Himmelfahrt both on 01.05.2008.
    const auto liste = feiertageErzeugen(2007, kBayern);
    // The list must be in nondecreasing day order, with equal days allowed.
    for (std::size_t i = 1; i < liste.size(); ++i)
        EXPECT_LE(liste[i - 1].von, liste[i].von) << liste[i].name;
    const auto mai
        = std::find_if(liste.begin(), liste.end(), [](const Feiertag& f) { return f.name == "Maifeiertag"; });
    // Both guards must hold before mai + 1 may be dereferenced.
    ASSERT_NE(mai, liste.end());
    ASSERT_NE(mai + 1, liste.end());
    // On a shared day the generator's own list order is kept, so Maifeiertag comes first.
    EXPECT_EQ((mai + 1)->name, "Christi Himmelfahrt");
    EXPECT_EQ(mai->von, (mai + 1)->von);
    // Every generated holiday lasts a single day.
    for (const auto& f : liste)
        EXPECT_EQ(f.von, f.bis) << f.name;
}

TEST(Feiertage, Bundeslaender)
{
    // Valid numbers map to names and kFuerAlle has its own label; -1 and kBundeslaender are
    // outside the range and give an empty string.
    EXPECT_EQ(bundeslandName(0), "Baden-Württemberg");
    EXPECT_EQ(bundeslandName(5), "Hamburg");
    EXPECT_EQ(bundeslandName(15), "Thüringen");
    EXPECT_EQ(bundeslandName(kFuerAlle), "Für alle gültig");
    EXPECT_EQ(bundeslandName(-1), "");
    EXPECT_EQ(bundeslandName(kBundeslaender), "");
}

TEST(Feiertage, SaisonOhneDarstellbareTageErzeugtNichts)
{
    // Seasons whose days would fall outside the writable years yield an empty list instead of
    // failing.
    EXPECT_TRUE(feiertageErzeugen(-5, kFuerAlle).empty());
    EXPECT_TRUE(feiertageErzeugen(10000, kFuerAlle).empty());
    // In season 9999 only the days of 9999 can be written.
    for (const auto& f : feiertageErzeugen(9999, kFuerAlle))
        EXPECT_EQ(f.von.jahr(), 9999) << f.name;
}

// Every slot from 1 to kTermine holds a four-day kArtFerien entry named "Alt i" in September 2011,
// so any slot that regeneration leaves alone is visible.
class FeiertageGenerierenTest : public testing::Test {
protected:
    FeiertageGenerierenTest()
    {
        // The season picks both the generated year and the wording of the confirmation question.
        liga().Saison = 2011;
        for (int i = 1; i <= kTermine; ++i) {
            liga().Termine[i].Art = kArtFerien;
            // Slot i starts i days after 1 September 2011.
            liga().Termine[i].Von = Datum::ausTag(2011, 9, 1).plusTage(i);
            liga().Termine[i].Bis = liga().Termine[i].Von.plusTage(3);
            liga().Termine[i].Bezeichnung.setzen("Alt " + std::to_string(i));
        }
    }
    // The league is fetched through ligaEinrichten on every access instead of being held as a
    // reference.
    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    TestSitzung t;
};

// The exact question for season 2011, shown as "2011/2012".
constexpr const char* kFrage2011 = "Sollen die Feiertage für 2011/2012 neu generiert werden ?\r"
                                   "Alle existierenden Daten werden gelöscht.";

TEST_F(FeiertageGenerierenTest, NeinLaesstDenKalender)
{
    // A byte snapshot taken before the call; ersterUnterschied gives "" only when nothing changed.
    const std::string vorher = test::bytesVon(liga());
    t.dialoge.antworte(Antwort::Nein);
    // Answering Nein returns false after exactly one question.
    EXPECT_FALSE(FeiertageGenerieren(t.sitzung, kSachsen));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kFrage2011});
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");
}

TEST_F(FeiertageGenerierenTest, JaErsetztAlleEintraege)
{
    t.dialoge.antworte(Antwort::Ja);
    // With Ja, the generated list is written in order starting at slot 1.
    ASSERT_TRUE(FeiertageGenerieren(t.sitzung, kSachsen));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kFrage2011});

    const auto erwartet = feiertageErzeugen(2011, kSachsen);
    ASSERT_EQ(belegteTermine(liga()), static_cast<int>(erwartet.size()));
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // Slots start at 1, so holiday i lands in slot i + 1.
        const TerminEintrag& e = liga().Termine[i + 1];
        EXPECT_EQ(e.Bezeichnung.text(), erwartet[i].name);
        EXPECT_EQ(e.Art, kArtFeiertag);
        EXPECT_EQ(e.Von, erwartet[i].von);
        EXPECT_EQ(e.Bis, e.Von);
    }
    // Every slot past the list is reset to an empty name, kind kArtFeiertag and a zero date, so no
    // "Alt" entry survives.
    for (int i = static_cast<int>(erwartet.size()) + 1; i <= kTermine; ++i) {
        EXPECT_TRUE(liga().Termine[i].Bezeichnung.leer()) << i;
        EXPECT_EQ(liga().Termine[i].Art, kArtFeiertag) << i;
        EXPECT_EQ(liga().Termine[i].Von.tage, 0.0) << i;
    }
}

}  // namespace
}  // namespace brax
