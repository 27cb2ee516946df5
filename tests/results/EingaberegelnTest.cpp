/*
 * Checks the input rules for result boxes, set boxes and the match overview. The typing helpers
 * take a box's previous text and its text after the keystroke, and they return what the box should
 * hold. satzZeileAuswerten and ergebnisUebersicht derive results, enabled flags and labels from
 * whole rows. The Uebersicht tests run on the ErgebnisLiga fixture, whose system() switches the
 * session's active system.
 */
#include "results/Eingaberegeln.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

using test::folge;

TEST(Eingaberegeln, ErgebnisFeld)
{
    struct Fall {
        const char* vorher;
        const char* neu;
        bool auto_;
        const char* text;
        bool weiter;
    };
    // With auto-completion, a first digit from 0 to 3 gains a colon and any other character is
    // dropped. A second digit is kept only if one side then has three sets, as in 1:3 or 3:0, and
    // only then does the focus move on. 3:3 and 1:5 fall back to the previous text.
    const std::vector<Fall> faelle = {
        {"", "7", true, "", false},
        {"", "1", true, "1:", false},
        {"1:", "1:5", true, "1:", false},
        {"", "0", true, "0:", false},
        {"", "a", true, "", false},
        {"1:", "1:3", true, "1:3", true},
        {"3:", "3:0", true, "3:0", true},
        {"3:", "3:3", true, "3:", false},
        {"1:", "1:", true, "1:", false},
        // Backspace over the colon clears the field.
        {"1:", "1", true, "", false},
        {"", "", true, "", false},
        // Without auto-completion the text stays; three characters move on.
        {"", "7", false, "7", false},
        {"1:", "1:5", false, "1:5", true},
        {"", "3:1", false, "3:1", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.vorher) + " -> " + f.neu + (f.auto_ ? " auto" : ""));
        const ErgebnisFeldText r = ergebnisFeldTippen(f.vorher, f.neu, f.auto_);
        EXPECT_EQ(r.text, f.text);
        EXPECT_EQ(r.weiter, f.weiter);
    }
}

TEST(Eingaberegeln, SatzFeld)
{
    // A missing sign becomes +, and leading zeros go except for a lone 0. At most two digits may
    // follow the sign, and a keystroke that breaks this pattern leaves the previous text.
    const std::vector<std::array<const char*, 3>> faelle = {
        // previous, typed, result
        {"", "+", "+"},
        {"", "-", "-"},
        {"", "9", "+9"},
        {"", "0", "+0"},
        {"", "11", "+11"},
        {"", "011", "+11"},
        {"+", "+9", "+9"},
        {"-", "-7", "-7"},
        {"-", "-0", "-0"},
        {"", "-12", "-12"},
        {"+1", "+1a", "+1"},
        {"", "x", ""},
        {"+12", "+123", "+12"},
        {"-", "-+", "-"},
        {"+", "+-", "+"},
        {"+9", "", ""},
    };
    for (const auto& [vorher, neu, ergebnis] : faelle)
        EXPECT_EQ(satzFeldTippen(vorher, neu), ergebnis) << vorher << " -> " << neu;
}

TEST(Eingaberegeln, SatzZeile)
{
    struct Fall {
        std::array<std::string, 5> saetze;
        const char* ergebnis;
        std::array<bool, 5> aktiv;
    };
    // The sign tells who took the set. Once one side has three sets, the later boxes turn
    // inactive, as after 3:1 in four sets or 0:3 in three.
    const std::vector<Fall> faelle = {
        {{"+9", "-7", "+5", "+11", ""}, "3:1", {true, true, true, true, false}},
        {{"-1", "-2", "-3", "+5", "+5"}, "0:3", {true, true, true, false, false}},
        {{"+1", "-2", "+3", "-4", "-0"}, "2:3", {true, true, true, true, true}},
        // Open games and a box that holds no number stop the count.
        {{"+9", "-7", "", "", ""}, "", {true, true, true, true, true}},
        {{"+9", "+", "+5", "+5", "+5"}, "", {true, true, true, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.saetze[0] + " " + f.saetze[1] + " " + f.saetze[2] + " " + f.saetze[3] + " " + f.saetze[4]);
        const SatzZeile z = satzZeileAuswerten(f.saetze);
        EXPECT_EQ(z.ergebnis, f.ergebnis);
        EXPECT_EQ(z.aktiv, f.aktiv);
    }
}

class Uebersicht : public test::ErgebnisLiga { };

TEST_F(Uebersicht, EntschiedenesSpielSperrtDieRestlichenSpiele)
{
    // 9:3 after twelve games; what stands in the later fields no longer counts.
    auto texte = folge({{'G', 3}, {'H', 9}, {'G', 4}});
    const ErgebnisUebersicht u = ergebnisUebersicht(system(test::kSechser), test::ergebnisse(texte));
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(u.spiele[i].aktiv) << i + 1;
        EXPECT_EQ(u.spiele[i].label, i < 3 ? "0 : 1" : "1 : 0") << i + 1;
    }
    for (std::size_t i = 12; i < 16; ++i) {
        EXPECT_TRUE(u.spiele[i].sichtbar);
        EXPECT_FALSE(u.spiele[i].aktiv) << i + 1;
        EXPECT_EQ(u.spiele[i].label, "") << i + 1;
    }
    for (std::size_t i = 16; i < 20; ++i)
        EXPECT_FALSE(u.spiele[i].sichtbar);
    EXPECT_EQ(u.punkteText, "9 : 3");
    // Every game is 3:0 in sets, so 9 home wins and 3 guest wins give 27 : 9.
    EXPECT_EQ(u.saetzeText, "27 : 9");
}

