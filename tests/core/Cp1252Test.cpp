#include "core/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brax {
namespace {

struct Fall {
    const char* eingabe;
    const char* naechste;
    std::vector<std::string> verloren;
};

// What Windows-1252 holds stays; the rest takes its nearest letters, or "?".
TEST(Cp1252, NearestLettersOfWhatTheLeagueFileCannotHold)
{
    const Fall faelle[] = {
        {"Łukasz Yılmaz-Şahin", "Lukasz Yilmaz-Sahin", {"Ł", "ı", "Ş"}},
        {"Jürgen Weiß-Müller", "Jürgen Weiß-Müller", {}},
        {"Renée Šimić", "Renée Šimic", {"ć"}},
        {"Œuvre Žižek Ÿves", "Œuvre Žižek Ÿves", {}},
        {"Dvořák Čapek Ťoupal", "Dvorák Capek Toupal", {"ř", "Č", "Ť"}},
        {"Ștefan Țiriac Ăa", "Stefan Tiriac Aa", {"Ș", "Ț", "Ă"}},
        {"Žemaitė Ąžuolas Ųla Ėglė", "Žemaite Ažuolas Ula Egle", {"ė", "Ą", "Ų", "Ė"}},
        {"Erdős Győző Űr", "Erdös Gyözö Ür", {"ő", "Ű"}},
        {"Đorđe Ĳsselmeer Nguyễn", "Dorde IJsselmeer Nguy?n", {"Đ", "đ", "Ĳ", "ễ"}},
        {"Straẞe", "StraSSe", {"ẞ"}},
        {"Иван 李", "???? ?", {"И", "в", "а", "н", "李"}},
        // Decomposed input: a letter and its mark that Windows-1252 holds as one letter are one
        // letter; others lose the mark.
        {"Mu\u0308ller S\u0327ahin", "Müller Sahin", {"S\u0327"}},
        {"O\u2019Brien Mar\u2010Lou", "O\u2019Brien Mar-Lou", {"\u2010"}},
        {"", "", {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(naechsteBuchstaben(f.eingabe), f.naechste) << f.eingabe;
        EXPECT_EQ(nichtInCp1252(f.eingabe), f.verloren) << f.eingabe;
        // The nearest form is what the league file then keeps, unchanged.
        EXPECT_EQ(cp1252NachUtf8(utf8NachCp1252(naechsteBuchstaben(f.eingabe))), f.naechste) << f.eingabe;
    }
}

TEST(Cp1252, MalformedBytesAreNamedAndBecomeAQuestionMark)
{
    EXPECT_EQ(naechsteBuchstaben("A\xff"
                                 "B"),
        "A?B");
    EXPECT_EQ(nichtInCp1252("A\xff"
                            "B\xc3"),
        std::vector<std::string>{"\uFFFD"});
}

}  // namespace
}  // namespace brax
