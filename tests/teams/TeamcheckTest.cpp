/*
 * Checks how the team report counts players over the fixtures of one half. It also checks the
 * lines built from those counts, the stored report settings and the warnings shown when a fixture
 * is saved. Each test builds fixtures on the shared league from TeamLiga and then calls the
 * counter (teamcheckZaehlen), the report builder (teamcheckBericht), the text joiner or the
 * save-time warnings. The report tests find a section by its heading line and compare only the
 * entries below it. Those entries run from the line after the blank that follows the heading up to
 * the next blank line.
 */
#include "teams/Teamcheck.h"
#include "teams/TeamcheckBericht.h"

#include "TeamLiga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brax {
namespace {

using Zeilen = std::vector<std::string>;

// The entry lines of the report section that follows the heading.
Zeilen abschnitt(const Zeilen& bericht, const std::string& ueberschrift)
{
    // A heading that is missing fails the test here but still returns an empty list, so the
    // caller's comparison also fails instead of crashing.
    auto it = std::find(bericht.begin(), bericht.end(), ueberschrift);
    EXPECT_NE(it, bericht.end()) << ueberschrift;
    if (it == bericht.end() || it + 2 > bericht.end())
        return {};
    Zeilen z;
    // Skips the heading and the blank line that follows it, then stops at the first empty line or
    // at the end of the report.
    for (it += 2; it != bericht.end() && !it->empty(); ++it)
        z.push_back(*it);
    return z;
}

// The headings must match the report's wording character for character, because std::find compares
// whole lines.
const std::string kStamm = "Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :";
const std::string kErsatz = "Folgende Ersatzspieler haben bereits an mehreren Spiele teilgenommen :";
const std::string kJES = "Folgende JES haben bereits an mehreren Spiele teilgenommen :";
const std::string kSES = "Folgende SES haben bereits an mehrere Spiele teilgenommen :";
const std::string kProTeam = " Spiele pro Team :";

class Teamcheck : public test::TeamLiga {
protected:
    Zeilen bericht(int runde, int minStamm, int minErsatz)
    {
        // runde, minStamm and minErsatz are zero-based box indices. In the tests, index n means a
        // minimum of n + 1.
        return teamcheckBericht(t.sitzung, TeamcheckEinstellung{runde, minStamm, minErsatz});
    }
};

TEST_F(Teamcheck, DatumsreihenfolgeStelltUnlesbareDatenAnsEnde)
{
    spiel(1, 1, 1, 2, "15.10.2026");
    spiel(1, 2, 1, 2, "");
    spiel(1, 3, 2, 1, "1.10.2026");
    spiel(1, 4, 1, 2, "xx.10.2026");
    spiel(1, 5, 2, 1, "01.10.2026");
    spiel(1, 6, 0, 1, "01.01.2026");  // no home team: not a fixture
    spiel(2, 1, 1, 2, "01.01.2020");
    // 1.10.2026 and 01.10.2026 read as the same day, and the tie keeps fixture number order (3
    // before 5). The empty and unreadable dates come last, in number order (2, then 4). Fixture 6
    // has no home team and is left out. Half 2 is ordered on its own.
    EXPECT_EQ(fixturesInDateOrder(t.sitzung, 1), (std::vector<int>{3, 5, 1, 2, 4}));
    EXPECT_EQ(fixturesInDateOrder(t.sitzung, 2), (std::vector<int>{1}));
}

// Eleven fixtures numbered against their date order: the i-th by date is
// fixture 12 - i on (13 + i).10.2026.
class Fehlspiele : public Teamcheck {
protected:
    Fehlspiele()
    {
        spieler(1, "Anna", "Alt");
        spieler(2, "Carl", "Clus");
        spieler(3, "Bernd", "Berg");
        spieler(4, "Dora", "Dahl");
        spieler(5, "Emil", "Eck");
        spieler(6, "Falk", "Fink");
        for (int id = 1; id <= 5; ++id)
            kader(1, static_cast<std::size_t>(id), id);
        kader(2, 1, 6);
        kader(3, 1, 3);  // Bernd's label comes from the highest team holding him
        for (int i = 1; i <= 11; ++i) {
            test::Seite nord{{1}, {}};
            if (i <= 5)
                nord = {{1, 4}, {}};  // Carl, Bernd, Emil miss five
            else if (i == 6)
                nord = {{1, 2}, {5, 4}};  // Carl and Emil play once
            else if (i <= 9)
                nord = {{1, 5}, {4, 1}};  // Carl misses five again, Emil plays
            const std::string datum = std::to_string(13 + i) + ".10.2026";
            // For i = 1 the date is 14.10.2026 and the fixture is 11, so the fifth fixture by date
            // falls on 18.10.2026.
            spiel(1, static_cast<std::size_t>(12 - i), 1, 2, datum.c_str(), nord, {{6}, {}});
        }
    }
};

TEST_F(Fehlspiele, ZaehlerInDatumsreihenfolge)
{
    const TeamcheckZaehler z = teamcheckZaehlen(t.sitzung, 1);
    // Anna plays every match. Carl misses i = 1..5, plays i = 6 and then misses 7..11, so only the
    // current run of five is counted. Bernd never plays for team 1 (11). Dora and Emil each miss
    // only the last two.
    EXPECT_EQ(z.Fehlspiele[1], 0);
    EXPECT_EQ(z.Fehlspiele[2], 5);
    EXPECT_EQ(z.Fehlspiele[3], 11);
    EXPECT_EQ(z.Fehlspiele[4], 2);
    EXPECT_EQ(z.Fehlspiele[5], 2);
    // The date of the fifth miss in date order, kept when a second run reaches five.
    for (std::size_t id : {2, 3, 5}) {
        EXPECT_TRUE(z.FuenftesFehlspiel[id].gesetzt) << id;
        // For Carl the second run would reach its fifth miss on 24.10.2026, yet the date from the
        // first run stays.
        EXPECT_EQ(z.FuenftesFehlspiel[id].text, "18.10.2026") << id;
    }
    EXPECT_FALSE(z.FuenftesFehlspiel[4].gesetzt);
    EXPECT_EQ(z.Fehlspiele[6], 0);
}

TEST_F(Fehlspiele, StammspielerJeMindestzahl)
{
    // The entries follow roster order (ids 2 to 5 sit on slots 2 to 5), not the counts. The label
    // carries a trailing space when the team number is 1.
    const std::string carl = "5 Spiele - Carl Clus (TTC Nord ) [5. Spiel am 18.10.2026]";
    const std::string bernd = "11 Spiele - Bernd Berg (TTC Nord II) [5. Spiel am 18.10.2026]";
    const std::string dora = "2 Spiele - Dora Dahl (TTC Nord )";
    // Emil has only two current misses. He is listed with the fifth-miss date and the "!!!" mark.
    const std::string emil = "2 Spiele - Emil Eck (TTC Nord ) [5. Spiel am 18.10.2026] !!!";
    const std::vector<std::pair<int, Zeilen>> faelle = {
        {0, {carl, bernd, dora, emil}},
        {1, {carl, bernd, dora, emil}},
        {2, {carl, bernd, emil}},
        {3, {carl, bernd, emil}},
        {4, {carl, bernd, emil}},
    };
    // From a minimum of 3 on, Dora (2 misses) drops out. Emil stays at every minimum because of
    // his recorded fifth miss.
    for (const auto& [minStamm, erwartet] : faelle)
        EXPECT_EQ(abschnitt(bericht(0, minStamm, 0), kStamm), erwartet) << "Mind. " << minStamm + 1;
    // The other half has no counted match.
    EXPECT_TRUE(abschnitt(bericht(1, 0, 0), kStamm).empty());
}

TEST_F(Fehlspiele, ReserveJesUndKampflosFehlenNicht)
{
    liga.Spieler[3].Reserve = 1;
    liga.Spieler[4].JES = 1;
    // With Bernd marked Reserve, Dora marked JES and Carl renamed to a walkover player, only Emil
    // remains from the four entries listed before.
    spieler(2, "2", "Kampflos");
    EXPECT_EQ(
        abschnitt(bericht(0, 0, 0), kStamm), (Zeilen{"2 Spiele - Emil Eck (TTC Nord ) [5. Spiel am 18.10.2026] !!!"}));
}

TEST_F(Teamcheck, NichtGewerteteSpieleZaehlenNurProTeam)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Carl", "Clus");
    kader(1, 1, 1);
    kader(1, 2, 2);
    // Counted matches: fixture 1 on 01.10 with Nord at home and fixture 2 on 02.10 with Nord as
    // guest. Carl misses both, which gives 2.
    spiel(1, 1, 1, 2, "01.10.2026", {{1}, {}});
    spiel(1, 2, 2, 1, "02.10.2026", {}, {{1}, {}});
    struct Fall {
        const char* name;
        int status, kampflos;
        bool carlSpielt;
    };
    const Fall faelle[] = {
        {"Aufstellung unvollständig", 1, 0, true},
        {"Ergebnis unvollständig", 2, 0, true},
        {"ohne Ergebnis", 3, 0, false},
        {"Meldekopf", 5, 0, true},
        {"kampflos, Carl fehlt", 0, 2, false},
        {"kampflos, Carl spielt", 0, 1, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Dated between the two counted matches, so a reset would show.
        PaarungEintrag& f = spiel(1, 3, 1, 2, "01.10.2026", {{1, fall.carlSpielt ? 2 : 1}, {}});
        f.Status = static_cast<Byte>(fall.status);
        f.Kampflos = static_cast<Byte>(fall.kampflos);
        // If fixture 3 counted, Carl's two misses would become 3 when he is absent, or reset when
        // he plays. Either way the count would differ from 2.
        EXPECT_EQ(teamcheckZaehlen(t.sitzung, 1).Fehlspiele[2], 2);
        // The per-team count includes fixture 3 whatever its status or walkover flag. Nord and Süd
        // each show all three fixtures, and team 3 shows none.
        EXPECT_EQ(abschnitt(bericht(0, 0, 0), kProTeam),
            (Zeilen{"  TTC Nord    3 Spiele", "  SV Süd    3 Spiele", "  TTC Nord    0 Spiele"}));
    }
}

TEST_F(Teamcheck, EinsatzartenEinzelUndDoppel)
{
    struct Fall {
        const char* name;
        int ersatz;
        bool jes, ses, einzel, doppel;
        int einsaetze, fehlspiele;
    };
    // The last two fields are Xaver's count of uses on slot 2 and his misses. A miss count of 2
    // means the match he played still counts as missed for the regular-player count.
    const Fall faelle[] = {
        {"Stammspieler im Einzel", 0, false, false, true, false, 0, 0},
        {"Ersatz in Einzel und Doppel", 1, false, false, true, true, 1, 0},
        {"Ersatz aus dem Verein nur im Doppel", 2, false, false, false, true, 1, 0},
        {"JES im Einzel", 0, true, false, true, false, 1, 2},
        {"JES nur im Doppel", 0, true, false, false, true, 0, 0},
        {"JES in Einzel und Doppel", 0, true, false, true, true, 1, 0},
        {"SES im Einzel", 0, false, true, true, false, 1, 2},
        {"SES mit Ersatzplatz im Einzel", 1, false, true, true, false, 1, 0},
    };
    spieler(1, "Anna", "Alt");
    kader(1, 1, 1);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SpielerEintrag& x = spieler(9, "Xaver", "Xu");
        x.JES = fall.jes ? 1 : 0;
        x.SES = fall.ses ? 1 : 0;
        kader(1, 2, 9, fall.ersatz, "X/1");
        // A match he misses, then the match he plays.
        spiel(1, 1, 1, 2, "01.10.2026", {{1}, {}});
        spiel(1, 2, 1, 2, "08.10.2026",
            {fall.einzel ? std::vector<int>{1, 9} : std::vector<int>{1},
                fall.doppel ? std::vector<int>{1, 9} : std::vector<int>{}});
        const TeamcheckZaehler z = teamcheckZaehlen(t.sitzung, 1);
        // Einsaetze is indexed by team and then roster slot, so [1][2] is Xaver's place on team 1.
        EXPECT_EQ(z.Einsaetze[1][2], fall.einsaetze);
        EXPECT_EQ(z.Fehlspiele[9], fall.fehlspiele);
    }
}

