/*
 * Exercises player management through the session: birth-date parsing, adding, editing and
 * deleting players, substitutes from the same club, club changes, the walkover player, the blocked
 * list and taking players over from other league files. The Spieler fixture builds on
 * test::TeamLiga, whose helpers spieler and kader fill player records and roster places in the
 * shared liga. Answers queued on t.dialoge decide each confirmation, and texte() returns the
 * messages shown so far. Refused actions are checked by taking test::bytesVon(liga) before the
 * call and expecting ersterUnterschied to report no difference afterwards.
 */
#include "teams/Spieler.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"
#include "teams/Geburtsdatum.h"
#include "teams/KaderAnzeige.h"
#include "teams/ListeB.h"
#include "teams/Sperrliste.h"
#include "teams/SpielerBearbeiten.h"
#include "teams/Vermerke.h"

#include "TeamLiga.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brax {
namespace {

// Each pair is input and expected normalised text, with "-" meaning refused. The reference year
// passed is 2026, so two-digit years 00 to 09 become 20xx and 10 upward become 19xx. Four-digit
// years are accepted up to 2027, one past the reference year, while 1899 and 2028 are refused.
// Partial, five-digit-year and non-digit inputs are all refused.
TEST(Geburtsdatum, TestNormalisesOrRefuses)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"5.3.85", "05.03.1985"},
        {"010203", "01.02.2003"},
        {"01.01.30", "01.01.1930"},
        {"01011930", "01.01.1930"},
        {"1.1.09", "01.01.2009"},
        {"1.1.10", "01.01.1910"},
        {"29.02.04", "29.02.2004"},
        {"29.2.2001", "-"},
        {"30.02.1980", "-"},
        {"31.04.1980", "31.04.1980"},
        {"1.13.1980", "-"},
        {"0.1.1980", "-"},
        {".1.1980", "-"},
        {"1.1.", "-"},
        {"1.1980", "-"},
        {"1.1.198", "-"},
        {"1.1.1899", "-"},
        {"1.1.2027", "01.01.2027"},
        {"1.1.2028", "-"},
        {"1.1.12345", "-"},
        {"12345", "-"},
        {"1a.1.1980", "-"},
        {"", "-"},
        {"1.1.1.80", "-"},
    };
    // An empty optional is mapped to "-" so refused and accepted cases share one expectation, and
    // the input is streamed as the failure label.
    for (const auto& [ein, aus] : faelle) {
        const auto d = geburtsdatumPruefen(ein, 2026);
        EXPECT_EQ(d ? *d : "-", aus) << ein;
    }
}

// Stored texts may also have the form day, month abbreviation, year and time, with German or
// English month names. Unlike the input check, this reader refuses 31.04.
TEST(Geburtsdatum, ReadingStoredTexts)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"5.3.1985", "05.03.1985"},
        {"01.01.30", "01.01.1930"},
        {"05 Mär 1985 00:00", "05.03.1985"},
        {"5 Oct 1985 12:00", "05.10.1985"},
        {"31.04.1985", "-"},
        {"Geburtstag", "-"},
        {"5 Xyz 1985 00:00", "-"},
    };
    for (const auto& [ein, aus] : faelle) {
        const auto d = geburtsdatumLesen(ein);
        EXPECT_EQ(d ? d->text() : "-", aus) << ein;
    }
}

// Fixture with league short name "Liga" and season 2026. angaben builds dialog input with only the
// two names set.
class Spieler : public test::TeamLiga {
protected:
    Spieler()
    {
        liga.Kurzname.setzen("Liga");
        liga.Saison = 2026;
    }
    std::vector<std::string> texte() const { return t.dialoge.texte(); }
    SpielerAngaben angaben(const char* vorname, const char* nachname)
    {
        SpielerAngaben a;
        a.vorname = vorname;
        a.nachname = nachname;
        return a;
    }
    std::vector<int> ids(int team) const
    {
        std::vector<int> v;
        // Places whose SpielerId is 0 are free and are skipped, so the result lists occupied
        // places in place order without gaps.
        for (const KaderPlatz& k : liga.Teams[team].Kader)
            if (k.SpielerId != 0)
                v.push_back(k.SpielerId);
        return v;
    }
};

