/*
 * Checks the plain-text address directory that textStatistik builds for Statistikart::Anschriften.
 * The fixture sets up two teams, captions for address kinds 1 and 2, the manager's address and
 * team details such as match days and ball colour. The tests compare the lines from the
 * directory's title onward. Row 1 lists every kind, row 4 only kind 2, and row 6 points at a kind
 * without a caption.
 */
#include "output/text/TextAuswahl.h"

#include "../stats/TabellenLiga.h"

#include <algorithm>

namespace brax::test {
namespace {

// Lines from the title on (after the league heading).
std::vector<std::string> abTitel(const std::vector<TextZeile>& zeilen)
{
    // Once a line holding the title text is seen, drin stays true, so that line and every line
    // after it are kept; with no such line the result is empty.
    std::vector<std::string> t;
    bool drin = false;
    for (const TextZeile& z : zeilen) {
        drin = drin || z.text.find("Anschriftenverzeichnis") != std::string::npos;
        if (drin)
            t.push_back(z.text);
    }
    return t;
}

class TextAnschriften : public TabellenLiga {
public:
    // The base SetUp must run first because it builds the league that the rest of this fills.
    void SetUp() override
    {
        TabellenLiga::SetUp();
        teams(2);
        liga().Teams[2].TeamNr = 2;
        liga().AnschriftArten[1].setzen("Mannschaftsführer");
        liga().AnschriftArten[2].setzen("Kassenwart");
        Anschrift& s = liga().Staffelleiter;
        s.Vorname.setzen("Eva");
        s.Name.setzen("Lang");
        s.Strasse.setzen("Weg 1");
        s.PlzOrt.setzen("12345 Dorf");
        s.Telefon.setzen("0123 45");

        TeamEintrag& t1 = liga().Teams[1];
        t1.Anschriften[1].Vorname.setzen("Max");
        t1.Anschriften[1].Name.setzen("Muster");
        t1.Anschriften[1].PlzOrt.setzen("Stadt");
        t1.Anschriften[1].Email.setzen("m@x.de");
        t1.Anschriften[2].Name.setzen("Kasse");
        t1.Internet.setzen("www.t1.de");
        // Match days count from 0, as the expected output shows: 0 prints as Montag.
        t1.Spieltag = 4;  // Freitag
        t1.Zeit.setzen("19:30");
        t1.Spieltag2 = 6;  // Samstag
        t1.Zeit2.setzen("15:00");
        t1.Ballfarbe.setzen("weiß");

        TeamEintrag& t2 = liga().Teams[2];
        t2.Anschriften[2].Vorname.setzen("Ida");
        t2.Anschriften[2].Name.setzen("Geld");
        t2.Spieltag = 0;
        t2.Zeit.setzen("20:00");
        t2.Ballfarbe.setzen("orange");
    }
};

// Empty fields are left out. Max Muster has no street, so "Stadt" follows his name directly. Team
// 2 has no kind-1 address, so its block has no "Mannschaftsführer:" caption.
TEST_F(TextAnschriften, KomplettesVerzeichnis)
{
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Anschriften, 1);
    ASSERT_TRUE(zeilen);
    const std::vector<std::string> erwartet = {
        "Komplettes Anschriftenverzeichnis",
        "",
        "    Staffelleiter ",
        "    Eva Lang",
        "    Weg 1",
        "    12345 Dorf",
        "    Tel: 0123 45",
        "",
        "Team 1 ",
        "    Mannschaftsführer:",
        "    Max Muster",
        "    Stadt",
        "    Email: m@x.de",
        "    Kassenwart:",
        "    Kasse",
        "    (Internet : www.t1.de)",
        "    Spieltag : Freitag, 19:30 (alternativ Samstag, 15:00) - Ballfarbe weiß",
        "",
        "Team 2 II",
        "    Kassenwart:",
        "    Ida Geld",
        "    Spieltag : Montag, 20:00 - Ballfarbe orange",
    };
    EXPECT_EQ(abTitel(*zeilen), erwartet);
    EXPECT_EQ((*zeilen)[1].text, "");  // the league heading comes first
    const auto team
        = std::find_if(zeilen->begin(), zeilen->end(), [](const TextZeile& z) { return z.text == "Team 2 II"; });
    ASSERT_NE(team, zeilen->end());
    EXPECT_TRUE(team->schrift.fett);
    // Team headers are bold, while the directory's body lines use Courier New.
    EXPECT_EQ(zeilen->back().schrift.familie, "Courier New");
}

TEST_F(TextAnschriften, NurEineAdressart)
{
    const auto zeilen = textStatistik(t.sitzung, Statistikart::Anschriften, 4);  // kind 2
    ASSERT_TRUE(zeilen);
    const auto z = abTitel(*zeilen);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0], "Anschriftenverzeichnis - Kassenwart");
    // The title, a blank, five manager lines and another blank fill entries 0 to 7, so team 1
    // starts at entry 8. With a single kind chosen, its caption line is not repeated inside the
    // team block.
    const std::vector<std::string> team1(z.begin() + 8, z.begin() + 12);
    EXPECT_EQ(team1, (std::vector<std::string>{"Team 1 ", "    Kasse", "    (Internet : www.t1.de)",
                         "    Spieltag : Freitag, 19:30 (alternativ Samstag, 15:00) - Ballfarbe weiß"}));
    EXPECT_EQ(std::count(z.begin(), z.end(), "    Max Muster"), 0);
    // a kind without a caption is not offered
    EXPECT_FALSE(textStatistik(t.sitzung, Statistikart::Anschriften, 6));
}

}  // namespace
}  // namespace brax::test
