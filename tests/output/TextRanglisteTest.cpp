/*
 * Checks the ranking text that textStatistik builds on a TabellenLiga fixture. It covers the
 * footer naming the minimum number of matches, where the Hinrunde minimum is half the season's. It
 * also covers the quotient view, which selector 7 returns only when ExtraQuotient is set.
 */
#include "output/text/TextAuswahl.h"

#include "../stats/TabellenLiga.h"

#include <algorithm>

namespace brax::test {
namespace {

using TextRangliste = TabellenLiga;

// Matches the whole text exactly, leading blanks included, so expected strings must carry the
// layout's indentation.
bool enthaelt(const std::vector<TextZeile>& zeilen, const std::string& text)
{
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const TextZeile& z) { return z.text == text; });
}

// A prefix match is enough where only the absence of a footer is checked.
bool beginntMit(const std::vector<TextZeile>& zeilen, const std::string& anfang)
{
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const TextZeile& z) { return z.text.starts_with(anfang); });
}

TEST_F(TextRangliste, FusszeilenNachMindestzahl)
{
    liga().MinEinzel = 1;
    liga().MinDoppel = 1;
    // With both minimums at 1, the singles list has no "Es wurden nur Spieler" footer, while the
    // doubles list still names the singular "Spielteilnahme".
    const auto einzel = textStatistik(t.sitzung, Statistikart::Einzel, 1);
    ASSERT_TRUE(einzel);
    EXPECT_FALSE(beginntMit(*einzel, "Es wurden nur Spieler"));
    const auto doppel = textStatistik(t.sitzung, Statistikart::Doppel, 1);
    ASSERT_TRUE(doppel);
    EXPECT_TRUE(enthaelt(*doppel, "    Es wurden nur Doppel mit mindestens 1 Spielteilnahme gewertet."));

    // Worked case: MinEinzel 6 gives 3 for the Hinrunde (selector 2), and MinDoppel 3 gives 3 for
    // the full doubles season.
    liga().MinEinzel = 6;
    liga().MinDoppel = 3;
    liga().MinManuell = 0;
    // the Hinrunde takes half the season's minimum
    const auto hin = textStatistik(t.sitzung, Statistikart::Einzel, 2);
    ASSERT_TRUE(hin);
    EXPECT_TRUE(enthaelt(*hin, "    Einzel-Rangliste (Hinrunde)"));
    EXPECT_TRUE(enthaelt(*hin, "Es wurden nur Spieler mit mindestens 3 Spielteilnahmen gewertet."));
    const auto doppelGesamt = textStatistik(t.sitzung, Statistikart::Doppel, 1);
    EXPECT_TRUE(enthaelt(*doppelGesamt, "    Es wurden nur Doppel mit mindestens 3 Spielteilnahmen gewertet."));
}

TEST_F(TextRangliste, QuotientenZeilenNurMitExtraQuotient)
{
    liga().ExtraQuotient = 0;
    // With ExtraQuotient 0 the selector yields nothing at all rather than an empty list.
    EXPECT_FALSE(textStatistik(t.sitzung, Statistikart::Einzel, 7));
    liga().ExtraQuotient = 1;
    const auto q = textStatistik(t.sitzung, Statistikart::Einzel, 7);
    ASSERT_TRUE(q);
    EXPECT_TRUE(enthaelt(*q, "        Darstellung nach Bilanzpunkten"));
    EXPECT_TRUE(enthaelt(*q, "     Platz  Spieler                     Verein                   Sp    Quotient"));
}

}  // namespace
}  // namespace brax::test
