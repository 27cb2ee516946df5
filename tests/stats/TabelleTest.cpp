/*
 * Tests Statistik::buildLeagueTable on the TabellenLiga fixture: each test writes fixtures
 * straight into the league record, builds a table for a half and a venue, then reads each team's
 * figures. A parameterised table books one match under each scoring scheme, walkover flag and
 * status, and checks all ten figures for both teams, plus zeros for a team that did not play.
 * Further tests cover set totals taken from the result codes, which statuses are booked, half and
 * home/away selection, the cutoff date, rebuilding from scratch and switching to the league's
 * system.
 */
#include "TabellenLiga.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace brax::test {
namespace {

using Zahlen = std::vector<std::int32_t>;

// Order of the figures: Spiele, PlusPunkte, MinusPunkte, SpieleGewonnen,
// SpieleVerloren, Siege, Unentschieden, Niederlagen, SaetzeGewonnen, SaetzeVerloren.
struct Buchung {
    // Also used as the test instance name.
    const char* name;
    // The league's scoring scheme, as the cases show: scheme 1 gives a win 2:0; scheme 2 gives 3:0
    // and a draw 1:1; scheme 3 gives 2:2 for a draw; scheme 4 gives 4:0 for a six-game lead but
    // 3:1 for a five-game lead.
    int punkte;
    // The catalog entry; entry 2 has a walkover score of 6 instead of 9.
    int system;
    int heimPunkte, gastPunkte;
    int status;
    // 2 gives the walkover to the home team, 1 to the guest and 3 counts it as lost for both.
    int kampflos;
    // Ten expected figures each, in the order named above.
    Zahlen heim, gast;
};

// Worked case Schema1Sieg: 9:7 gives the home team 2:0 points and one win; the helper stores nine
// home codes (3:0) and seven guest codes (0:3), so sets come to 27:21.
const Buchung kBuchungen[] = {
    {"Schema1Sieg", 1, 1, 9, 7, 0, 0, {1, 2, 0, 9, 7, 1, 0, 0, 27, 21}, {1, 0, 2, 7, 9, 0, 0, 1, 21, 27}},
    {"Schema1Remis", 1, 1, 8, 8, 0, 0, {1, 1, 1, 8, 8, 0, 1, 0, 24, 24}, {1, 1, 1, 8, 8, 0, 1, 0, 24, 24}},
    {"Schema2Sieg", 2, 1, 9, 5, 0, 0, {1, 3, 0, 9, 5, 1, 0, 0, 27, 15}, {1, 0, 2, 5, 9, 0, 0, 1, 15, 27}},
    {"Schema2Remis", 2, 1, 8, 8, 0, 0, {1, 1, 1, 8, 8, 0, 1, 0, 24, 24}, {1, 1, 1, 8, 8, 0, 1, 0, 24, 24}},
    {"Schema3Niederlage", 3, 1, 5, 9, 0, 0, {1, 1, 2, 5, 9, 0, 0, 1, 15, 27}, {1, 3, 0, 9, 5, 1, 0, 0, 27, 15}},
    {"Schema3Remis", 3, 1, 8, 8, 0, 0, {1, 2, 2, 8, 8, 0, 1, 0, 24, 24}, {1, 2, 2, 8, 8, 0, 1, 0, 24, 24}},
    {"Schema4SechsVorsprung", 4, 1, 9, 3, 0, 0, {1, 4, 0, 9, 3, 1, 0, 0, 27, 9}, {1, 0, 4, 3, 9, 0, 0, 1, 9, 27}},
    {"Schema4FuenfVorsprung", 4, 1, 9, 4, 0, 0, {1, 3, 1, 9, 4, 1, 0, 0, 27, 12}, {1, 1, 3, 4, 9, 0, 0, 1, 12, 27}},
    {"Schema4GastSechsVorsprung", 4, 1, 3, 9, 0, 0, {1, 0, 4, 3, 9, 0, 0, 1, 9, 27}, {1, 4, 0, 9, 3, 1, 0, 0, 27, 9}},
    {"Schema4Remis", 4, 1, 8, 8, 0, 0, {1, 2, 2, 8, 8, 0, 1, 0, 24, 24}, {1, 2, 2, 8, 8, 0, 1, 0, 24, 24}},
    // Walkovers count whatever the status; the stored points are ignored.
    {"KampflosGegenGast", 1, 1, 5, 3, 3, 2, {1, 2, 0, 9, 0, 1, 0, 0, 27, 0}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
    {"KampflosGegenGastSchema2", 2, 1, 5, 3, 3, 2, {1, 3, 0, 9, 0, 1, 0, 0, 27, 0}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
    {"KampflosGegenHeimSchema3", 3, 1, 0, 0, 4, 1, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}, {1, 3, 0, 9, 0, 1, 0, 0, 27, 0}},
    {"KampflosGegenHeimSchema4", 4, 1, 0, 0, 3, 1, {1, 0, 4, 0, 9, 0, 0, 1, 0, 27}, {1, 4, 0, 9, 0, 1, 0, 0, 27, 0}},
    {"KampflosGegenBeide", 1, 1, 0, 0, 3, 3, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
    {"KampflosImSystemDerLiga", 1, 2, 0, 0, 3, 2, {1, 2, 0, 6, 0, 1, 0, 0, 18, 0}, {1, 0, 2, 0, 6, 0, 0, 1, 0, 18}},
    // A header result brings games and points but no sets, whatever totals are stored.
    {"Meldekopf", 1, 1, 9, 6, 5, 0, {1, 2, 0, 9, 6, 1, 0, 0, 0, 0}, {1, 0, 2, 6, 9, 0, 0, 1, 0, 0}},
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const Buchung& fall, std::ostream* os)
{
    *os << fall.name;
}

class Buchungen : public TabellenLiga, public ::testing::WithParamInterface<Buchung> { };

TEST_P(Buchungen, EinSpielZaehltFuerBeideSeiten)
{
    const Buchung& b = GetParam();
    liga().Punkte = static_cast<Byte>(b.punkte);
    liga().SpielSystem = static_cast<Byte>(b.system);
    // One fixture in half 1, with team 1 at home to team 2.
    PaarungEintrag& p = spiel(1, 1, 2, b.heimPunkte, b.gastPunkte);
    p.Status = static_cast<Byte>(b.status);
    p.Kampflos = static_cast<Byte>(b.kampflos);

    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);

    EXPECT_EQ(zahlen(bilanz(1)), b.heim);
    EXPECT_EQ(zahlen(bilanz(2)), b.gast);
    // Team 3 took no part, so all its figures must stay zero.
    EXPECT_EQ(zahlen(bilanz(3)), Zahlen(10, 0));
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

// Names each instance after its case, for example Tabelle/Buchungen.Schema1Sieg.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Buchungen, ::testing::ValuesIn(kBuchungen), [](const auto& fall) { return std::string(fall.param.name); });

using Tabelle = TabellenLiga;

TEST_F(Tabelle, SatzsummenFolgenDenErgebnissen)
{
    PaarungEintrag& p = spiel(1, 1, 2, 3, 1);
    // Sets come to 3+3+3+1 = 10 for home and 0+1+2+3 = 6 for the guest, replacing the stale stored
    // 99s.
    codes(p, {1, 2, 3, 5});  // 3:0 3:1 3:2 1:3

    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);

    EXPECT_EQ(bilanz(1).SaetzeGewonnen, 10);
    EXPECT_EQ(bilanz(1).SaetzeVerloren, 6);
    EXPECT_EQ(bilanz(2).SaetzeGewonnen, 6);
    EXPECT_EQ(bilanz(2).SaetzeVerloren, 10);
}

TEST_F(Tabelle, NurVollstaendigeMeldekopfUndKampflosSpieleZaehlen)
{
    // Games won by team 1 tell which fixtures were booked.
    spiel(1, 1, 2, 1, 0).Status = 0;
    // Statuses 1 to 4 are not booked, so 2, 4, 8 and 16 are missing from team 1's expected total.
    spiel(1, 1, 2, 2, 0).Status = 1;
    spiel(1, 1, 2, 4, 0).Status = 2;
    spiel(1, 1, 2, 8, 0).Status = 3;
    spiel(1, 1, 2, 16, 0).Status = 4;
    // Status 5 (a header result) is booked, adding 32.
    spiel(1, 1, 2, 32, 0).Status = 5;
    // A walkover against the guest counts despite status 4 and gives team 1 nine games won under
    // system 1.
    PaarungEintrag& kampflos = spiel(1, 1, 3, 0, 0);
    kampflos.Status = 4;
    kampflos.Kampflos = 2;
    PaarungEintrag& ohneHeim = spiel(1, 1, 3, 64, 0);
    // Without a home team the match is not booked, so the 64 never appears and team 3 gets only
    // the walkover.
    ohneHeim.Heim = 0;
    ohneHeim.Kampflos = 2;
    PaarungEintrag& unbekannt = spiel(1, 1, 4, 0, 0);
    unbekannt.Status = 3;
    unbekannt.Kampflos = 7;  // no walkover value: not counted as one
    liga().Teams[2].Zurueckgezogen = 1;  // withdrawn teams are booked all the same

    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);

    EXPECT_EQ(bilanz(1).Spiele, 3);
    EXPECT_EQ(bilanz(1).SpieleGewonnen, 1 + 32 + 9);
    EXPECT_EQ(bilanz(2).Spiele, 2);
    EXPECT_EQ(bilanz(3).Spiele, 1);
    EXPECT_EQ(bilanz(4).Spiele, 0);
}

// Expected games and games won of teams 1 and 2 for one choice of half and venue; the numbers go
// through the fixture's halbserie and spielort helpers.
struct Auswahl {
    int half, kind;
    int spiele1, gewonnen1, spiele2, gewonnen2;
};

TEST_F(Tabelle, HalbserieUndHeimAuswaertsAuswahl)
{
    // Team 1 hosts team 2 in half 1 (9:7), and team 2 hosts team 1 in half 2 (9:3); the rows show
    // that kind 1 keeps only home matches and kind 2 only away matches.
    spiel(1, 1, 2, 9, 7);
    spiel(2, 2, 1, 9, 3);
    const Auswahl faelle[] = {
        {0, 0, 2, 12, 2, 16},
        {1, 0, 1, 9, 1, 7},
        {2, 0, 1, 3, 1, 9},
        {0, 1, 1, 9, 1, 9},
        {0, 2, 1, 3, 1, 7},
        {1, 1, 1, 9, 0, 0},
        {1, 2, 0, 0, 1, 7},
        {2, 2, 1, 3, 0, 0},
    };
    for (const Auswahl& f : faelle) {
        // Tags any failure with the row that caused it.
        SCOPED_TRACE("half " + std::to_string(f.half) + " kind " + std::to_string(f.kind));
        stat.buildLeagueTable(halbserie(f.half), spielort(f.kind));
        EXPECT_EQ(bilanz(1).Spiele, f.spiele1);
        EXPECT_EQ(bilanz(1).SpieleGewonnen, f.gewonnen1);
        EXPECT_EQ(bilanz(2).Spiele, f.spiele2);
        EXPECT_EQ(bilanz(2).SpieleGewonnen, f.gewonnen2);
    }
}

TEST_F(Tabelle, StichtagZaehltDenTagSelbstMit)
{
    // Header results, so the games won of team 1 add up as bits.
    for (auto [punkte, datum] :
        {std::pair{1, "31.10.2008"}, {2, "01.11.2008"}, {4, "2.11.2008"}, {8, ""}, {16, "32.11.2008"}})
        spiel(1, 1, 2, punkte, 0, datum).Status = 5;
    // With this cutoff, 31.10 and 01.11 count while 2.11 does not; the empty and the invalid date
    // are still counted, giving 1+2+8+16.
    const Datum ersterNovember = Datum::ausTag(2008, 11, 1);

    const auto gewonnen = [&] { return bilanz(1).SpieleGewonnen; };
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    EXPECT_EQ(gewonnen(), 31);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, ersterNovember);
    EXPECT_EQ(gewonnen(), 1 + 2 + 8 + 16);
    stat.buildLeagueTable(
        Halbserie::Saison, Spielort::Alle, Datum{ersterNovember.tage + 0.75});  // a time of day changes nothing
    EXPECT_EQ(gewonnen(), 1 + 2 + 8 + 16);
    // A day earlier drops the 01.11 match too.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, Datum::ausTag(2008, 10, 31));
    EXPECT_EQ(gewonnen(), 1 + 8 + 16);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, std::string_view("01.11.2008"));
    EXPECT_EQ(gewonnen(), 1 + 2 + 8 + 16);
    // An empty cutoff string means no cutoff, like calling with no date at all.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, std::string_view(""));
    EXPECT_EQ(gewonnen(), 31);
}

TEST_F(Tabelle, JederAufbauBeginntVonVorn)
{
    spiel(1, 1, 2, 9, 7);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    // A second build must give the same figures, not doubled ones; 4 is the number of named teams
    // from SetUp.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    EXPECT_EQ(zahlen(bilanz(1)), (Zahlen{1, 2, 0, 9, 7, 1, 0, 0, 27, 21}));
    EXPECT_EQ(stat.TabellenAnzahl, 4);
}

TEST_F(Tabelle, AktiviertDasSystemDerLiga)
{
    liga().SpielSystem = 2;
    // Activates entry 1 first, so that finding entry 2 afterwards proves the build switched to the
    // league's system.
    activateSystem(t.sitzung, 1);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    EXPECT_EQ(t.sitzung.aktiv.Nummer, 2);
    EXPECT_EQ(t.sitzung.aktiv.KampflosPunkte, 6);
}

}  // namespace
}  // namespace brax::test