TEST_F(Teamcheck, ErsatzspielerJeArtUndMindestzahl)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Falk", "Fink");
    spieler(3, "Ida", "Igel").SES = 1;
    spieler(4, "Hans", "Hut").JES = 1;
    spieler(5, "Jens", "Jung").Jugend = 1;
    kader(1, 1, 1);
    kader(1, 2, 2, 1, "III/2");
    kader(1, 3, 3, 1, "B/3");
    kader(1, 4, 4);
    kader(1, 5, 5, 1, "J/1");
    // Falk (substitute) and Hans (JES) play singles in all four matches. Ida (SES on a substitute
    // place) and Jens (youth on a substitute place) play the double. Jens appears in none of the
    // three sections.
    for (std::size_t m = 1; m <= 4; ++m) {
        const std::string datum = "0" + std::to_string(m) + ".10.2026";
        spiel(1, m, 1, 2, datum.c_str(), {{2, 4}, {3, 5}});
    }
    const Zeilen falk{"4 Spiele - Falk Fink (TTC Nord ) [4. Spiel am 04.10.2026]"};
    const Zeilen hans{"4 Spiele - Hans Hut (TTC Nord ) [4. Spiel am 04.10.2026]"};
    const Zeilen ida{"4 Spiele - Ida Igel (TTC Nord ) [4. Spiel am 04.10.2026]"};
    // The fourth-match date lists a substitute whatever the minimum, but not an SES.
    for (int minErsatz : {3, 4}) {
        SCOPED_TRACE(minErsatz + 1);
        const Zeilen b = bericht(0, 0, minErsatz);
        EXPECT_EQ(abschnitt(b, kErsatz), falk);
        EXPECT_EQ(abschnitt(b, kJES), hans);
        EXPECT_EQ(abschnitt(b, kSES), minErsatz == 3 ? ida : Zeilen{});
    }
}