// The reserved surname is compared regardless of case. Each spelling is refused both when adding
// and when saving an existing player, with the same message twice, and the byte snapshot shows
// that nothing was written.
TEST_F(Spieler, KampflosIsRefusedInBothDialogs)
{
    spieler(1, "Anna", "Alt");
    kader(1, 1, 1);
    const std::string vorher = test::bytesVon(liga);
    for (const char* name : {"kampflos", "KAMPFLOS", "Kampflos", "kAmPfLoS"}) {
        // Cleared on each spelling so that texte() holds only the two messages of this iteration.
        t.dialoge.leeren();
        EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 1, angaben("X", name)).gespeichert);
        SpielerDaten d = SpielerDatenLesen(t.sitzung, 1, 1);
        d.angaben.nachname = name;
        EXPECT_FALSE(SpielerSpeichern(t.sitzung, 1, 1, d));
        EXPECT_EQ(texte(),
            std::vector<std::string>(2, "Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden."));
    }
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
    // An empty surname is refused with a message of its own.
    EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 1, angaben("X", "")).gespeichert);
    EXPECT_EQ(texte().back(), "Bitte geben Sie einen Nachnamen an !");
}

// Before adding, team 1 holds Anna(1), Carl(3) as youth substitute J/2, Bernd(2) as II/1, Dirk(4)
// as Bez/3 and the walkover player(5). The new player is expected on place 3, giving ids
// 1,3,6,2,4,5: he goes above the other substitutes but stays below Carl.
TEST_F(Spieler, NewPlayerIsStoredAndMovesAboveTheSubstitutes)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus").JES = 1;
    spieler(4, "Dirk", "Dorn");
    spieler(5, "5", "Kampflos");
    kader(1, 1, 1);
    kader(1, 2, 3, 1, "J/2");  // a youth substitute stops the move
    // Bernd is an own player of team 3 and stands in team 1 as a substitute with Ersatz 2.
    kader(3, 1, 2);
    kader(1, 3, 2, 2, "II/1");
    kader(1, 4, 4, 1, "Bez/3");
    kader(1, 5, 5);
    // Statistics list 2 of team 1 is active and has player 1 ticked in row 1. The new player is
    // expected in row 2, also ticked.
    liga.Teams[1].StatListeAktiv[2] = 1;
    liga.Teams[1].StatListen[2][1] = {1, 1};
    liga.Spieler[6].Gesperrt = 1;  // a free record with an old flag
    SpielerAngaben a = angaben("Emil", "Eck");
    a.spielerNr = "4711";
    a.reserve = true;
    // Nein answers the follow-up question asking whether another player should be added.
    t.dialoge.antworte(Antwort::Nein);
    const SpielerAufnahme neu = SpielerHinzufuegen(t.sitzung, 1, a);
    ASSERT_TRUE(neu.gespeichert);
    // Record 6 is reused, and its stale Gesperrt flag is expected to be cleared.
    EXPECT_EQ(neu.spielerId, 6);
    EXPECT_EQ(neu.platz, 3);
    EXPECT_EQ(ids(1), (std::vector<int>{1, 3, 6, 2, 4, 5}));
    EXPECT_EQ(
        texte(), std::vector<std::string>{
                     "Der Spieler Emil Eck wurde aufgenommen.\r\rWollen sie noch einen neuen Spieler aufnehmen ?"});
    const SpielerEintrag& s = liga.Spieler[6];
    EXPECT_EQ(s.GebDatum.text(), "13.12.2026");  // today, without GebDatPflicht
    EXPECT_EQ(s.SpielerNr.text(), "4711");
    EXPECT_EQ(s.Reserve, 1);
    EXPECT_EQ(s.Gesperrt, 0);
    EXPECT_EQ(liga.Teams[1].StatListen[2][2].SpielerId, 6);
    EXPECT_EQ(liga.Teams[1].StatListen[2][2].Angehakt, 1);
    // A typed substitute position keeps the new player at the end.
    a = angaben("Fritz", "Fink");
    a.ersatzPosition = "III/6";
    // Ja to the follow-up question sets weiter, which tells the caller to open the dialog again.
    t.dialoge.antworte(Antwort::Ja);
    const SpielerAufnahme ersatz = SpielerHinzufuegen(t.sitzung, 1, a);
    EXPECT_TRUE(ersatz.weiter);
    // With an explicit substitute position the player is appended after the six occupied places,
    // on place 7 with Ersatz 1.
    EXPECT_EQ(ersatz.platz, 7);
    EXPECT_EQ(liga.Teams[1].Kader[7].Ersatz, 1);
    EXPECT_EQ(liga.Teams[1].Kader[7].Position.text(), "III/6");
}

