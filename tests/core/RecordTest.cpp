/*
 * Tests the league record. PStr fixed-length strings are stored as Windows-1252 bytes behind a
 * length. The season of a new league depends on the month, and Zuruecksetzen sets the defaults of
 * a new league while leaving the inherited fields alone. Saving and reloading must reproduce
 * random records and the demo league byte for byte.
 */
#include "LigaFixtures.h"
#include "core/LigaDatei.h"
#include "core/Zuruecksetzen.h"

#include <gtest/gtest.h>

#include <random>

namespace brax {
namespace {

using test::TestSitzung;

TEST(PStr, WeissIsStoredAsFourWindows1252Bytes)
{
    // ß is the single byte 0xDF in Windows-1252, so "Weiß" has length 4, not the five UTF-8 bytes.
    PStr<15> s{};
    s.setzen("Weiß");
    EXPECT_EQ(s.laenge, 4);
    EXPECT_EQ(static_cast<unsigned char>(s.zeichen[3]), 0xDF);
    EXPECT_EQ(s.text(), "Weiß");
}

TEST(PStr, CutsByCharactersAndKeepsBytesBehindTheLength)
{
    PStr<5> s{};
    // setzenRoh fills all five bytes first. The seven characters are then cut by character, not by
    // UTF-8 byte, to ä, ö, ü, ß and é.
    s.setzenRoh("ABCDE");
    s.setzen("äöüßé€x");  // 7 characters, 14 UTF-8 bytes
    EXPECT_EQ(s.text(), "äöüßé");
    // Setting "xy" only sets the length to 2, so bytes 3 to 5 still hold ü, ß and é as 0xFC, 0xDF
    // and 0xE9.
    s.setzen("xy");
    EXPECT_EQ(s.text(), "xy");
    EXPECT_EQ(std::string(s.zeichen, 5), "xy\xFC\xDF\xE9") << "bytes after the length stay";
}

TEST(PStr, UnmappableCharactersBecomeQuestionMarksAndDamagedLengthsAreClamped)
{
    PStr<10> s{};
    // The euro sign has the byte 0x80 in Windows-1252. The emoji has no byte there and the stray
    // 0xFF is no valid UTF-8, so both become '?'.
    s.setzen("a\xE2\x82\xAC"
             "b\xF0\x9F\x8F\x93"
             "c\xFF");  // €, a table-tennis emoji, a broken byte
    EXPECT_EQ(s.roh(), "a\x80"
                       "b?c?");
    // A length of 200 is beyond the capacity of 10, so roh returns only the 10 stored bytes.
    s.laenge = 200;
    EXPECT_EQ(s.roh().size(), 10u);
}

// A month of 2027, with the season expected for a new league made in it.
struct SaisonFall {
    unsigned monat;
    int erwartet;
};
class NeueSaison : public testing::TestWithParam<SaisonFall> { };

TEST_P(NeueSaison, FollowsTheCalendarYearExceptInJanuaryAndFebruary)
{
    // The session's clock always returns the 28th of the month, so the season read at setup
    // depends only on the month: 2026 in January and February, 2027 from March.
    TestSitzung t([] { return Datum::ausTag(2027, GetParam().monat, 28); });
    EXPECT_EQ(t.sitzung.liga().Saison, GetParam().erwartet);
}
INSTANTIATE_TEST_SUITE_P(Monate, NeueSaison,
    testing::Values(SaisonFall{1, 2026}, SaisonFall{2, 2026}, SaisonFall{3, 2027}, SaisonFall{12, 2027}));

TEST(Zuruecksetzen, SetsTheValuesOfANewLeague)
{
    TestSitzung t;
    const LigaDaten& l = t.sitzung.liga();
    EXPECT_EQ(l.Teams[16].Spieltag, 5);
    EXPECT_EQ(l.Teams[1].Ballfarbe.text(), "Weiß");
    EXPECT_EQ(l.Paarungen[2][140].Status, 3);
    EXPECT_EQ(l.Paarungen[1][1].System, 1);
    EXPECT_EQ(l.SpielSystem, 1);
    EXPECT_EQ(l.Punkte, 1);
    EXPECT_EQ(l.Paarungsmatrix.text(), "Original");
    EXPECT_EQ(l.Gebuehr.text(), "10,00");
    EXPECT_EQ(l.AutoVollStandard, 1);
    EXPECT_EQ(l.WordTemplate, 1);
    EXPECT_DOUBLE_EQ(l.QuotErfolg, 2.4);
    EXPECT_DOUBLE_EQ(l.QuotSieg, 0.04);
    EXPECT_DOUBLE_EQ(l.QuotPos, 1.34);
    EXPECT_EQ(l.QuittungText.text(), "Mannschaftsnenngeld");
    EXPECT_EQ(l.QuittungEuro.text() + "," + l.QuittungCent.text(), "10,00");
    // The receipt date is the fixed day of the test session's clock.
    EXPECT_EQ(l.QuittungDatum, test::festerTag());
    EXPECT_EQ(l.AnschriftArten[1].text(), "Mannschaftsführer");
    EXPECT_EQ(l.AnschriftArten[3].text(), "Abteilungsleiter");
    EXPECT_TRUE(l.AnschriftArten[4].leer());
    EXPECT_EQ(l.Farben[1].Farbe, 0xDAF8DD);
    EXPECT_EQ(l.Farben[5].Farbe, 0xDDDDEE);
    // "lates/WordTemplate.doc" is joined to the TempPfad string without a separator, so a folder
    // ending in "Temp" gives ".../Templates/WordTemplate.doc".
    EXPECT_EQ(l.WordTemplatePfad.text(), (t.sitzung.ordner.TempPfad.string() + "lates/WordTemplate.doc"));
    EXPECT_EQ(l.PaarungenJeRunde, 0);
}

TEST(Zuruecksetzen, HtmlSelectionAndLetterheadDefaults)
{
    TestSitzung t;
    const LigaDaten& l = t.sitzung.liga();
    // Row r lists the columns that are set to 1 in HTMLAuswahl[r]. Rows and columns count from 1,
    // and row 7 has none set.
    const std::vector<std::vector<int>> gesetzt
        = {{1}, {1, 2}, {1}, {1}, {1, 2, 3, 4, 5, 9}, {2, 4, 6}, {}, {1, 2, 3, 4, 5}};
    for (int zeile = 1; zeile <= 8; ++zeile)
        for (int spalte = 1; spalte <= 12; ++spalte) {
            const auto& z = gesetzt[static_cast<std::size_t>(zeile - 1)];
            const bool soll = std::find(z.begin(), z.end(), spalte) != z.end();
            EXPECT_EQ(l.HTMLAuswahl[zeile][spalte], soll ? 1 : 0) << zeile << "/" << spalte;
        }
    struct Kopf {
        int links, oben, breite, groesse, ausrichtung;
    };
    // kopf[e - 1] gives the position, width, font size and alignment of letterhead element e, for
    // elements 1 to 11.
    const Kopf kopf[] = {{50, 30, 500, 20, 1}, {50, 50, 500, 16, 1}, {60, 70, 200, 11, 0}, {60, 82, 200, 11, 0},
        {60, 94, 200, 11, 0}, {200, 70, 150, 11, 0}, {200, 82, 150, 11, 0}, {200, 94, 150, 11, 0},
        {350, 70, 300, 11, 0}, {350, 82, 300, 11, 0}, {350, 94, 300, 11, 0}};
    for (int e = 1; e <= 11; ++e) {
        const auto& k = kopf[e - 1];
        EXPECT_EQ(l.PDFKopf[e].Links, k.links) << e;
        EXPECT_EQ(l.PDFKopf[e].Oben, k.oben) << e;
        EXPECT_EQ(l.PDFKopf[e].Breite, k.breite) << e;
        EXPECT_EQ(l.PDFKopf[e].Schriftgroesse, k.groesse) << e;
        EXPECT_EQ(l.PDFKopf[e].Ausrichtung, k.ausrichtung) << e;
    }
    EXPECT_EQ(l.PDFKopf[1].Fett + l.PDFKopf[2].Fett + l.PDFKopf[3].Fett, 3);
    // For element 12 only the position is checked.
    EXPECT_EQ(l.PDFKopf[12].Links, 450);
    EXPECT_EQ(l.PDFKopf[12].Oben, 15);
}

TEST(Zuruecksetzen, LeavesTheInheritedFieldsAlone)
{
    TestSitzung t;
    // The writable record gets fields that must survive Zuruecksetzen, and two, a team name and
    // Saison, that it must reset. Saison becomes 2026 from the fixed clock.
    LigaDaten& l = ligaEinrichten(t.sitzung);
    l.Kurzname.setzen("KreisligaA");
    l.LigaByte228079 = 7;
    l.FreiReihenfolgeStandard = 1;
    l.PersHTML = 3;
    l.Nummerierung = 1;
    l.LiveStaffelId = 4711;
    l.Teams[2].TeamZusatz = 99;
    l.Teams[2].Wuensche[1].setzen("Kein Spiel am Sonntag");
    l.Spieler[5].HES = 1;
    l.Paarungen[1][3].Bestaetigt = Datum::ausTag(2007, 1, 1);
    l.reserviert234440[100] = 0x5A;
    l.Teams[1].Name.setzen("TTC Grünwald");
    l.Saison = 1999;
    Zuruecksetzen(t.sitzung);
    EXPECT_EQ(l.Kurzname.text(), "KreisligaA");
    EXPECT_EQ(l.LigaByte228079, 7);
    EXPECT_EQ(l.FreiReihenfolgeStandard, 1);
    EXPECT_EQ(l.PersHTML, 3);
    EXPECT_EQ(l.Nummerierung, 1);
    EXPECT_EQ(l.LiveStaffelId, 4711);
    EXPECT_EQ(l.Teams[2].TeamZusatz, 99);
    EXPECT_EQ(l.Teams[2].Wuensche[1].text(), "Kein Spiel am Sonntag");
    EXPECT_EQ(l.Spieler[5].HES, 1);
    EXPECT_EQ(l.Paarungen[1][3].Bestaetigt, Datum::ausTag(2007, 1, 1));
    EXPECT_EQ(l.reserviert234440[100], 0x5A);
    EXPECT_TRUE(l.Teams[1].Name.leer());
    EXPECT_EQ(l.Saison, 2026);
}

// A record of random bytes, made consistent with what a load sets itself
// (Kurzname from the file name, single-day calendar entries).
std::string zufallsRecord(std::uint32_t seed, const std::string& kurzname)
{
    std::mt19937 zufall(seed);
    auto liga = std::make_unique<LigaDaten>();
    // Every byte of the record is written through a byte pointer, padding and reserved fields
    // included.
    auto* bytes = reinterpret_cast<unsigned char*>(liga.get());
    for (std::size_t i = 0; i < kLigaGroesse; ++i)
        bytes[i] = static_cast<unsigned char>(zufall());
    liga->Saison = 2011;
    liga->Kurzname.setzen(kurzname);
    // nachDemLaden runs last, so its adjustments decide the bytes returned, as they would after a
    // real load.
    nachDemLaden(*liga);
    return test::bytesVon(*liga);
}

TEST(LigaDatei, SaveAndReloadReproduceEveryByteOfARandomRecord)
{
    TestSitzung t;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const std::string original = zufallsRecord(seed, "Zufall");
        std::memcpy(&ligaEinrichten(t.sitzung), original.data(), kLigaGroesse);
        // The file's stem matches the Kurzname "Zufall", which a load sets from the file name.
        t.sitzung.dokument().LigaPfad = t.sitzung.ordner.FilesPfad / "Zufall.Lga";
        ASSERT_TRUE(LigaSchreiben(t.sitzung, false));
        EXPECT_EQ(test::dateiLesen(t.sitzung.dokument().LigaPfad), original);

        // A second session loads the file into a fresh record, so nothing left in the first
        // session can make the bytes match.
        TestSitzung zweite;
        ASSERT_EQ(LigaLaden(zweite.sitzung, t.sitzung.dokument().LigaPfad, false), LadeErgebnis::Geladen);
        EXPECT_EQ(test::ersterUnterschied(test::bytesVon(zweite.sitzung.liga()), original), "") << seed;
    }
}

TEST(LigaDatei, SaveAndReloadReproduceTheDemoLeague)
{
    const auto demo = std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga";
    const std::string original = test::dateiLesen(demo);
    // The demo file must be exactly one record long.
    ASSERT_EQ(original.size(), kLigaGroesse);
    TestSitzung t;
    ASSERT_EQ(LigaLaden(t.sitzung, demo, false), LadeErgebnis::Geladen);
    EXPECT_EQ(test::ersterUnterschied(test::bytesVon(t.sitzung.liga()), original), "");
    // The temporary copy is named after the loaded file, with Tmp instead of Lga, and must hold
    // the same bytes.
    ASSERT_TRUE(Zwischenspeichern(t.sitzung));
    EXPECT_EQ(test::dateiLesen(t.sitzung.ordner.FilesPfad / "Test.Tmp"), original);
}

}  // namespace
}  // namespace brax
