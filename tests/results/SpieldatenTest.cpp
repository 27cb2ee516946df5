/*
 * Tests the fixture-data logic of a league. It covers creating a fixture with createFixture,
 * confirmation stamps, and choosing home and guest teams, where the date moves to the home team's
 * weekday. It also covers normalising a start time, the date window applied on opening a fixture,
 * the date proposal for new fixtures, weekday and holiday hints, swapping home right with its
 * optional return match, and saving, reading and deleting match reports. Each test starts from the
 * AufstellungLiga fixture, which shares liga and the dialog recorder t.dialoge with the session.
 * Answers are queued in the order the code asks, and the recorded texts are compared in full, so
 * the order of questions is itself checked.
 */
#include "AufstellungLiga.h"
#include "LigaFixtures.h"
#include "core/Zuruecksetzen.h"
#include "results/SpieldatenBericht.h"
#include "results/SpieldatenDatum.h"
#include "results/SpieldatenHeimrecht.h"
#include "results/SpieldatenNeu.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Shorthand for a calendar day, year first, so the cases below read as tag(2026, 10, 13).
Datum tag(int j, unsigned m, unsigned d)
{
    return Datum::ausTag(j, m, d);
}

// Uses the AufstellungLiga league; f(h, n) reaches slot n of half h in the same liga that
// t.sitzung works on, so changes made through f are seen by the code under test.
class Spieldaten : public test::AufstellungLiga { };

TEST_F(Spieldaten, NeuePaarung)
{
    // Slot 2 still holds the remains of a deleted fixture.
    f(1, 2).Ergebnis[1] = 4;
    // Leftovers in slot 2 must be wiped by createFixture, checked by the two zero expectations
    // below.
    f(1, 2).KandidatenHeim[1] = 9;
    // With one fixture per round, the new fixture number 2 must raise the count to 2.
    liga.PaarungenJeRunde = 1;
    NeuePaarung neu;
    neu.heim = 1;
    neu.gast = 2;
    neu.datum = tag(2026, 10, 10);
    neu.zeit = "19:30";
    neu.unterschriftSR = "Schiri";
    neu.bestaetigt = true;
    // The only queued answer is Nein; nochEine coming back false shows it declined the question
    // whether to add another fixture.
    t.dialoge.antworte(Antwort::Nein);

    // Half 1; the result carries the slot number used and whether the user wants to add another.
    const NeuePaarungErgebnis e = createFixture(t.sitzung, 1, neu);
    EXPECT_EQ(e.nummer, 2);
    EXPECT_FALSE(e.nochEine);
    const PaarungEintrag& p = f(1, 2);
    EXPECT_EQ(p.Heim, 1);
    EXPECT_EQ(p.Gast, 2);
    EXPECT_EQ(p.Datum.text(), "10.10.2026");
    EXPECT_EQ(p.Zeit.text(), "19:30");
    // Status 3 is what a new fixture starts with; the variant cases below expect 5 instead when a
    // Meldekopf pair is given.
    EXPECT_EQ(p.Status, 3);
    EXPECT_EQ(p.Ergebnis[1], 0);
    EXPECT_EQ(p.KandidatenHeim[1], 0);
    // The system comes from the league, since neu is given none here.
    EXPECT_EQ(p.System, test::kSechser);
    EXPECT_EQ(p.UnterschriftSR.text(), "Schiri");
    // A confirmed new fixture is stamped with the fixed test day, not with neu.datum.
    EXPECT_EQ(p.Bestaetigt, test::festerTag());
    EXPECT_EQ(liga.PaarungenJeRunde, 2);
    // The date just used becomes the document's proposal for the next new fixture.
    EXPECT_EQ(t.sitzung.dokument().VorschlagDatum, neu.datum);
    // Fixture 1/1 is the same pairing on the same day.
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Achtung ! Diese Paarungen gibt es jetzt mehrfach im Datenbestand !",
            "Der Paarung wurde aufgenommen.\rWollen sie noch eine Paarung hinzufügen ?",
            "Achtung ! Der Verein TTC Nord\rhat mehrere Spiele am 10.10.2026 !",
            "Achtung ! Der Verein SV Süd\rhat mehrere Spiele am 10.10.2026 !"}));
}

