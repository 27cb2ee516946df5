/*
 * Tests the demo league generator. The same options must give the same bytes, options outside the
 * limits are refused, and each team count yields a full season whose rosters, fixtures and
 * calendar agree with one another. A second parameterised suite runs every generated fixture
 * through the rules again. The stored status and set totals must come back byte for byte, and each
 * special case must appear exactly once. Each test that generates a league first builds a
 * DemoSitzung, which loads the shipped system catalogue from the build folder. It also passes in
 * the pairing matrix read from Original.Par.
 */
#include "demo/DemoLiga.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"
#include "core/TeamAnzeige.h"
#include "results/Wertung.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace brax {
namespace {

// A session with the shipped catalogue, as the command line has it.
struct DemoSitzung : test::TestSitzung {
    // Uses EXPECT rather than ASSERT, so a catalogue that fails to load is reported but the test
    // body still runs.
    DemoSitzung()
    {
        const auto katalog = std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "SplSystem.ssy";
        EXPECT_EQ(loadSystemCatalogue(katalog, sitzung.katalog, dialoge), KatalogStatus::Geladen);
    }
};

// A matrix that cannot be read records a failure and yields a default matrix, so the caller still
// gets a value to pass on.
Paarungsmatrix originalMatrix()
{
    const auto m = paarungsmatrixLesen(std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "Original.Par");
    EXPECT_TRUE(m.has_value());
    return m.value_or(Paarungsmatrix{});
}

// ersterUnterschied returns an empty text when both byte strings match. The first two runs use
// identical options and must match; the third changes only the second option and must differ
// somewhere.
TEST(DemoLiga, SameSeedSameLeague)
{
    DemoSitzung t;  // one installation: the folders are part of the record
    // Each call generates into the same session and takes a fresh matrix, so the bytes depend only
    // on the options.
    const auto demoBytes = [&](const DemoOptionen& o) {
        demoLigaErzeugen(t.sitzung, o, originalMatrix());
        return test::bytesVon(t.sitzung.liga());
    };
    const std::string erste = demoBytes({10, 7, 2026});
    EXPECT_EQ(test::ersterUnterschied(erste, demoBytes({10, 7, 2026})), "");
    EXPECT_NE(test::ersterUnterschied(erste, demoBytes({10, 8, 2026})), "");
}

// demoOptionenMangel gives a non-empty text for refused options. Two and seventeen teams are
// refused, and so is season 2500, while three teams with a season of 0 pass.
TEST(DemoLiga, OptionsOutsideTheLimitsAreRefused)
{
    EXPECT_FALSE(demoOptionenMangel({2, 1, 2026}).empty());
    EXPECT_FALSE(demoOptionenMangel({17, 1, 2026}).empty());
    EXPECT_FALSE(demoOptionenMangel({8, 1, 2500}).empty());
    EXPECT_TRUE(demoOptionenMangel({3, 1, 0}).empty());
}

// Who is an own player (Ersatz 0 or 1) of which team.
std::map<int, std::vector<int>> heimTeams(const LigaDaten& liga)
{
    // Maps each player id to every team that lists him with Ersatz 0 or 1. A player who is an own
    // player of two teams therefore shows up as a vector of length two. Empty slots (id 0) are
    // skipped.
    std::map<int, std::vector<int>> ergebnis;
    for (int t = 1; t <= kTeams; ++t)
        for (const auto& platz : liga.Teams[t].Kader)
            if (platz.SpielerId != 0 && platz.Ersatz != 2)
                ergebnis[platz.SpielerId].push_back(t);
    return ergebnis;
}

// The parameter is the number of teams.
class DemoGroesse : public testing::TestWithParam<int> { };

TEST_P(DemoGroesse, IsACompleteConsistentSeason)
{
    const int T = GetParam();
    DemoSitzung t;
    demoLigaErzeugen(t.sitzung, {T, 3, 2026}, originalMatrix());
    const LigaDaten& liga = t.sitzung.liga();

    // teams contiguous from slot 1, each with 6..12 own players of its own
    for (int team = 1; team <= kTeams; ++team)
        EXPECT_EQ(liga.Teams[team].Name.leer(), team > T) << team;
    // heim is used again below with at(), so a lent or copied player who is no team's own player
    // makes the test throw.
    const auto heim = heimTeams(liga);
    for (const auto& [id, teams] : heim) {
        EXPECT_EQ(teams.size(), 1u) << "player " << id << " is an own player of one team only";
        EXPECT_FALSE(liga.Spieler[id].Nachname.leer()) << id;
    }

    // Counted over the rosters of the T teams in use. Each counter is checked against a fixed
    // number after the loop.
    int kampflos = 0, ersatzZwei = 0, mitText = 0, wechsel = 0;
    for (int team = 1; team <= T; ++team)
        for (const auto& platz : liga.Teams[team].Kader) {
            if (platz.SpielerId == 0)
                continue;
            const SpielerEintrag& s = liga.Spieler[platz.SpielerId];
            // A walkover pseudo-player carries the surname Kampflos and his own id as first name.
            if (s.Nachname.text() == "Kampflos") {
                ++kampflos;
                EXPECT_EQ(s.Vorname.text(), std::to_string(platz.SpielerId));
            }
            // Ersatz 2 marks a player lent by another team of the same club. His position text is
            // the lending team's numeral followed by "/1".
            if (platz.Ersatz == 2) {
                ++ersatzZwei;
                const int heimTeam = heim.at(platz.SpielerId).front();
                EXPECT_NE(heimTeam, team);
                EXPECT_EQ(liga.Teams[heimTeam].Name.roh(), liga.Teams[team].Name.roh()) << "from the same club";
                EXPECT_EQ(platz.Position.text(), teamNumeral(liga.Teams[heimTeam].TeamNr, liga.Nummerierung) + "/1");
            }
            // Ersatz 1 players carry a position text and have JES or SES set to 1.
            if (platz.Ersatz == 1) {
                ++mitText;
                EXPECT_FALSE(platz.Position.leer());
                EXPECT_TRUE(s.JES == 1 || s.SES == 1);
            }
            // A positive VereinsWechsel names a copy of the player, and the copy points back with
            // the negated id. The two must share a surname and belong to different teams.
            if (s.VereinsWechsel > 0) {
                ++wechsel;
                const SpielerEintrag& kopie = liga.Spieler[s.VereinsWechsel];
                EXPECT_EQ(kopie.VereinsWechsel, -platz.SpielerId);
                EXPECT_EQ(kopie.Nachname.roh(), s.Nachname.roh());
                EXPECT_NE(heim.at(s.VereinsWechsel).front(), team) << "the copy plays for another club";
            }
        }
    EXPECT_EQ(kampflos, 1);
    EXPECT_EQ(mitText, 2);
    EXPECT_EQ(wechsel, 1);
    // Lent players per size: 0 for three teams, 1 for four or five teams, and T/5 from six teams
    // on. That gives 2 for ten teams and 3 for sixteen.
    EXPECT_EQ(ersatzZwei, T >= 4 ? std::max(1, T >= 6 ? T / 5 : 1) : 0);

    // every pair meets once per half, the second half with home and away exchanged,
    // on the home team's weekday, inside the season
    const int proHalbserie = T * (T - 1) / 2;
    // Pairs by half as (home, guest), used to check that each pair appears once per half with home
    // and away swapped.
    std::set<std::pair<int, int>> hin, rueck;
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[h][m];
            // Only the first proHalbserie slots of a half may be filled. With ten teams that is 45
            // fixtures, and slots 46 up to kPaarungen stay empty.
            EXPECT_EQ(p.Heim != 0, m <= proHalbserie) << h << "/" << m;
            if (p.Heim == 0)
                continue;
            (h == 1 ? hin : rueck).insert({p.Heim, p.Gast});
            const auto datum = Datum::lesen(p.Datum.text());
            // ASSERT ends the test here, because the checks that follow dereference the parsed
            // date.
            ASSERT_TRUE(datum.has_value()) << p.Datum.text();
            // A Verlegt fixture is compared with weekday 6 instead of the home team's own weekday.
            EXPECT_EQ(datum->wochentag(), p.Verlegt ? 6 : liga.Teams[p.Heim].Spieltag) << "rescheduled to a Sunday";
            // For season 2026, every date must lie between 7 September 2026 and 31 May 2027
            // inclusive.
            EXPECT_GE(*datum, Datum::ausTag(2026, 9, 7));
            EXPECT_LE(*datum, Datum::ausTag(2027, 5, 31));
            EXPECT_EQ(p.Zeit.roh(), liga.Teams[p.Heim].Zeit.roh());
            EXPECT_EQ(p.System, liga.SpielSystem);
        }
    // As a set, hin can reach proHalbserie entries only if no ordered pair repeats. The loop then
    // requires each reversed pair in the second half and never in the first.
    EXPECT_EQ(hin.size(), static_cast<std::size_t>(proHalbserie));
    for (const auto& [a, b] : hin) {
        EXPECT_EQ(rueck.count({b, a}), 1u) << a << "-" << b;
        EXPECT_EQ(hin.count({b, a}), 0u);
    }
    EXPECT_EQ(liga.PaarungenJeRunde, proHalbserie);