TEST_F(Spieler, NewPlayerInSpringIsHiddenInTheFirstHalfList)
{
    // A second session with its own clock and its own league. Team 1 there has all three
    // statistics lists active.
    test::TestSitzung fruehling([] { return Datum::ausTag(2027, 3, 1); });
    LigaDaten& l = ligaEinrichten(fruehling.sitzung);
    l.Teams[1].Name.setzen("Club");
    l.Teams[1].TeamNr = 1;
    for (int i = 1; i <= 3; ++i)
        l.Teams[1].StatListeAktiv[i] = 1;
    fruehling.dialoge.antworte(Antwort::Nein);
    ASSERT_TRUE(SpielerHinzufuegen(fruehling.sitzung, 1, angaben("Emil", "Eck")).gespeichert);
    // In this session the new player is expected ticked in lists 1 and 3 but not in list 2.
    EXPECT_EQ(l.Teams[1].StatListen[1][1].Angehakt, 1);
    EXPECT_EQ(l.Teams[1].StatListen[2][1].Angehakt, 0);
    EXPECT_EQ(l.Teams[1].StatListen[3][1].Angehakt, 1);
}

TEST_F(Spieler, BirthDateIsTestedOnlyWithGebDatPflicht)
{
    // With GebDatPflicht set, an impossible date is refused and a two-digit year is stored in its
    // four-digit form.
    liga.GebDatPflicht = 1;
    SpielerAngaben a = angaben("Emil", "Eck");
    a.gebDatum = "31.02.1980";
    EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 1, a).gespeichert);
    EXPECT_EQ(texte().back(), "Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
    a.gebDatum = "01.01.30";
    t.dialoge.antworte(Antwort::Nein);
    ASSERT_TRUE(SpielerHinzufuegen(t.sitzung, 1, a).gespeichert);
    EXPECT_EQ(liga.Spieler[1].GebDatum.text(), "01.01.1930");
    // Editing without GebDatPflicht keeps the stored date.
    liga.GebDatPflicht = 0;
    // Without GebDatPflicht the dialog data read back carry an empty date, and saving that empty
    // field must keep the stored date.
    SpielerDaten d = SpielerDatenLesen(t.sitzung, 1, 1);
    EXPECT_EQ(d.angaben.gebDatum, "");
    d.angaben.vorname = "Emilio";
    EXPECT_TRUE(SpielerSpeichern(t.sitzung, 1, 1, d));
    EXPECT_EQ(liga.Spieler[1].GebDatum.text(), "01.01.1930");
    EXPECT_EQ(liga.Spieler[1].Vorname.text(), "Emilio");
}

// The question names the team that already holds a player with the same first and last name.
// Abbrechen stores nothing and leaves record 2 empty. Ok creates a new record (id 2) anyway, and
// the following Nein declines adding another player.
TEST_F(Spieler, SameNameAsksPerRecordAndCancelStoresNothing)
{
    spieler(1, "Anna", "Alt");
    kader(2, 1, 1);
    const std::string frage = "Den Spieler Anna Alt gibt es bereits bei\rSV Süd. Wollen Sie diesen Spieler als\r"
                              "Ersatzspieler hinzufügen, wählen sie ihn aus der Box aus.\r\r"
                              "Ist der Spieler ein ganz anderer Spieler ???\r";
    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 1, angaben("Anna", "Alt")).gespeichert);
    EXPECT_EQ(texte(), std::vector<std::string>{frage});
    EXPECT_TRUE(liga.Spieler[2].Nachname.leer());
    t.dialoge.antworte(Antwort::Ok).antworte(Antwort::Nein);
    EXPECT_EQ(SpielerHinzufuegen(t.sitzung, 1, angaben("Anna", "Alt")).spielerId, 2);
    // Case matters: "anna alt" is somebody else without asking.
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_TRUE(SpielerHinzufuegen(t.sitzung, 1, angaben("anna", "Alt")).gespeichert);
    EXPECT_EQ(texte().size(), 1u);
}