// Each case runs in its own TestSitzung with a copy of the league, PaarungenJeRunde set to 56, and
// every question answered Ja.
TEST_F(Spieldaten, NeuePaarungVarianten)
{
    // nummer 0 means no fixture was created; status is then not checked, so -1 only fills the
    // field.
    struct Fall {
        const char* name;
        int half;
        std::function<void(NeuePaarung&)> aendern;
        int nummer;
        int status, jeRunde;
    };
    const std::vector<Fall> faelle = {
        {"Rueckrunde laesst PaarungenJeRunde", 2, [](NeuePaarung&) {}, 1, 3, 56},
        {"Meldekopf", 1,
            [](NeuePaarung& n) {
                // A Meldekopf pair makes the new fixture start in status 5 instead of 3.
                n.meldekopf = std::pair{9, 4};
            },
            2, 5, 56},
        {"gleiches Team", 1, [](NeuePaarung& n) { n.gast = n.heim; }, 0, -1, 56},
        {"freies Team", 1, [](NeuePaarung& n) { n.gast = 9; }, 0, -1, 56},
    };
    for (const Fall& fall : faelle) {
        test::TestSitzung s;
        ligaEinrichten(s.sitzung) = liga;
        // 56 is above every number created here, so no case raises it, not even the second-half
        // one that takes slot 1.
        ligaEinrichten(s.sitzung).PaarungenJeRunde = 56;
        s.dialoge.immer(Antwort::Ja);
        NeuePaarung neu;
        neu.heim = 2;
        neu.gast = 3;
        neu.datum = tag(2027, 2, 1);
        fall.aendern(neu);
        // A guest equal to the home team, or team 9 that the case treats as free, is refused with
        // number 0.
        EXPECT_EQ(createFixture(s.sitzung, fall.half, neu).nummer, fall.nummer) << fall.name;
        EXPECT_EQ(s.sitzung.liga().PaarungenJeRunde, fall.jeRunde) << fall.name;
        if (fall.nummer != 0) {
            const PaarungEintrag& p = s.sitzung.liga().Paarungen[fall.half][fall.nummer];
            EXPECT_EQ(p.Status, fall.status) << fall.name;
        }
    }
}