TEST_F(Uebersicht, AllesAuswertenBeiMindestSpielenUndFreierReihenfolge)
{
    const auto zehnZuSechs = folge({{'H', 10}, {'G', 6}});
    // With a minimum of 16 games, nothing is cut off at the ninth win.
    const ErgebnisUebersicht mindest = ergebnisUebersicht(system(test::kAlleSpiele), test::ergebnisse(zehnZuSechs));
    EXPECT_EQ(mindest.punkteText, "10 : 6");
    EXPECT_TRUE(mindest.spiele[15].aktiv);

    const ErgebnisUebersicht frei = ergebnisUebersicht(system(test::kSechser), test::ergebnisse(zehnZuSechs, true));
    EXPECT_EQ(frei.punkteText, "10 : 6");
    const ErgebnisUebersicht fest = ergebnisUebersicht(system(test::kSechser), test::ergebnisse(zehnZuSechs));
    // In fixed order the home side reaches 9 after nine straight wins. The six guest wins and the
    // last home win are therefore ignored, giving 9 : 0.
    EXPECT_EQ(fest.punkteText, "9 : 0");
}

TEST_F(Uebersicht, FehlerStern)
{
    auto texte = folge({{'H', 2}});
    texte.push_back("1:");
    texte.push_back("3:");
    texte.push_back("3:3");
    texte.push_back("3:1");
    texte.push_back("");
    texte.push_back("0:3");

    const ErgebnisUebersicht fest = ergebnisUebersicht(system(test::kSechser), test::ergebnisse(texte));
    // The half-typed 1: and 3: show *, and the tie 3:3 shows Fehler. In fixed order, nothing after
    // that error is labelled.
    const std::vector<std::string> labels{"1 : 0", "1 : 0", "*", "*", "Fehler", "", "", ""};
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(fest.spiele[i].label, labels[i]) << i + 1;
    // Games after an unreadable one are not counted, but stay open for input.
    EXPECT_TRUE(fest.spiele[5].aktiv);
    EXPECT_EQ(fest.punkteText, "2 : 0");

    const ErgebnisUebersicht frei = ergebnisUebersicht(system(test::kSechser), test::ergebnisse(texte, true));
    EXPECT_EQ(frei.spiele[4].label, "Fehler");
    EXPECT_EQ(frei.spiele[5].label, "1 : 0");
    EXPECT_EQ(frei.spiele[7].label, "0 : 1");
    // Free order skips only the error: 3:0, 3:0, 3:1 and 0:3 give points 3 : 1 and sets 9 : 4.
    EXPECT_EQ(frei.punkteText, "3 : 1");
    EXPECT_EQ(frei.saetzeText, "9 : 4");
}

TEST_F(Uebersicht, SatzZeilenNachEntscheidung)
{
    const AktivesSystem& s = system(test::kSechser);
    // After the system come the game number, home points, guest points and a flag. 9 + 3 = 12
    // games decide the match, so game 14 is closed while game 11 stays open.
    EXPECT_TRUE(satzZeileOffen(s, 14, 8, 5, false));  // still open
    EXPECT_FALSE(satzZeileOffen(s, 14, 9, 3, false));  // decided after 12
    EXPECT_TRUE(satzZeileOffen(s, 11, 9, 3, false));  // before the decision
    // Setting the flag, or using a system with a 16-game minimum, keeps the row open.
    EXPECT_TRUE(satzZeileOffen(s, 14, 9, 3, true));
    EXPECT_TRUE(satzZeileOffen(system(test::kAlleSpiele), 16, 9, 3, false));
}

}  // namespace
}  // namespace brax