// Every player record is filled, the rosters of teams 1 and 2 are full, and team 3 has one place
// taken. Adding to team 3 fails for lack of a record, and the walkover player gets id 0.
TEST_F(Spieler, FullRecordAndFullRosterAreRefused)
{
    for (int id = 1; id <= kSpieler; ++id)
        spieler(id, "V", ("N" + std::to_string(id)).c_str());
    for (int s = 1; s <= kKaderPlaetze; ++s)
        kader(1, s, s);
    for (int s = 1; s <= kKaderPlaetze; ++s)
        kader(2, s, 40 + s);
    kader(3, 1, 100);
    const std::string vorher = test::bytesVon(liga);
    EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 3, angaben("Neu", "Neu")).gespeichert);
    EXPECT_EQ(KampflosSpielerAnlegen(t.sitzung, 3), 0);
    // Only the three messages below are compared. A club change into full team 2 hits the roster
    // limit, a change into team 3 needs a new record and finds none, and adding to team 1 hits the
    // per-team limit.
    t.dialoge.leeren();
    EXPECT_FALSE(Vereinswechsel(t.sitzung, 3, 1, 2));
    EXPECT_FALSE(Vereinswechsel(t.sitzung, 2, 1, 3));
    EXPECT_FALSE(SpielerHinzufuegen(t.sitzung, 1, angaben("Neu", "Neu")).gespeichert);
    EXPECT_EQ(texte(), (std::vector<std::string>{"In der Mannschft ist kein Platz mehr frei !",
                           "Es ist leider kein Platz für neue Spieler frei !",
                           "Leider ist kein Platz mehr frei (Max 40 Spieler pro Team) !"}));
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
    // kaderSchalter enables the new-player button by roster space alone: team 3 still has free
    // places even though no record is free.
    EXPECT_FALSE(kaderSchalter(liga, 1).neuerSpieler);
    EXPECT_TRUE(kaderSchalter(liga, 3).neuerSpieler);
    // A record freed anywhere is taken again.
    liga.Spieler[200].Nachname.leeren();
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_EQ(SpielerHinzufuegen(t.sitzung, 3, angaben("Neu", "Neu")).spielerId, 200);
    EXPECT_EQ(KampflosSpielerAnlegen(t.sitzung, 3), 0);
    EXPECT_EQ(texte().back(), "Leider ist kein Platz mehr frei (Max. 350 Spieler) !");
}

// Team 1 "TTC Nord" and team 3 "TTC Nord II" are one club; team 2 another.
TEST_F(Spieler, SubstituteFromAnotherTeamOfTheClub)
{
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus");
    spieler(4, "Sina", "Sued");
    spieler(5, "5", "Kampflos");
    kader(3, 1, 1);
    kader(3, 2, 2, 1, "Bez/4");
    kader(3, 3, 3);
    kader(3, 4, 5);
    kader(1, 1, 3, 2, "II/3");
    kader(2, 1, 4);
    // Only own players of the other team of the same club are offered, labelled with that team's
    // name. Carl, who already has a place in team 1, and the walkover player are not offered, and
    // neither is Sina of team 2.
    const auto liste = listeC(liga, 1);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].text, "Alt, Anna (TTC Nord II)");
    EXPECT_EQ(liste[1].text, "Berg, Bernd (TTC Nord II)");
    // The second argument is a player id. Anna, who has no stored position, gets II/1 with Ersatz
    // 2, while Bernd keeps his Bez/4.
    EXPECT_TRUE(ErsatzHinzufuegen(t.sitzung, 1, 1));
    EXPECT_TRUE(ErsatzHinzufuegen(t.sitzung, 1, 2));
    EXPECT_EQ(liga.Teams[1].Kader[2].Position.text(), "II/1");
    EXPECT_EQ(liga.Teams[1].Kader[2].Ersatz, 2);
    EXPECT_EQ(liga.Teams[1].Kader[3].Position.text(), "Bez/4");
    // Team 2's club has no other team, so the choice list is empty and the message names SV Süd.
    EXPECT_TRUE(ListeCWaehlen(t.sitzung, 2).empty());
    EXPECT_EQ(texte().back(),
        "Es wurde kein weiterer Spieler (oder kein anderes Team)\rvon SV Süd im Datenbestand gefunden.");
    // Id 0 finds no player, and id 4 belongs to another club.
    EXPECT_FALSE(ErsatzHinzufuegen(t.sitzung, 2, 0));
    EXPECT_EQ(texte().back(), "Es steht kein Spieler zur Verfügung !");
    EXPECT_FALSE(ErsatzHinzufuegen(t.sitzung, 1, 4));  // not of the club
}