// With every slot of the second half in use, createFixture returns 0 with one message and leaves
// the league byte for byte unchanged.
TEST_F(Spieldaten, VolleRundeNimmtNichtsAuf)
{
    // Slots 1 to 140 are all the slots of a half, so filling each one leaves none free.
    for (std::size_t m = 1; m <= 140; ++m) {
        f(2, m).Heim = 3;
        f(2, m).Gast = 2;
    }
    // Byte snapshot of the whole league; ersterUnterschied must report no differing byte
    // afterwards.
    const std::string vorher = test::bytesVon(liga);
    NeuePaarung neu;
    neu.heim = 1;
    neu.gast = 2;
    neu.datum = tag(2027, 3, 1);
    EXPECT_EQ(createFixture(t.sitzung, 2, neu).nummer, 0);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es konnte keine neue Paarung aufgenommen werden !!"});
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

// bestaetigungSetzen keeps the first confirmation day: confirming again on 24.12. leaves 2.11.,
// and withdrawing sets the day back to 1.1.2000.
TEST_F(Spieldaten, Bestaetigung)
{
    PaarungEintrag p{};
    bestaetigungSetzen(p, true, tag(2026, 11, 2));
    EXPECT_EQ(p.Bestaetigt, tag(2026, 11, 2));
    bestaetigungSetzen(p, true, tag(2026, 12, 24));  // already confirmed: stays
    EXPECT_EQ(p.Bestaetigt, tag(2026, 11, 2));
    bestaetigungSetzen(p, false, tag(2026, 12, 24));
    EXPECT_EQ(p.Bestaetigt, tag(2000, 1, 1));
}

// Teams are chosen one after the other. A team already on the other side is refused in either
// order. Choosing a home team moves the date to that team's weekday in the same week and takes its
// start time.
TEST_F(Spieldaten, TeamWahl)
{
    // Spieltag counts weekdays from 0 for Monday, as the SpieltagDatum cases show.
    liga.Teams[1].Spieltag = 4;  // Freitag
    liga.Teams[1].Zeit.setzen("20:00");
    NeuePaarung neu;
    neu.datum = tag(2026, 10, 13);  // a Tuesday
    gastteamWaehlen(neu, 1);
    // Team 1 is already the guest, so it is refused as home team and heim stays 0.
    heimteamWaehlen(liga, neu, 1);
    EXPECT_EQ(neu.heim, 0);
    EXPECT_FALSE(speichernMoeglich(neu));
    gastteamWaehlen(neu, 2);
    heimteamWaehlen(liga, neu, 1);
    // Tuesday 13.10.2026 moves forward to Friday 16.10. of the same Monday-to-Sunday week.
    EXPECT_EQ(neu.datum, tag(2026, 10, 16));
    EXPECT_EQ(neu.zeit, "20:00");
    // Team 1 is now the home team, so choosing it as guest is refused and gast is cleared.
    gastteamWaehlen(neu, 1);
    EXPECT_EQ(neu.gast, 0);
    EXPECT_FALSE(speichernMoeglich(neu));

    // The first days of the season moved back to a Monday leave the window.
    NeuePaarung frueh;
    frueh.datum = tag(2026, 1, 2);  // a Friday
    liga.Teams[1].Spieltag = 0;
    heimteamWaehlen(liga, frueh, 1);
    // Monday of the week of Friday 2.1.2026 is 29.12.2025, before the season window. The date
    // becomes 1.1.2026 instead, the window's first day according to DatumsfensterBeimOeffnen.
    EXPECT_EQ(frueh.datum, tag(2026, 1, 1));
}

// heimSpieltagDatum returns the day with the given weekday in the Monday-to-Sunday week of the
// date, or no value for a weekday outside 0 to 6.
TEST_F(Spieldaten, SpieltagDatum)
{
    struct Fall {
        Datum datum;
        int spieltag;
        std::optional<Datum> neu;
    };
    const Fall faelle[] = {
        {tag(2026, 10, 13), 4, tag(2026, 10, 16)},  // Tuesday -> Friday
        {tag(2026, 10, 13), 0, tag(2026, 10, 12)},  // -> Monday before
        {tag(2026, 10, 18), 6, tag(2026, 10, 18)},  // Sunday stays
        {tag(2026, 10, 18), 0, tag(2026, 10, 12)},  // Sunday -> Monday of its week
        {tag(2026, 10, 13), 7, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        // For example, Sunday 18.10. with weekday 0 goes back to Monday 12.10., so a week ends on
        // Sunday.
        const std::optional<Datum> neu = heimSpieltagDatum(fall.datum, fall.spieltag);
        ASSERT_EQ(neu.has_value(), fall.neu.has_value()) << fall.datum.text();
        if (neu) {
            EXPECT_EQ(neu->text(), fall.neu->text());
        }
    }
}

// spielbeginnNormalisieren reads three or four digits as H:MM or HH:MM, a dot as separator and a
// bare two-digit hour as a full hour. For example, "930" gives 9:30 and "20" gives 20:00. Empty
// input stays empty; any other shape gives no value. Only the shape is checked, so 25:99 is kept.
TEST_F(Spieldaten, Zeitfeld)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"930", "9:30"},
        {"2015", "20:15"},
        {"20.15", "20:15"},
        {"20", "20:00"},
        {"9:30", "9:30"},
        {"", ""},
        {"2:", nullptr},
        {"20:1", nullptr},
        {"9", nullptr},
        {"9a0", nullptr},
        {"ab", nullptr},
        {"20:1:5", nullptr},
        {"123456", nullptr},
        {"1:2:3", nullptr},
        {"25:99", "25:99"},
    };
    for (const auto& [ein, aus] : faelle) {
        const std::optional<std::string> zeit = spielbeginnNormalisieren(ein);
        // nullptr marks an input that must be rejected.
        if (aus == nullptr)
            EXPECT_FALSE(zeit) << ein << " -> " << zeit.value_or("");
        else
            EXPECT_EQ(zeit.value_or("<ungueltig>"), aus) << ein;
    }
    // Leaving the field with an invalid time empties it and shows one message.
    EXPECT_EQ(spielbeginnVerlassen(t.dialoge, "2:"), "");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Uhrzeit ist nicht gültig !"});
}

