// How fast the letterhead designer follows the arrows: one step is an edit of
// the league, a new page from the PDF writer, its rendering and the repaint.
// The held arrow repeats every 150 ms, so a step must stay well below that.

#include "BenchSaison.h"
#include "GuiBench.h"
#include "core/BriefkopfVorgabe.h"
#include "core/Sitzung.h"
#include "output/pdf/ui/KopfVorschau.h"
#include "output/pdf/ui/TPDFConfigForm.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace brax;

BenchSaison& saison()
{
    static BenchSaison s("brax-kopf-XXXXXX");
    return s;
}

void BM_BriefkopfOeffnenBisZumBild(benchmark::State& state)
{
    TPDFConfigForm fenster(saison().sitzung, nullptr);
    for (auto _ : state) {
        fenster.zeigen();
        benchmark::DoNotOptimize(fenster.grab());
        fenster.hide();
    }
}
BENCHMARK(BM_BriefkopfOeffnenBisZumBild)->Unit(benchmark::kMillisecond);

void BM_BriefkopfPfeilSchritt(benchmark::State& state)
{
    // At the defaults every step moves: top 30 goes down to 32 and back.
    saison().sitzung.bearbeiten("Standardwerte", Aenderung::von(Ligateil::Grunddaten), kopfStandardwerte);
    TPDFConfigForm fenster(saison().sitzung, nullptr);
    fenster.zeigen();
    auto* runter = fenster.findChild<QPushButton*>(QStringLiteral("RunterButton"));
    auto* hoch = fenster.findChild<QPushButton*>(QStringLiteral("HochButton"));
    bool abwaerts = true;
    for (auto _ : state) {
        emit(abwaerts ? runter : hoch)->pressed();
        abwaerts = !abwaerts;
        benchmark::DoNotOptimize(fenster.vorschau()->grab());
    }
}
BENCHMARK(BM_BriefkopfPfeilSchritt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return brax::bildschirmBenchmarks(argc, argv);
}