TEST_F(Spieler, EditingASubstituteMakesHimAnOwnPlayerOfThisTeam)
{
    // Anna is an own player of team 3 and a substitute with Ersatz 2 and position II/2 in both
    // teams 1 and 2.
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    kader(3, 1, 2);
    kader(3, 2, 1);
    kader(1, 1, 1, 2, "II/2");
    kader(2, 1, 1, 2, "II/2");
    // Kept online the player is only shown: no question, no roster changes.
    liga.IstLive = 1;
    const std::string vorher = test::bytesVon(liga);
    EXPECT_TRUE(SpielerBearbeitenOeffnen(t.sitzung, 1, 1));
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
    liga.IstLive = 0;

    // Nein declines the move and keeps her as a substitute. Ja removes her from team 3's roster,
    // makes her an own player of team 1 with Ersatz 0, and changes her substitute position in team
    // 2 to I/1.
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(SpielerBearbeitenOeffnen(t.sitzung, 1, 1));
    EXPECT_EQ(texte().back(), "Der Spieler Anna Alt spielt bei TTC Nord II.\rSoll der Spieler dort gelöscht und bei\r"
                              "TTC Nord  als Stammspieler hinzugefügt werden ?");
    EXPECT_EQ(liga.Teams[1].Kader[1].Ersatz, 2);
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(SpielerBearbeitenOeffnen(t.sitzung, 1, 1));
    EXPECT_EQ(liga.Teams[1].Kader[1].Ersatz, 0);
    EXPECT_EQ(ids(3), std::vector<int>{2});
    EXPECT_EQ(liga.Teams[2].Kader[1].Position.text(), "I/1");
    // The walkover player cannot be edited.
    spieler(3, "3", "Kampflos");
    kader(2, 2, 3);
    EXPECT_FALSE(SpielerBearbeitenOeffnen(t.sitzung, 2, 2));
    EXPECT_EQ(texte().back(), "Der \"Kampflos\"-Spieler kann nicht editiert werden.");
}

TEST_F(Spieler, RenamingToTheNameOfAnOwnPlayerElsewhereIsRefused)
{
    // Renaming player 1 to Bernd Berg clashes with an own player of team 2. Carl Clus stands in
    // team 2 only as a substitute, so renaming to him is allowed.
    spieler(1, "Anna", "Alt");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus");
    kader(1, 1, 1);
    kader(2, 1, 2);
    kader(2, 2, 3, 2, "I/9");  // Carl stands only as a substitute
    SpielerDaten d = SpielerDatenLesen(t.sitzung, 1, 1);
    d.angaben.vorname = "Bernd";
    d.angaben.nachname = "Berg";
    EXPECT_FALSE(SpielerSpeichern(t.sitzung, 1, 1, d));
    EXPECT_EQ(texte().back(), "Es existiert bereits ein Spieler mit\rdiesem Namen bei SV Süd.");
    d.angaben.vorname = "Carl";
    d.angaben.nachname = "Clus";
    // Together with the rename, a substitute position, the HES flag and a note are saved. The note
    // is written to its own file, and the roster line then carries the position, (HES) and (!).
    d.angaben.ersatzPosition = "Bez/2";
    d.angaben.hes = true;
    d.vermerk = "spielt nur samstags";
    EXPECT_TRUE(SpielerSpeichern(t.sitzung, 1, 1, d));
    EXPECT_EQ(liga.Spieler[1].Nachname.text(), "Clus");
    EXPECT_EQ(liga.Spieler[1].HES, 1);
    EXPECT_EQ(liga.Teams[1].Kader[1].Ersatz, 1);
    EXPECT_EQ(vermerkLesen(spielerVermerkPfad(t.sitzung, 1)), "spielt nur samstags");
    EXPECT_EQ(kaderZeile(t.sitzung, 1, 1).text, "1. Carl Clus (Bez/2) (HES) (!)");
    // Clearing the note removes its file, and clearing the position turns the entry back into an
    // own player with Ersatz 0.
    d.vermerk.clear();
    d.angaben.ersatzPosition.clear();
    EXPECT_TRUE(SpielerSpeichern(t.sitzung, 1, 1, d));
    EXPECT_FALSE(vermerkVorhanden(spielerVermerkPfad(t.sitzung, 1)));
    EXPECT_EQ(liga.Teams[1].Kader[1].Ersatz, 0);
    // Online the dialog only closes.
    liga.IstLive = 1;
    d.angaben.nachname = "Neu";
    EXPECT_TRUE(SpielerSpeichern(t.sitzung, 1, 1, d));
    EXPECT_EQ(liga.Spieler[1].Nachname.text(), "Clus");
}