// paarungOeffnen moves a date outside 1.1.2026 to 31.12.2027 to the nearer edge, with a message,
// but only on screen; the stored date stays. spieldaten is true when the date was moved or when
// the status is 4 or 5.
TEST_F(Spieldaten, DatumsfensterBeimOeffnen)
{
    struct Fall {
        const char* datum;
        int status;
        Datum gezeigt;
        bool spieldaten;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"10.10.2026", 3, tag(2026, 10, 10), false, nullptr},
        {"31.12.2025", 3, tag(2026, 1, 1), true, "Das Datum unterschritt das minimale Datum und wurde zurückgesetzt !"},
        {"01.01.2028", 0, tag(2027, 12, 31), true,
            "Das Datum überschritt das maximale Datum und wurde zurückgesetzt !"},
        {"31.12.2027", 0, tag(2027, 12, 31), false, nullptr},
        {"10.10.2026", 4, tag(2026, 10, 10), true, nullptr},
        {"10.10.2026", 5, tag(2026, 10, 10), true, nullptr},
    };
    for (const Fall& fall : faelle) {
        // The same fixture 1/1 is reused, so the texts of the previous case are cleared first.
        t.dialoge.leeren();
        f().Datum.setzen(fall.datum);
        f().Status = static_cast<Byte>(fall.status);
        const PaarungOeffnen o = paarungOeffnen(t.sitzung, 1, 1);
        EXPECT_EQ(o.datum.text(), fall.gezeigt.text()) << fall.datum;
        EXPECT_EQ(o.spieldaten, fall.spieldaten) << fall.datum;
        EXPECT_EQ(t.dialoge.texte(), fall.meldung ? std::vector<std::string>{fall.meldung} : std::vector<std::string>{})
            << fall.datum;
        EXPECT_EQ(f().Datum.text(), fall.datum);  // only the screen changes
    }
}

// neuesPaarungsDatum uses the stored proposal inside the season window. A proposal outside it
// falls back to today, 13.12.2026 in the test session. When today also lies outside, as for season
// 2030, the result is 1.1. of the season year.
TEST_F(Spieldaten, VorschlagFuerNeuePaarung)
{
    t.sitzung.dokument().VorschlagDatum = tag(2027, 3, 5).plusTage(0);
    EXPECT_EQ(neuesPaarungsDatum(t.sitzung), tag(2027, 3, 5));
    t.sitzung.dokument().VorschlagDatum = tag(2025, 3, 5);
    EXPECT_EQ(neuesPaarungsDatum(t.sitzung), tag(2026, 12, 13));  // today
    liga.Saison = 2030;
    EXPECT_EQ(neuesPaarungsDatum(t.sitzung), tag(2030, 1, 1));
}

// datumGeaendert names the weekday with a trailing comma. When a calendar entry of Art 1 covers
// the day, it adds a hint with the Ferien label and the entry's name. On 25.10., after Bis, there
// is no hint.
TEST_F(Spieldaten, WochentagUndFeiertag)
{
    TerminEintrag& ferien = liga.Termine[1];
    ferien.Art = 1;
    ferien.Von = tag(2026, 10, 12);
    ferien.Bis = tag(2026, 10, 24);
    ferien.Bezeichnung.setzen("Herbstferien");
    const DatumHinweis hinweis = datumGeaendert(liga, tag(2026, 10, 13));
    EXPECT_EQ(hinweis.wochentag, "Dienstag,");
    ASSERT_TRUE(hinweis.feiertag);
    EXPECT_EQ(hinweis.feiertag->label, "Achtung Ferien !");
    EXPECT_EQ(hinweis.feiertag->zeile, "Diese Paarung und Herbstferien liegen auf einem Tag !");
    EXPECT_FALSE(datumGeaendert(liga, tag(2026, 10, 25)).feiertag);
}

