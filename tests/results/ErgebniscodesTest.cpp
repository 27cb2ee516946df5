/*
 * Checks the conversions between result texts and codes, between set texts and the signed byte
 * stored per set, and the walkover-player test by last name.
 */
#include "core/Ergebniscodes.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

TEST(Ergebniscodes, TextUndCodeInBeideRichtungen)
{
    // Codes run from 1 to 6, from the home side's 3:0 to the guest's 0:3. Any other text gives 0,
    // and any other code gives the empty text.
    const std::vector<std::pair<const char*, int>> faelle = {
        {"3:0", 1},
        {"3:1", 2},
        {"3:2", 3},
        {"2:3", 4},
        {"1:3", 5},
        {"0:3", 6},
    };
    for (const auto& [text, code] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ergebnisCode(text), code);
        EXPECT_EQ(ergebnisText(code), text);
    }
    for (const char* kein : {"", "3:3", "1:", "30", "3:0 ", " 3:0", "0:0", "3-0"})
        EXPECT_EQ(ergebnisCode(kein), 0) << '"' << kein << '"';
    for (int code : {0, 7, 10, -1, 255})
        EXPECT_EQ(ergebnisText(code), "") << code;
}

TEST(Ergebniscodes, SatzWertUndText)
{
    struct Fall {
        const char* text;
        int wert;
        const char* zurueck;
    };
    // The value is the shown number moved one away from zero, so 0 can mean not played: +0 is 1
    // and -9 is -10.
    const std::vector<Fall> faelle = {
        {"+9", 10, "+9"},
        {"-9", -10, "-9"},
        {"+0", 1, "+0"},
        {"-0", -1, "-0"},
        {"+11", 12, "+11"},
        {"-7", -8, "-7"},
        {"+5", 6, "+5"},
        {"+126", 127, "+126"},
        {"-126", -127, "-126"},
        // Nothing a set can be: stored as not played.
        {"", 0, ""},
        {"9", 0, ""},
        {"+", 0, ""},
        {"-", 0, ""},
        {"+a", 0, ""},
        {"+-3", 0, ""},
        {"--3", 0, ""},
        {"+3x", 0, ""},
        {"+ 3", 0, ""},
        // Beyond the signed byte of the record.
        {"+127", 0, ""},
        {"-200", 0, ""},
        {"+99999999999", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(satzWert(f.text), f.wert);
        EXPECT_EQ(satzText(static_cast<std::int8_t>(f.wert)), f.zurueck);
    }
    // A byte 0xF5 of the record is -11: the guest won, the home player made 10.
    EXPECT_EQ(satzText(static_cast<std::int8_t>(0xF5)), "-10");
    // -128 maps back through the same offset to -127.
    EXPECT_EQ(satzText(-128), "-127");
}

class Kampflosspieler : public test::ErgebnisLiga { };

TEST_F(Kampflosspieler, NurDerNachnameKampflosZaehlt)
{
    // Only the exact last name counts, so case and a trailing space matter; ids 0, -1 and kSpieler
    // + 1 fail.
    liga.Spieler[20].Nachname.setzen("kampflos");
    liga.Spieler[21].Nachname.setzen("Kampflos ");
    liga.Spieler[kSpieler].Nachname.setzen("Kampflos");
    EXPECT_TRUE(istKampflosSpieler(liga, test::kKampflosHeim));
    EXPECT_TRUE(istKampflosSpieler(liga, kSpieler));
    for (int id : {0, 1, 20, 21, kSpieler + 1, -1})
        EXPECT_FALSE(istKampflosSpieler(liga, id)) << id;
}

}  // namespace
}  // namespace brax
