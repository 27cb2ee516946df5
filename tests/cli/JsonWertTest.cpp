#include "cli/JsonWert.h"

#include <gtest/gtest.h>

#include <string>

namespace brax {
namespace {

TEST(JsonWert, TextsNumbersAndNesting)
{
    const auto w = jsonLesen(R"( {"a": "x\"\\\/\n\u00e4\ud83d\ude00", "b": [-0, 12, 1.5, 2e3, true, null], "c": {}} )");
    ASSERT_TRUE(w) << w.grund();
    ASSERT_NE(w->feld("a"), nullptr);
    EXPECT_EQ(w->feld("a")->text, "x\"\\/\n\xC3\xA4\xF0\x9F\x98\x80");
    const auto& b = w->feld("b")->liste;
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0].ganzzahl(), 0);
    EXPECT_EQ(b[1].ganzzahl(), 12);
    EXPECT_EQ(b[2].ganzzahl(), std::nullopt);
    EXPECT_EQ(b[3].ganzzahl(), std::nullopt);
    EXPECT_TRUE(b[4].wahr);
    EXPECT_EQ(b[5].art, JsonWert::Art::Null);
    EXPECT_EQ(w->feld("c")->art, JsonWert::Art::Objekt);
    EXPECT_EQ(w->feld("fehlt"), nullptr);
    EXPECT_EQ(b[1].feld("a"), nullptr) << "a list has no members";
    EXPECT_EQ(jsonLesen("99999999999999999999")->ganzzahl(), std::nullopt);
}

TEST(JsonWert, MalformedInputNamesLineAndColumn)
{
    const struct {
        const char* json;
        const char* grund;
    } faelle[] = {
        {"", "Zeile 1, Spalte 1: unerwartetes Ende der Eingabe."},
        {"[1,]", "Zeile 1, Spalte 4: hier steht kein JSON-Wert."},
        {"{\"a\":1,}", "Zeile 1, Spalte 8: erwartet wird ein Schlüssel in Anführungszeichen."},
        {"{\"a\" 1}", "Zeile 1, Spalte 6: erwartet wird \":\"."},
        {"[1 2]", "Zeile 1, Spalte 4: erwartet wird \",\"."},
        {"01", "Zeile 1, Spalte 2: nach dem Wert folgt noch Text."},
        {"-", "Zeile 1, Spalte 2: unvollständige Zahl."},
        {"1.", "Zeile 1, Spalte 3: unvollständige Zahl."},
        {"tru", "Zeile 1, Spalte 1: hier steht kein JSON-Wert."},
        {"\"\\ud800\"", "ungültige \\u-Folge"},
        {"\"\\udc00\"", "ungültige \\u-Folge"},
        {"\"\\u12\"", "Zeile 1, Spalte 4: unvollständige \\u-Folge."},
        {"\"\\u12zz\"", "Zeile 1, Spalte 4: ungültige \\u-Folge."},
        {"\"\\x\"", "Zeile 1, Spalte 3: unbekannte Folge nach \"\\\"."},
        {"\"a\tb\"", "Zeile 1, Spalte 3: Steuerzeichen im Text."},
        {"[\n\n  x]", "Zeile 3, Spalte 3: hier steht kein JSON-Wert."},
    };
    for (const auto& f : faelle) {
        const auto w = jsonLesen(f.json);
        ASSERT_FALSE(w) << f.json;
        EXPECT_NE(w.grund().find(f.grund), std::string::npos) << f.json << "\n" << w.grund();
    }
}

}  // namespace
}  // namespace brax