// Fixture 1/1, team 1 at home against team 2, gets a line-up, points, a set score and the Verlegt
// flag. Its return match in second-half slot 5 has the teams reversed. Team 1 plays Fridays at
// 20:00 and team 2 Tuesdays at 19:30.
class Heimrecht : public test::AufstellungLiga {
protected:
    Heimrecht()
    {
        // With 56 fixtures per round, second-half slot 5 is game 56 + 5 = 61, the number named in
        // the return-match question.
        liga.PaarungenJeRunde = 56;
        liga.Teams[1].Spieltag = 4;
        liga.Teams[1].Zeit.setzen("20:00");
        liga.Teams[2].Spieltag = 1;
        liga.Teams[2].Zeit.setzen("19:30");
        PaarungEintrag& hin = f(1, 1);
        hin.Datum.setzen("15.10.2026");  // a Thursday
        test::aufstellungEintragen(hin, test::volleAufstellung());
        hin.Ergebnis[1] = 1;
        hin.Status = 0;
        hin.PunkteHeim = 9;
        hin.Saetze[1][1] = 5;
        hin.Verlegt = 1;
        // Slot 2/5 pairs the same teams reversed, which is how it is found as the return match.
        PaarungEintrag& rueck = f(2, 5);
        rueck.Heim = 2;
        rueck.Gast = 1;
        rueck.Datum.setzen("04.03.2027");  // a Thursday
        rueck.Status = 0;
        rueck.PunkteGast = 9;
    }
};

TEST_F(Heimrecht, MitRueckspiel)
{
    // Ja to swapping, Nein to moving 1/1 to the new home weekday, Ja to swapping the return match,
    // Ja to moving its date; the dialog list below shows this order.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein).antworte(Antwort::Ja).antworte(Antwort::Ja);
    EXPECT_TRUE(swapHomeRight(t.sitzung, 1, 1));

    const PaarungEintrag& hin = f(1, 1);
    EXPECT_EQ(hin.Heim, 2);
    EXPECT_EQ(hin.Gast, 1);
    // The date stays because the weekday question for this fixture was answered Nein.
    EXPECT_EQ(hin.Datum.text(), "15.10.2026");
    // Swapping resets line-up, result and points and sets status 3.
    EXPECT_EQ(hin.Status, 3);
    EXPECT_EQ(hin.PunkteHeim, 0);
    EXPECT_EQ(hin.Ergebnis[1], 0);
    EXPECT_EQ(hin.KandidatenHeim[1], 0);
    EXPECT_EQ(hin.EinzelGast[1], 0);
    EXPECT_EQ(hin.DoppelHeim[1][1], 0);
    EXPECT_EQ(hin.Saetze[1][1], 5);  // set scores and flags stay
    EXPECT_EQ(hin.Verlegt, 1);

    const PaarungEintrag& rueck = f(2, 5);
    EXPECT_EQ(rueck.Heim, 1);
    EXPECT_EQ(rueck.Gast, 2);
    EXPECT_EQ(rueck.Status, 3);
    EXPECT_EQ(rueck.PunkteGast, 0);
    // Thursday 4.3.2027 moves to Friday 5.3. of the same week, team 1's Spieltag 4, and takes team
    // 1's start time.
    EXPECT_EQ(rueck.Datum.text(), "05.03.2027");  // moved to team 1's Friday
    EXPECT_EQ(rueck.Zeit.text(), "20:00");

    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{// NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one question in two pieces
            "Wollen Sie wirklich das Heimrecht tauschen ?\rHierbei werden die Aufstellung und das Ergebnis "
            "dieses Spieles zurück gesetzt !",
            "Soll der Wochentag an das neue Heimteam angepasst werden ?",
            "Das Heimrecht wurde getauscht !\rSoll auch das Heimrecht beim Rückspiel getauscht werden (Spiel "
            "61) ? \r(Aufstellung und Punkte werden zurückgesetzt !)",
            "Soll der Wochentag an das neue Heimteam angepasst werden ?", "Auch das Rückspiel wurde getauscht !"}));
}

