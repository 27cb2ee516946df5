// The whole web site of a full 16-team season with every page chosen and a
// report on every fixture, against copying the written tree (the floor the
// file system sets).

#include "BenchLiga.h"
#include "BenchSaison.h"
#include "output/html/HtmlLauf.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace brax;
namespace fs = std::filesystem;

// The season with the site's template and every page chosen.
struct Saison : BenchSaison {
    Saison()
        : BenchSaison("brax-site-XXXXXX")
    {
        fs::create_directories(sitzung.ordner.HTMLPfad);
        fs::copy(fs::path(BRAX_BUILD_DIR) / "HTML" / "Vorlage", sitzung.ordner.HTMLPfad / "Vorlage");
        for (auto& zeile : ligaEinrichten(sitzung).HTMLAuswahl)
            for (auto& spalte : zeile)
                spalte = 1;
    }
};

void BM_GanzeSite(benchmark::State& state)
{
    Saison saison;
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlAllesErstellen(saison.sitzung).anzeigen);
    std::size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(saison.sitzung.ordner.HTMLPfad / "Bench"))
        dateien += e.is_regular_file();
    state.counters["Dateien"] = static_cast<double>(dateien);
    int spieler = 0;
    for (int id = 1; id <= kSpieler; ++id)
        spieler += saison.sitzung.liga().Spieler[id].Nachname.leer() ? 0 : 1;
    state.counters["Spieler"] = spieler;
}
BENCHMARK(BM_GanzeSite)->Unit(benchmark::kMillisecond);

// The same tree copied file by file: what writing the pages costs at least.
void BM_KopieDerSite(benchmark::State& state)
{
    Saison saison;
    if (!htmlAllesErstellen(saison.sitzung).anzeigen)
        state.SkipWithError("Die Site wurde nicht erstellt.");
    const fs::path quelle = saison.sitzung.ordner.HTMLPfad / "Bench";
    const fs::path ziel = saison.ordner / "Kopie";
    for (auto _ : state) {
        fs::remove_all(ziel);
        fs::copy(quelle, ziel, fs::copy_options::recursive);
    }
}
BENCHMARK(BM_KopieDerSite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
