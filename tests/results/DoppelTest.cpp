/*
 * Exercises the doubles checks and the doubles suggestions on the AufstellungLiga fixture, whose
 * session t collects every dialog text in t.dialoge. The check tests clear that collector, call
 * checkDoubles with a candidate list and the pairs, and compare the collected texts. Messages from
 * several calls add up unless leeren runs between them. The suggestion tests record played matches
 * with gespielt, then read doppelVorschlaege or drive a Doppelauswahl. Their pair arrays are
 * indexed from 1, both for the pair and for the place within it.
 */
#include "AufstellungLiga.h"
#include "results/AufstellungDoppel.h"
#include "results/AufstellungVorschlag.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

class DoppelPruefung : public test::AufstellungLiga {
protected:
    // Every test starts in the six-player system; single tests switch to another system before
    // checking.
    DoppelPruefung() { activateSystem(t.sitzung, test::kSechser); }
};

TEST_F(DoppelPruefung, Warnungen)
{
    // Shared head of the order warning: lines are split by \r, and the two pairs follow with their
    // rank sums.
    const std::string falsch = "Achtung ! Die Doppel wurden bei Team\rTTC Nord (II) falsch aufgestellt :\r\r";
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> doppel;
        std::vector<std::string> meldungen;
    };
    // Pair numbers are player ids ranked by their place in the candidate list, and 0 leaves a box
    // empty. In these cases only doubles 2 is ever judged against doubles 3. In the third case
    // doubles 2 holds player 1, who ranks above doubles 1's best, yet no message is expected. An
    // empty box, as in the sixth case, keeps the order check quiet.
    const std::vector<Fall> faelle = {
        {"richtig", {{1, 2}, {3, 4}, {5, 6}}, {}},
        {"Doppel 3 hat den besseren Spieler", {{2, 5}, {3, 4}, {1, 6}},
            {falsch
                + "     Doppel 2 :   3 + 4 = 7\r     Doppel 3 :   1 + 6 = 7\r\r"
                  "    dabei ist ein Spieler aus Doppel 3 besser eingestuft"}},
        {"gleiche Summe, Doppel 2 besser", {{2, 5}, {1, 6}, {3, 4}}, {}},
        {"Doppel 3 kleinere Summe", {{1, 2}, {5, 6}, {4, 3}},
            {falsch + "     Doppel 2 :   5 + 6 = 11\r     Doppel 3 :   4 + 3 = 7"}},
        {"zweimal", {{1, 2}, {3, 4}, {1, 0}}, {"Der Spieler Vorname Spieler1 wurde 2 mal im Doppel aufgestellt !"}},
        {"unvollstaendig", {{1, 2}, {5, 6}, {3, 0}}, {}},
        {"Kampflos in Doppel 2", {{1, 2}, {test::kKampflosHeim, 3}, {4, 5}},
            {"Ein Kampflosspieler darf  normalerweise nicht vor einem regulären Spieler stehen !"}},
        // Walkover players in doubles 3 silence the order check.
        {"Kampflos in Doppel 3", {{1, 2}, {5, 6}, {3, test::kKampflosHeim}}, {}},
    };
    // Player 16 and the walkover player stand after the six regulars.
    const Feld<Byte, 40> l = liste({1, 2, 3, 4, 5, 6, 16, test::kKampflosHeim});
    for (const Fall& fall : faelle) {
        t.dialoge.leeren();
        checkDoubles(t.sitzung, t.sitzung.aktiv, 3, l, paare(fall.doppel));
        EXPECT_EQ(t.dialoge.texte(), fall.meldungen) << fall.name;
    }

    // Ranks follow the candidate list, not the player ids.
    t.dialoge.leeren();
    const Feld<Byte, 40> umgekehrt = liste({6, 5, 4, 3, 2, 1});
    // Reversed list: id 6 has rank 1, so the pairs 6+5, 4+3 and 2+1 are ranks 1+2, 3+4 and 5+6 and
    // pass.
    checkDoubles(t.sitzung, t.sitzung.aktiv, 3, umgekehrt, paare({{6, 5}, {4, 3}, {2, 1}}));
    EXPECT_TRUE(t.dialoge.meldungen.empty());
    // The id-ordered pairs now give doubles 2 ranks 4+3 = 7 and doubles 3 ranks 2+1 = 3, so the
    // warning prints ranks, not ids.
    checkDoubles(t.sitzung, t.sitzung.aktiv, 3, umgekehrt, paare({{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{falsch + "     Doppel 2 :   4 + 3 = 7\r     Doppel 3 :   2 + 1 = 3"});
}

TEST_F(DoppelPruefung, NurGespielteDoppelZaehlen)
{
    // The 3-player system has no doubles: neither check applies.
    activateSystem(t.sitzung, test::kDreier);
    // Pair 1 repeats player 1, but this system plays no doubles, so nothing may be reported.
    checkDoubles(t.sitzung, t.sitzung.aktiv, 1, liste({1, 2, 3, 4, 5, 6}), paare({{1, 1}, {5, 6}, {3, 4}}));
    // Two pairs: the "2 mal" check, no order check.
    activateSystem(t.sitzung, test::kNurDoppel);
    // Player 1 recurs only in the third pair, which this two-doubles system does not play.
    checkDoubles(t.sitzung, t.sitzung.aktiv, 1, liste({1, 2, 3, 4, 5, 6}), paare({{1, 2}, {5, 6}, {3, 1}}));
    checkDoubles(t.sitzung, t.sitzung.aktiv, 1, liste({1, 2, 3, 4, 5, 6}), paare({{1, 2}, {2, 6}, {3, 4}}));
    // No leeren ran, so this single message is everything the three calls produced together.
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Der Spieler Vorname Spieler2 wurde 2 mal im Doppel aufgestellt !"});
}

TEST_F(DoppelPruefung, BeideSeitenHeimZuerst)
{
    Aufstellung a = test::volleAufstellung();
    a.doppelHeim = paare({{1, 2}, {3, 4}, {1, 5}});
    a.doppelGast = paare({{7, 7}, {8, 9}, {10, 11}});
    // This overload takes the fixture's whole line-up. The home duplicate comes before the guest
    // one, and a pair holding one player twice (7 + 7) also counts as a second appearance.
    checkDoubles(t.sitzung, f(), a);
    EXPECT_EQ(
        t.dialoge.texte(), (std::vector<std::string>{"Der Spieler Vorname Spieler1 wurde 2 mal im Doppel aufgestellt !",
                               "Der Spieler Vorname Spieler7 wurde 2 mal im Doppel aufgestellt !"}));
}

class Vorschlaege : public test::AufstellungLiga { };

TEST_F(Vorschlaege, DreiSpieleZweiVorschlaege)
{
    gespielt(1, 2, 1, 2, paare({{1, 2}, {3, 4}, {5, 6}}));
    gespielt(1, 3, 1, 3, paare({{2, 1}, {4, 3}, {6, 5}}));  // the same pairs
    PaarungEintrag& auswaerts = gespielt(2, 1, 2, 1, {});
    auswaerts.DoppelGast = paare({{1, 3}, {2, 4}, {5, 6}});
    // Not complete: no suggestion.
    gespielt(2, 7, 1, 2, paare({{15, 16}, {1, 2}, {3, 4}})).Status = 1;

    // Three complete matches, where pairs entered on the guest side count too. Two of them hold
    // the same pairs up to the order within a pair. The match with Status 1 is skipped, which
    // leaves two suggestions, the latest first.
    const std::vector<Feld<Feld<Byte, 2>, 3>> v = doppelVorschlaege(liga, 1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0][1][2], 3);  // the latest match first
    EXPECT_EQ(v[1][1][1], 2);  // of the two equal ones the later is kept
    EXPECT_EQ(v[1][1][2], 1);
}

TEST_F(Vorschlaege, OhneSpieleAusDemKader)
{
    const std::vector<Feld<Feld<Byte, 2>, 3>> v = doppelVorschlaege(liga, 2);
    ASSERT_EQ(v.size(), 2u);
    const std::array<int, 6> erst{7, 8, 9, 10, 11, 12}, getauscht{8, 7, 10, 9, 12, 11};
    for (std::size_t k = 0; k < 6; ++k) {
        // k runs over the six boxes: k / 2 + 1 picks the pair and k % 2 + 1 the place, e.g. k = 3
        // is pair 2, place 2.
        EXPECT_EQ(v[0][k / 2 + 1][k % 2 + 1], erst[k]) << k;
        EXPECT_EQ(v[1][k / 2 + 1][k % 2 + 1], getauscht[k]) << k;
    }
}

TEST_F(Vorschlaege, BlaetternUndUebernehmen)
{
    gespielt(1, 2, 1, 3, paare({{1, 2}, {3, 4}, {5, 6}}));
    gespielt(1, 3, 1, 3, paare({{1, 3}, {2, 4}, {15, 6}}));
    gespielt(1, 4, 1, 3, paare({{1, 4}, {2, 3}, {5, 6}}));
    Doppelauswahl auswahl(liga, f(), 3);
    EXPECT_EQ(auswahl.titel(Seite::Heim), "TTC Nord");
    EXPECT_EQ(auswahl.titel(Seite::Gast), "SV Süd");
    EXPECT_EQ(auswahl.nummer(Seite::Heim), "1/3");
    // Stepping back from the first suggestion wraps to the last; two steps forward from 3/3 pass
    // 1/3 and land on 2/3.
    auswahl.zurueck(Seite::Heim);
    EXPECT_EQ(auswahl.nummer(Seite::Heim), "3/3");
    auswahl.weiter(Seite::Heim);
    auswahl.weiter(Seite::Heim);
    EXPECT_EQ(auswahl.nummer(Seite::Heim), "2/3");
    // The second suggestion is the second-latest match, which holds player 15.
    EXPECT_EQ(auswahl.paare(Seite::Heim),
        (std::vector<std::string>{"Vorname Spieler1 / Vorname Spieler3", "Vorname Spieler2 / Vorname Spieler4",
            "Vorname Spieler15 / Vorname Spieler6"}));
    auswahl.weiter(Seite::Gast);
    EXPECT_EQ(auswahl.nummer(Seite::Gast), "2/2");

    // Player 15 is no candidate of this fixture: his box keeps what it held.
    Aufstellung a = test::volleAufstellung();
    // Only the third pair's first box holds a value beforehand; it keeps 9 because 15 is not a
    // candidate, while its partner box takes 6.
    a.doppelHeim = paare({{0, 0}, {0, 0}, {9, 0}});
    auswahl.uebernehmen(a);
    const std::array<int, 6> heim{1, 3, 2, 4, 9, 6}, gast{8, 7, 10, 9, 12, 11};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(a.doppelHeim[k / 2 + 1][k % 2 + 1], heim[k]) << k;
        EXPECT_EQ(a.doppelGast[k / 2 + 1][k % 2 + 1], gast[k]) << k;
    }

    // Only the pairs the system plays are shown and applied.
    Doppelauswahl zwei(liga, f(), 2);
    EXPECT_EQ(zwei.paare(Seite::Gast).size(), 2u);
    Aufstellung b{};
    b.kandidatenGast = test::volleAufstellung().kandidatenGast;
    zwei.uebernehmen(b);
    // With two pairs shown, the first guest suggestion fills pair 2 with 9 and 10 and leaves pair
    // 3 empty.
    EXPECT_EQ(b.doppelGast[2][2], 10);
    EXPECT_EQ(b.doppelGast[3][1], 0);
}

}  // namespace
}  // namespace brax