TEST_F(Heimrecht, Varianten)
{
    struct Fall {
        const char* name;
        int half, nummer;
        std::vector<Antwort> antworten;
        std::function<void(LigaDaten&)> vorbereiten;
        bool getauscht;
        const char* datum;  // of the swapped fixture afterwards
        const char* letzteMeldung;
        int rueckHeim;  // home team of the return match 2/5 afterwards
    };
    // In the second case team 2 becomes home, so Thursday 15.10.2026 moves to its Tuesday 13.10. A
    // second-half swap is not asked about its first-half match. When 2/5 no longer pairs the two
    // teams, the return-match question is skipped. An unreadable date is left as it is.
    const std::vector<Fall> faelle = {
        {"abgelehnt", 1, 1, {Antwort::Nein}, [](LigaDaten&) {}, false, "15.10.2026",
            "Wollen Sie wirklich das Heimrecht tauschen ?\rHierbei werden die Aufstellung und das Ergebnis dieses "
            "Spieles zurück gesetzt !",
            2},
        {"Wochentag angepasst, Rueckspiel nicht", 1, 1, {Antwort::Ja, Antwort::Ja, Antwort::Nein}, [](LigaDaten&) {},
            true, "13.10.2026",
            "Das Heimrecht wurde getauscht !\rSoll auch das Heimrecht beim Rückspiel getauscht werden (Spiel 61) ? "
            "\r(Aufstellung und Punkte werden zurückgesetzt !)",
            2},
        {"Rueckrunde fragt nicht nach dem Hinspiel", 2, 5, {Antwort::Ja, Antwort::Nein}, [](LigaDaten&) {}, true,
            "04.03.2027", "Das Heimrecht wurde getauscht !", 1},
        {"kein Rueckspiel", 1, 1, {Antwort::Ja, Antwort::Nein}, [](LigaDaten& l) { l.Paarungen[2][5].Heim = 3; }, true,
            "15.10.2026", "Das Heimrecht wurde getauscht !", 3},
        {"Datum unlesbar", 1, 1, {Antwort::Ja, Antwort::Ja, Antwort::Nein},
            [](LigaDaten& l) { l.Paarungen[1][1].Datum.setzen("kein Tag"); }, true, "kein Tag",
            "Das Heimrecht wurde getauscht !\rSoll auch das Heimrecht beim Rückspiel getauscht werden (Spiel 61) ? "
            "\r(Aufstellung und Punkte werden zurückgesetzt !)",
            2},
    };
    for (const Fall& fall : faelle) {
        test::TestSitzung s;
        ligaEinrichten(s.sitzung) = liga;
        fall.vorbereiten(ligaEinrichten(s.sitzung));
        for (Antwort a : fall.antworten)
            s.dialoge.antworte(a);
        // Copy taken before the swap, because p below refers to the same slot afterwards.
        const PaarungEintrag vorher = s.sitzung.liga().Paarungen[fall.half][fall.nummer];
        EXPECT_EQ(swapHomeRight(s.sitzung, fall.half, fall.nummer), fall.getauscht) << fall.name;
        const PaarungEintrag& p = s.sitzung.liga().Paarungen[fall.half][fall.nummer];
        EXPECT_EQ(p.Heim, fall.getauscht ? vorher.Gast : vorher.Heim) << fall.name;
        EXPECT_EQ(p.Datum.text(), fall.datum) << fall.name;
        EXPECT_EQ(s.dialoge.texte().back(), fall.letzteMeldung) << fall.name;
        EXPECT_EQ(s.sitzung.liga().Paarungen[2][5].Heim, fall.rueckHeim) << fall.name;
        // Only this case checks the error text, which comes third, after the swap and weekday
        // questions.
        if (std::string(fall.name) == "Datum unlesbar") {
            EXPECT_EQ(s.dialoge.texte()[2], "Es trat ein Fehler beim Setzen des neuen Datums auf !");
        }
    }
}

