/*
 * Tests the line-up logic: candidate lists built from rosters or stored lists, row selection
 * turned into singles positions, doubles boxes, eligibility after a club change, candidate row
 * texts, adding walkover players and reading players in again. Every fixture derives from
 * AufstellungLiga, so the home roster holds eight players (1 to 6, 15, 16) and the guest roster
 * six (7 to 12).
 */
#include "AufstellungLiga.h"
#include "LigaFixtures.h"
#include "results/AufstellungKandidaten.h"
#include "results/AufstellungSpieler.h"
#include "results/MatchSpeichern.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

using test::SkriptDialoge;

class Kandidaten : public test::AufstellungLiga {
protected:
    // Builds the candidate list for one fixture and side and returns the player ids in list order.
    std::vector<int> gebaut(Seite seite, int half = 1, int nummer = 1)
    {
        return kandidaten(buildCandidateList(t.sitzung, half, nummer, seite));
    }
};

TEST_F(Kandidaten, AchtSpielerImSechserSystem)
{
    const Feld<Byte, 40> heim = buildCandidateList(t.sitzung, 1, 1, Seite::Heim);
    EXPECT_EQ(kandidaten(heim), (std::vector<int>{1, 2, 3, 4, 5, 6, 15, 16}));
    const SeitenAnzeige anzeige = showLineUp(liga, f(), Seite::Heim, heim, system(test::kSechser));
    ASSERT_EQ(anzeige.zeilen.size(), 8u);
    EXPECT_EQ(anzeige.zeilen[6], "Vorname Spieler15");
    // A six-player system selects the first six rows, indices 0 to 5; the other two rows stay
    // candidates without a position.
    EXPECT_EQ(anzeige.ausgewaehlt, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const Feld<Byte, 6> einzel = einzelAusAuswahl(heim, anzeige.ausgewaehlt, t.sitzung.aktiv);
    for (std::size_t p = 1; p <= 6; ++p)
        EXPECT_EQ(einzel[p], p) << p;
    EXPECT_TRUE(t.dialoge.meldungen.empty());

    // A 3-player system selects only as many lines as it has positions.
    const SeitenAnzeige dreier = showLineUp(liga, f(), Seite::Heim, heim, system(test::kDreier));
    EXPECT_EQ(dreier.ausgewaehlt, (std::vector<int>{0, 1, 2}));
}

TEST_F(Kandidaten, DritteZeileAbgewaehltGibtStatus1)
{
    activateSystem(t.sitzung, test::kSechser);
    Aufstellung a = test::volleAufstellung();
    a.kandidatenHeim = buildCandidateList(t.sitzung, 1, 1, Seite::Heim);
    // Row 2 (player 3) is left out. Positions fill in row order, so position 3 gets player 4,
    // position 5 gets player 6 and position 6 stays 0.
    a.einzelHeim = einzelAusAuswahl(a.kandidatenHeim, {0, 1, 3, 4, 5}, t.sitzung.aktiv);
    const std::array<int, 6> erwartet{1, 2, 4, 5, 6, 0};
    for (std::size_t p = 1; p <= 6; ++p)
        EXPECT_EQ(a.einzelHeim[p], erwartet[p - 1]) << p;

    MatchEingabe e;
    e.aufstellung = a;
    e.ergebnisse = test::ergebnisse(test::folge({{'G', 3}, {'H', 9}}));
    MatchSpeichern(t.sitzung, 1, 1, e);
    EXPECT_EQ(f().Status, 1);
    EXPECT_EQ(f().EinzelHeim[3], 4);
    // The whole eight-player list is stored, not only the five selected players.
    EXPECT_EQ(f().KandidatenHeim[8], 16);

    // Opened again, the stored positions are selected, not the first six.
    const SeitenAnzeige anzeige = showLineUp(liga, f(), Seite::Heim, f().KandidatenHeim, t.sitzung.aktiv);
    EXPECT_EQ(anzeige.ausgewaehlt, (std::vector<int>{0, 1, 3, 4, 5}));
}

TEST_F(Kandidaten, PositionenAusDerAuswahl)
{
    activateSystem(t.sitzung, test::kSechser);
    // Selection values are 0-based rows: row k means l[k+1], so row 0 is player 9 and row 6 is
    // player 3.
    const Feld<Byte, 40> l = liste({9, 8, 7, 6, 5, 4, 3});
    struct Fall {
        std::vector<int> auswahl;
        std::array<int, 6> einzel;
    };
    const Fall faelle[] = {
        {{6, 0, 2}, {9, 7, 3, 0, 0, 0}},  // order of the clicks does not matter
        {{0, 1, 2, 3, 4, 5, 6}, {9, 8, 7, 6, 5, 4}},  // more lines than positions
        {{1, 1, 40, -1}, {8, 0, 0, 0, 0, 0}},  // repeated and impossible lines
        {{}, {0, 0, 0, 0, 0, 0}},
    };
    // Case {6,0,2} becomes rows 0, 2, 6 and gives 9, 7, 3. In {1,1,40,-1} the repeat counts once
    // and 40 and -1 fall outside the rows, leaving only player 8.
    for (const Fall& fall : faelle) {
        const Feld<Byte, 6> einzel = einzelAusAuswahl(l, fall.auswahl, t.sitzung.aktiv);
        for (std::size_t p = 1; p <= 6; ++p)
            EXPECT_EQ(einzel[p], fall.einzel[p - 1]) << testing::PrintToString(fall.auswahl) << " p" << p;
    }
}

TEST_F(Kandidaten, VereinswechselNachRunde)
{
    struct Fall {
        int wechsel, half;
        bool berechtigt;
    };
    // The sign decides the half: 0 plays in both halves, 17 only in the first half, -17 only in
    // the second.
    for (const Fall fall : {Fall{0, 1, true}, Fall{0, 2, true}, Fall{17, 1, true}, Fall{17, 2, false},
             Fall{-17, 1, false}, Fall{-17, 2, true}}) {
        SpielerEintrag s{};
        s.VereinsWechsel = static_cast<std::int16_t>(fall.wechsel);
        EXPECT_EQ(spielberechtigt(s, fall.half), fall.berechtigt) << fall.wechsel << " " << fall.half;
    }
}

TEST_F(Kandidaten, VereinswechslerInDerRueckrunde)
{
    liga.Spieler[15].VereinsWechsel = 40;  // moved away after the first half
    PaarungEintrag& rueck = f(2, 1);
    rueck.Heim = 1;
    rueck.Gast = 2;
    rueck.Status = 3;
    // A fixture with status 3 reads the roster. Player 15 is dropped only in the second half, and
    // leaving him out raises no message.
    EXPECT_EQ(gebaut(Seite::Heim, 2, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 16}));
    EXPECT_EQ(gebaut(Seite::Heim, 1, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 15, 16}));
    EXPECT_TRUE(t.dialoge.meldungen.empty());

    // A saved line-up keeps him, with a warning.
    rueck.KandidatenHeim = liste({15, 1, 2});
    // With status 0 the stored list is used as it stands, so player 15 stays first and one warning
    // names him.
    rueck.Status = 0;
    EXPECT_EQ(gebaut(Seite::Heim, 2, 1), (std::vector<int>{15, 1, 2}));
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_EQ(t.dialoge.texte()[0], "Achtung ! Der Spieler Vorname Spieler15 ist nicht spielberechtigt !");

    // Status 3: the stored list is not used, the roster is read again.
    t.dialoge.leeren();
    rueck.Status = 3;
    EXPECT_EQ(gebaut(Seite::Heim, 2, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 16}));
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(Kandidaten, ListenZeilen)
{
    struct Fall {
        const char* name;
        std::function<void(SpielerEintrag&, KaderPlatz&)> setzen;
        const char* zeile;
    };
    const std::vector<Fall> faelle = {
        {"ohne Merkmal", [](SpielerEintrag&, KaderPlatz&) {}, "Vorname Spieler3"},
        {"gesperrt", [](SpielerEintrag& s, KaderPlatz&) { s.Gesperrt = 1; }, "(X) Vorname Spieler3"},
        {"Ersatz mit Position",
            [](SpielerEintrag&, KaderPlatz& k) {
                k.Ersatz = 2;
                k.Position.setzen("III/6");
            },
            "Vorname Spieler3 (III/6)"},
        {"Ersatz ohne Position", [](SpielerEintrag&, KaderPlatz& k) { k.Ersatz = 2; }, "Vorname Spieler3 (ERS)"},
        {"Jugendersatz",
            [](SpielerEintrag& s, KaderPlatz& k) {
                k.Ersatz = 2;
                s.JES = 1;
            },
            "Vorname Spieler3 (JES)"},
        {"fester Stammplatz",
            [](SpielerEintrag&, KaderPlatz& k) {
                k.Ersatz = 1;
                k.Position.setzen("I/1");
            },
            "Vorname Spieler3"},
        {"alle Merkmale",
            [](SpielerEintrag& s, KaderPlatz&) {
                s.Jugend = s.Sperrvermerk = s.Reserve = s.SES = s.Weiblich = s.WenigSpiele = s.JuFo = s.HES = 1;
            },
            "Vorname Spieler3 (JFG) (SPV) (RES) (SES) (w) (WSp) (JFö) (HES)"},
    };
    const SpielerEintrag spieler = liga.Spieler[3];
    const KaderPlatz platz = liga.Teams[1].Kader[3];
    // Each case starts from the saved player and roster place, so marks set by one case never
    // reach the next.
    for (const Fall& fall : faelle) {
        liga.Spieler[3] = spieler;
        liga.Teams[1].Kader[3] = platz;
        fall.setzen(liga.Spieler[3], liga.Teams[1].Kader[3]);
        EXPECT_EQ(kandidatenZeile(liga, 1, 3), fall.zeile) << fall.name;
    }
    liga.Spieler[3] = spieler;
    // With NachnameZuerst set the row reads "Nachname, Vorname"; the walkover place reads
    // "KAMPFLOS" whatever the name order.
    liga.NachnameZuerst = 1;
    EXPECT_EQ(kandidatenZeile(liga, 1, 3), "Spieler3, Vorname");
    EXPECT_EQ(kandidatenZeile(liga, 1, test::kKampflosHeim), "KAMPFLOS");
}