TEST_F(Teamcheck, BerichtEinerKleinenLiga)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus");
    spieler(4, "Dora", "Dahl");
    spieler(5, "Emil", "Eck");
    spieler(6, "Falk", "Fink");
    spieler(7, "Gerd", "Gras");
    spieler(8, "Hans", "Hut").JES = 1;
    spieler(9, "Ida", "Igel").SES = 1;
    spieler(10, "10", "Kampflos");
    spieler(11, "Rolf", "Rau").Reserve = 1;
    kader(1, 1, 1);
    kader(1, 2, 2);
    kader(1, 3, 3);
    kader(1, 4, 7, 2, "II/1");
    kader(1, 5, 9, 1, "B/3");
    kader(1, 6, 10);
    kader(1, 7, 11);
    kader(2, 1, 4);
    kader(2, 2, 5);
    kader(2, 3, 6, 1, "III/2");
    kader(2, 4, 8);
    kader(3, 1, 7);

    // Fixtures 3, 1, 4 and 2 are Nord's four counted matches in date order. Carl, on Nord's slot
    // 3, plays in none of them and is listed with 4.
    spiel(2, 3, 1, 2, "05.01.2027", {{1, 2}, {1, 2}}, {{4, 6}, {5, 6}});
    spiel(2, 1, 1, 2, "12.01.2027", {{1, 7}, {1, 7}}, {{6, 8}, {4, 5}});
    spiel(2, 4, 1, 2, "19.01.2027", {{1, 9}, {1, 2}}, {{6, 8}, {4, 6}});
    spiel(2, 2, 1, 2, "26.01.2027", {{1, 2}, {1, 2}}, {{4, 6}, {5, 6}});
    // Status 2 keeps this match out of the counts, so Carl playing here as guest does not reset
    // his misses. It still adds to both teams' per-team totals.
    spiel(2, 5, 2, 1, "02.02.2027", {{4, 5}, {}}, {{3}, {}}).Status = 2;
    // This walkover between team 3 and Süd still gives TTC Nord II its single match in the
    // per-team count.
    spiel(2, 6, 3, 2, "09.02.2027", {{7}, {}}, {{4}, {}}).Kampflos = 1;
    spiel(1, 1, 1, 2, "01.10.2026", {{3}, {}}, {});  // first half: not in this report

    TeamEintrag& nord = liga.Teams[1];
    nord.TermineAblehnen[2][1] = Datum::ausTag(2027, 3, 13);
    // Dates not later than 1.1.1900 count as empty and are left out of the "Termine ablehnen"
    // line. Only the wishes and dates of the reported half appear.
    nord.TermineAblehnen[2][3] = Datum::ausTag(1900, 1, 1);  // not later than 1.1.1900: empty
    nord.TermineAblehnen[2][4] = Datum::ausTag(2027, 3, 20);
    nord.TermineAblehnen[1][1] = Datum::ausTag(2026, 10, 3);
    nord.Wuensche[2].setzen("Keine Spiele im März");
    nord.Wuensche[1].setzen("Hinrunde");

    const std::string lang(115, '-');
    const std::string kurz(89, '-');
    // Gerd appears with a single match because the minimum of uses is 1. Falk's fourth use on
    // 26.01.2027 adds the date. Hans (JES) plays singles in fixtures 1 and 4. Rolf (Reserve) and
    // the walkover player are not listed.
    const Zeilen erwartet = {
        kStamm,
        "",
        "4 Spiele - Carl Clus (TTC Nord )",
        "",
        "",
        lang,
        "",
        kErsatz,
        "",
        "1 Spiel - Gerd Gras (TTC Nord )",
        "4 Spiele - Falk Fink (SV Süd ) [4. Spiel am 26.01.2027]",
        "",
        "",
        lang,
        "",
        kJES,
        "",
        "2 Spiele - Hans Hut (SV Süd )",
        "",
        "",
        lang,
        "",
        kSES,
        "",
        "1 Spiel - Ida Igel (TTC Nord )",
        "",
        kurz,
        "",
        kProTeam,
        "",
        "  TTC Nord    5 Spiele",
        "  SV Süd    6 Spiele",
        "  TTC Nord    1 Spiele",
        "",
        kurz,
        "",
        " Forderungen für die Spielplanerstellung :",
        "",
        "TTC Nord ",
        " - Termine ablehnen: 13.03.2027, 20.03.2027",
        " - Wünsche: Keine Spiele im März",
        "",
        "SV Süd ",
        " - Termine ablehnen: ",
        " - Wünsche: ",
        "",
        "TTC Nord II",
        " - Termine ablehnen: ",
        " - Wünsche: ",
        "",
        "",
        kurz,
    };
    std::string text;
    for (const std::string& z : erwartet)
        text += (text.empty() ? "" : "\r\n") + z;
    EXPECT_EQ(bericht(1, 2, 0), erwartet);
    EXPECT_EQ(teamcheckText(bericht(1, 2, 0)), text);
}

