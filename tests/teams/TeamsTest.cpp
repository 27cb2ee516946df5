/*
 * Tests the team operations on a league fixture: creating, renaming, deleting and reordering team
 * slots, time normalisation, the withdrawn and struck flags, and the team notes files. Each call
 * runs through the session `t.sitzung`. Its recorder `t.dialoge` collects every message text and
 * hands out the queued Ja/Nein answers in order, so a test queues its answers before the call that
 * asks. Results are read straight from `liga`. A byte image taken before and after a refused call
 * proves that nothing was stored. `TeamLoeschen5` adds two more teams, a full double round of
 * fixtures and a notes file pair per slot.
 */
#include "teams/Teams.h"
#include "teams/KaderAnzeige.h"
#include "teams/TeamAenderungen.h"
#include "teams/Vermerke.h"

#include "TeamLiga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace brax {
namespace {

using test::SkriptDialoge;

// Judging by the expected name lists, slots 1 to 3 start as TTC Nord/1, SV Süd/1 and TTC Nord/2,
// and slot 4 is the first free one. The short name "Liga" matters: the notes test expects its
// files in `FilesPfad / "Liga"`.
class Teams : public test::TeamLiga {
protected:
    Teams() { liga.Kurzname.setzen("Liga"); }

    // Every message text recorded since the last `leeren`, in the order shown.
    std::vector<std::string> texte() const { return t.dialoge.texte(); }
    // Lists each non-empty slot from 1 to kTeams in slot order as "Name/TeamNr ", always with a
    // trailing space, e.g. "TTC Nord/1 SV Süd/1 TTC Nord/2 ". Because empty slots are skipped, a
    // gap does not show, so the deletion tests also check slot contents directly.
    std::string namen() const
    {
        std::string s;
        for (int i = 1; i <= kTeams; ++i)
            if (!liga.Teams[i].Name.leer())
                s += liga.Teams[i].Name.text() + "/" + std::to_string(liga.Teams[i].TeamNr) + " ";
        return s;
    }
};

// Each case must refuse with exactly one message and store nothing. The checks cover a number of
// 0, a number that is not numeric, empty or negative; 16 and a digit string too long for an int,
// which both get the maximum-15 text; a name under three characters; and an existing name and
// number pair, which is reported with the roman numeral (2 → "II").
TEST_F(Teams, NamingChecksRefuseWithTheirMessageAndStoreNothing)
{
    struct Fall {
        TeamAngaben angaben;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"Neuer Club", "0"}, "Geben sie bitte eine korrekte Teamnummer an !"},
        {{"Neuer Club", "x"}, "Geben sie bitte eine korrekte Teamnummer an !"},
        {{"Neuer Club", ""}, "Geben sie bitte eine korrekte Teamnummer an !"},
        {{"Neuer Club", "-2"}, "Geben sie bitte eine korrekte Teamnummer an !"},
        {{"Neuer Club", "16"}, "Die maximale Teamnummer ist 15 !"},
        {{"Neuer Club", "99999999999"}, "Die maximale Teamnummer ist 15 !"},
        {{"ab", "1"}, "Der Teamname muß mindestens 3 Zeichen lang sein !"},
        {{"TTC Nord", "2"}, "TTC Nord II existiert bereits !"},
    };
    // One snapshot before all cases: the single comparison at the end catches a stray write from
    // any of them.
    const std::string vorher = test::bytesVon(liga);
    for (const Fall& f : faelle) {
        // Cleared per case so that `texte()` holds only this case's message.
        t.dialoge.leeren();
        EXPECT_FALSE(TeamAnlegen(t.sitzung, f.angaben).gespeichert) << f.angaben.name << " " << f.angaben.nummer;
        EXPECT_EQ(texte(), std::vector<std::string>{f.meldung}) << f.angaben.nummer;
    }
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

// One Nein per stored team declines the "another club?" question that follows each success. The
// duplicate check uses name and number together and is case-sensitive, so "TTC Nord" 3 and "ttc
// nord" 1 both land, in slots 4 and 5.
TEST_F(Teams, SameNameWithOtherNumberOrCaseIsAnotherTeam)
{
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Nein);
    EXPECT_TRUE(TeamAnlegen(t.sitzung, {"TTC Nord", "3"}).gespeichert);
    EXPECT_TRUE(TeamAnlegen(t.sitzung, {"ttc nord", "1"}).gespeichert);
    EXPECT_EQ(namen(), "TTC Nord/1 SV Süd/1 TTC Nord/2 TTC Nord/3 ttc nord/1 ");
}