TEST_F(Kandidaten, DoppelBoxen)
{
    const Feld<Byte, 40> l = liste({3, 1, 2});
    f().KandidatenHeim = l;
    // Candidate rows are l = {3,1,2} behind a blank row 0. Pair (1,2) picks rows 2 and 3, (3,99)
    // picks 1 and 0, and (0,3) picks 0 and 1.
    f().DoppelHeim = paare({{1, 2}, {3, 99}, {0, 3}});
    const SeitenAnzeige anzeige = showLineUp(liga, f(), Seite::Heim, l, system(test::kSechser));
    EXPECT_EQ(anzeige.doppelZeilen,
        (std::vector<std::string>{" ", "Vorname Spieler3", "Vorname Spieler1", "Vorname Spieler2"}));
    const std::array<int, 6> wahl{2, 3, 1, 0, 0, 1};  // 99 is no candidate: the box stays " "
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(anzeige.doppelWahl[k / 2 + 1][k % 2 + 1], wahl[k]) << k;
    // Reading back maps row r to l[r]: box [1][1] row 2 gives player 1, [2][2] blank gives 0,
    // [3][2] row 1 gives player 3.
    const Feld<Feld<Byte, 2>, 3> zurueck = doppelAusBoxen(l, anzeige.doppelWahl);
    EXPECT_EQ(zurueck[1][1], 1);
    EXPECT_EQ(zurueck[2][2], 0);
    EXPECT_EQ(zurueck[3][2], 3);
}

