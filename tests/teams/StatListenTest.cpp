#include "teams/StatListen.h"

#include "TeamLiga.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace brax {
namespace {

using Elemente = std::vector<std::pair<int, int>>;

// Team 1: Anna; Bernd, a youth substitute on a substitute place; the team's
// walkover player; Carl from team 2; Dora, a youth player.
class StatListen : public test::TeamLiga {
protected:
    StatListen()
    {
        spieler(1, "Anna", "Alt");
        spieler(2, "Bernd", "Berg").JES = 1;
        spieler(3, "3", "Kampflos");
        SpielerEintrag& carl = spieler(4, "Carl", "Clus");
        carl.Reserve = 1;
        carl.SES = 1;
        SpielerEintrag& dora = spieler(5, "Dora", "Dahl");
        dora.Jugend = 1;
        dora.Sperrvermerk = 1;
        spieler(6, "Emil", "Eck");
        kader(1, 1, 1);
        kader(1, 2, 2, 1, "J/1");
        kader(1, 3, 3);
        kader(1, 4, 4, 2, "II/3");
        kader(1, 5, 5);
        kader(2, 1, 6);
        kader(2, 3, 4);
    }

    // The stored elements up to the last used one.
    Elemente elemente(std::size_t liste) const
    {
        Elemente e;
        for (const StatListenEintrag& x : liga.Teams[1].StatListen[liste])
            e.emplace_back(x.SpielerId, x.Angehakt);
        while (!e.empty() && e.back() == std::pair{0, 0})
            e.pop_back();
        return e;
    }

    void speichern(std::size_t liste, const Elemente& e, bool aktiv)
    {
        auto& l = liga.Teams[1].StatListen[liste];
        l = {};
        for (std::size_t i = 0; i < e.size(); ++i)
            l[i + 1] = {static_cast<Byte>(e[i].first), static_cast<Byte>(e[i].second)};
        liga.Teams[1].StatListeAktiv[liste] = aktiv ? 1 : 0;
    }

    static std::vector<std::string> texte(const std::vector<StatListenPunkt>& punkte)
    {
        std::vector<std::string> t;
        for (const StatListenPunkt& p : punkte)
            t.push_back(p.text + (p.angehakt ? " [x]" : " [ ]"));
        return t;
    }
};

TEST_F(StatListen, OeffnenEntferntFremdeUndLeereEintraege)
{
    // Emil plays for team 2, player 9 has no record, 0 is no player.
    speichern(1, {{6, 1}, {5, 0}, {0, 1}, {9, 1}, {1, 1}}, true);
    speichern(2, {{6, 1}, {9, 1}}, false);
    speichern(3, {{4, 0}, {6, 1}, {2, 1}}, false);
    StatListenBearbeitung b(liga, 1);
    EXPECT_EQ(elemente(1), (Elemente{{5, 0}, {1, 1}}));
    EXPECT_EQ(elemente(2), Elemente{});
    EXPECT_EQ(elemente(3), (Elemente{{4, 0}, {2, 1}}));
    EXPECT_TRUE(b.aktiv(1));
    EXPECT_FALSE(b.aktiv(2));

    // A list left empty by the cleanup is filled when it is enabled.
    b.aktivieren(2, true);
    EXPECT_EQ(elemente(2), (Elemente{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    // A list with players is shown as stored.
    b.aktivieren(3, true);
    EXPECT_EQ(elemente(3), (Elemente{{4, 0}, {2, 1}}));
    EXPECT_EQ(liga.Teams[1].StatListeAktiv[3], 1);
}

TEST_F(StatListen, AnzeigeMitNummernUndZusaetzen)
{
    StatListenBearbeitung b(liga, 1);
    EXPECT_TRUE(b.anzeige(1).empty());
    b.aktivieren(1, true);
    b.aktivieren(3, true);
    // The walkover player keeps his number but is not listed.
    EXPECT_EQ(texte(b.anzeige(1)), (std::vector<std::string>{"1.  Anna Alt [x]", "2.  Bernd Berg (JES) [x]",
                                       "4.  Carl Clus (II/3) (RES) (SES) [x]", "5.  Dora Dahl (JFG) (SPV) [x]"}));
    // The second-half list shows the youth substitute's place as well.
    EXPECT_EQ(b.anzeige(3)[1].text, "2.  Bernd Berg (J/1) (JES)");
    liga.NachnameZuerst = 1;
    EXPECT_EQ(b.anzeige(1)[0].text, "1.  Alt, Anna");

    b.aktivieren(1, false);
    EXPECT_TRUE(b.anzeige(1).empty());
    EXPECT_EQ(liga.Teams[1].StatListeAktiv[1], 0);
    EXPECT_EQ(elemente(1).size(), 5u);  // kept for the next enabling
}

TEST_F(StatListen, AbhakenBetrifftNurEineListe)
{
    StatListenBearbeitung b(liga, 1);
    for (int l = 1; l <= 3; ++l)
        b.aktivieren(l, true);
    b.anhaken(2, 3, false);  // Carl, the third item
    // Rewritten from the display: the walkover player is dropped.
    EXPECT_EQ(elemente(2), (Elemente{{1, 1}, {2, 1}, {4, 0}, {5, 1}}));
    EXPECT_EQ(elemente(1), (Elemente{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(elemente(3), elemente(1));
    b.anhaken(2, 3, true);
    EXPECT_EQ(elemente(2), (Elemente{{1, 1}, {2, 1}, {4, 1}, {5, 1}}));
}

TEST_F(StatListen, Verschieben)
{
    StatListenBearbeitung b(liga, 1);
    b.aktivieren(1, true);
    EXPECT_EQ(b.nachOben(1, 1), 1u);
    EXPECT_EQ(b.nachUnten(1, 4), 4u);
    EXPECT_EQ(elemente(1), (Elemente{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    // Items 2 and 3 are elements 2 and 4; the hidden walkover player stays between.
    EXPECT_EQ(b.nachUnten(1, 2), 3u);
    EXPECT_EQ(elemente(1), (Elemente{{1, 1}, {4, 1}, {3, 1}, {2, 1}, {5, 1}}));
    EXPECT_EQ(b.nachOben(1, 2), 1u);
    EXPECT_EQ(elemente(1), (Elemente{{4, 1}, {1, 1}, {3, 1}, {2, 1}, {5, 1}}));
}

TEST_F(StatListen, NeuEinlesen)
{
    speichern(2, {{5, 0}, {1, 1}}, false);
    StatListenBearbeitung b(liga, 1);
    b.neuEinlesen(2);
    EXPECT_TRUE(b.aktiv(2));
    EXPECT_EQ(elemente(2), (Elemente{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(elemente(1), Elemente{});
}

}  // namespace
}  // namespace brax
