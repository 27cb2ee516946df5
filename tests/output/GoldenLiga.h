/*
 * Builds a small, fully specified league inside a TestSitzung so that output tests can compare
 * against figures worked out by hand. The constructor does all of the work, in a fixed order. It
 * installs the Corbillon-Cup system in catalogue slot 1, then fills in the league data, teams,
 * players and squads, contacts, line-up lists and both halves, and activates the league's system
 * last. The league's SpielSystem must equal that catalogue slot. teams() must run before the
 * halves, because paarung copies the home team's time. Results are entered through MatchSpeichern
 * with line-ups and game scores, not written straight into the fixtures.
 */
#pragma once

// A small league whose every figure was worked out by hand (golden/LIESMICH.md):
// four teams and a withdrawn fifth in the two-player system "2er - Corbillon-Cup"
// (1-1, 2-2, doubles, 1-2, 2-1; decided at 3), results entered through the
// match screen's save path, one walkover and one single scored as walkover,
// unplayed fixtures, stored line-up lists and a fixed "today".

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include "LigaFixtures.h"
#include "TestKatalog.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace brax::test {

// The age statistic counts up to this day.
inline Datum goldenHeute()
{
    // A fixed day keeps the age statistic independent of the clock; TestSitzung is handed this
    // function itself, not a Datum.
    return Datum::ausTag(2026, 3, 15);
}

// The short form "2E,1D,2E" gives the game order from the header: two singles, the doubles, then
// two singles.
inline SystemEintrag corbillonCup()
{
    SystemEintrag e = testSystem("2er - Corbillon-Cup", {5, 2, 1, 3, 1, 0}, {1, 2, 11, 1, 2}, {1, 2, 11, 2, 1});
    e.Kurzform.setzen("2E,1D,2E");
    return e;
}

// Tests use the finished league through liga() and the session t; nothing has to be called after
// construction.
class GoldenLiga {
public:
    TestSitzung t{goldenHeute};

    GoldenLiga()
    {
        // The catalogue is reset to a default SystemKatalog before slot 1 is filled, so slot 1
        // holds only corbillonCup, whatever the session loaded.
        t.sitzung.katalog = SystemKatalog{};
        t.sitzung.katalog.Eintraege[1] = corbillonCup();
        grunddaten();
        teams();
        spieler();
        kontakte();
        aufstellungslisten();
        hinrunde();
        rueckrunde();
        // Activation runs after the results are saved and uses the SpielSystem value that
        // grunddaten set to 1.
        activateSystem(t.sitzung, liga().SpielSystem);
    }

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

private:
    void grunddaten()
    {
        LigaDaten& l = liga();
        l.Saison = 2025;
        // Must match catalogue slot 1, filled in the constructor.
        l.SpielSystem = 1;
        l.Region.setzen("Bezirk Musterland");
        l.Liga.setzen("Kreisliga Damen Nord");
        l.Homepage.setzen("www.tt-musterland.example");
        Anschrift& a = l.Staffelleiter;
        a.Vorname.setzen("Erika");
        a.Name.setzen("Muster");
        a.Strasse.setzen("Lindenstraße 4");
        a.PlzOrt.setzen("12345 Musterstadt");
        a.Telefon.setzen("01234 56789");
        a.Mobil.setzen("0170 1234567");
        a.Email.setzen("staffel@example.org");
        l.Punkte = 1;
        l.TabSort = 0;
        l.Nummerierung = 0;
        l.Trennlinie = 1;
        // The Hinrunde fills fixtures 1 to 7, the Rückrunde only 1 to 5.
        l.PaarungenJeRunde = 7;
        l.MinEinzel = 2;
        l.MinDoppel = 1;
        l.ExtraQuotient = 2;  // "Bayrischer Quotient (9-6-4)"
        l.GebDatPflicht = 1;
    }

    void team(int slot, const char* name, int nr, int spieltag, const char* zeit)
    {
        // Team slots are 1-based as used here and are not bounds-checked; numbers are narrowed to
        // Byte.
        TeamEintrag& eintrag = liga().Teams[static_cast<std::size_t>(slot)];
        eintrag.Name.setzen(name);
        eintrag.TeamNr = static_cast<Byte>(nr);
        eintrag.Spieltag = static_cast<Byte>(spieltag);
        eintrag.Zeit.setzen(zeit);
    }

    void teams()
    {
        // Slots 1 and 3 are the same club with TeamNr 1 and 2; player 6 is in both squads, as a
        // substitute of team 1 with position "II/1".
        team(1, "TTC Altdorf", 1, 4, "19:30");
        team(2, "SV Bergheim", 1, 1, "20:00");
        team(3, "TTC Altdorf", 2, 5, "15:00");
        team(4, "DJK Cellingen", 1, 2, "20:15");
        team(5, "TSV Dorfen", 1, 3, "19:45");
        liga().Teams[2].Spieltag2 = 4;  // Donnerstag
        liga().Teams[2].Zeit2.setzen("19:00");
        liga().Teams[4].Ballfarbe.setzen("Orange");
        // The withdrawn team 5 still plays home fixture 1/5 below.
        liga().Teams[5].Zurueckgezogen = 1;
        liga().Teams[2].Sperrliste[1].setzen("Olga Ost");
        liga().Teams[2].SperrlisteNr[1].setzen("1");
    }