class KampflosspielerAnlegen : public test::AufstellungLiga { };

TEST_F(KampflosspielerAnlegen, WirdAngelegtUndEingereiht)
{
    // Slot 17 once held a blocked player who changed club; none of it may stick.
    SpielerEintrag& alt = liga.Spieler[17];
    // Stale flags, a club change and a birth date are planted in slot 17; the new walkover player
    // must carry none of them.
    alt.Gesperrt = alt.JES = alt.Jugend = 1;
    alt.VereinsWechsel = 5;
    alt.GebDatum.setzen("01.01.1990");
    f().KandidatenHeim = liste({1, 2});
    f().Status = 0;
    t.dialoge.antworte(Antwort::Ja);

    // Ja accepts. Player 17 joins roster place 9 after the eight players, and the stored list is
    // cleared, so the returned list is read from the roster.
    const auto neu = addWalkoverPlayer(t.sitzung, 1, 1, Seite::Heim);
    ASSERT_TRUE(neu);
    EXPECT_EQ(kandidaten(*neu), (std::vector<int>{1, 2, 3, 4, 5, 6, 15, 16, 17}));
    EXPECT_EQ(liga.Teams[1].Kader[9].SpielerId, 17);
    EXPECT_EQ(liga.Spieler[17].Nachname.text(), "Kampflos");
    EXPECT_EQ(liga.Spieler[17].Vorname.text(), "17");
    EXPECT_EQ(liga.Spieler[17].Gesperrt, 0);
    EXPECT_EQ(liga.Spieler[17].VereinsWechsel, 0);
    EXPECT_TRUE(liga.Spieler[17].GebDatum.leer());
    EXPECT_EQ(f().KandidatenHeim[1], 0);
    EXPECT_EQ(
        t.dialoge.texte(), (std::vector<std::string>{"Soll diesem Team ein neuer Kampflosspieler hinzugefügt werden ?",
                               "Der Kampflosspieler wurde hinzugefügt !"}));
    EXPECT_EQ(kandidatenZeile(liga, 1, 17), "KAMPFLOS");
}

