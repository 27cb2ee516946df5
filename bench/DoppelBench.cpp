// Doubles balances and rankings of a full season: 16 teams, 240 played fixtures
// in a 16-game system with three doubles.

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "BenchSystem.h"
#include "core/Sitzung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace brax;

// Team t owns player ids (t-1)*6+1 to t*6, one for each of the six places of the benchmark system.
constexpr int kSpielerJeTeam = 6;

// The three pairs of a team, varied from match to match so that a season
// holds several pairs per team.
void doppelAufstellen(Feld<Feld<Byte, 2>, 3>& doppel, int team, int variante)
{
    // Three ways to split a team's six players into three pairs. Row variante % 3 is taken, so a
    // team's matches rotate through them. Example: team 2, variante 1 gives basis 6 and the pairs
    // 7/9, 8/11 and 10/12.
    static const int kPaarungen[3][6] = {{1, 2, 3, 4, 5, 6}, {1, 3, 2, 5, 4, 6}, {1, 4, 2, 6, 3, 5}};
    const int basis = (team - 1) * kSpielerJeTeam;
    for (std::size_t d = 1; d <= 3; ++d)
        for (std::size_t s = 1; s <= 2; ++s)
            doppel[d][s] = static_cast<Byte>(basis + kPaarungen[variante % 3][(d - 1) * 2 + s - 1]);
}

// One match ending 9:g or g:9 with mixed result codes.
void ergebnis(PaarungEintrag& p, int spielNr)
{
    // Every third match is a guest win. The loser's score is spielNr % 9, so it ranges from 0 to
    // 8.
    const bool heimSiegt = spielNr % 3 != 0;
    const int verlierer = spielNr % 9;
    const int heim = heimSiegt ? 9 : verlierer;
    const int gast = heimSiegt ? verlierer : 9;
    int heimOffen = heim;
    int gastOffen = gast;
    for (std::size_t k = 1; heimOffen + gastOffen > 0; ++k) {
        // While both sides still have wins left, home takes the odd games and the guest the even
        // ones; once one side is used up, the other takes the rest. Example: spielNr 5 ends 9:5,
        // with the guest winning games 2, 4, 6, 8 and 10 and home winning games 1, 3, 5, 7, 9 and
        // 11 to 14.
        const bool heimGewinnt = heimOffen > 0 && (k % 2 == 1 || gastOffen == 0);
        (heimGewinnt ? heimOffen : gastOffen) -= 1;
        // Home wins are coded 1 to 3 and guest wins 4 to 6, shifted by spielNr so that matches
        // differ.
        p.Ergebnis[k] = static_cast<Byte>(heimGewinnt ? 1 + spielNr % 3 : 4 + spielNr % 3);
    }
    p.PunkteHeim = static_cast<Byte>(heim);
    p.PunkteGast = static_cast<Byte>(gast);
    p.Status = 0;
}

// A double round robin written straight into the record: each pair of teams meets in both halves,
// at home in half 1 for the lower number and reversed in half 2, and every fixture uses catalogue
// entry 1.
struct Saison {
    BenchDialoge dialoge;
    Sitzung sitzung{Ordner::standard(std::filesystem::temp_directory_path()), dialoge};

    Saison()
    {
        // liga.SpielSystem and each fixture's System are set to 1, so they refer to this entry.
        sitzung.katalog.Eintraege[1] = benchSechserSystem();
        LigaDaten& liga = ligaEinrichten(sitzung);
        liga.SpielSystem = 1;
        for (int t = 1; t <= kTeams; ++t)
            liga.Teams[t].Name.setzen("Team " + std::to_string(t));
        for (int s = 1; s <= kTeams * kSpielerJeTeam; ++s) {
            liga.Spieler[s].Nachname.setzen("Spieler " + std::to_string(s));
            liga.Spieler[s].Vorname.setzen("Vorname");
        }
        // m numbers the pairs a<b in order (1-2, 1-3, …), which for 16 teams runs from 1 to 120 in
        // each half.
        int m = 0;
        for (int a = 1; a <= kTeams; ++a)
            for (int b = a + 1; b <= kTeams; ++b) {
                ++m;
                for (int h = 1; h <= 2; ++h) {
                    PaarungEintrag& p = liga.Paarungen[h][m];
                    p.Heim = static_cast<Byte>(h == 1 ? a : b);
                    p.Gast = static_cast<Byte>(h == 1 ? b : a);
                    p.System = 1;
                    p.Datum.setzen("01.10.2008");
                    // Home and guest get different variants (m+h and m*2+h), so the two sides of a
                    // fixture do not rotate their pairs in step.
                    doppelAufstellen(p.DoppelHeim, p.Heim, m + h);
                    doppelAufstellen(p.DoppelGast, p.Gast, m * 2 + h);
                    ergebnis(p, m * 2 + h);
                }
            }
    }
};

void BM_Doppelbilanz(benchmark::State& state)
{
    Saison saison;
    Statistik stat(saison.sitzung);
    for (auto _ : state) {
        stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
        benchmark::DoNotOptimize(stat.DoppelPaar);
    }
}
BENCHMARK(BM_Doppelbilanz)->Unit(benchmark::kMicrosecond);

// What a doubles page does: the balances, then one ranking per doubles number
// and one over all of them.
void BM_DoppelbilanzUndRanglisten(benchmark::State& state)
{
    Saison saison;
    Statistik stat(saison.sitzung);
    for (auto _ : state) {
        stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
        for (int nummer = 0; nummer <= 3; ++nummer) {
            stat.rankDoubles(2, nummer);
            benchmark::DoNotOptimize(stat.DoppelRang);
        }
    }
    // After timing, ranking (0, 0) is built once more. Its non-zero entries from index 1 on, up to
    // kSpieler, are counted as the number of ranked pairs.
    stat.rankDoubles(0, 0);
    int paare = 0;
    while (paare < kSpieler && stat.DoppelRang[static_cast<std::size_t>(paare + 1)] != 0)
        ++paare;
    state.counters["Paare"] = paare;
}
BENCHMARK(BM_DoppelbilanzUndRanglisten)->Unit(benchmark::kMicrosecond);

// A team statistics page: one team, pairs kept apart by team.
void BM_DoppelbilanzEinesTeams(benchmark::State& state)
{
    Saison saison;
    Statistik stat(saison.sitzung);
    // This date lies after every fixture, all of which are dated 01.10.2008.
    const Datum stichtag = Datum::ausTag(2009, 6, 30);
    for (auto _ : state) {
        stat.buildDoublesBalances(Halbserie::Saison, 5, true, stichtag);
        stat.rankDoublesByActivity(0, 0);
        benchmark::DoNotOptimize(stat.DoppelRang);
    }
}
BENCHMARK(BM_DoppelbilanzEinesTeams)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