    void person(int id, const char* vorname, const char* nachname, const char* geburt)
    {
        SpielerEintrag& s = liga().Spieler[static_cast<std::size_t>(id)];
        s.Vorname.setzen(vorname);
        s.Nachname.setzen(nachname);
        s.GebDatum.setzen(geburt);
        s.Weiblich = 1;
    }

    void kader(int team, int id, Byte ersatz = 0, const char* position = "")
    {
        // Takes the first place whose SpielerId is 0, so the call order is the squad order. A
        // player is silently dropped when every place is taken.
        for (KaderPlatz& k : liga().Teams[static_cast<std::size_t>(team)].Kader)
            if (k.SpielerId == 0) {
                k.SpielerId = static_cast<Byte>(id);
                k.Ersatz = ersatz;
                k.Position.setzen(position);
                return;
            }
    }

    void spieler()
    {
        person(1, "Anna", "Adler", "12.03.1990");
        person(2, "Berta", "Brandt", "05.07.1985");
        person(3, "Clara", "Claus", "20.11.2009");
        person(4, "Doris", "Dietz", "01.02.1970");
        person(5, "Emma", "Eckert", "30.08.1998");
        person(6, "Frieda", "Fuchs", "14.04.1960");
        person(7, "Gerda", "Graf", "08.07.2001");
        person(8, "Hanna", "Hahn", "25.12.1979");
        person(9, "Maximiliane", "Müller-Lüdenberg", "17.06.1994");
        person(10, "Ida", "Imhof", "03.01.2010");
        person(11, "Karla", "Kern", "22.05.1975");
        person(12, "Lena", "Lang", "09.10.1988");
        liga().Spieler[3].Jugend = 1;
        liga().Spieler[10].Jugend = 1;
        liga().Spieler[12].Sperrvermerk = 1;
        // Graf is flagged Gesperrt yet is in the line-ups of fixtures 1/2 and 2/2 below.
        liga().Spieler[7].Gesperrt = 1;
        kader(1, 1);
        kader(1, 2);
        kader(1, 3);
        kader(1, 6, 2, "II/1");  // the top player of the second team helps out
        kader(2, 4);
        kader(2, 5);
        kader(3, 6);
        kader(3, 7);
        kader(4, 8);
        kader(4, 9);
        kader(4, 10, 1, "Jgd");
        kader(5, 11);
        kader(5, 12);
    }

    static void anschrift(Anschrift& a, const char* vorname, const char* name, const char* strasse, const char* ort)
    {
        a.Vorname.setzen(vorname);
        a.Name.setzen(name);
        a.Strasse.setzen(strasse);
        a.PlzOrt.setzen(ort);
    }

    void kontakte()
    {
        auto& t1 = liga().Teams[1];
        anschrift(t1.Anschriften[1], "Anna", "Adler", "Am Markt 2", "11111 Altdorf");
        t1.Anschriften[1].Telefon.setzen("0111 2222");
        t1.Anschriften[1].Email.setzen("adler@ttc-altdorf.example");
        anschrift(t1.Anschriften[2], "", "Turnhalle Altdorf", "Schulweg 5", "11111 Altdorf");
        t1.Internet.setzen("www.ttc-altdorf.example");
        auto& t2 = liga().Teams[2];
        anschrift(t2.Anschriften[1], "Doris", "Dietz", "Bergstraße 9", "22222 Bergheim");
        t2.Anschriften[1].Mobil.setzen("0151 333444");
        t2.Anschriften[1].Fax.setzen("0222 5556");
        auto& t3 = liga().Teams[3];
        anschrift(t3.Anschriften[1], "Frieda", "Fuchs", "Am Markt 7", "11111 Altdorf");
        t3.Anschriften[1].Dienst.setzen("0111 9999");
        t3.Internet.setzen("www.ttc-altdorf.example");
        auto& t4 = liga().Teams[4];
        anschrift(t4.Anschriften[1], "Hanna", "Hahn", "Kirchplatz 1", "33333 Cellingen");
        t4.Anschriften[1].Telefon.setzen("0333 1234");
        t4.Anschriften[1].Email.setzen("hahn@djk-cellingen.example");
        anschrift(t4.Anschriften[3], "Paul", "Pohl", "", "33333 Cellingen");
    }

    static void liste(TeamEintrag& team, int nr, std::initializer_list<std::pair<int, int>> eintraege)
    {
        // Marks list nr of the team as active and writes the pairs from index 1 in the given
        // order. For example, team 1's list 2 becomes (2,1), (1,1), (3,0), (6,1); later entries
        // are left as they were.
        team.StatListeAktiv[static_cast<std::size_t>(nr)] = 1;
        std::size_t k = 1;
        for (const auto& [id, angehakt] : eintraege)
            team.StatListen[static_cast<std::size_t>(nr)][k++] = {static_cast<Byte>(id), static_cast<Byte>(angehakt)};
    }