// Slot 4 is free but dirty. Creating must reuse it and clear the roster, stat lists, contacts,
// block list and struck flag, while the play time, ball colour and home page survive. `weiter` is
// false because the queued answer to "another club?" is Nein.
TEST_F(Teams, CreateResetsTheSlotButKeepsDayTimeAndBallColour)
{
    TeamEintrag& alt = liga.Teams[4];
    alt.Kader[1].SpielerId = 7;
    alt.StatListen[2][1] = {7, 1};
    alt.StatListeAktiv[2] = 1;
    alt.Anschriften[3].Email.setzen("a@b.de");
    alt.Sperrliste[1].setzen("Otto");
    alt.Gestrichen = 1;
    alt.Zeit.setzen("19:30");
    alt.Ballfarbe.setzen("Orange");
    alt.Internet.setzen("www.x.de");
    t.dialoge.antworte(Antwort::Nein);
    const TeamAufnahme neu = TeamAnlegen(t.sitzung, {"Post SV", "1", "Post SV Dackeldorf", "X12"});
    ASSERT_TRUE(neu.gespeichert);
    EXPECT_EQ(neu.team, 4);
    EXPECT_FALSE(neu.weiter);
    EXPECT_EQ(texte().back(), "Der Verein Post SV wurde aufgenommen.\rWollen sie noch einen neuen Verein aufnehmen ?");
    EXPECT_EQ(alt.NameLang.text(), "Post SV Dackeldorf");
    EXPECT_EQ(alt.IndividNr.text(), "X12");
    EXPECT_EQ(alt.Kader[1].SpielerId, 0);
    EXPECT_EQ(alt.StatListen[2][1].SpielerId, 0);
    EXPECT_EQ(alt.StatListeAktiv[2], 0);
    EXPECT_TRUE(alt.Anschriften[3].Email.leer());
    EXPECT_TRUE(alt.Sperrliste[1].leer());
    EXPECT_EQ(alt.Gestrichen, 0);
    EXPECT_EQ(alt.TeamByte3161, 1);
    EXPECT_EQ(alt.Zeit.text(), "19:30");
    EXPECT_EQ(alt.Ballfarbe.text(), "Orange");
    EXPECT_EQ(alt.Internet.text(), "www.x.de");
}

// A long name as short as "PS" is not refused; the short name replaces it.
TEST_F(Teams, ShortLongNameTakesTheName)
{
    t.dialoge.antworte(Antwort::Nein);
    ASSERT_TRUE(TeamAnlegen(t.sitzung, {"Post SV", "1", "PS"}).gespeichert);
    EXPECT_EQ(liga.Teams[4].NameLang.text(), "Post SV");
}

