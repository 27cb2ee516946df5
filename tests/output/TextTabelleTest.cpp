/*
 * Checks the league table text built by textStatistik. Tied teams share a rank, and a withdrawn
 * team is listed with a note instead of figures. The heading rows carry region, league and title
 * in their fonts, and each selector row has its own title. Row 12 gives nothing, and the
 * Viererwertung drops the rank column.
 */
#include "output/text/TextTabelle.h"
#include "TextSpalten.h"
#include "output/text/TextAuswahl.h"

#include "../stats/TabellenLiga.h"

namespace brax::test {
namespace {

using TextTabelle = TabellenLiga;

// Team 1 and Team 3 II won one match 9:3 each against Team 2; Team 4 withdrew.
TEST_F(TextTabelle, GleichstandZurueckgezogenUndSpalten)
{
    // TeamNr 2 makes the name "Team 3 II", which fills three more characters of the 26-wide label.
    liga().Teams[3].TeamNr = 2;
    liga().Teams[4].Zurueckgezogen = 1;
    liga().Region.setzen("Bezirk Süd");
    liga().Liga.setzen("Kreisliga A");
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 2, 9, 3);
    // Worked numbers for Team 2: games 3+3 to 9+9 give 6:18 and a difference of -12, and two
    // defeats give 0:4 points. Teams 1 and 3 II each have 2:0.
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Tabelle, 1);
    ASSERT_TRUE(zeilen);

    // rank, label to 26, SP to 4, S and U to 3, N to 5, set difference, games, game difference, points
    const std::vector<std::string> erwartet = {
        "    "
        " 1."
        "Team 1"
            + b(20)
            + " 1  "
              " 1 "
              " 0 "
              " 0   "
              " +18"
              "   "
              "  9:3    "
              "  +6"
              "    "
              " 2:0     ",
        "    "
        "   "
        "Team 3 II"
            + b(17)
            + " 1  "
              " 1 "
              " 0 "
              " 0   "
              " +18"
              "   "
              "  9:3    "
              "  +6"
              "    "
              " 2:0     ",
        "    "
        " 3."
        "Team 2"
            + b(20)
            + " 2  "
              " 0 "
              " 0 "
              " 2   "
              " -36"
              "   "
              "  6:18   "
              " -12"
              "    "
              " 0:4     ",
        "       Team 4" + b(18) + "Zurückgezogen",
    };
    // The tied second team shows three blanks in the rank field, and the next team gets rank 3,
    // not 2. The withdrawn team has no rank and only the word Zurückgezogen.
    EXPECT_EQ(nachRegel(*zeilen), erwartet);

    const auto textZeilen = texteVon(*zeilen);
    ASSERT_GE(textZeilen.size(), 10u);
    EXPECT_EQ(textZeilen[1], "Bezirk Süd");
    EXPECT_EQ((*zeilen)[1].schrift, (Schrift{"Arial", 20, true, Ausrichtung::Mitte}));
    EXPECT_EQ(textZeilen[2], "Kreisliga A");
    EXPECT_EQ(textZeilen[7], "Tabelle");
    // Row 10 is the bold column header, while the data rows below it are not bold.
    EXPECT_EQ(textZeilen[10], "    Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    EXPECT_TRUE((*zeilen)[10].schrift.fett);
    EXPECT_FALSE(zeilen->back().schrift.fett);
}

TEST_F(TextTabelle, TitelJeZeile)
{
    struct Fall {
        int zeile;
        const char* titel;
    };
    for (const Fall f : {Fall{2, "Heimtabelle"}, Fall{6, "Auswärtstabelle (Hinrunde)"}, Fall{7, "Tabelle (Rückrunde)"},
             Fall{10, "Viererwertung der Besten 4"}, Fall{11, "Viererwertung der Letzten 4"}}) {
        const auto zeilen = textStatistik(t.sitzung, Statistikart::Tabelle, f.zeile);
        ASSERT_TRUE(zeilen);
        EXPECT_EQ((*zeilen)[7].text, f.titel) << f.zeile;
    }
    // Row 12 lies past the last title and returns nothing.
    EXPECT_FALSE(textStatistik(t.sitzung, Statistikart::Tabelle, 12));
}

TEST_F(TextTabelle, ViererwertungOhneRangspalte)
{
    spiel(1, 1, 2, 9, 3);
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Tabelle, 10);
    ASSERT_TRUE(zeilen);
    const auto rows = nachRegel(*zeilen);
    ASSERT_EQ(rows.size(), 4u);
    // Selector 10 drops the three-character rank field, so the name follows the four-blank indent
    // directly.
    EXPECT_EQ(rows[0], "    "
                       "Team 1"
                           + b(20)
                           + " 1  "
                             " 1 "
                             " 0 "
                             " 0   "
                             " +18"
                             "   "
                             "  9:3    "
                             "  +6"
                             "    "
                             " 2:0     ");
}

}  // namespace
}  // namespace brax::test