    // Altdorf keeps a Hinrunde list with Claus unticked, Cellingen a
    // Rückrunde list that starts with its youth substitute.
    void aufstellungslisten()
    {
        liste(liga().Teams[1], 2, {{2, 1}, {1, 1}, {3, 0}, {6, 1}});
        liste(liga().Teams[4], 3, {{10, 1}, {8, 1}, {9, 1}});
    }

    // A fixture on the home team's day and time, still without a result.
    void paarung(int half, int nr, int heim, int gast, const char* datum)
    {
        PaarungEintrag& p = liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen(datum);
        // Copies the home team's first time (Zeit, never Zeit2), so this needs teams() to have
        // run.
        p.Zeit = liga().Teams[static_cast<std::size_t>(heim)].Zeit;
    }

    // Both players of a side play the singles and form its one pair; the
    // results are the games in system order, home view; game klSpiel (1-based)
    // is ticked "KL".
    void spielen(int half, int nr, std::array<int, 2> heim, std::array<int, 2> gast,
        std::initializer_list<const char*> ergebnisse, int klSpiel = 0)
    {
        MatchEingabe e;
        Aufstellung& a = e.aufstellung;
        for (std::size_t i = 1; i <= 2; ++i) {
            // The same id becomes candidate i, single player i and member i of the one pair. For
            // example, heim {1, 2} makes Adler and Brandt the two singles and the doubles pair.
            a.kandidatenHeim[i] = a.einzelHeim[i] = a.doppelHeim[1][i] = static_cast<Byte>(heim[i - 1]);
            a.kandidatenGast[i] = a.einzelGast[i] = a.doppelGast[1][i] = static_cast<Byte>(gast[i - 1]);
        }
        std::size_t k = 0;
        for (const char* r : ergebnisse)
            e.ergebnisse.spiele[k++].ergebnis = r;
        if (klSpiel > 0)
            e.ergebnisse.spiele[static_cast<std::size_t>(klSpiel - 1)].kl = true;
        MatchSpeichern(t.sitzung, half, nr, e);
    }

    void hinrunde()
    {
        paarung(1, 1, 1, 2, "19.09.2025");
        paarung(1, 2, 3, 4, "20.09.2025");
        paarung(1, 3, 2, 3, "30.09.2025");
        paarung(1, 4, 4, 1, "01.10.2025");
        paarung(1, 5, 5, 1, "16.10.2025");
        paarung(1, 6, 1, 3, "07.11.2025");
        paarung(1, 7, 2, 4, "18.11.2025");  // never played
        // Home wins games 1, 3 and 4 and reaches 3 after four games, so no fifth result is given:
        // 3:1 for Altdorf.
        spielen(1, 1, {1, 2}, {4, 5}, {"3:1", "1:3", "3:2", "3:0"});
        // In home view this goes W, L, L, W, L, which makes 2:3 for the guest.
        spielen(1, 2, {6, 7}, {8, 9}, {"3:2", "0:3", "2:3", "3:1", "1:3"});
        // No line-up and no results; only the kampflos marker is saved.
        MatchEingabe nichtAngetreten;
        nichtAngetreten.kampflos = 1;  // the home team did not turn up
        MatchSpeichern(t.sitzung, 1, 3, nichtAngetreten);
        spielen(1, 4, {8, 9}, {1, 3}, {"2:3", "3:0", "3:1", "1:3", "3:2"});
        // Withdrawn Dorfen is at home and loses 1:3.
        spielen(1, 5, {11, 12}, {1, 2}, {"0:3", "3:1", "1:3", "2:3"});
        spielen(1, 6, {1, 2}, {6, 7}, {"3:0", "3:2", "3:1"});
    }

    void rueckrunde()
    {
        paarung(2, 1, 2, 1, "13.01.2026");
        paarung(2, 2, 4, 3, "14.01.2026");
        paarung(2, 3, 3, 2, "31.01.2026");  // never played
        paarung(2, 4, 1, 4, "13.02.2026");
        paarung(2, 5, 4, 2, "04.03.2026");  // never played; nor was its first-half fixture
        // Bergheim wins games 2, 3 and 5: 3:2.
        spielen(2, 1, {4, 5}, {1, 2}, {"1:3", "3:0", "3:2", "0:3", "3:1"});
        spielen(2, 2, {8, 9}, {6, 7}, {"3:0", "2:3", "1:3", "3:1", "3:0"});
        // Brandt - Imhof is scored as a walkover won by Cellingen
        spielen(2, 4, {1, 2}, {8, 10}, {"3:1", "1:3", "2:3", "3:0", "3:2"}, 2);
    }
};

}  // namespace brax::test