// Reports live under BerichtPfad in a folder named after the league's short name, Testliga here,
// one file per fixture named half_number.txt.
class Bericht : public test::AufstellungLiga {
protected:
    fs::path datei() const { return t.sitzung.ordner.BerichtPfad / "Testliga" / "1_5.txt"; }
};

// Round trip: no report before saving; the lines are written with CRLF endings and read back
// unchanged. Deleting asks first, so Nein keeps the file and Ja removes it. A third call reports
// the missing file without asking.
TEST_F(Bericht, SpeichernLesenLoeschen)
{
    fs::remove_all(t.sitzung.ordner.BerichtPfad);  // the folders are created on saving
    ASSERT_EQ(berichtDatei(t.sitzung, 1, 5), datei());
    EXPECT_FALSE(berichtLesen(t.sitzung, 1, 5));

    const std::vector<std::string> zeilen{"Spiel in Müllheim", "", "Ende 22:15"};
    EXPECT_TRUE(saveReport(t.sitzung, 1, 5, zeilen));
    // ü is written as the single byte 0xFC, and every line, the empty one too, ends in CRLF.
    EXPECT_EQ(test::dateiLesen(datei()), "Spiel in M\xFCllheim\r\n\r\nEnde 22:15\r\n");
    EXPECT_EQ(berichtLesen(t.sitzung, 1, 5), zeilen);

    // Answers for the first two delete calls; the third finds no file and asks nothing.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    EXPECT_FALSE(deleteReport(t.sitzung, 1, 5));
    EXPECT_TRUE(fs::exists(datei()));
    EXPECT_TRUE(deleteReport(t.sitzung, 1, 5));
    EXPECT_FALSE(fs::exists(datei()));
    EXPECT_FALSE(deleteReport(t.sitzung, 1, 5));
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Der Bericht wurde gespeichert !", "Soll der Bericht wirklich gelöscht werden ?",
            "Soll der Bericht wirklich gelöscht werden ?",
            "Die Datei \"" + datei().string() + "\" wurde nicht gefunden"}));
}

// saveReport and LeerePaarung use the same path: emptying fixture 2/140 also removes its report.
TEST_F(Bericht, GleicherPfadWieBeimLeerenDerPaarung)
{
    ASSERT_TRUE(saveReport(t.sitzung, 2, 140, {"x"}));
    LeerePaarung(t.sitzung, 2, 140);
    EXPECT_FALSE(berichtLesen(t.sitzung, 2, 140));
}

// Reading splits on LF, CR and CRLF alike. A short name that is empty, is "..", or contains a path
// separator gives no report path; saving then fails with exactly one message.
TEST_F(Bericht, FremdeZeilenendenUndUnbrauchbarerKurzname)
{
    fs::create_directories(datei().parent_path());
    test::dateiSchreiben(datei(), "a\nb\rc\r\n");
    EXPECT_EQ(berichtLesen(t.sitzung, 1, 5), (std::vector<std::string>{"a", "b", "c"}));

    for (const char* name : {"", "..", "../Files", "a/b"}) {
        t.dialoge.leeren();
        liga.Kurzname.setzen(name);
        EXPECT_FALSE(berichtDatei(t.sitzung, 1, 5)) << name;
        EXPECT_FALSE(saveReport(t.sitzung, 1, 5, {"x"})) << name;
        EXPECT_EQ(t.dialoge.meldungen.size(), 1u) << name;
    }
    // Nothing may be written elsewhere, such as the files folder next to the reports, when the
    // short name is refused.
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.FilesPfad / "1_5.txt"));
}

}  // namespace
}  // namespace brax