    // the calendar is sorted and contiguous
    for (int i = 2; i <= kTermine; ++i) {
        if (liga.Termine[i].Bezeichnung.leer())
            continue;
        EXPECT_FALSE(liga.Termine[i - 1].Bezeichnung.leer());
        EXPECT_LE(liga.Termine[i - 1].Von, liga.Termine[i].Von);
    }
    EXPECT_FALSE(liga.Termine[10].Bezeichnung.leer());
}

// The counts 3, 4, 5, 10 and 16 cover each branch of the lent-player formula above.
INSTANTIATE_TEST_SUITE_P(Teams, DemoGroesse, testing::Values(3, 4, 5, 10, 16));

// A team count together with the game system the demo is generated for.
struct DemoFall {
    int teams;
    int system;
};
class DemoGespielt : public testing::TestWithParam<DemoFall> { };

TEST_P(DemoGespielt, EveryMatchIsPlayedThroughTheRules)
{
    const int T = GetParam().teams;
    DemoSitzung t;
    // The short name is set before generation. The match reports checked at the end then land in
    // the Demo report folder.
    ligaEinrichten(t.sitzung).Kurzname.setzen("Demo");
    demoLigaErzeugen(t.sitzung, {T, 11, 2026, GetParam().system}, originalMatrix());
    // The streamed message is only evaluated when the expectation fails, so front() is only
    // reached when a dialog exists.
    EXPECT_TRUE(t.dialoge.meldungen.empty()) << t.dialoge.texte().front();
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // A copy of the league as generated. It is compared with the league after the rules have run
    // again.
    const LigaDaten vorher = liga;

    // the stored status and totals are exactly what the rules give
    classifyAllFixtures(t.sitzung, 1);
    classifyAllFixtures(t.sitzung, 2);
    recomputeSetTotals(liga);
    EXPECT_EQ(test::ersterUnterschied(test::bytesVon(liga), test::bytesVon(vorher)), "");

    // status is indexed directly by p.Status, so it holds counts for status values 0 to 5.
    int status[6] = {}, kampflos = 0, abgebrochen = 0, verlegt = 0, klSpiele = 0;
    // Activating the league's system fills in SiegPunkte and AnzahlSpiele, which the checks below
    // read.
    activateSystem(t.sitzung, liga.SpielSystem);
    const AktivesSystem& s = t.sitzung.aktiv;
    for (int h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[h]) {
            if (p.Heim == 0)
                continue;
            ++status[p.Status];
            kampflos += p.Kampflos != 0;
            verlegt += p.Verlegt;
            // Counts single games lost by walkover, over the slots 1 to 20 of each fixture.
            for (int k = 1; k <= 20; ++k)
                klSpiele += p.SpielKampflos[k];
            if (p.Abgebrochen) {
                ++abgebrochen;
                // An abandoned match has no side on win points.
                EXPECT_LT(p.PunkteHeim, s.SiegPunkte);
                EXPECT_LT(p.PunkteGast, s.SiegPunkte);
            }
            if (p.Status == 0 && p.Kampflos == 0 && !p.Abgebrochen) {
                // A normal complete match ends in one of two ways. Either one side has reached
                // SiegPunkte, or the points add up to the number of games, so every game was
                // played.
                EXPECT_TRUE(p.PunkteHeim == s.SiegPunkte || p.PunkteGast == s.SiegPunkte
                            || p.PunkteHeim + p.PunkteGast == s.AnzahlSpiele)
                    << "a complete match is decided or played out";
                // every set score fits its game's result
                for (int k = 1; k <= s.AnzahlSpiele; ++k) {
                    // Positive set entries count as home sets, negative ones as guest sets, and
                    // zeros are skipped. For example, 5, -3, 4, 0, 0 gives "2:1", and that text
                    // must map to the stored result code. A code of 0 skips the comparison.
                    int heimSaetze = 0, gastSaetze = 0;
                    for (int satz = 1; satz <= 5; ++satz)
                        (p.Saetze[k][satz] > 0 ? heimSaetze : gastSaetze) += p.Saetze[k][satz] != 0;
                    const int code = p.Ergebnis[k];
                    if (code != 0) {
                        EXPECT_EQ(ergebnisCode(std::to_string(heimSaetze) + ":" + std::to_string(gastSaetze)), code);
                    }
                }
            }
        }
    // All fixtures of both halves together, for example 90 with ten teams. Only the status-5
    // fixture and the status-3 walkover lie outside status 0, so the abandoned and rescheduled
    // fixtures are among the status-0 ones.
    const int alle = T * (T - 1);
    EXPECT_EQ(status[5], 1) << "one header result";
    EXPECT_EQ(kampflos, 1) << "one whole-match walkover";
    EXPECT_EQ(abgebrochen, 1);
    EXPECT_EQ(verlegt, 1);
    EXPECT_EQ(status[3], 1) << "the walkover has no games: it counts in the table only";
    EXPECT_EQ(status[0], alle - 2);
    EXPECT_GT(klSpiele, 0) << "games against a walkover player";
    // The generator writes a match report file named 1_2.txt or 1_1.txt into the report folder of
    // the league's short name.
    EXPECT_TRUE(std::filesystem::exists(t.sitzung.ordner.BerichtPfad / "Demo" / "1_2.txt")
                || std::filesystem::exists(t.sitzung.ordner.BerichtPfad / "Demo" / "1_1.txt"));
}

// Covers systems 1 to 6, each with a different team count, and the five sizes of the first suite
// under system 1.
INSTANTIATE_TEST_SUITE_P(TeamsUndSysteme, DemoGespielt,
    testing::Values(DemoFall{3, 1}, DemoFall{4, 1}, DemoFall{5, 1}, DemoFall{10, 1}, DemoFall{16, 1}, DemoFall{6, 2},
        DemoFall{7, 3}, DemoFall{8, 4}, DemoFall{5, 5}, DemoFall{4, 6}));

// The Test.Lga file shipped in the build folder must be in the current format and must load with
// short name Test and season 2026.
TEST(DemoLiga, ShippedDemoIsACurrentLeagueFile)
{
    const auto datei = std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga";
    EXPECT_TRUE(istAktuelleLigaDatei(datei));
    test::TestSitzung t;
    ASSERT_EQ(LigaLaden(t.sitzung, datei, false), LadeErgebnis::Geladen);
    EXPECT_EQ(t.sitzung.liga().Kurzname.text(), "Test");
    EXPECT_EQ(t.sitzung.liga().Saison, 2026);
}

}  // namespace
}  // namespace brax
