// How long the base-data screen takes on the full benchmark league: building
// it once at start, and each opening until its first picture is painted.

#include "BenchSaison.h"
#include "GuiBench.h"
#include "stats/ui/TGrunddaten.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brax;

BenchSaison& saison()
{
    static BenchSaison s("brax-grund-XXXXXX");
    return s;
}

void BM_GrunddatenBauen(benchmark::State& state)
{
    for (auto _ : state) {
        TGrunddaten fenster(saison().sitzung, nullptr);
        benchmark::DoNotOptimize(&fenster);
    }
}
BENCHMARK(BM_GrunddatenBauen)->Unit(benchmark::kMillisecond);

// Opening: every control filled from the league, laid out and painted once.
void BM_GrunddatenOeffnenBisZumBild(benchmark::State& state)
{
    TGrunddaten fenster(saison().sitzung, nullptr);
    for (auto _ : state) {
        fenster.zeigen();
        benchmark::DoNotOptimize(fenster.grab());
        fenster.hide();
    }
}
BENCHMARK(BM_GrunddatenOeffnenBisZumBild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return brax::bildschirmBenchmarks(argc, argv);
}
