/*
 * Checks the team age statistics and the birthday list over a small league built in each test.
 * Helpers write a player into a given Spieler slot and put a player id into a team's squad slot
 * with a substitute value and a position. Ages are measured against the session's fixed clock, so
 * the expected month counts are fixed numbers.
 */
#include "stats/Altersstatistik.h"

#include "core/LigaDaten.h"

#include "LigaFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brax::test {
namespace {

using Ids = std::vector<int>;

// Today is 13.12.2026 (the fixed clock of the test session).
class Alter : public ::testing::Test {
public:
    TestSitzung t;

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

    // The id is used directly as the index into Spieler. Dates are stored as text and parsed by
    // the code under test.
    void spieler(int id, const std::string& vorname, const std::string& nachname, const std::string& geburt)
    {
        SpielerEintrag& s = liga().Spieler[static_cast<std::size_t>(id)];
        s.Vorname.setzen(vorname);
        s.Nachname.setzen(nachname);
        s.GebDatum.setzen(geburt);
    }

    // Fills squad slot platz of a team; the id and ersatz values are narrowed to Byte.
    void kader(int team, int platz, int id, int ersatz = 0, const std::string& position = "")
    {
        KaderPlatz& k = liga().Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(platz)];
        k.SpielerId = static_cast<Byte>(id);
        k.Ersatz = static_cast<Byte>(ersatz);
        k.Position.setzen(position);
    }

    static Ids ids(const std::vector<Geburtstag>& liste)
    {
        Ids r;
        for (const Geburtstag& g : liste)
            r.push_back(g.spieler);
        return r;
    }
};

TEST_F(Alter, TeamsInGanzenMonaten)
{
    liga().Teams[1].Name.setzen("Eins");
    liga().Teams[2].Name.setzen("Zwei");
    spieler(1, "A", "A", "13.12.2000");  // 312 months to the day
    spieler(2, "B", "B", "14.12.2000");  // one day short: 311
    spieler(3, "C", "C", "01.01.1950");  // substitute from another team
    spieler(4, "D", "D", "13.06.2010");  // youth substitute: 198
    spieler(5, "E", "E", "31.02.2001");  // no such day
    spieler(6, "F", "F", "01.01.2027");  // not born yet
    spieler(7, "Kampflos", "7", "");
    spieler(8, "G", "G", "01.01.1940");
    for (int id : {1, 2, 3, 5, 6, 7})
        kader(1, id, id, id == 3 ? 2 : 0, id == 3 ? "II/3" : "");
    kader(1, 40, 4, 1, "JES");
    kader(3, 1, 8);  // team 3 has no name

    const auto alter = teamAgeStatistics(t.sitzung);

    // Only players 1, 2 and 4 count. Player 3 holds another team's position, 5 and 6 have no valid
    // age, and 7 is named Kampflos.
    EXPECT_EQ(alter[1].Anzahl, 3);
    EXPECT_EQ(alter[1].Juengster, 198);
    EXPECT_EQ(alter[1].Aeltester, 312);
    EXPECT_DOUBLE_EQ(alter[1].Schnitt, (312.0 + 311.0 + 198.0) / 3.0);
    EXPECT_EQ(alter[2].Anzahl, 0);
    // A team without a name reports zero, even though player 8 sits in its squad.
    EXPECT_EQ(alter[3].Anzahl, 0);
    EXPECT_EQ(alter[3].Aeltester, 0);
}

TEST_F(Alter, GeburtstageSammelnUndSortieren)
{
    spieler(1, "Anna", "Alt", "05.03.1960");
    spieler(2, "Bert", "Bunt", "05.03.1960");
    spieler(3, "Carl", "Cent", "01.01.1990");
    spieler(4, "Dora", "Dach", "");
    spieler(5, "5", "Kampflos", "");
    spieler(6, "Emil", "Eck", "3.7.1985");
    spieler(7, "Fritz", "Fehl", "32.01.1990");
    spieler(8, "", "", "01.01.2000");  // free slot

    const auto liste = collectBirthDates(liga(), t.dialoge);

    // Player 5, named Kampflos, and player 8 with empty names are skipped. Players 4 and 7, with a
    // blank or impossible date, stay in the list but are reported in one message.
    EXPECT_EQ(ids(liste), (Ids{1, 2, 3, 4, 6, 7}));
    // Entry 4 is player 6, whose date without leading zeros still parses.
    EXPECT_EQ(liste[4].jahr, 1985);
    EXPECT_EQ(liste[4].monat, 7);
    EXPECT_EQ(liste[4].tag, 3);
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].art, SkriptDialoge::Art::Information);
    EXPECT_EQ(t.dialoge.meldungen[0].text,
        "Bei insgesamt 2 Spieler(n) stimmt das Geburtsdatum nicht:\rDora Dach\rFritz Fehl");

    // Age order runs oldest first and leaves out the invalid dates of players 4 and 7. Birthday
    // order uses day and month regardless of year: 01.01, then 05.03, then 03.07.
    EXPECT_EQ(ids(sortByAge(liste)), (Ids{1, 2, 6, 3}));
    EXPECT_EQ(ids(sortByBirthday(liste)), (Ids{3, 1, 2, 6}));
}

TEST_F(Alter, KeineMeldungWennAlleDatenStimmen)
{
    spieler(1, "Anna", "Alt", "05.03.1960");

    EXPECT_EQ(collectBirthDates(liga(), t.dialoge).size(), 1u);
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

}  // namespace
}  // namespace brax::test
