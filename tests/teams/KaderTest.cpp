/*
 * Tests the roster screen helpers on a small league built by the TeamLiga fixture. It covers the
 * text and colour of a roster line, moving entries, the global sort, activation, opening and
 * closing the screen, and which commands an online league enables. Kader adds a short league name,
 * the recorded dialog texts, and ids(), which lists a team's roster ids with trailing empty places
 * cut. Several tests check that when a player moves in its home roster, the number after the slash
 * in its substitute entries elsewhere follows the new place.
 */
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/KaderPflege.h"
#include "teams/Vermerke.h"

#include "TeamLiga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace brax {
namespace {

class Kader : public test::TeamLiga {
protected:
    Kader() { liga.Kurzname.setzen("Liga"); }
    std::vector<std::string> texte() const { return t.dialoge.texte(); }
    std::vector<int> ids(int team) const
    {
        std::vector<int> v;
        for (const KaderPlatz& k : liga.Teams[team].Kader)
            v.push_back(k.SpielerId);
        // Trailing zeros are cut so that a comparison lists only the occupied places.
        while (!v.empty() && v.back() == 0)
            v.pop_back();
        return v;
    }
};

TEST_F(Kader, RosterLinesAndColours)
{
    // Each case gives the flags to set on a blank player, the roster entry's Ersatz value, the
    // expected line and the expected colour.
    struct Fall {
        void (*setze)(SpielerEintrag&);
        int ersatz;
        const char* zeile;
        KaderFarbe farbe;
    };
    const Fall faelle[] = {
        {[](SpielerEintrag&) {}, 0, "1. Anna Alt", KaderFarbe::Normal},
        {[](SpielerEintrag&) {}, 2, "1. Anna Alt (II/3)", KaderFarbe::Ersatz},
        {[](SpielerEintrag& s) { s.JES = 1; }, 1, "1. Anna Alt (JES)", KaderFarbe::JES},
        {[](SpielerEintrag& s) { s.Jugend = 1; }, 1, "1. Anna Alt (JFG)", KaderFarbe::Jugend},
        {[](SpielerEintrag& s) { s.Gesperrt = s.Jugend = 1; }, 0, "(X) Anna Alt (JFG)", KaderFarbe::Gesperrt},
        {[](SpielerEintrag& s) { s.VereinsWechsel = 5; }, 0, "<- Anna Alt", KaderFarbe::Normal},
        {[](SpielerEintrag& s) {
             s.VereinsWechsel = -5;
             s.Gesperrt = 1;
         },
            0, "(X) Anna Alt", KaderFarbe::Gesperrt},
        {[](SpielerEintrag& s) { s.Sperrvermerk = s.Weiblich = 1; }, 0, "1. Anna Alt (SPV) (w)",
            KaderFarbe::Sperrvermerk},
        {[](SpielerEintrag& s) { s.Weiblich = 1; }, 0, "1. Anna Alt (w)", KaderFarbe::Weiblich},
        {[](SpielerEintrag& s) { s.Reserve = s.WenigSpiele = s.JuFo = 1; }, 0, "1. Anna Alt (RES) (JFö) (WSp)",
            KaderFarbe::Ersatz},
        {[](SpielerEintrag& s) {
             s.Jugend = s.JES = s.Sperrvermerk = s.Reserve = s.SES = s.Weiblich = s.JuFo = s.HES = s.WenigSpiele = 1;
         },
            0, "1. Anna Alt (JFG) (JES) (SPV) (RES) (SES) (w) (JFö) (HES) (WSp)", KaderFarbe::JES},
    };
    for (const Fall& f : faelle) {
        SpielerEintrag& s = spieler(1, "Anna", "Alt");
        SpielerEintrag leer{};
        leer.Vorname = s.Vorname;
        leer.Nachname = s.Nachname;
        // Resets the record to blank while keeping the names, so flags from the previous case do
        // not leak into this one.
        s = leer;
        // The cases pin precedence: Gesperrt replaces the place number with "(X)" and wins over
        // the Jugend colour, and with every tag set, the colour is JES rather than Jugend,
        // Sperrvermerk, Weiblich or Ersatz.
        f.setze(s);
        kader(1, 1, 1, f.ersatz, "II/3");
        const KaderZeile z = kaderZeile(t.sitzung, 1, 1);
        EXPECT_EQ(z.text, f.zeile);
        EXPECT_EQ(z.farbe, f.farbe) << f.zeile;
    }
    // NachnameZuerst switches the name to "surname, first name" and leaves the tags unchanged.
    liga.NachnameZuerst = 1;
    EXPECT_EQ(kaderZeile(t.sitzung, 1, 1).text, "1. Alt, Anna (JFG) (JES) (SPV) (RES) (SES) (w) (JFö) (HES) (WSp)");
    EXPECT_EQ(kaderFarbeRGB(KaderFarbe::Kampflos), 0xFF8000u);
    EXPECT_EQ(kaderFarbeRGB(KaderFarbe::JES), 0x6581A3u);
}

TEST_F(Kader, MovingAnEntryRefreshesItsSubstitutePositions)
{
    for (int id = 1; id <= 3; ++id)
        spieler(id, "V", "N");
    kader(3, 1, 1);
    kader(3, 2, 2, 1, "J/4");
    kader(3, 3, 3);
    kader(1, 1, 1, 2, "II/1");
    kader(1, 2, 2, 2, "J/4");
    kader(2, 1, 3, 2, "II/3");
    // Moving up from place 1, or down from the last occupied place 3, leaves the entry where it
    // is; the return value is the entry's place afterwards.
    EXPECT_EQ(KaderNachOben(liga, 3, 1), 1);
    EXPECT_EQ(KaderNachUnten(liga, 3, 3), 3);
    EXPECT_EQ(KaderNachUnten(liga, 3, 1), 2);
    EXPECT_EQ(ids(3), (std::vector<int>{2, 1, 3}));
    // Player 1 now sits at place 2 of team 3, so its substitute entry reads II/2. The J/4 entry is
    // left as it was.
    EXPECT_EQ(liga.Teams[1].Kader[1].Position.text(), "II/2");
    EXPECT_EQ(liga.Teams[1].Kader[2].Position.text(), "J/4");
    EXPECT_EQ(KaderNachOben(liga, 3, 3), 2);
    // Moving place 3 up puts player 3 at place 2 and player 1 at place 3, and both substitute
    // positions follow.
    EXPECT_EQ(liga.Teams[2].Kader[1].Position.text(), "II/2");
    EXPECT_EQ(liga.Teams[1].Kader[1].Position.text(), "II/3");
}

TEST_F(Kader, GlobalSortFollowsTheListAndKeepsPlayersLeftOut)
{
    for (int id = 1; id <= 4; ++id)
        spieler(id, "V", "N");
    kader(1, 1, 1);
    kader(1, 2, 2);
    kader(1, 3, 3, 1, "Bez/1");
    kader(1, 4, 4);  // not eligible in this half, so not in the list
    kader(2, 1, 1, 2, "I/1");
    Feld<Byte, 40> liste{};
    // The list is indexed from 1. Id 9 is not on the roster and is ignored, and player 4 is kept
    // after the listed players.
    liste[1] = 3;
    liste[2] = 1;
    liste[3] = 9;  // not on the roster
    liste[4] = 2;
    KaderGlobalSortieren(t.sitzung, 1, liste);
    EXPECT_EQ(ids(1), (std::vector<int>{3, 1, 2, 4}));
    // Ersatz and Position travel with the player: Bez/1 stays with player 3, now at place 1.
    // Player 1's substitute entry in team 2 follows it to place 2.
    EXPECT_EQ(liga.Teams[1].Kader[1].Position.text(), "Bez/1");
    EXPECT_EQ(liga.Teams[1].Kader[1].Ersatz, 1);
    EXPECT_EQ(liga.Teams[2].Kader[1].Position.text(), "I/2");
    EXPECT_EQ(texte(), std::vector<std::string>{"Die Einstellung wurde global übernommen !"});
}

TEST_F(Kader, ActivationDropsFreedPlayersAndClosesEveryGap)
{
    for (int id : {1, 2, 4, 6})
        spieler(id, "V", "N");
    kader(1, 1, 1);
    kader(1, 2, 2);
    kader(1, 4, 4);  // slot 3 empty
    kader(1, 5, 5);  // record 5 is free
    kader(1, 7, 6, 2, "x");  // slot 6 empty
    liga.Teams[1].Kader[3].Position.setzen("alt");
    // Activation drops places whose record is free and closes every gap. Player 6 keeps its Ersatz
    // 2 when it moves up to place 4.
    KaderAktivieren(liga);
    EXPECT_EQ(ids(1), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(liga.Teams[1].Kader[4].Ersatz, 2);
}

TEST_F(Kader, OpeningCleansNamesAndFreesPlayersOnNoRoster)
{
    // Control characters in names are stripped on opening, and one data-error message names the
    // player.
    spieler(1, "An\tna", "Alt\x01");
    spieler(2, "Bernd", "Berg");
    spieler(3, "Carl", "Clus");
    kader(1, 1, 1);
    kader(2, 1, 3);
    // Player 2 appears in the home line-up of this fixture; it is on no roster, so opening frees
    // its record.
    spiel(1, 1, 1, 2, "01.10.2026", {{1, 2}, {1, 2}}, {{3}, {3}});
    liga.Teams[5].Sperrliste[1].setzen("Alt");
    liga.Teams[2].Sperrliste[1].setzen("Bleibt");
    KaderOeffnen(t.sitzung);
    EXPECT_EQ(texte(), std::vector<std::string>{"Es trat ein Datenfehler bei Spieler Anna Alt auf !\r"
                                                "Bitte kontrollieren sie den Spieler."});
    EXPECT_EQ(liga.Spieler[1].Vorname.text(), "Anna");
    EXPECT_TRUE(liga.Spieler[2].Nachname.leer());
    // The freed record leaves the old line-up, so a new player there is not credited with it.
    EXPECT_EQ(liga.Paarungen[1][1].EinzelHeim[2], 0);
    EXPECT_EQ(liga.Paarungen[1][1].DoppelHeim[1][2], 0);
    EXPECT_TRUE(liga.Teams[5].Sperrliste[1].leer());
    EXPECT_EQ(liga.Teams[2].Sperrliste[1].text(), "Bleibt");
}

TEST_F(Kader, ClosingNormalisesListsPositionsBirthDatesAndSaves)
{
    // With GebDatPflicht set, closing rewrites valid birth dates to the full form, so "1.1.30"
    // becomes 01.01.1930, and it warns with a count of players lacking a usable date and one
    // example.
    liga.GebDatPflicht = 1;
    spieler(1, "Anna", "Alt").GebDatum.setzen("1.1.30");
    spieler(2, "Bernd", "Berg").GebDatum.setzen("unbekannt");
    spieler(3, "Carl", "Clus").GebDatum.setzen("kaputt");
    spieler(4, "4", "Kampflos").GebDatum.setzen("x");
    spieler(5, "Emil", "Eck");
    for (int id = 1; id <= 5; ++id)
        kader(3, id, id);
    kader(1, 1, 2, 2, "alt");
    TeamEintrag& team = liga.Teams[3];
    // Stat list 3 is active. The entry with id 0 and the one with id 9 are dropped, and player 5
    // moves up to first place keeping its unticked state.
    team.StatListeAktiv[3] = 1;
    team.StatListen[3][1] = {0, 1};
    team.StatListen[3][2] = {9, 1};
    team.StatListen[3][3] = {5, 0};
    KaderSchliessen(t.sitzung);
    EXPECT_EQ(liga.Spieler[1].GebDatum.text(), "01.01.1930");
    EXPECT_EQ(liga.Spieler[5].GebDatum.text(), "");
    EXPECT_EQ(texte(),
        std::vector<std::string>{"Achtung ! Insgesamt 2 Spieler haben kein Geburtsdatum !\r(z.B. Bernd Berg)"});
    EXPECT_EQ(team.StatListen[3][1].SpielerId, 5);
    EXPECT_EQ(team.StatListen[3][1].Angehakt, 0);
    EXPECT_EQ(team.StatListen[3][2].SpielerId, 0);
    // Closing rewrites the substitute position "alt" to II/2, because player 2 is at place 2 of
    // its home team 3.
    EXPECT_EQ(liga.Teams[1].Kader[1].Position.text(), "II/2");
    // Closing saves the league to Liga.Tmp in FilesPfad.
    EXPECT_TRUE(std::filesystem::exists(t.sitzung.ordner.FilesPfad / "Liga.Tmp"));
}

TEST_F(Kader, OnlineLeagueLocksTheChangingCommands)
{
    spieler(1, "Anna", "Alt");
    kader(1, 1, 1);
    KaderSchalter s = kaderSchalter(liga, 1);
    EXPECT_TRUE(s.neuesTeam && s.teamAendern && s.neuerSpieler && s.spielerLoeschen && s.kaderPfeile && s.aendern);
    EXPECT_FALSE(s.nurAnsehen);
    // IstLive locks every changing command but keeps viewing and player editing. Team 2 has no
    // roster, so player editing is off for it.
    liga.IstLive = 1;
    s = kaderSchalter(liga, 1);
    EXPECT_FALSE(s.neuesTeam || s.teamAendern || s.neuerSpieler || s.spielerLoeschen || s.kaderPfeile || s.aendern);
    EXPECT_TRUE(s.nurAnsehen && s.spielerBearbeiten && s.teamVorhanden && s.kampflosSpieler);
    s = kaderSchalter(liga, 2);
    EXPECT_FALSE(s.spielerBearbeiten);
    // With no team named at all, only "new team" stays enabled.
    for (int i = 1; i <= kTeams; ++i)
        liga.Teams[i].Name.leeren();
    liga.IstLive = 0;
    s = kaderSchalter(liga, 0);
    EXPECT_TRUE(s.neuesTeam);
    EXPECT_FALSE(s.teamVorhanden || s.neuerSpieler);
}

}  // namespace
}  // namespace brax