// Only a single word followed by a team number from 1 up prompts the split question. "TSV
// Dackeldorf 3" has two words, "TSV 1860" is read as a year, and "Dackeldorf 0" has no valid
// number, so none of them asks. The first queued answer replies to the split and the second to
// "another club?". On Nein the typed name is stored whole with number 1.
TEST_F(Teams, MeinenSieVielleichtSplitsOnlyAClubAndATeamNumber)
{
    struct Fall {
        std::string name;
        std::vector<Antwort> antworten;
        std::string frage;  // empty: no question
        std::string ergebnis;  // names after the call
    };
    const std::string basis = "TTC Nord/1 SV Süd/1 TTC Nord/2 ";
    const std::vector<Fall> faelle = {
        {"Dackeldorf 3", {Antwort::Ja, Antwort::Nein},
            "Meinen Sie vielleicht :\r\rVerein :     Dackeldorf\rTeam-Nr : 3", basis + "Dackeldorf/3 "},
        {"Dackeldorf 3", {Antwort::Nein, Antwort::Nein},
            "Meinen Sie vielleicht :\r\rVerein :     Dackeldorf\rTeam-Nr : 3", basis + "Dackeldorf 3/1 "},
        {"TSV Dackeldorf 3", {Antwort::Nein}, "", basis + "TSV Dackeldorf 3/1 "},
        // A club name with a year is not a team number.
        {"TSV 1860", {Antwort::Nein}, "", basis + "TSV 1860/1 "},
        {"Dackeldorf 0", {Antwort::Nein}, "", basis + "Dackeldorf 0/1 "},
        // The split name passes the same checks as a typed one.
        {"TT 3", {Antwort::Ja}, "Meinen Sie vielleicht :\r\rVerein :     TT\rTeam-Nr : 3", basis},
    };
    // In "TT 3" the split gives the two-letter club "TT", which fails the three-character rule.
    // Nothing more is asked, so a single Ja is enough and the list stays at `basis`.
    for (const Fall& f : faelle) {
        // Empties slots 4 up so that each case starts from the three base teams and places its
        // team in slot 4.
        for (int i = 4; i <= kTeams; ++i)
            liga.Teams[i].Name.leeren();
        t.dialoge.leeren();
        for (Antwort a : f.antworten)
            t.dialoge.antworte(a);
        TeamAnlegen(t.sitzung, {f.name, "1", f.name});
        EXPECT_EQ(namen(), f.ergebnis) << f.name;
        if (f.frage.empty()) {
            EXPECT_EQ(texte().size(), 1u) << f.name;
        } else {
            EXPECT_EQ(texte().front(), f.frage) << f.name;
        }
        // Only the accepted split is checked for its long name, which becomes the club part
        // "Dackeldorf" rather than the typed "Dackeldorf 3".
        if (f.ergebnis == basis + "Dackeldorf/3 ") {
            EXPECT_EQ(liga.Teams[4].NameLang.text(), "Dackeldorf");
        }
    }
}

// The split gives Dackeldorf/3, which slot 4 already holds, so the duplicate rule applies after
// the split as well. The refusal names it "III", and slot 5 must stay empty.
TEST_F(Teams, SplitIntoAnExistingTeamIsRefused)
{
    liga.Teams[4].Name.setzen("Dackeldorf");
    liga.Teams[4].TeamNr = 3;
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(TeamAnlegen(t.sitzung, {"Dackeldorf 3", "1"}).gespeichert);
    EXPECT_EQ(texte().back(), "Dackeldorf III existiert bereits !");
    EXPECT_TRUE(liga.Teams[5].Name.leer());
}

TEST_F(Teams, SixteenthTeamIsStoredWithoutAskingForAnother)
{
    // Names run from "Club E" to "Club P" ('A' + 4 … 'A' + 15) and fill slots 4 to 15. Each
    // success asks "another?", which is answered with Nein.
    for (int i = 4; i <= 15; ++i) {
        t.dialoge.antworte(Antwort::Nein);
        ASSERT_TRUE(TeamAnlegen(t.sitzung, {"Club " + std::string(1, char('A' + i)), "1"}).gespeichert);
    }
    // `neuesTeam` stays true while a slot is still free. Filling the sixteenth slot turns it off
    // and skips the "another club?" question, so no text is recorded.
    EXPECT_TRUE(kaderSchalter(liga, 1).neuesTeam);
    t.dialoge.leeren();
    const TeamAufnahme letzte = TeamAnlegen(t.sitzung, {"Letzter", "1"});
    EXPECT_EQ(letzte.team, 16);
    EXPECT_TRUE(texte().empty());
    EXPECT_FALSE(kaderSchalter(liga, 1).neuesTeam);
    EXPECT_FALSE(TeamAnlegen(t.sitzung, {"Zuviel", "1"}).gespeichert);
    EXPECT_EQ(texte().back(), "Es ist ein Fehler augetreten. Es kann kein Team aufgenommen werden.");
}

// Renaming slot 3 to its own name and number succeeds because only the other slots are compared.
// An empty long name falls back to the name. Number 1 collides with slot 1.
TEST_F(Teams, RenameComparesWithTheOtherSlotsOnly)
{
    EXPECT_TRUE(TeamUmbenennen(t.sitzung, 3, {"TTC Nord", "2", "", "7"}));
    EXPECT_EQ(liga.Teams[3].NameLang.text(), "TTC Nord");
    EXPECT_FALSE(TeamUmbenennen(t.sitzung, 3, {"TTC Nord", "1"}));
    EXPECT_EQ(texte().back(), "TTC Nord I existiert bereits !");
    // Rename never splits.
    EXPECT_TRUE(TeamUmbenennen(t.sitzung, 2, {"Süd 4", "1"}));
    EXPECT_EQ(liga.Teams[2].Name.text(), "Süd 4");
}

