// How fast the roster screen answers on a full 16-team season with every
// player record a roster can hold: opening until the first picture, and
// switching the team (lists, pages and buttons refilled, repainted); the team
// check, which walks the whole half, from opening to its first picture.

#include "BenchSaison.h"
#include "GuiBench.h"
#include "teams/ui/TTeamcheck.h"
#include "teams/ui/TTeams.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brax;

BenchSaison& saison()
{
    static BenchSaison s("brax-teams-XXXXXX");
    return s;
}

void BM_TeamsOeffnenBisZumBild(benchmark::State& state)
{
    TTeams fenster(saison().sitzung, nullptr);
    for (auto _ : state) {
        fenster.zeigen();
        benchmark::DoNotOptimize(fenster.grab());
        fenster.hide();
    }
}
BENCHMARK(BM_TeamsOeffnenBisZumBild)->Unit(benchmark::kMillisecond);

void BM_TeamWechselnBisZumBild(benchmark::State& state)
{
    TTeams fenster(saison().sitzung, nullptr);
    fenster.zeigen();
    int team = 1;
    for (auto _ : state) {
        team = team % 16 + 1;
        fenster.teamWaehlen(team);
        benchmark::DoNotOptimize(fenster.grab());
    }
}
BENCHMARK(BM_TeamWechselnBisZumBild)->Unit(benchmark::kMillisecond);

void BM_TeamcheckOeffnenBisZumBild(benchmark::State& state)
{
    TTeamcheck fenster(saison().sitzung, nullptr);
    for (auto _ : state) {
        fenster.zeigen();
        benchmark::DoNotOptimize(fenster.grab());
        fenster.hide();
    }
}
BENCHMARK(BM_TeamcheckOeffnenBisZumBild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return brax::bildschirmBenchmarks(argc, argv);
}