class SpielerLoeschen3 : public Spieler {
protected:
    // Anna: own player of team 1, substitute in teams 2 and 3, in fixtures.
    SpielerLoeschen3()
    {
        spieler(1, "Anna", "Alt");
        spieler(2, "Bernd", "Berg");
        spieler(3, "Carl", "Clus");
        kader(1, 1, 2);
        kader(1, 2, 1);
        kader(2, 1, 1, 2, "I/2");
        kader(2, 2, 3);
        kader(3, 1, 1, 2, "I/2");
        // Team 2's statistics list 1 has Anna ticked in row 1 and Carl ticked in row 2.
        liga.Teams[2].StatListeAktiv[1] = 1;
        liga.Teams[2].StatListen[1][1] = {1, 1};
        liga.Teams[2].StatListen[1][2] = {3, 1};
        PaarungEintrag& p = spiel(1, 1, 1, 2, "01.10.2026", {{2, 1}, {2, 1}}, {{3}, {3}});
        // Anna is also home candidate 2 of the first fixture, and the deletion test expects that
        // slot to be cleared.
        p.KandidatenHeim[1] = 2;
        p.KandidatenHeim[2] = 1;
        // In the second fixture Anna appears only as guest candidate 1.
        spiel(1, 2, 3, 2, "08.10.2026", {{}, {}}, {{3}, {}}).KandidatenGast[1] = 1;
        // A note file exists for Anna, so a full deletion must remove it.
        EXPECT_TRUE(vermerkSchreiben(spielerVermerkPfad(t.sitzung, 1), "x"));
    }
};

TEST_F(SpielerLoeschen3, DeletingAnOwnPlayerRemovesHimEverywhere)
{
    // Ja confirms the deletion, and Ok acknowledges the warning that she is a substitute
    // elsewhere. The last message reports the fixture change.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ok);
    EXPECT_TRUE(SpielerLoeschen(t.sitzung, 1, 2));
    EXPECT_EQ(texte(), (std::vector<std::string>{
                           "Soll der Spieler Anna Alt wirklich gelöscht werden ?\rAchtung !! Dies kann zu Fehlern im "
                           "Datenbestand führen !!",
                           "Der Spieler existiert auch bei anderen Teams als Ersatzspieler.\rDer Spieler wird überall "
                           "gelöscht !",
                           "Der Spieler wurde aus mindestens einer Spielpaarung gelöscht !"}));
    // Anna leaves all three rosters, her record and note vanish, and team 2's statistics list
    // closes the gap, moving Carl to row 1.
    EXPECT_EQ(ids(1), std::vector<int>{2});
    EXPECT_EQ(ids(2), std::vector<int>{3});
    EXPECT_TRUE(ids(3).empty());
    EXPECT_TRUE(liga.Spieler[1].Nachname.leer());
    EXPECT_FALSE(vermerkVorhanden(spielerVermerkPfad(t.sitzung, 1)));
    EXPECT_EQ(liga.Teams[2].StatListen[1][1].SpielerId, 3);
    const PaarungEintrag& p = liga.Paarungen[1][1];
    // In the first fixture her singles place 2, her doubles place 2 of pair 1 and her candidate
    // slot end up zero while player 2 stays, and the status becomes 1.
    EXPECT_EQ(p.EinzelHeim[1], 2);
    EXPECT_EQ(p.EinzelHeim[2], 0);
    EXPECT_EQ(p.DoppelHeim[1][1], 2);
    EXPECT_EQ(p.DoppelHeim[1][2], 0);
    EXPECT_EQ(p.KandidatenHeim[2], 0);
    EXPECT_EQ(p.Status, 1);
    // Only in a candidate list: no singles or doubles place, status unchanged.
    EXPECT_EQ(liga.Paarungen[1][2].KandidatenGast[1], 0);
    EXPECT_EQ(liga.Paarungen[1][2].Status, 0);
}

TEST_F(SpielerLoeschen3, CancelOrNoLeavesEverything)
{
    // Nein to the first question and Abbrechen to the second both return false, and the byte
    // snapshot shows that no change was made.
    const std::string vorher = test::bytesVon(liga);
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(SpielerLoeschen(t.sitzung, 1, 2));
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Abbrechen);
    EXPECT_FALSE(SpielerLoeschen(t.sitzung, 1, 2));
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

TEST_F(SpielerLoeschen3, RemovingASubstituteEntryLeavesRecordAndFixtures)
{
    // In team 2 Anna is only a substitute, so a single question is asked and only that roster
    // entry goes. Her record stays, her place in team 3 stays, and the first fixture stays
    // byte-identical.
    const PaarungEintrag vorher = liga.Paarungen[1][1];
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(SpielerLoeschen(t.sitzung, 2, 1));
    EXPECT_EQ(texte(), std::vector<std::string>{"Soll der Ersatzspieler Anna Alt wirklich entfernt werden ?"});
    EXPECT_EQ(ids(2), std::vector<int>{3});
    EXPECT_EQ(ids(3), std::vector<int>{1});
    EXPECT_EQ(liga.Spieler[1].Nachname.text(), "Alt");
    EXPECT_EQ(std::memcmp(&vorher, &liga.Paarungen[1][1], sizeof vorher), 0);
}

