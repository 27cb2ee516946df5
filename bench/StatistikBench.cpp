// Whether the windows stay responsive while the statistics screen writes the
// whole web site of a full 16-team season in the background: a timer on the
// GUI thread ticks every 5 ms, and the longest gap between two ticks is the
// longest time the event loop was blocked.

#include "BenchSaison.h"
#include "GuiBench.h"
#include "output/ui/TStatistiken.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace brax;
namespace fs = std::filesystem;

struct Saison : BenchSaison {
    Saison()
        : BenchSaison("brax-statistik-XXXXXX")
    {
        fs::create_directories(sitzung.ordner.HTMLPfad);
        fs::copy(fs::path(BRAX_BUILD_DIR) / "HTML" / "Vorlage", sitzung.ordner.HTMLPfad / "Vorlage");
        for (auto& zeile : ligaEinrichten(sitzung).HTMLAuswahl)
            for (auto& spalte : zeile)
                spalte = 1;
    }
};

void BM_GanzeSiteImHintergrund(benchmark::State& state)
{
    Saison saison;
    TStatistiken fenster(saison.sitzung, nullptr);
    fenster.dokumentOeffnen = [](const fs::path&) { return true; };
    fenster.zeigen();
    QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("HTMLBut")), Qt::LeftButton);
    QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("HTMLFrameBut")), Qt::LeftButton);
    qint64 laengstePause = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        QTimer takt;
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [&] { laengstePause = std::max(laengstePause, uhr.restart()); });
        // The click itself (the league copied, the worker started) counts as blocking too.
        uhr.start();
        takt.start();
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("HTMLAllBut")), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !fenster.laeuft(); }, 600000))
            state.SkipWithError("the site run did not end");
    }
    state.counters["LaengstePauseMs"] = static_cast<double>(laengstePause);
}
BENCHMARK(BM_GanzeSiteImHintergrund)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    return brax::bildschirmBenchmarks(argc, argv);
}