// Five teams; each plays each other once per half; team slot numbers are
// written into the notes files.
class TeamLoeschen5 : public Teams {
protected:
    // Adds slots 4 and 5, then every pair a<b: 10 fixtures per half, with a at home in half 1 and
    // b at home in half 2. `m` is not reset, so half 2 uses fixture numbers 11 to 20. The internal
    // note carries the team name and the official note carries the slot number, so after a move
    // the text shows where each note came from.
    TeamLoeschen5()
    {
        team(4, "Post SV", 1);
        team(5, "TV Ost", 1);
        int m = 0;
        for (int h = 1; h <= 2; ++h)
            for (int a = 1; a <= 5; ++a)
                for (int b = a + 1; b <= 5; ++b)
                    spiel(h, ++m, h == 1 ? a : b, h == 1 ? b : a, "01.10.2026");
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(vermerkSchreiben(teamVermerkPfad(t.sitzung, i, false), "intern " + liga.Teams[i].Name.text()));
            EXPECT_TRUE(vermerkSchreiben(teamVermerkPfad(t.sitzung, i, true), "offiziell " + std::to_string(i)));
        }
    }

    // Each used fixture as "home-guest" by name.
    std::multiset<std::string> begegnungen() const
    {
        // Compares by name and skips entries with `Heim == 0`, so fixture sets stay comparable
        // after slots are renumbered.
        std::multiset<std::string> s;
        for (int h = 1; h <= 2; ++h)
            for (const PaarungEintrag& p : liga.Paarungen[h])
                if (p.Heim != 0)
                    s.insert(std::to_string(h) + ":" + liga.Teams[p.Heim].Name.text() + "-"
                             + liga.Teams[p.Gast].Name.text());
        return s;
    }
};

TEST_F(TeamLoeschen5, DeletingTeamTwoMovesTeamsFixturesAndNotesUp)
{
    // Players: Sina (id 1) is team 2's own player. Nils (id 2) is team 1's player and also a
    // substitute in team 2. Paul (id 3) plays for team 4, where Sina is also a substitute.
    spieler(1, "Sina", "Sued");
    spieler(2, "Nils", "Nord");
    spieler(3, "Paul", "Post");
    kader(2, 1, 1);
    kader(2, 2, 2, 2, "I/1");  // a substitute from team 1 ...
    kader(1, 1, 2);  // ... whose home team is team 1
    kader(4, 1, 3);
    kader(4, 2, 1, 2, "I/1");  // Sina, team 2's player, as substitute in team 4
    test::dateiSchreiben(*spielerVermerkPfad(t.sitzung, 1), "Notiz");
    auto erwartet = begegnungen();
    // SV Süd plays 4 fixtures per half, so 20 − 8 = 12 remain. `erase` returns the next iterator,
    // which advances the loop.
    for (auto it = erwartet.begin(); it != erwartet.end();)
        it = it->find("SV Süd") != std::string::npos ? erwartet.erase(it) : std::next(it);
    std::filesystem::create_directories(t.sitzung.ordner.BerichtPfad / "Liga");
    test::dateiSchreiben(t.sitzung.ordner.BerichtPfad / "Liga" / "1_1.txt", "Bericht");

    t.dialoge.antworte(Antwort::Ja);
    // Ja confirms. The return value checked here is 1.
    EXPECT_EQ(TeamLoeschen(t.sitzung, 2), 1);
    EXPECT_EQ(texte().front(), "Sollen das Team SV Süd  gelöscht werden ?\rAuch alle Spieler werden gelöscht !\r\r"
                               "Es kann zu Inkonsistenzen kommen !");
    // Slots 3 to 5 move up one place each, and slot 5 is left empty.
    EXPECT_EQ(namen(), "TTC Nord/1 TTC Nord/2 Post SV/1 TV Ost/1 ");
    EXPECT_EQ(begegnungen(), erwartet);
    EXPECT_EQ(begegnungen().size(), 12u);
    for (int h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[h])
            EXPECT_TRUE(p.Heim <= 4 && p.Gast <= 4);
    EXPECT_FALSE(std::filesystem::exists(t.sitzung.ordner.BerichtPfad / "Liga" / "1_1.txt"));  // 1-2 was fixture 1
    // Notes follow their teams; slot 5 has none left.
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 2, false)), "intern TTC Nord");
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 3, false)), "intern Post SV");
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 4, true)), "offiziell 5");
    EXPECT_FALSE(vermerkVorhanden(teamVermerkPfad(t.sitzung, 5, false)));
    EXPECT_FALSE(vermerkVorhanden(teamVermerkPfad(t.sitzung, 5, true)));
    // Team 2's own player left everywhere; the substitute taken from team 1 stays a player.
    EXPECT_TRUE(liga.Spieler[1].Nachname.leer());
    EXPECT_FALSE(vermerkVorhanden(spielerVermerkPfad(t.sitzung, 1)));
    EXPECT_EQ(liga.Teams[3].Kader[1].SpielerId, 3);  // Post SV, now slot 3
    EXPECT_EQ(liga.Teams[3].Kader[2].SpielerId, 0);
    EXPECT_EQ(liga.Spieler[2].Nachname.text(), "Nord");
    EXPECT_EQ(liga.Teams[1].Kader[1].SpielerId, 2);
    EXPECT_TRUE(liga.Teams[16].Name.leer());
}