TEST_F(KampflosspielerAnlegen, VolleTabellenUndAblehnung)
{
    struct Fall {
        const char* name;
        std::function<void(LigaDaten&)> vorbereiten;
        std::vector<Antwort> antworten;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {"Kader voll",
            [](LigaDaten& l) {
                for (std::size_t p = 1; p <= 40; ++p)
                    l.Teams[1].Kader[p].SpielerId = static_cast<Byte>(p);
            },
            {}, "Leider ist kein Platz mehr frei (Max 40 Spieler pro Team) !"},
        {"350 Spieler",
            [](LigaDaten& l) {
                for (std::size_t id = 1; id <= 350; ++id)
                    l.Spieler[id].Nachname.setzen("X");
            },
            {}, "Leider ist kein Platz mehr frei (Max. 350 Spieler) !"},
        // Rosters hold player ids in one byte.
        {"nur Plaetze ueber 255",
            [](LigaDaten& l) {
                // Ids 256 to 350 are still free, but a roster place stores its id in one byte, so
                // the table counts as full.
                for (std::size_t id = 1; id <= 255; ++id)
                    l.Spieler[id].Nachname.setzen("X");
            },
            {}, "Leider ist kein Platz mehr frei (Max. 350 Spieler) !"},
        {"Nein", [](LigaDaten&) {}, {Antwort::Nein}, "Soll diesem Team ein neuer Kampflosspieler hinzugefügt werden ?"},
    };
    for (const Fall& fall : faelle) {
        // Each case runs in a fresh session holding a copy of the league, so a full table in one
        // case cannot affect another.
        test::TestSitzung neu;
        ligaEinrichten(neu.sitzung) = liga;
        fall.vorbereiten(ligaEinrichten(neu.sitzung));
        for (Antwort a : fall.antworten)
            neu.dialoge.antworte(a);
        const std::string vorher = test::bytesVon(neu.sitzung.liga());
        EXPECT_FALSE(addWalkoverPlayer(neu.sitzung, 1, 1, Seite::Heim)) << fall.name;
        EXPECT_EQ(neu.dialoge.texte(), std::vector<std::string>{fall.meldung}) << fall.name;
        // An empty first difference means a refused or impossible addition leaves every byte of
        // the league unchanged.
        EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(neu.sitzung.liga())), "") << fall.name;
    }
}

TEST_F(KampflosspielerAnlegen, SpielerNeuEinlesen)
{
    f().KandidatenGast = liste({12, 7});
    f().Status = 0;
    // Nein refuses the first call and keeps the stored list; Ja lets the second call read the
    // guest roster again and clear the stored list.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    EXPECT_FALSE(spielerNeuEinlesen(t.sitzung, 1, 1, Seite::Gast));
    EXPECT_EQ(f().KandidatenGast[1], 12);

    const auto neu = spielerNeuEinlesen(t.sitzung, 1, 1, Seite::Gast);
    ASSERT_TRUE(neu);
    EXPECT_EQ(kandidaten(*neu), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(f().KandidatenGast[1], 0);
    // With the stored list gone the first players are selected again.
    const SeitenAnzeige anzeige = showLineUp(liga, f(), Seite::Gast, *neu, system(test::kDreier));
    EXPECT_EQ(anzeige.ausgewaehlt, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t.dialoge.texte()[0],
        "Wollen sie die Spieler neu einlesen ?\rDadurch wird die aktuelle Aufstellung zurückgesetzt.");
}

}  // namespace
}  // namespace brax