TEST_F(Teamcheck, EinstellungAusDemDatensatz)
{
    // The three stored values are zero-based indices: half 1 + 1 = 2, misses 4 + 1 = 5, uses 2 + 1
    // = 3.
    liga.TeamsCheck = {1, 4, 2};
    TeamcheckEinstellung e = TeamcheckEinstellung::lesen(liga);
    EXPECT_EQ(e.half(), 2);
    EXPECT_EQ(e.mindestFehlspiele(), 5);
    EXPECT_EQ(e.mindestEinsaetze(), 3);
    EXPECT_EQ(teamcheckUeberschrift(e), "Teamcheck - Rückrunde");

    // Values no box can show start from the first item.
    liga.TeamsCheck = {2, 5, 255};
    e = TeamcheckEinstellung::lesen(liga);
    EXPECT_EQ(e.half(), 1);
    EXPECT_EQ(e.mindestFehlspiele(), 1);
    EXPECT_EQ(e.mindestEinsaetze(), 1);
    EXPECT_EQ(teamcheckUeberschrift(e), "Teamcheck - Hinrunde");

    // schreiben stores the three indices unchanged in TeamsCheck[1..3].
    TeamcheckEinstellung{0, 3, 1}.schreiben(liga);
    EXPECT_EQ(liga.TeamsCheck[1], 0);
    EXPECT_EQ(liga.TeamsCheck[2], 3);
    EXPECT_EQ(liga.TeamsCheck[3], 1);
}

