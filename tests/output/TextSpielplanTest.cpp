/*
 * Checks the fixture-list text for the Hinrunde, the Rückrunde, the frame plan and the plan by
 * teams. SetUp builds season 2024 with separator lines, one 9:3 match, one walkover flagged
 * Kampflos = 2, and three Rückrunde fixtures added through offen, one of them without a time. Each
 * test reads only the rows after the header rule through nachRegel, so the league heading does not
 * enter the expectations.
 */
#include "TextSpalten.h"
#include "output/text/TextAuswahl.h"

#include "../stats/TabellenLiga.h"

namespace brax::test {
namespace {

class TextSpielplan : public TabellenLiga {
public:
    void SetUp() override
    {
        TabellenLiga::SetUp();
        liga().Saison = 2024;
        // The expected Rückrunde rows are numbered 7, 8 and 9, following six slots per round.
        liga().PaarungenJeRunde = 6;
        // The expected blank rows between fixtures a week apart rely on this flag.
        liga().Trennlinie = 1;
        spiel(1, 1, 2, 9, 3, "05.10.2024").Zeit.setzen("19:30");
        // The walkover is entered with a 0:0 score; the listing still shows it as 9:0 with an
        // asterisk and adds the footer line.
        PaarungEintrag& kampflos = spiel(1, 3, 2, 0, 0, "12.10.2024");
        kampflos.Zeit.setzen("19:30");
        kampflos.Kampflos = 2;
        offen(2, 2, 1, "01.02.2025", "19:30");
        offen(2, 2, 3, "08.02.2025", "");
        offen(2, 4, 1, "09.02.2025", "10:00");
    }

    // Writes the next free slot of the half, continuing after the slots spiel already used,
    // because naechste[half] is pre-incremented. It sets Status to 3 and, unlike spiel, enters no
    // score.
    void offen(int half, int heim, int gast, const char* datum, const char* zeit)
    {
        PaarungEintrag& p = liga().Paarungen[half][++naechste[half]];
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen(datum);
        p.Zeit.setzen(zeit);
        p.Status = 3;
    }
};

TEST_F(TextSpielplan, HinrundeMitTrennlinieUndKampflos)
{
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Spielplan, 1);
    ASSERT_TRUE(zeilen);
    // Row 7 is the title, and the season 2024 appears there as 2024/2025.
    EXPECT_EQ((*zeilen)[7].text, "    Hinrundenspielplan 2024/2025");
    const std::vector<std::string> erwartet = {
        "      1 Sa. 05.10.24 19:30 Team 1" + b(19) + "Team 2" + b(19) + "9:3 ",
        "",  // seven days later
        "      2 Sa. 12.10.24 19:30 Team 3" + b(19) + "Team 2" + b(19) + "9:0*",
        "",
        "        * Das Spiel wurde vom Staffelleiter kampflos gewertet",
    };
    EXPECT_EQ(nachRegel(*zeilen), erwartet);
}

TEST_F(TextSpielplan, RueckrundeZeigtHinspielAusSichtDesHeimteams)
{
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Spielplan, 2);
    ASSERT_TRUE(zeilen);
    const auto rows = nachRegel(*zeilen);
    ASSERT_GE(rows.size(), 4u);
    // The Hinspiel result is shown from the Rückrunde home team's side: Team 2 lost 3:9 away, so
    // the 9:3 result reads (3:9).
    EXPECT_EQ(rows[0], "      7 Sa. 01.02.25 19:30 Team 2" + b(19) + "Team 1" + b(19) + "    (3:9)");
    EXPECT_EQ(rows[1], "");  // seven days after the fixture before
    // no time: six blanks, and the date block without it
    EXPECT_EQ(rows[2], "    " + std::string("  8") + b(6) + "Sa. 08.02.25 " + b(6) + "Team 2" + b(19) + "Team 3" + b(19)
                           + "    (0:9*)");
    // never met in the Hinrunde: empty parentheses
    EXPECT_EQ(rows[3], "      9 So. 09.02.25 10:00 Team 4" + b(19) + "Team 1" + b(19) + "    ()");
    EXPECT_EQ(rows.back(), "        * Das Spiel wurde vom Staffelleiter kampflos gewertet");
}

TEST_F(TextSpielplan, RahmenplanUndNachTeams)
{
    // Selector 4 is the frame plan, with placeholder underscores for day, date and time and only
    // the two-digit season year filled in.
    const auto rahmen = textStatistik(t.sitzung, Statistikart::Spielplan, 4);
    ASSERT_TRUE(rahmen);
    const auto r = nachRegel(*rahmen);
    ASSERT_EQ(r.size(), 2u);  // no separators, no results, no footer
    EXPECT_EQ(r[0], "      1  __. __.__.24 __:__ Team 1" + b(19) + "Team 2" + b(19));
    // Row 10 is the first body row; the frame plan uses font size 13 there.
    EXPECT_EQ((*rahmen)[10].schrift.groesse, 13);

    // A year ending in 00..09 keeps its two digits, in the frame plan and in dates.
    liga().Saison = 2005;
    liga().Paarungen[1][1].Datum.setzen("05.10.2005");
    const auto frueh = nachRegel(*textStatistik(t.sitzung, Statistikart::Spielplan, 4));
    EXPECT_EQ(frueh.at(0), "      1  __. __.__.05 __:__ Team 1" + b(19) + "Team 2" + b(19));
    const auto plan = nachRegel(*textStatistik(t.sitzung, Statistikart::Spielplan, 1));
    EXPECT_NE(plan.at(0).find(" 05.10.05 "), std::string::npos) << plan.at(0);

    // Selector 8 groups fixtures by home team, so the blank row marks the change from Team 2's
    // fixtures 7 and 8 to Team 4's fixture 9.
    const auto teams = textStatistik(t.sitzung, Statistikart::Spielplan, 8);
    ASSERT_TRUE(teams);
    const auto n = nachRegel(*teams);
    ASSERT_GE(n.size(), 4u);
    EXPECT_TRUE(n[0].starts_with("      7 ")) << n[0];
    EXPECT_TRUE(n[1].starts_with("    " + std::string("  8"))) << n[1];
    EXPECT_EQ(n[2], "");  // next home team
    EXPECT_TRUE(n[3].starts_with("      9 ")) << n[3];
}

TEST_F(TextSpielplan, ZeileOhneHalbserieMeldetKeineAuswahl)
{
    // Selector 3 has no half-season behind it, so it yields nothing and posts exactly one message.
    EXPECT_FALSE(textStatistik(t.sitzung, Statistikart::Spielplan, 3));
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, "Es wurde keine Auswahl getroffen !");
}

}  // namespace
}  // namespace brax::test
