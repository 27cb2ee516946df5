// How fast the fixture overview answers on a full 16-team season (240
// fixtures, a report file on each, a filled calendar): opening until the first
// picture (dates checked, every fixture classified, the list built), and one
// fixture's time changed until the list shows it again.

#include "BenchSaison.h"
#include "GuiBench.h"
#include "results/UebersichtAktionen.h"
#include "results/ui/TErgebnisse.h"
#include "schedule/Feiertage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brax;

BenchSaison& saison()
{
    static BenchSaison s("brax-ergebnisse-XXXXXX");
    static const bool kalender = FeiertageGenerieren(s.sitzung, 16);  // "Für alle gültig"
    benchmark::DoNotOptimize(kalender);
    return s;
}

void BM_ErgebnisseOeffnenBisZumBild(benchmark::State& state)
{
    TErgebnisse fenster(saison().sitzung, nullptr);
    for (auto _ : state) {
        fenster.zeigen(1);
        benchmark::DoNotOptimize(fenster.grab());
        fenster.hide();
    }
}
BENCHMARK(BM_ErgebnisseOeffnenBisZumBild)->Unit(benchmark::kMillisecond);

void BM_PaarungAendernBisZumBild(benchmark::State& state)
{
    TErgebnisse fenster(saison().sitzung, nullptr);
    fenster.zeigen(1);
    int minute = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 60;
        PaarungZeitAendern(
            saison().sitzung, 1, 1, minute < 10 ? "19:0" + std::to_string(minute) : "19:" + std::to_string(minute));
        benchmark::DoNotOptimize(fenster.grab());
    }
}
BENCHMARK(BM_PaarungAendernBisZumBild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return brax::bildschirmBenchmarks(argc, argv);
}
