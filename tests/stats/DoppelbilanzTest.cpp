/*
 * Tests the doubles balances and doubles rankings of Statistik. DoppelLiga prepares a session with
 * two test systems, four teams, 39 named players and two walkover pseudo-players. Its spiel()
 * writes fixtures into liga().Paarungen for one half. Each test then calls buildDoublesBalances
 * with a half, a team filter (0 for all), a same-team-only flag and an optional cut-off date.
 * paare(), kampflos() and rang() flatten stat.DoppelPaar, TeamDoppelKampflos and DoppelRang into
 * vectors for comparison. Ranking tests skip the build: they write pairs straight into DoppelPaar
 * and call rankDoubles or rankDoublesByActivity.
 */
#include "core/LigaDaten.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include "LigaFixtures.h"
#include "TestKatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace brax::test {
namespace {

using Zahlen = std::vector<int>;
using Doppel = std::vector<std::array<int, 2>>;  // doubles 1..3 of one side

// SpielerA, SpielerB, Team, Siege[1..3], Niederlagen[1..3], SiegeGesamt,
// NiederlagenGesamt, Einsaetze[1..3]. The total of matches must agree with them.
Zahlen zahlen(const DoppelPaarEintrag& p)
{
    // Each pair must satisfy the invariant that its total matches equal the sum over numbers 1..3;
    // a mismatch is reported but the vector is still returned, so the comparison below still runs.
    EXPECT_EQ(p.EinsaetzeGesamt, p.Einsaetze[1] + p.Einsaetze[2] + p.Einsaetze[3]);
    // Index 0 is SpielerA, which several tests use to pick pairs out of paare().
    return {p.SpielerA, p.SpielerB, p.Team, p.Siege[1], p.Siege[2], p.Siege[3], p.Niederlagen[1], p.Niederlagen[2],
        p.Niederlagen[3], p.SiegeGesamt, p.NiederlagenGesamt, p.Einsaetze[1], p.Einsaetze[2], p.Einsaetze[3]};
}

// Three doubles first, home double 1 against guest double 2 and the other way
// round, then six singles; decides at 5 wins.
SystemEintrag dreiDoppel()
{
    // In both order rows the doubles come first. The guest row swaps the first two, so game 1
    // pairs home double 1 with guest double 2 and game 2 pairs guest double 1 with home double 2.
    return testSystem(
        "Drei Doppel", {9, 6, 3, 5, 2, 0}, {11, 12, 13, 1, 2, 3, 4, 5, 6}, {12, 11, 13, 1, 2, 3, 4, 5, 6});
}

// Four singles, then one doubles; decides at 3 wins.
SystemEintrag doppelAmEnde()
{
    // Used as system 2; its single double sits at game 5, behind four singles.
    return testSystem("Doppel am Ende", {5, 4, 1, 3, 2, 0}, {1, 2, 3, 4, 11}, {1, 2, 3, 4, 11});
}

// Any pair containing one of these ids is not recorded as a pair; its game goes to
// TeamDoppelKampflos instead, as the Buchung cases show.
constexpr int kKampflos1 = 40;
constexpr int kKampflos2 = 41;

// Players 1..39 named "Spieler01".. so that names sort like numbers; 40 and
// 41 are walkover pseudo-players. Teams 1..4.
class DoppelLiga : public ::testing::Test {
public:
    // stat is built on t.sitzung, so t must be declared first for member initialisation order.
    TestSitzung t;
    Statistik stat{t.sitzung};
    // Last used fixture slot per half (index 1 and 2). It is pre-incremented, so the first fixture
    // lands in slot 1; resetting an entry to 0 makes the next spiel() overwrite slot 1.
    int naechste[3] = {0, 0, 0};

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

    void SetUp() override
    {
        // The catalogue is replaced, so only systems 1 and 2 exist until a test adds system 3.
        t.sitzung.katalog = SystemKatalog{};
        t.sitzung.katalog.Eintraege[1] = dreiDoppel();
        t.sitzung.katalog.Eintraege[2] = doppelAmEnde();
        liga().SpielSystem = 1;
        for (int k = 1; k <= 4; ++k)
            liga().Teams[k].Name.setzen("Team " + std::to_string(k));
        // Zero padding makes byte-wise name order match number order, e.g. "Spieler07" before
        // "Spieler10".
        for (int s = 1; s < kKampflos1; ++s) {
            char name[16];
            std::snprintf(name, sizeof name, "Spieler%02d", s);
            spieler(s, name, "Vorname");
        }
        spieler(kKampflos1, "Kampflos", std::to_string(kKampflos1));
        spieler(kKampflos2, "Kampflos", std::to_string(kKampflos2));
    }

    void spieler(int id, const std::string& nachname, const std::string& vorname)
    {
        liga().Spieler[id].Nachname.setzen(nachname);
        liga().Spieler[id].Vorname.setzen(vorname);
    }