TEST_F(Spieler, ClubChangeShowsArrowsAndCannotBeRepeated)
{
    spieler(1, "Anna", "Alt").SpielerNr.setzen("77");
    spieler(2, "Bernd", "Berg");
    kader(1, 1, 2);
    kader(1, 2, 1, 1, "Bez/1");
    kader(2, 1, 2, 2, "I/1");
    // The team list names the third team "TTC Nord (II)", and the dialog title names the player.
    EXPECT_EQ(vereinswechselTeams(liga), (std::vector<std::string>{"TTC Nord", "SV Süd", "TTC Nord (II)"}));
    EXPECT_EQ(vereinswechselTitel(liga, 1), "Der Spieler Anna Alt wechselt zu :");
    // Choosing the player's current team only closes the dialog, with no question asked.
    EXPECT_TRUE(Vereinswechsel(t.sitzung, 1, 2, 1));  // the current team: just closes
    t.dialoge.antworte(Antwort::Ja);
    // The change copies Anna into new record 3 with her player number and puts her on team 3,
    // place 1, with position Bez/1. The original record gets VereinsWechsel 3 and the copy gets
    // -1. Roster lines show "<-" on the old side and "->" on the new side.
    ASSERT_TRUE(Vereinswechsel(t.sitzung, 1, 2, 3));
    EXPECT_EQ(texte().back(), "Der Spieler spielt jetzt für TTC Nord (II)\r\rDer Spieler wird allerdings bei beiden "
                              "Vereinen geführt.\rAus Kompatibilitätsgründen muss der Spieler weiterhin\rbei TTC Nord "
                              "im Datenbestand bleiben !");
    EXPECT_EQ(liga.Spieler[1].VereinsWechsel, 3);
    EXPECT_EQ(liga.Spieler[3].VereinsWechsel, -1);
    EXPECT_EQ(liga.Spieler[3].SpielerNr.text(), "77");
    EXPECT_EQ(liga.Teams[3].Kader[1].SpielerId, 3);
    EXPECT_EQ(liga.Teams[3].Kader[1].Position.text(), "Bez/1");
    EXPECT_EQ(kaderZeile(t.sitzung, 1, 2).text, "<- Anna Alt (Bez/1)");
    EXPECT_EQ(kaderZeile(t.sitzung, 3, 1).text, "-> Anna Alt (Bez/1)");
    EXPECT_TRUE(SpielerDatenLesen(t.sitzung, 3, 1).vereinsWechsel);
    // Once linked, neither side can change club again.
    for (auto [team, platz] : {std::pair{1, 2}, std::pair{3, 1}}) {
        EXPECT_FALSE(Vereinswechsel(t.sitzung, team, platz, 2));
        EXPECT_EQ(texte().back(), "Der Spieler hat den Verein gewechselt");
    }
    // Deleting one side frees the other from the link.
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(SpielerLoeschen(t.sitzung, 3, 1));
    EXPECT_EQ(liga.Spieler[1].VereinsWechsel, 0);
}

TEST_F(Spieler, KampflosPlayerTakesTheLowestFreeRecord)
{
    // Record 2 has no surname but carries a stale youth flag and birth date. The walkover player
    // takes this lowest free record, uses its id as first name and clears both values.
    spieler(1, "Anna", "Alt");
    kader(1, 1, 1);
    liga.Spieler[2].Jugend = 1;
    liga.Spieler[2].GebDatum.setzen("01.01.1990");
    EXPECT_EQ(KampflosSpielerAnlegen(t.sitzung, 1), 2);
    EXPECT_EQ(liga.Spieler[2].Vorname.text(), "2");
    EXPECT_EQ(liga.Spieler[2].Jugend, 0);
    EXPECT_TRUE(liga.Spieler[2].GebDatum.leer());
    // The walkover player is listed as KAMPFLOS on place 2, and creating it asks nothing.
    EXPECT_EQ(kaderZeile(t.sitzung, 1, 2).text, "2. KAMPFLOS");
    EXPECT_TRUE(texte().empty());
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(SpielerLoeschen(t.sitzung, 1, 2));
    EXPECT_EQ(texte().back(), "Soll der \"Kampflos\"-Spieler gelöscht werden ?");
}