TEST_F(TeamLoeschen5, DeletingTheLastTeamAndAnsweringNo)
{
    // On Nein the league stays byte-identical and the call returns 5. On Ja the last slot goes, no
    // team moves, its notes are removed, and 20 − 8 = 12 fixtures remain.
    const std::string vorher = test::bytesVon(liga);
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_EQ(TeamLoeschen(t.sitzung, 5), 5);
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
    t.dialoge.antworte(Antwort::Ja);
    TeamLoeschen(t.sitzung, 5);
    EXPECT_EQ(namen(), "TTC Nord/1 SV Süd/1 TTC Nord/2 Post SV/1 ");
    EXPECT_FALSE(vermerkVorhanden(teamVermerkPfad(t.sitzung, 5, false)));
    EXPECT_EQ(begegnungen().size(), 12u);
}

TEST_F(TeamLoeschen5, SwappingTeamsKeepsEveryFixtureBetweenTheSameClubs)
{
    const auto vorher = begegnungen();
    // Each move swaps neighbouring slots and returns the team's new slot. Slot 1 cannot go up and
    // the last used slot (5) cannot go down; both return their own slot unchanged.
    EXPECT_EQ(TeamNachUnten(liga, 2), 3);
    EXPECT_EQ(TeamNachOben(liga, 5), 4);
    EXPECT_EQ(TeamNachOben(liga, 1), 1);
    EXPECT_EQ(TeamNachUnten(liga, 5), 5);
    EXPECT_EQ(namen(), "TTC Nord/1 TTC Nord/2 SV Süd/1 TV Ost/1 Post SV/1 ");
    // The fixture set by name is unchanged, so the fixtures' team numbers are swapped along with
    // the slots.
    EXPECT_EQ(begegnungen(), vorher);
    // Notes stay with the slot numbers.
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 2, false)), "intern SV Süd");
}

TEST_F(Teams, TimeFieldTexts)
{
    // Accepted forms are three or four digits ("930" → "9:30") or an hour, then ':' or '.', then
    // exactly two minute digits. The output has no leading zero on the hour. Empty input gives an
    // empty result rather than none. One-digit minutes ("20:5"), too few digits ("12"), letters
    // and extra separators give no value, which prints as "-".
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"2000", "20:00"},
        {"930", "9:30"},
        {"20.00", "20:00"},
        {"20:00", "20:00"},
        {"9:30", "9:30"},
        {"9.30", "9:30"},
        {"", ""},
        {"20:5", "-"},
        {"12", "-"},
        {"1", "-"},
        {"20a0", "-"},
        {"9a0", "-"},
        {"2:0:", "-"},
        {"20:0", "-"},
        {"1:2:3", "-"},
    };
    for (const auto& [ein, aus] : faelle) {
        const auto z = zeitNormalisieren(ein);
        EXPECT_EQ(z ? *z : "-", aus) << ein;
    }
    liga.Teams[1].Zeit.setzen("19:30");
    // An invalid time returns "", empties the field and shows one message. The `true` flag writes
    // `Zeit2` instead of `Zeit`, and each change is recorded as an undoable step.
    EXPECT_EQ(SpielzeitSetzen(t.sitzung, 1, false, "20:5"), "");
    EXPECT_TRUE(t.sitzung.liga().Teams[1].Zeit.leer()) << "an invalid time empties the field";
    EXPECT_EQ(texte(), std::vector<std::string>{"Die Uhrzeit ist nicht gültig !"});
    EXPECT_EQ(SpielzeitSetzen(t.sitzung, 1, true, "2000"), "20:00");
    EXPECT_EQ(t.sitzung.liga().Teams[1].Zeit2.text(), "20:00");
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Spielzeit geändert");
}

