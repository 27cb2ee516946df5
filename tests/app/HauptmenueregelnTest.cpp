/*
 * Tests the main menu's rules: which results half a date preselects, the exit question and how it
 * depends on saved state, the large-fonts notice, the window's position, the live flag and the
 * update address.
 */
#include "app/Hauptmenueregeln.h"
#include "LigaFixtures.h"
#include "teams/KaderAnzeige.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

TEST(Hauptmenue, ResultsHalfByMonth)
{
    // Dates from January to June preselect round 2, and dates from July on preselect round 1. The
    // last case, late on 30 June, shows that a fraction of a day does not move it into July.
    const struct {
        Datum tag;
        int runde;
    } faelle[] = {
        {Datum::ausTag(2026, 1, 1), 2},
        {Datum::ausTag(2026, 6, 1), 2},
        {Datum::ausTag(2026, 6, 30), 2},
        {Datum::ausTag(2026, 7, 1), 1},
        {Datum::ausTag(2026, 12, 31), 1},
        {Datum{Datum::ausTag(2026, 6, 30).tage + 0.99}, 2},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ergebnisRundeVorwahl(f.tag), f.runde) << f.tag.text();
}

TEST(Hauptmenue, ExitQuestionFollowsSavedState)
{
    test::TestSitzung t;
    t.sitzung.dokument().ungesichertMarkieren();
    // Two answers are queued: Nein for the first question and Ja for the second.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    // With unsaved data the question adds a reminder to save; answering Nein leaves
    // BeendenBestaetigt false.
    EXPECT_FALSE(BeendenFragen(t.sitzung));
    EXPECT_FALSE(t.sitzung.BeendenBestaetigt);
    t.sitzung.dokument().gesichertMarkieren();
    EXPECT_TRUE(BeendenFragen(t.sitzung));
    EXPECT_TRUE(t.sitzung.BeendenBestaetigt);
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Wollen sie BRAX wirklich beenden ?\rHaben sie alle Daten gespeichert ?",
            "Wollen sie BRAX wirklich beenden ?"}));
}

TEST(Hauptmenue, LargeFontsNoticeAwayFrom96Dpi)
{
    // Within a few tenths of 96 dpi there is no notice; any common other setting gets one.
    for (double dpi : {96.0, 96.3, 95.7})
        EXPECT_FALSE(grosseSchriften(dpi)) << dpi;
    for (double dpi : {72.0, 120.0, 144.0, 192.0})
        EXPECT_TRUE(grosseSchriften(dpi)) << dpi;
}

TEST(Hauptmenue, WindowCentredAndLifted)
{
    // Exact positions for two common screen sizes, so any change to how the window is placed shows
    // up here.
    const Fensterlage a = hauptfensterLage(1280, 800);
    EXPECT_EQ(a.links, 240);
    EXPECT_EQ(a.oben, 100);
    const Fensterlage b = hauptfensterLage(1366, 768);
    EXPECT_EQ(b.links, 283);
    EXPECT_EQ(b.oben, 84);
}

TEST(Hauptmenue, LiveFlagAndUpdateAddress)
{
    test::TestSitzung t;
    liveSetzen(ligaEinrichten(t.sitzung), true);
    EXPECT_EQ(t.sitzung.liga().IstLive, 1);
    EXPECT_TRUE(istLive(t.sitzung.liga()));
    liveSetzen(ligaEinrichten(t.sitzung), false);
    EXPECT_FALSE(istLive(t.sitzung.liga()));
    // The address gets the update page's query appended, ending in an empty Lang value.
    EXPECT_EQ(updateAdresse("https://example.org"), "https://example.org/Projekte.asp?Bereich=BRAX&Page=Update&Lang=");
}

}  // namespace
}  // namespace brax
