/*
 * Checks jsonLesen, which parses a JSON text into a JsonWert tree: strings with their escapes
 * decoded to UTF-8, numbers that `ganzzahl()` turns into an integer only when they are written as
 * one and fit, lists, objects, booleans and null. On bad input the result is empty and `grund()`
 * says why, with line and column for syntax errors.
 */
#include "cli/JsonWert.h"

#include <gtest/gtest.h>

#include <string>

namespace brax {
namespace {

TEST(JsonWert, TextsNumbersAndNesting)
{
    // The escapes cover quote, backslash, slash, newline, a two-byte letter and a surrogate pair,
    // which must become one four-byte UTF-8 sequence.
    const auto w = jsonLesen(R"( {"a": "x\"\\\/\n\u00e4\ud83d\ude00", "b": [-0, 12, 1.5, 2e3, true, null], "c": {}} )");
    ASSERT_TRUE(w) << w.grund();
    ASSERT_NE(w->feld("a"), nullptr);
    EXPECT_EQ(w->feld("a")->text, "x\"\\/\n\xC3\xA4\xF0\x9F\x98\x80");
    const auto& b = w->feld("b")->liste;
    ASSERT_EQ(b.size(), 6u);
    // -0 counts as the integer 0, while 1.5 and 2e3 give no integer, although 2e3 is a whole
    // value.
    EXPECT_EQ(b[0].ganzzahl(), 0);
    EXPECT_EQ(b[1].ganzzahl(), 12);
    EXPECT_EQ(b[2].ganzzahl(), std::nullopt);
    EXPECT_EQ(b[3].ganzzahl(), std::nullopt);
    EXPECT_TRUE(b[4].wahr);
    EXPECT_EQ(b[5].art, JsonWert::Art::Null);
    EXPECT_EQ(w->feld("c")->art, JsonWert::Art::Objekt);
    EXPECT_EQ(w->feld("fehlt"), nullptr);
    EXPECT_EQ(b[1].feld("a"), nullptr) << "a list has no members";
    // Twenty nines exceed the integer range, so `ganzzahl()` gives nothing.
    EXPECT_EQ(jsonLesen("99999999999999999999")->ganzzahl(), std::nullopt);
}

// What nlohmann's parser refuses is reported at its line and column; duplicates and depth are refused too.
TEST(JsonWert, MalformedInputNamesLineAndColumn)
{
    // One hundred nested lists exceed the nesting limit and must be refused.
    const std::string tief = std::string(100, '[') + std::string(100, ']');
    const struct {
        std::string json;
        std::string grund;
    } faelle[] = {
        {"", "Zeile 1, Spalte 1: ungültiges JSON"},
        {"[1,]", "Zeile 1, Spalte 4: ungültiges JSON"},
        {"{\"a\" 1}", "Zeile 1, Spalte 6: ungültiges JSON"},
        {"01", "Zeile 1, Spalte 2: ungültiges JSON"},
        {"\"a\tb\"", "Zeile 1, Spalte 3: ungültiges JSON"},
        {"[\n\n  x]", "Zeile 3, Spalte 3: ungültiges JSON"},
        {"{\"a\":1,\"a\":2}", "der Schlüssel \"a\" steht zweimal."},
        {tief, "zu tief verschachtelt."},
    };
    for (const auto& f : faelle) {
        const auto w = jsonLesen(f.json);
        ASSERT_FALSE(w) << f.json;
        // Only the start of the reason is compared, so text after it may vary.
        EXPECT_EQ(w.grund().rfind(f.grund, 0), 0u) << f.json << "\n" << w.grund();
    }
}

}  // namespace
}  // namespace brax
