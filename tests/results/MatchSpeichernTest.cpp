/*
 * Tests MatchSpeichern, which takes a session, a half, a fixture number and a MatchEingabe. It
 * writes the result into liga.Paarungen, setting status, points and walkover flags and raising
 * warnings through the session dialogs. The Speichern fixture empties fixture 1/1's line-up and
 * presets Status 3 and System 9, so each stored value can be told from its preset. eingabe pairs
 * result texts with the full line-up, and the cases read the record back through f(half, number).
 */
#include "results/MatchSpeichern.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

using test::folge;

// Alternating wins give 8:7 after 15 games, one short of the 9 that decide the six-player system,
// so the match stays open.
const std::vector<std::string> kAchtZuSieben = folge({{'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1},
    {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}, {'G', 1}, {'H', 1}});

class Speichern : public test::ErgebnisLiga {
protected:
    Speichern()
    {
        // A fresh fixture: nothing stored yet but the teams and the date.
        PaarungEintrag& p = f();
        test::aufstellungEintragen(p, Aufstellung{});
        p.Status = 3;
        p.System = 9;
    }

    MatchEingabe eingabe(const std::vector<std::string>& texte) const
    {
        MatchEingabe e;
        e.ergebnisse = test::ergebnisse(texte);
        e.aufstellung = test::volleAufstellung();
        return e;
    }
};

TEST_F(Speichern, VollstaendigesSpiel)
{
    MatchEingabe e = eingabe(folge({{'G', 3}, {'H', 9}}));
    // Input games count from 0 and the record from 1, so game 3 sets SpielKampflos[4] and game 19
    // sets SpielAufgegeben[20].
    e.ergebnisse.spiele[3].kl = true;
    e.ergebnisse.spiele[19].agg = true;
    MatchSpeichern(t.sitzung, 1, 1, e);

    const PaarungEintrag& p = f();
    // Nine home wins of 3:0 give 27 home sets, and the active system replaces the preset 9.
    EXPECT_EQ(p.Status, 0);
    EXPECT_EQ(p.PunkteHeim, 9);
    EXPECT_EQ(p.PunkteGast, 3);
    EXPECT_EQ(p.SaetzeHeim, 27);
    EXPECT_EQ(p.System, test::kSechser);
    EXPECT_EQ(p.KandidatenGast[6], 12);
    EXPECT_EQ(p.DoppelGast[3][2], 12);
    for (std::size_t k = 1; k <= 20; ++k) {
        EXPECT_EQ(p.SpielKampflos[k], k == 4 ? 1 : 0) << k;
        EXPECT_EQ(p.SpielAufgegeben[k], k == 20 ? 1 : 0) << k;
    }
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(Speichern, StatusNachDemSpeichern)
{
    struct Fall {
        const char* name;
        std::function<void(MatchEingabe&)> aendern;
        int status, heim, gast;
    };
    // Expected Status per case: 2 while open, 0 once marked aborted, 1 with an empty singles slot,
    // 5 when header points are given (they replace the counted ones), and 3 for a team without
    // players.
    const std::vector<Fall> faelle = {
        {"8:7 offen", [](MatchEingabe&) {}, 2, 8, 7},
        {"8:7 abgebrochen", [](MatchEingabe& e) { e.abgebrochen = true; }, 0, 8, 7},
        {"dritter Spieler abgewaehlt",
            [](MatchEingabe& e) {
                // Players 4 to 6 move up one place and slot 6 empties, which drops the line-up's
                // third player.
                for (std::size_t j = 3; j <= 5; ++j)
                    e.aufstellung.einzelHeim[j] = e.aufstellung.einzelHeim[j + 1];
                e.aufstellung.einzelHeim[6] = 0;
            },
            1, 8, 7},
        {"Meldekopf 9:5",
            [](MatchEingabe& e) {
                e.meldekopf = std::pair{9, 5};
            },
            5, 9, 5},
        // A team without players: nothing could be entered, so no result.
        {"Team ohne Spieler", [](MatchEingabe& e) { e.teamOhneSpieler = true; }, 3, 0, 0},
        {"Team ohne Spieler mit Meldekopf",
            [](MatchEingabe& e) {
                e.teamOhneSpieler = true;
                e.meldekopf = std::pair{9, 0};
            },
            5, 9, 0},
    };
    // Each case restarts from this copy, so no case sees what an earlier one stored.
    const PaarungEintrag neu = f();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        f() = neu;
        MatchEingabe e = eingabe(kAchtZuSieben);
        fall.aendern(e);
        MatchSpeichern(t.sitzung, 1, 1, e);
        EXPECT_EQ(f().Status, fall.status);
        EXPECT_EQ(f().PunkteHeim, fall.heim);
        EXPECT_EQ(f().PunkteGast, fall.gast);
        EXPECT_EQ(f().Abgebrochen, e.abgebrochen ? 1 : 0);
    }
    // Clearing the header boxes lets the entered games count again.
    MatchEingabe e = eingabe(kAchtZuSieben);
    e.meldekopf = std::pair{9, 5};
    MatchSpeichern(t.sitzung, 1, 1, e);
    // Dropping the header after a save brings back the counted 8:7, here with Status 0 because the
    // match is marked aborted.
    e.meldekopf.reset();
    e.abgebrochen = true;
    MatchSpeichern(t.sitzung, 1, 1, e);
    EXPECT_EQ(f().Status, 0);
    EXPECT_EQ(f().PunkteHeim, 8);

    MatchEingabe ohneSpieler = eingabe(kAchtZuSieben);
    ohneSpieler.teamOhneSpieler = true;
    MatchSpeichern(t.sitzung, 1, 1, ohneSpieler);
    // A team without players also stores no game results.
    EXPECT_EQ(f().Ergebnis[1], 0);
    EXPECT_EQ(f().Ergebnis[2], 0);
}

TEST_F(Speichern, GanzesSpielKampflos)
{
    // Without "Eingetragene Einzelergebnisse werden gewertet" the games stay as they were.
    MatchEingabe e = eingabe(folge({{'H', 9}}));
    e.kampflos = 2;
    MatchSpeichern(t.sitzung, 1, 1, e);
    // Without EinzelErgebWerten the walkover is stored, but games, points and line-up stay empty
    // and Status keeps the preset 3.
    EXPECT_EQ(f().Kampflos, 2);
    EXPECT_EQ(f().Ergebnis[1], 0);
    EXPECT_EQ(f().PunkteHeim, 0);
    EXPECT_EQ(f().KandidatenHeim[1], 0);
    EXPECT_EQ(f().Status, 3);

    liga.EinzelErgebWerten = 1;
    MatchSpeichern(t.sitzung, 1, 1, e);
    EXPECT_EQ(f().Kampflos, 2);
    EXPECT_EQ(f().Ergebnis[1], 1);
    EXPECT_EQ(f().PunkteHeim, 9);
    EXPECT_EQ(f().Status, 0);
}

TEST_F(Speichern, KampflosspielerErzwingtKL)
{
    MatchEingabe e = eingabe(folge({{'G', 3}, {'H', 9}}));
    // In the guest order 12, 11, 13, 2, 1, 4, 3, 6, 5, 1, position 1 appears as game 5 and game
    // 10.
    e.aufstellung.einzelGast[1] = test::kKampflosGast;  // guest position 1 plays games 5 and 10
    MatchSpeichern(t.sitzung, 1, 1, e);
    for (std::size_t k = 1; k <= 20; ++k)
        EXPECT_EQ(f().SpielKampflos[k], (k == 5 || k == 10) ? 1 : 0) << k;
}

TEST_F(Speichern, AufstellungNurSoweitDasSystemSpielt)
{
    // SystemVariabel lets the input choose the three-player system, where five home wins decide
    // the match.
    liga.SystemVariabel = 1;
    MatchEingabe e = eingabe(folge({{'H', 5}}));
    e.system = test::kDreier;
    MatchSpeichern(t.sitzung, 1, 1, e);

    const PaarungEintrag& p = f();
    EXPECT_EQ(p.System, test::kDreier);
    EXPECT_EQ(p.Status, 0);  // judged in the three-player system
    EXPECT_EQ(p.PunkteHeim, 5);
    for (std::size_t j = 1; j <= 6; ++j)
        EXPECT_EQ(p.EinzelHeim[j], j <= 3 ? j : 0) << j;
    for (const auto& paar : p.DoppelHeim)
        EXPECT_EQ(paar[1] + paar[2], 0);
    EXPECT_EQ(p.KandidatenHeim[6], 6);  // the candidate list is kept whole
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(Speichern, MehrereSpieleAmSelbenTag)
{
    // Sets the teams and the date of one fixture; a Heim of 0 leaves the slot unused.
    const auto paarung = [&](std::size_t half, std::size_t m, Byte heim, Byte gast, const char* datum) {
        f(half, m).Heim = heim;
        f(half, m).Gast = gast;
        f(half, m).Datum.setzen(datum);
    };
    paarung(1, 2, 3, 1, "10.10.2026");  // home team plays twice
    paarung(1, 3, 2, 3, "10.10.2026");  // guest team plays twice
    paarung(1, 4, 1, 2, "11.10.2026");  // other day
    paarung(2, 5, 1, 2, "10.10.2026");  // other half
    paarung(1, 6, 0, 1, "10.10.2026");  // unused slot
    MatchSpeichern(t.sitzung, 1, 1, eingabe(folge({{'H', 9}})));
    // One warning per club, home first; the other day, the other half and the unused slot raise
    // none.
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{
                                     "Achtung ! Der Verein TTC Nord\rhat mehrere Spiele am 10.10.2026 !",
                                     "Achtung ! Der Verein SV Süd\rhat mehrere Spiele am 10.10.2026 !",
                                 }));
    ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(t.dialoge.meldungen[0].art, test::SkriptDialoge::Art::Warnung);

    // Team 3 is shown with its numeral; fixtures without a date are not on "the same day".
    t.dialoge.leeren();
    paarung(1, 7, 3, 2, "");
    paarung(1, 8, 3, 1, "");
    MatchSpeichern(t.sitzung, 1, 7, eingabe(folge({{'H', 9}})));
    EXPECT_TRUE(t.dialoge.meldungen.empty());
    // Fixture 1/2 pits team 3, which also plays 1/3 that day, against team 1, which plays 1/1.
    MatchSpeichern(t.sitzung, 1, 2, eingabe(folge({{'H', 9}})));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{
                                     "Achtung ! Der Verein TTC Nord (II)\rhat mehrere Spiele am 10.10.2026 !",
                                     "Achtung ! Der Verein TTC Nord\rhat mehrere Spiele am 10.10.2026 !",
                                 }));
}