TEST_F(Spieler, BlockedList)
{
    // An empty name is refused, ten entries fit with the second one lacking a position, and an
    // eleventh is refused.
    EXPECT_FALSE(SperrlisteHinzufuegen(t.sitzung, 1, "", "II/6"));
    EXPECT_EQ(texte().back(), "Bitte geben Sie einen Namen an !");
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(SperrlisteHinzufuegen(t.sitzung, 1, "S" + std::to_string(i), i == 2 ? "" : "II/6"));
    EXPECT_FALSE(SperrlisteHinzufuegen(t.sitzung, 1, "Elf", ""));
    EXPECT_EQ(texte().back(), "Es konnte kein Spieler aufgenommen werden !");
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(SperrlisteLoeschen(t.sitzung, 1, 1));
    EXPECT_EQ(texte().back(), "Den Spieler \"S1\" wirklich löschen ?");
    // After S1 is deleted, nine rows remain, each showing its position in brackets when one is
    // set, and the summary counts them.
    const auto zeilen = sperrlistenZeilen(liga, 1);
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[0], "S2");
    EXPECT_EQ(zeilen[1], "S3 (II/6)");
    EXPECT_EQ(sperrlistenText(liga, 1), "9 Spieler für dieses Team gesperrt");
}

TEST_F(Spieler, ListeBReadsTheOtherLeaguesOfTheDataFolder)
{
    // Another league: one team "Bez" II with a player, a walkover player, a
    // club-change copy; a broken file and the current league are skipped.
    test::TestSitzung andere;
    LigaDaten& a = ligaEinrichten(andere.sitzung);
    a.Saison = 2026;
    a.Nummerierung = 1;
    a.GebDatPflicht = 1;
    a.Teams[1].Name.setzen("Bez");
    a.Teams[1].TeamNr = 2;
    // Fills a record of the other league with names and a birth date and puts it on that league's
    // team 1 roster.
    auto setze = [&](int id, const char* v, const char* n, int platz) {
        a.Spieler[id].Vorname.setzen(v);
        a.Spieler[id].Nachname.setzen(n);
        a.Spieler[id].GebDatum.setzen("01.02.1990");
        a.Teams[1].Kader[platz].SpielerId = static_cast<Byte>(id);
    };
    setze(1, "Zora", "Zett", 1);
    setze(2, "2", "Kampflos", 2);
    setze(3, "Yann", "Ypsilon", 3);
    // This copy and the walkover player in record 2 are expected to be left out of the list.
    a.Spieler[3].VereinsWechsel = -9;
    setze(4, "Xaver", "Ix", 4);
    a.Teams[1].Kader[4].Position.setzen("J/2");
    a.Spieler[1].Sperrvermerk = 1;
    const auto files = t.sitzung.ordner.FilesPfad;
    const std::string bytes = test::bytesVon(a);
    // The same bytes are also written as Liga.Lga, the current league's name, and Kaputt.Lga is
    // too short to read. Only Bezirk is expected to load.
    test::dateiSchreiben(files / "Bezirk.Lga", bytes);
    test::dateiSchreiben(files / "Liga.Lga", bytes);
    test::dateiSchreiben(files / "Kaputt.Lga", "zu kurz");
    const ListeB b = listeBAufbauen(t.sitzung);
    EXPECT_EQ(b.ligen, std::vector<std::string>{"Bezirk"});
    ASSERT_EQ(b.eintraege.size(), 2u);
    // Entries are ordered by surname and labelled with team name and team number.
    EXPECT_EQ(b.eintraege[0].text, "Ix, Xaver (Bez 2)");
    EXPECT_EQ(b.eintraege[1].text, "Zett, Zora (Bez 2)");
    EXPECT_EQ(listeBHilfe(b), "Über diese Option können sie Spielerdaten aus einer anderen Staffel übernehmen.\r"
                              "Folgende Staffeln wurden erfolgreich eingelesen :\r- Bezirk");
    // Taking Zora over gives her substitute position II/1, keeps her Sperrvermerk, and leaves her
    // date empty while this league has no GebDatPflicht. Xaver keeps his J/2.
    SpielerAngaben zora = angabenAusListeB(liga, b.eintraege[1]);
    EXPECT_EQ(zora.ersatzPosition, "II/1");
    EXPECT_EQ(zora.gebDatum, "");  // this league keeps no birth dates
    EXPECT_TRUE(zora.sperrvermerk);
    EXPECT_EQ(angabenAusListeB(liga, b.eintraege[0]).ersatzPosition, "J/2");
    // With GebDatPflicht set, the list is rebuilt, and the birth date is carried over into the
    // added player.
    liga.GebDatPflicht = 1;
    zora = angabenAusListeB(liga, listeBAufbauen(t.sitzung).eintraege[1]);
    EXPECT_EQ(zora.gebDatum, "01.02.1990");
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_TRUE(SpielerHinzufuegen(t.sitzung, 2, zora).gespeichert);
    EXPECT_EQ(liga.Teams[2].Kader[1].Position.text(), "II/1");
}

}  // namespace
}  // namespace brax