    // The next fixture of a half with a complete result: the codes of the
    // first games in order, the points counted from them.
    PaarungEintrag& spiel(int half, int heim, int gast, const Doppel& dh, const Doppel& dg,
        std::initializer_list<int> codes, const std::string& datum = "01.10.2025")
    {
        // The slot is taken from the half's counter; the returned reference lets tests adjust
        // System, Kampflos and similar fields afterwards.
        PaarungEintrag& p = liga().Paarungen[half][++naechste[half]];
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen(datum);
        p.Status = 0;
        p.Kampflos = 0;
        p.System = 1;
        // Doubles and slots are 1-based; doubles missing from dh or dg become 0, i.e. an empty
        // place.
        for (std::size_t d = 1; d <= 3; ++d)
            for (std::size_t s = 1; s <= 2; ++s) {
                p.DoppelHeim[d][s] = d <= dh.size() ? static_cast<Byte>(dh[d - 1][s - 1]) : 0;
                p.DoppelGast[d][s] = d <= dg.size() ? static_cast<Byte>(dg[d - 1][s - 1]) : 0;
            }
        std::size_t k = 1;
        int heimSiege = 0;
        int gastSiege = 0;
        // Codes 1..3 give a home point, 4..6 a guest point, anything else none; e.g. {1, 5, 3}
        // gives 2:1.
        for (int c : codes) {
            p.Ergebnis[k++] = static_cast<Byte>(c);
            heimSiege += c >= 1 && c <= 3;
            gastSiege += c >= 4 && c <= 6;
        }
        p.PunkteHeim = static_cast<Byte>(heimSiege);
        p.PunkteGast = static_cast<Byte>(gastSiege);
        return p;
    }

    PaarungEintrag& standardSpiel(std::initializer_list<int> codes)
    {
        // Team 1 at home against team 2 with six distinct pairs: home (1,2) (3,4) (5,6), guest
        // (11,12) (13,14) (15,16).
        return spiel(1, 1, 2, {{1, 2}, {3, 4}, {5, 6}}, {{11, 12}, {13, 14}, {15, 16}}, codes);
    }

    // Entries with SpielerA 0 are unused slots; the rest keep table order, which is the order in
    // which pairs were first recorded.
    std::vector<Zahlen> paare() const
    {
        std::vector<Zahlen> r;
        for (const auto& p : stat.DoppelPaar)
            if (p.SpielerA != 0)
                r.push_back(zahlen(p));
        return r;
    }

    Zahlen kampflos(int team) const
    {
        return {stat.TeamDoppelKampflos[team].Gewonnen, stat.TeamDoppelKampflos[team].Verloren};
    }