TEST_F(Teamcheck, WarnungenBeimSpeichern)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus");
    spieler(4, "Rolf", "Rau").Reserve = 1;
    spieler(5, "5", "Kampflos");
    spieler(6, "Dora", "Dahl");
    spieler(7, "Ömer", "Eck");
    spieler(8, "Falk", "Fink");
    for (int id = 1; id <= 5; ++id)
        kader(3, static_cast<std::size_t>(id), id);
    kader(2, 1, 6);
    kader(2, 2, 7);
    kader(2, 3, 8, 1, "III/2");
    // Bernd, Rolf, the walkover player and Ömer play the first match and miss
    // the next five; Carl misses all six; Falk plays all six as a substitute.
    spiel(1, 1, 3, 2, "01.10.2026", {{1, 2}, {4, 5}}, {{6, 8}, {7}});
    // All six counted fixtures are played by team 3 at home against team 2, so Bernd's five misses
    // come after the match he played.
    for (std::size_t m = 2; m <= 6; ++m) {
        const std::string datum = "0" + std::to_string(m) + ".10.2026";
        spiel(1, m, 3, 2, datum.c_str(), {{1}, {}}, {{6, 8}, {}});
    }
    // A fixture of teams 1 and 2 with status 2. It is used below to check which teams a save looks
    // at.
    spiel(1, 7, 1, 2, "07.10.2026").Status = 2;
    // Warnings are built for half 1 as if fixture 6 had just been saved.
    teamcheckWarnungen(t.sitzung, 1, 6);
    const std::string kopf = "Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler ";
    EXPECT_EQ(t.dialoge.texte(),
        (Zeilen{kopf + "B. Berg (TTC Nord (II))", kopf + "Ö. Eck (SV Süd)", kopf + "F. Fink (SV Süd)"}));
    ASSERT_FALSE(t.dialoge.meldungen.empty());
    EXPECT_EQ(t.dialoge.meldungen[0].art, test::SkriptDialoge::Art::Warnung);

    // Saving a fixture of other teams only looks at those teams.
    t.dialoge.leeren();
    // Fixture 7 involves teams 1 and 2 only, so Bernd of team 3 drops out. Ömer and Falk of team 2
    // are still warned.
    teamcheckWarnungen(t.sitzung, 1, 7);
    EXPECT_EQ(t.dialoge.texte(), (Zeilen{kopf + "Ö. Eck (SV Süd)", kopf + "F. Fink (SV Süd)"}));
}

}  // namespace
}  // namespace brax