TEST_F(Teams, WithdrawnAndStruckExcludeEachOtherAndMayClearTheFixtures)
{
    // Team 1 plays in half-1 fixtures 1 and 2. The half-2 fixture between 2 and 3 does not involve
    // it and must survive.
    spiel(1, 1, 1, 2, "01.10.2026").Zeit.setzen("19:00");
    spiel(1, 2, 3, 1, "08.10.2026");
    spiel(2, 1, 2, 3, "08.02.2027");
    // Withdrawing asks whether to delete the fixtures; on Nein they stay.
    t.dialoge.antworte(Antwort::Nein);
    ZurueckgezogenSetzen(t.sitzung, 1, true);
    EXPECT_EQ(liga.Paarungen[1][1].Heim, 1);
    // Striking clears the withdrawn flag, and on Ja it zeroes home and guest in team 1's fixtures
    // but keeps their time.
    t.dialoge.antworte(Antwort::Ja);
    GestrichenSetzen(t.sitzung, 1, true);
    EXPECT_EQ(liga.Teams[1].Zurueckgezogen, 0);
    EXPECT_EQ(liga.Teams[1].Gestrichen, 1);
    EXPECT_EQ(liga.Paarungen[1][1].Heim + liga.Paarungen[1][1].Gast + liga.Paarungen[1][2].Gast, 0);
    EXPECT_EQ(liga.Paarungen[1][1].Zeit.text(), "19:00");
    EXPECT_EQ(liga.Paarungen[2][1].Heim, 2);
    // Reinstating only reports; no question is asked, as the fifth text shows.
    GestrichenSetzen(t.sitzung, 1, false);
    EXPECT_EQ(
        texte(), (std::vector<std::string>{"Achtung ! Das Team ist nun zurückgezogen !",
                     "Sollen alle Spiele des Teams gelöscht werden ?", "Achtung ! Das Team ist nun gestrichen !",
                     "Sollen alle Spiele des Teams gelöscht werden ?", "Das Team ist nun wieder im Spielbetrieb !"}));
}

TEST_F(Teams, NotesAreSavedIntoTheLeagueFolderOnly)
{
    // The notes go to Verein_<slot>_Int.txt and Verein_<slot>_Off.txt under `FilesPfad /
    // Kurzname`. An empty official note still writes its file.
    EXPECT_TRUE(TeamVermerkeSpeichern(t.sitzung, 2, {"Hallenschlüssel bei Frau X", ""}));
    EXPECT_EQ(texte().back(), "Der Vermerk wurde gespeichert !");
    const auto ordner = t.sitzung.ordner.FilesPfad / "Liga";
    EXPECT_EQ(test::dateiLesen(ordner / "Verein_2_Int.txt"), "Hallenschlüssel bei Frau X");
    EXPECT_TRUE(std::filesystem::exists(ordner / "Verein_2_Off.txt"));
    EXPECT_EQ(TeamVermerkeLesen(t.sitzung, 2).intern, "Hallenschlüssel bei Frau X");
    // A Kurzname that would leave the data folder names no notes folder.
    for (const char* name : {"..", "", "a/b", "a\\b"}) {
        liga.Kurzname.setzen(name);
        EXPECT_FALSE(TeamVermerkeSpeichern(t.sitzung, 2, {"x", "y"})) << name;
        EXPECT_EQ(texte().back(), "Es trat ein Fehler auf !");
    }
    EXPECT_FALSE(std::filesystem::exists(t.sitzung.ordner.FilesPfad.parent_path() / "Verein_2_Int.txt"));
}

}  // namespace
}  // namespace brax