    // DoppelRang holds DoppelPaar indices and ends at the first 0.
    std::vector<int> rang() const
    {
        std::vector<int> r;
        for (int i : stat.DoppelRang) {
            if (i == 0)
                break;
            r.push_back(i);
        }
        return r;
    }
};

// One fixture team 1 (home) against team 2 in the three-doubles system:
// home doubles (1,2) (3,4) (5,6), guest doubles (11,12) (13,14) (15,16)
// unless a case replaces one.
struct Buchung {
    // Used as the instantiation name and by PrintTo.
    const char* name;
    // Replace home double 1 and guest double 2, the two pairs that meet in game 1.
    std::array<int, 2> heimDoppel1, gastDoppel2;
    std::vector<int> codes;
    int klSpiel;  // game marked KL, 0 none
    // Written straight into p.Status and p.Kampflos before the build.
    int status, kampflosGanz;
    bool einzelWerten;
    // Expected DoppelPaar rows in the order paare() returns them.
    std::vector<Zahlen> paare;  // in record order
    Zahlen kampflosHeim, kampflosGast;
};

// No walkover doubles won or lost.
const Zahlen kKeine{0, 0};
// Home double 1 beats guest double 2, guest double 1 beats home double 2,
// home double 3 beats guest double 3.
const std::vector<Zahlen> kAlleSechs{
    {1, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0},
    {3, 4, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0},
    {5, 6, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
    {13, 14, 2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0},
    {11, 12, 2, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0},
    {15, 16, 2, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
};
// The rows left when game 1 books no pairs: (3,4), (5,6), (11,12), (15,16).
const std::vector<Zahlen> kOhneSpiel1{kAlleSechs[1], kAlleSechs[2], kAlleSechs[4], kAlleSechs[5]};

// A walkover player on one side removes game 1 from the pair table and books it as won or lost,
// per the code, for each team. When both pairs hold one and the code is 0, nothing is booked. A KL
// mark on game 1 moves it to the walkover counts. Status 1 or 5 books nothing. A whole-match
// walkover books pairs only when single results are counted. A pair with an empty place drops only
// that side's entry.
const Buchung kBuchungen[] = {
    {"JedesPaarMitSeinerNummer", {1, 2}, {13, 14}, {1, 5, 3}, 0, 0, 0, false, kAlleSechs, kKeine, kKeine},
    {"GegnerMitKampflosspieler", {1, 2}, {13, kKampflos1}, {1, 5, 3}, 0, 0, 0, false, kOhneSpiel1, {1, 0}, {0, 1}},
    {"EigenesPaarMitKampflosspieler", {kKampflos1, 2}, {13, 14}, {6, 5, 3}, 0, 0, 0, false, kOhneSpiel1, {0, 1},
        {1, 0}},
    {"BeidePaareMitKampflosspieler", {kKampflos1, 2}, {kKampflos2, 14}, {0, 5, 3}, 0, 0, 0, false, kOhneSpiel1, kKeine,
        kKeine},
    {"KLSpielNachErgebnis", {1, 2}, {13, 14}, {1, 5, 3}, 1, 0, 0, false, kOhneSpiel1, {1, 0}, {0, 1}},
    {"KLSpielGastSieg", {1, 2}, {13, 14}, {4, 5, 3}, 1, 0, 0, false, kOhneSpiel1, {0, 1}, {1, 0}},
    {"AufstellungUnvollstaendig", {1, 2}, {13, 14}, {1, 5, 3}, 0, 1, 0, false, {}, kKeine, kKeine},
    {"Meldekopf", {1, 2}, {13, 14}, {1, 5, 3}, 0, 5, 0, false, {}, kKeine, kKeine},
    {"GanzKampflosOhneEinzelwertung", {1, 2}, {13, 14}, {1, 5, 3}, 0, 0, 2, false, {}, kKeine, kKeine},
    {"GanzKampflosMitEinzelwertung", {1, 2}, {13, 14}, {1, 5, 3}, 0, 0, 2, true, kAlleSechs, kKeine, kKeine},
    // The guest pair did play game 1; only the home line-up has a gap.
    {"LeererPlatzImPaar", {1, 0}, {13, 14}, {1, 5, 3}, 0, 0, 0, false,
        {kAlleSechs[1], kAlleSechs[2], kAlleSechs[3], kAlleSechs[4], kAlleSechs[5]}, kKeine, kKeine},
};

// Makes gtest print the case name instead of the raw struct bytes on failure.
void PrintTo(const Buchung& fall, std::ostream* os)
{
    *os << fall.name;
}

class Doppelbuchungen : public DoppelLiga, public ::testing::WithParamInterface<Buchung> { };

TEST_P(Doppelbuchungen, EinSpielFuerBeideSeiten)
{
    const Buchung& b = GetParam();
    liga().EinzelErgebWerten = b.einzelWerten ? 1 : 0;
    // The fixture is created without codes and they are written afterwards. The points are then
    // fixed at 2:1 for every case, whatever the codes say, so points cannot explain a difference
    // between cases.
    PaarungEintrag& p = spiel(1, 1, 2, {b.heimDoppel1, {3, 4}, {5, 6}}, {{11, 12}, b.gastDoppel2, {15, 16}}, {});
    for (std::size_t k = 1; k <= b.codes.size(); ++k)
        p.Ergebnis[k] = static_cast<Byte>(b.codes[k - 1]);
    p.PunkteHeim = 2;
    p.PunkteGast = 1;
    if (b.klSpiel != 0)
        p.SpielKampflos[b.klSpiel] = 1;
    p.Status = static_cast<Byte>(b.status);
    p.Kampflos = static_cast<Byte>(b.kampflosGanz);

    // Whole season, no team filter, pairs merged across teams, no cut-off date.
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    EXPECT_EQ(paare(), b.paare);
    EXPECT_EQ(kampflos(1), b.kampflosHeim);
    EXPECT_EQ(kampflos(2), b.kampflosGast);
    // No case may raise a dialog message, not even the damaged-looking ones.
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

// The third argument names each instantiation after Buchung::name.
INSTANTIATE_TEST_SUITE_P(Doppelbilanz, Doppelbuchungen, ::testing::ValuesIn(kBuchungen),
    [](const auto& fall) { return std::string(fall.param.name); });

using Doppelbilanz = DoppelLiga;

// With filter 3 only team 3's pairs appear. (7,8) and (8,7) are one pair: it wins once as double 1
// and loses once as double 2. (9,10) loses once as 2 and once as 1, so it has one match at each
// number and NiederlagenGesamt 2.
TEST_F(Doppelbilanz, GleichesPaarAlsDoppelEinsUndZwei)
{
    // Team 3 at home: (7,8) as double 1 beats (3,4), (9,10) as double 2 loses to (1,2).
    spiel(1, 3, 1, {{7, 8}, {9, 10}}, {{1, 2}, {3, 4}}, {1, 6});
    // Team 3 away: (8,7) as double 2 loses to (11,12), (9,10) as double 1 loses to (13,14).
    spiel(1, 2, 3, {{11, 12}, {13, 14}}, {{9, 10}, {8, 7}}, {1, 1});

    stat.buildDoublesBalances(Halbserie::Saison, 3, false, std::nullopt);

    EXPECT_EQ(paare(),
        (std::vector<Zahlen>{{7, 8, 3, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0}, {9, 10, 3, 0, 0, 0, 1, 1, 0, 0, 2, 1, 1, 0}}));
}

// In game 3 of fixture 2 the guest double 1 (1,2) loses to home double 2. Einsaetze[1] stays 2
// because each side and number counts once per match, however many games it plays.
TEST_F(Doppelbilanz, EinsatzEinmalJeSeiteUndNummer)
{
    // Double 1 of each side plays twice in one match.
    t.sitzung.katalog.Eintraege[3] = testSystem("Doppel doppelt", {4, 4, 2, 3, 2, 0}, {11, 11, 12, 1}, {11, 12, 11, 1});
    liga().SpielSystem = 3;
    // spiel() always writes System 1, so the fixture's system is set on the returned reference.
    spiel(1, 1, 2, {{1, 2}, {3, 4}}, {{11, 12}, {13, 14}}, {1, 2, 6}).System = 3;
    spiel(2, 2, 1, {{11, 12}, {13, 14}}, {{1, 2}, {3, 4}}, {6, 6, 1}).System = 3;

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    // (1,2): three wins and one loss as double 1 in two matches.
    EXPECT_EQ(paare()[0], (Zahlen{1, 2, 1, 3, 0, 0, 1, 0, 0, 3, 1, 2, 0, 0}));
}

struct GleichesTeamFall {
    bool sameTeamOnly;
    std::vector<Zahlen> paare;
};

// Team 3 fields (7,8), team 4 fields (8,7), each winning its game 1. Without sameTeamOnly they
// merge into one entry with team 3 and 2 wins; with it there is one entry per team. The filter on
// z[0] drops the opponents' pairs, and each build starts from an empty table.
TEST_F(Doppelbilanz, PaarUeberZweiTeams)
{
    const GleichesTeamFall faelle[] = {
        {false, {{7, 8, 3, 2, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0}}},
        {true, {{7, 8, 3, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {7, 8, 4, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}}},
    };
    spiel(1, 3, 1, {{7, 8}}, {{1, 2}, {3, 4}}, {1});
    spiel(1, 4, 2, {{8, 7}}, {{11, 12}, {13, 14}}, {1});
    for (const auto& fall : faelle) {
        stat.buildDoublesBalances(Halbserie::Saison, 0, fall.sameTeamOnly, std::nullopt);
        std::vector<Zahlen> ohneGegner;
        for (const auto& z : paare())
            if (z[0] == 7)
                ohneGegner.push_back(z);
        EXPECT_EQ(ohneGegner, fall.paare) << "sameTeamOnly " << fall.sameTeamOnly;
    }
}

struct NamensFall {
    const char* nachname1;
    const char* vorname1;
    const char* nachname2;
    const char* vorname2;
    int spielerA;  // 7 or 8
};

// SpielerA is the pair member who sorts first by surname, then first name, then player number;
// SpielerB is the other, hence 15 - spielerA for players 7 and 8.
TEST_F(Doppelbilanz, SpielerAIstDerNachNamenErste)
{
    const NamensFall faelle[] = {
        {"Zimmer", "Paul", "Albrecht", "Jan", 8}, {"Albrecht", "Jan", "Zimmer", "Paul", 7},
        {"Becker", "Tom", "Becker", "Anna", 8},  // same surname: first name decides
        {"Meier", "Zoe", "Meier-Lutz", "Ali", 7},  // surname alone first, not "Meier-LutzAli" < "MeierZoe"
        {"becker", "Tom", "Zander", "Ute", 8},  // bytes as stored: capitals before small letters
        {"Ärmel", "Eva", "Zander", "Ute", 8},  // Windows-1252 0xC4 after 'Z'
        {"Koch", "Eva", "Koch", "Eva", 7},  // same name: lower player number
    };
    for (const auto& fall : faelle) {
        spieler(7, fall.nachname1, fall.vorname1);
        spieler(8, fall.nachname2, fall.vorname2);
        // Resetting the counter overwrites the same fixture in each case, so exactly one pair of
        // team 3 is recorded.
        naechste[1] = 0;
        spiel(1, 3, 1, {{7, 8}}, {{1, 2}}, {1});
        stat.buildDoublesBalances(Halbserie::Saison, 3, false, std::nullopt);
        ASSERT_EQ(paare().size(), 1u);
        EXPECT_EQ(paare()[0][0], fall.spielerA) << fall.nachname1 << " / " << fall.nachname2;
        EXPECT_EQ(paare()[0][1], 15 - fall.spielerA);
    }
}

// Game 1 is a single of two walkover players, counted in DoppelKampflos and in
// neither side's points; the doubles at the end of the order must still count.
TEST_F(Doppelbilanz, SpieleBeidseitigKampflosVerschiebenDasLetzteDoppel)
{
    liga().SpielSystem = 2;
    // In system 2 games 1..4 are singles and game 5 the double. Code 2 at game 5 is a home win, so
    // (1,2) wins and (11,12) loses at number 1.
    PaarungEintrag& p = spiel(1, 1, 2, {{1, 2}}, {{11, 12}}, {0, 1, 1, 6, 2});
    p.System = 2;
    p.EinzelHeim[1] = kKampflos1;
    p.EinzelGast[1] = kKampflos2;
    p.DoppelKampflos = 1;
    // Codes 1, 1, 2 give three home points and 6 one guest point; the code-0 game counts for
    // neither side.
    ASSERT_EQ(p.PunkteHeim + p.PunkteGast, 4);

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    EXPECT_EQ(paare(), (std::vector<Zahlen>{
                           {1, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {11, 12, 2, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0}}));
}

// All 20 games are doubles 1 against 1, with 11 home wins and 9 guest wins. The expected 11:9 with
// one match shows every game is read exactly once and nothing past game 20.
TEST_F(Doppelbilanz, HoechstensZwanzigSpiele)
{
    t.sitzung.katalog.Eintraege[3] = testSystem("Zwanzig", {20, 6, 1, 11, 2, 0}, {}, {});
    for (std::size_t k = 1; k <= 20; ++k) {
        t.sitzung.katalog.Eintraege[3].ReihenfolgeHeim[k] = 11;
        t.sitzung.katalog.Eintraege[3].ReihenfolgeGast[k] = 11;
    }
    liga().SpielSystem = 3;
    PaarungEintrag& p
        = spiel(1, 1, 2, {{1, 2}}, {{11, 12}}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    p.System = 3;
    p.DoppelKampflos = 5;  // damaged: would reach past game 20

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    EXPECT_EQ(paare()[0], (Zahlen{1, 2, 1, 11, 0, 0, 9, 0, 0, 11, 9, 1, 0, 0}));
}

// (1,2) wins as home double 1 in the first fixture. As guest double 2 in the second it wins game 1
// with code 6, giving one win each at numbers 1 and 2. Teams 2, 3 and 4 book nothing under filter
// 1, and the third fixture is skipped.
TEST_F(Doppelbilanz, TeamfilterBuchtNurDieSeitenDesTeams)
{
    standardSpiel({1, 5, 3});  // team 1 home
    spiel(1, 3, 1, {{21, 22}}, {{9, 10}, {1, 2}}, {6});  // team 1 guest, (1,2) as double 2
    spiel(1, 3, 4, {{23, 24}}, {{25, 26}}, {1});  // without team 1

    stat.buildDoublesBalances(Halbserie::Saison, 1, false, std::nullopt);

    EXPECT_EQ(paare(), (std::vector<Zahlen>{{1, 2, 1, 1, 1, 0, 0, 0, 0, 2, 0, 1, 1, 0},
                           {3, 4, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}, {5, 6, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}}));
}

struct GanzKampflosFall {
    int kampflos;
    int teamFilter;
    bool einzelWerten;
    Zahlen zaehler;  // won, lost of the filtered team
};

// Whole-match walkovers in a system whose home row has doubles at games 1 and
// 4 (guest row at 2 only) and at game 6, after the deciding 4 wins.
TEST_F(Doppelbilanz, GanzesSpielKampflosZaehltDieDoppelDerHeimreihe)
{
    // Only team 1 against team 2 is played, with no codes. Each case changes only Kampflos and
    // EinzelErgebWerten on the same fixture. Every count is 2, the home-row doubles up to game 4.
    // Kampflos 1 books them lost for team 1 and won for team 2, 2 the reverse, and 3 lost for
    // both. Counting single results, or filtering on an uninvolved team, books none.
    t.sitzung.katalog.Eintraege[3]
        = testSystem("Kampflos", {6, 4, 3, 4, 2, 0}, {11, 1, 2, 12, 3, 13}, {1, 11, 3, 2, 13, 12});
    liga().SpielSystem = 3;
    const GanzKampflosFall faelle[] = {
        {1, 1, false, {0, 2}},
        {1, 2, false, {2, 0}},
        {2, 1, false, {2, 0}},
        {2, 2, false, {0, 2}},
        {3, 1, false, {0, 2}},
        {3, 2, false, {0, 2}},
        {2, 1, true, {0, 0}},
        {2, 3, false, {0, 0}},
    };
    PaarungEintrag& p = spiel(1, 1, 2, {{1, 2}, {3, 4}, {5, 6}}, {{11, 12}, {13, 14}, {15, 16}}, {});
    p.System = 3;
    p.Status = 3;
    for (const auto& fall : faelle) {
        p.Kampflos = static_cast<Byte>(fall.kampflos);
        liga().EinzelErgebWerten = fall.einzelWerten ? 1 : 0;
        stat.buildDoublesBalances(Halbserie::Saison, fall.teamFilter, false, std::nullopt);
        EXPECT_EQ(kampflos(fall.teamFilter), fall.zaehler)
            << "Kampflos " << fall.kampflos << " Team " << fall.teamFilter;
        // Whole-match walkovers never create pair entries.
        EXPECT_TRUE(paare().empty());
    }
    // Without a team filter no team gets these walkovers.
    p.Kampflos = 2;
    liga().EinzelErgebWerten = 0;
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    EXPECT_EQ(kampflos(1), kKeine);
    EXPECT_EQ(kampflos(2), kKeine);
}

// With cut-off 01.10.2025 only (1,2) from 30.09 and the undated (5,6) remain; the fixture dated on
// the cut-off day itself is excluded.
TEST_F(Doppelbilanz, StichtagNimmtNurFruehereSpiele)
{
    spiel(1, 1, 2, {{1, 2}}, {{11, 12}}, {1}, "30.09.2025");
    spiel(1, 1, 2, {{3, 4}}, {{13, 14}}, {1}, "01.10.2025");
    spiel(1, 1, 2, {{5, 6}}, {{15, 16}}, {1}, "");  // without a date: counts like in the table

    stat.buildDoublesBalances(Halbserie::Saison, 1, false, Datum::ausTag(2025, 10, 1));

    std::vector<int> spielerA;
    for (const auto& z : paare())
        spielerA.push_back(z[0]);
    EXPECT_EQ(spielerA, (std::vector<int>{1, 5}));
}

TEST_F(Doppelbilanz, HalbserienGetrennt)
{
    // (11,12) is home double 1 in the second half; since game 1 pairs it with guest double 2,
    // (3,4) as guest double 1 never plays.
    spiel(1, 1, 2, {{1, 2}}, {{11, 12}}, {1});
    spiel(2, 2, 1, {{11, 12}}, {{3, 4}}, {1});
    // Guest double 2 is empty, so only the home pairs play game 1.
    const std::vector<std::vector<int>> erwartet{{1, 11}, {1}, {11}};
    // halbserie(0..2): 0 gives both halves, 1 only the first, 2 only the second, as the expected
    // lists show.
    for (int half = 0; half <= 2; ++half) {
        stat.buildDoublesBalances(halbserie(half), 0, false, std::nullopt);
        std::vector<int> spielerA;
        for (const auto& z : paare())
            spielerA.push_back(z[0]);
        EXPECT_EQ(spielerA, erwartet[static_cast<std::size_t>(half)]) << "half " << half;
    }
}

TEST_F(Doppelbilanz, JedeBegegnungInIhremSystem)
{
    // The fixture of system 2 has its doubles at game 5; read with system 1's
    // order its games 1..3 would be doubles.
    PaarungEintrag& p = spiel(1, 1, 2, {{1, 2}}, {{11, 12}}, {1, 1, 6, 6, 4});
    p.System = 2;
    PaarungEintrag& ohne = spiel(1, 3, 4, {{21, 22}}, {{23, 24}, {25, 26}}, {1});
    // Read with league system 1: game 1 is home (21,22) against guest double 2 (25,26), won by the
    // home side.
    ohne.System = 0;  // no system number: the league's

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    EXPECT_EQ(paare(),
        (std::vector<Zahlen>{{1, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0}, {11, 12, 2, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0},
            {21, 22, 3, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {25, 26, 4, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}}));
    // After the build the session's active system is system 1 with three doubles again, and the
    // league's system number is unchanged.
    EXPECT_EQ(t.sitzung.aktiv.Nummer, 1);
    EXPECT_EQ(t.sitzung.aktiv.AnzahlDoppel, 3);
    EXPECT_EQ(liga().SpielSystem, 1);
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(Doppelbilanz, BeschaedigteCodesWerdenUebergangen)
{
    // 14 and 10 are no doubles codes; a double against a single has no opposing pair.
    t.sitzung.katalog.Eintraege[3] = testSystem("Defekt", {4, 4, 2, 3, 2, 0}, {14, 11, 11, 12}, {11, 10, 3, 12});
    liga().SpielSystem = 3;
    spiel(1, 1, 2, {{1, 2}, {3, 4}}, {{11, 12}, {13, 14}}, {1, 1, 1, 6}).System = 3;

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    EXPECT_EQ(paare(), (std::vector<Zahlen>{
                           {3, 4, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}, {13, 14, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}}));
}

TEST_F(Doppelbilanz, HoechstensDreihundertfuenfzigPaare)
{
    // Players 1..30 form 435 different pairs, six per fixture.
    std::vector<std::array<int, 2>> alle;
    // 30 players give 30·29/2 = 435 pairs.
    for (int a = 1; a <= 30; ++a)
        for (int b = a + 1; b <= 30; ++b)
            alle.push_back({a, b});
    for (std::size_t i = 0; i < alle.size(); i += 6) {
        // Slots past the end are filled with (1,2). In the last first-half fixture all three guest
        // doubles are therefore (1,2), each losing to a home win.
        const auto paar = [&](std::size_t j) { return i + j < alle.size() ? alle[i + j] : alle[0]; };
        // Record order within a fixture: home 1, 2, 3, then guest 2, 1, 3.
        spiel(1, 1, 2, {paar(0), paar(1), paar(2)}, {paar(4), paar(3), paar(5)}, {1, 1, 1});
    }
    // Second half: (1,2), (1,3), (1,4) win again at home, while the guest pairs from index 400 on
    // find the table full and are not recorded.
    spiel(2, 1, 2, {alle[0], alle[1], alle[2]}, {alle[400], alle[401], alle[402]}, {1, 1, 1});

    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);

    ASSERT_EQ(paare().size(), 350u);
    for (std::size_t i = 1; i <= 350; ++i) {
        // Record order home 1, 2, 3, then guest 2, 1, 3 equals alle's order, so entry i is alle[i
        // - 1].
        ASSERT_EQ(stat.DoppelPaar[i].SpielerA, alle[i - 1][0]) << i;
        ASSERT_EQ(stat.DoppelPaar[i].SpielerB, alle[i - 1][1]) << i;
    }
    // Recorded pairs still count once the table is full: (1,2) lost three
    // times as the guest filler of the last first-half fixture, and (1,2),
    // (1,3) won again in the second half.
    EXPECT_EQ(zahlen(stat.DoppelPaar[1]), (Zahlen{1, 2, 1, 2, 0, 0, 1, 1, 1, 2, 3, 3, 1, 1}));
    EXPECT_EQ(stat.DoppelPaar[2].SiegeGesamt, 2);

    // (1,2) has 2 wins and 3 losses, -1, so the top places go to (1,3) and (1,4) with +2 each.
    stat.rankDoubles(0, 0);
    EXPECT_EQ(rang().size(), 350u);
    EXPECT_EQ(rang()[0], 2);  // +2 with two wins, before (1,4) by index
    EXPECT_EQ(rang()[1], 3);
}

// Ranking: pairs written straight into the table.
class Doppelrangliste : public DoppelLiga {
public:
    // Writes an entry directly with team 1; SiegeGesamt and NiederlagenGesamt are summed here, but
    // EinsaetzeGesamt is left for the ranking to fill.
    void paar(int i, int a, int b, Zahlen siege, Zahlen niederlagen, Zahlen einsaetze)
    {
        DoppelPaarEintrag& p = stat.DoppelPaar[i];
        p = {};
        p.SpielerA = static_cast<std::uint8_t>(a);
        p.SpielerB = static_cast<std::uint8_t>(b);
        p.Team = 1;
        for (std::size_t k = 1; k <= 3; ++k) {
            p.Siege[k] = static_cast<std::uint8_t>(siege[k - 1]);
            p.Niederlagen[k] = static_cast<std::uint8_t>(niederlagen[k - 1]);
            p.Einsaetze[k] = static_cast<std::uint8_t>(einsaetze[k - 1]);
            p.SiegeGesamt = static_cast<std::uint8_t>(p.SiegeGesamt + siege[k - 1]);
            p.NiederlagenGesamt = static_cast<std::uint8_t>(p.NiederlagenGesamt + niederlagen[k - 1]);
        }
    }

    void SetUp() override
    {
        DoppelLiga::SetUp();
        paar(1, 1, 2, {3, 0, 0}, {1, 0, 0}, {2, 0, 0});  // +2, 3 wins, 4 games
        paar(2, 3, 4, {1, 1, 0}, {0, 0, 0}, {1, 1, 0});  // +2, 2 wins
        paar(3, 5, 6, {2, 2, 0}, {1, 1, 0}, {2, 2, 0});  // +2, 4 wins, 6 games
        paar(4, 7, 8, {0, 3, 0}, {0, 1, 0}, {0, 2, 0});  // +2, 3 wins: ties with pair 1
        paar(5, 9, 10, {0, 0, 0}, {0, 0, 3}, {0, 0, 3});  // -3
        paar(6, 11, kKampflos1, {9, 0, 0}, {0, 0, 0}, {9, 0, 0});  // never ranked
        paar(7, 13, 14, {0, 5, 0}, {0, 0, 0}, {0, 1, 0});  // +5 with one match
    }
};

struct RangFall {
    const char* name;
    bool nachAktivitaet;
    int minMatches;
    int nummer;
    std::vector<int> rang;
};

// Minimums apply to matches (Einsaetze), at the chosen number when there is one: pair 7 with one
// match drops at 2, and at number 2 with minimum 2 only pairs 4 and 3 remain. Activity sorts by
// games, wins plus losses, then index: pair 3 with 6, 7 with 5, 1 and 4 with 4, 5 with 3, 2 with
// 2.
TEST_F(Doppelrangliste, Reihenfolgen)
{
    const RangFall faelle[] = {
        {"Differenz, dann Siege, dann Index", false, 0, 0, {7, 3, 1, 4, 2, 5}},
        {"Mindesteinsaetze gesamt", false, 2, 0, {3, 1, 4, 2, 5}},
        {"Mindesteinsaetze hoch", false, 4, 0, {3}},
        {"Nummer 1 ohne Paare, die nie Doppel 1 waren", false, 0, 1, {1, 3, 2}},
        {"Nummer 2", false, 0, 2, {7, 4, 3, 2}},
        {"Nummer 2 mit Mindesteinsaetzen", false, 2, 2, {4, 3}},
        {"Nummer 3", false, 0, 3, {5}},
        {"Nummer ausserhalb", false, 0, 4, {}},
        {"Aktivitaet gesamt", true, 0, 0, {3, 7, 1, 4, 5, 2}},
        {"Aktivitaet Nummer 2", true, 0, 2, {7, 4, 3, 2}},
        {"Aktivitaet mit Mindesteinsaetzen", true, 3, 0, {3, 5}},
    };
    for (const auto& fall : faelle) {
        if (fall.nachAktivitaet)
            stat.rankDoublesByActivity(fall.minMatches, fall.nummer);
        else
            stat.rankDoubles(fall.minMatches, fall.nummer);
        EXPECT_EQ(rang(), fall.rang) << fall.name;
        // The list must end exactly there; stale indices from the previous case would show up as a
        // nonzero entry.
        EXPECT_EQ(stat.DoppelRang[fall.rang.size() + 1], 0) << fall.name;
    }
    // Both rankings fill EinsaetzeGesamt, even for pair 6, which is never ranked: 2 + 2 = 4 and 9.
    EXPECT_EQ(stat.DoppelPaar[3].EinsaetzeGesamt, 4);
    EXPECT_EQ(stat.DoppelPaar[6].EinsaetzeGesamt, 9);
}

TEST_F(Doppelrangliste, NeuerAufbauLeertDieRangliste)
{
    // The build clears the ranking and the table; with no fixtures every entry stays empty.
    stat.rankDoubles(0, 0);
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    EXPECT_TRUE(rang().empty());
    EXPECT_EQ(stat.DoppelPaar[1].SpielerA, 0);
}

TEST(DoppelRanglisten, ArtenNachAnzahlDoppel)
{
    // One double gives a single list over all numbers (nummer 0); three doubles give one list per
    // number, titled by number; none give no list.
    const auto eins = doppelRanglisten(1);
    ASSERT_EQ(eins.size(), 1u);
    EXPECT_EQ(eins[0].nummer, 0);
    const auto drei = doppelRanglisten(3);
    ASSERT_EQ(drei.size(), 3u);
    EXPECT_EQ(drei[1].nummer, 2);
    EXPECT_EQ(drei[1].titel, "Doppel Nr. 2");
    EXPECT_EQ(doppelRanglisten(2).back().titel, "Doppel Nr. 2");
    EXPECT_TRUE(doppelRanglisten(0).empty());
}

struct MindestFall {
    int minDoppel, h, r;
    bool manuell;
    std::array<int, 3> erwartet;  // season, first half, second half
};

TEST(DoppelRanglisten, MindesteinsaetzeJeHalbserie)
{
    // Without MinManuell each half needs half the season value, rounded to even: 5 gives 2, 3 and
    // 7 give 2 and 4, 1 gives 0. With MinManuell the stored half values are used, and the season
    // value is MinDoppel in every case.
    const MindestFall faelle[] = {
        {5, 4, 1, false, {5, 2, 2}},  // 2.5 -> 2
        {3, 0, 0, false, {3, 2, 2}},  // 1.5 -> 2
        {7, 0, 0, false, {7, 4, 4}},  // 3.5 -> 4
        {1, 0, 0, false, {1, 0, 0}},
        {8, 0, 0, false, {8, 4, 4}},
        {5, 4, 1, true, {5, 4, 1}},
    };
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    for (const auto& f : faelle) {
        liga.MinDoppel = static_cast<Byte>(f.minDoppel);
        liga.MinDoppelH = static_cast<Byte>(f.h);
        liga.MinDoppelR = static_cast<Byte>(f.r);
        liga.MinManuell = f.manuell ? 1 : 0;
        EXPECT_EQ((std::array<int, 3>{doppelMinimum(liga, Halbserie::Saison), doppelMinimum(liga, Halbserie::Hinrunde),
                      doppelMinimum(liga, Halbserie::Rueckrunde)}),
            f.erwartet)
            << f.minDoppel << (f.manuell ? " manuell" : "");
    }
}

}  // namespace
}  // namespace brax::test