TEST_F(Speichern, TeamcheckWarnungNachDenTerminen)
{
    // Xaver of the home team has missed the four matches before this one.
    for (std::size_t i = 1; i <= 6; ++i)
        liga.Teams[1].Kader[i].SpielerId = static_cast<Byte>(i);
    // Player 20 is in team 1's roster but in no line-up, so he misses every one of these matches.
    liga.Teams[1].Kader[7].SpielerId = 20;
    liga.Spieler[20].Vorname.setzen("Xaver");
    liga.Spieler[20].Nachname.setzen("Ypsilon");
    // Four earlier fixtures with Status 0; fixture 1/6 only triggers the same-day warning.
    for (std::size_t m = 2; m <= 5; ++m) {
        f(1, m).Heim = 1;
        f(1, m).Gast = 2;
        f(1, m).Datum.setzen("0" + std::to_string(m) + ".10.2026");
        f(1, m).Status = 0;
    }
    f(1, 6).Heim = 3;
    f(1, 6).Gast = 1;
    f(1, 6).Datum.setzen("10.10.2026");
    const std::string termin = "Achtung ! Der Verein TTC Nord\rhat mehrere Spiele am 10.10.2026 !";

    // An open match is not counted, so no fifth miss yet.
    MatchSpeichern(t.sitzung, 1, 1, eingabe(kAchtZuSieben));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{termin});

    t.dialoge.leeren();
    // Now decided, 1/1 counts as the fifth miss. The teamcheck warning follows the date warning
    // and names the player by his first initial.
    MatchSpeichern(t.sitzung, 1, 1, eingabe(folge({{'H', 9}})));
    EXPECT_EQ(
        t.dialoge.texte(), (std::vector<std::string>{termin,
                               "Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler X. Ypsilon (TTC Nord)"}));
    EXPECT_EQ(f().Status, 0);
}

TEST_F(Speichern, UnbenutztePaarungBleibtUnberuehrt)
{
    const PaarungEintrag vorher = f(2, 9);
    MatchSpeichern(t.sitzung, 2, 9, eingabe(folge({{'H', 9}})));
    MatchSpeichern(t.sitzung, 3, 1, eingabe({}));
    MatchSpeichern(t.sitzung, 1, 141, eingabe({}));
    // Compares the whole record byte for byte, so any value written by the three saves, including
    // those naming half 3 or number 141, would show.
    EXPECT_EQ(std::memcmp(&f(2, 9), &vorher, sizeof vorher), 0);
}

}  // namespace
}  // namespace brax
