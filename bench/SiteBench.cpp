// The whole web site of a full 16-team season with every page chosen and a
// report on every fixture, against copying the written tree (the floor the
// file system sets).

#include "BenchDialoge.h"
#include "core/Sitzung.h"
#include "demo/DemoLiga.h"
#include "output/HtmlLauf.h"
#include "results/SpieldatenBericht.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace brax;
namespace fs = std::filesystem;

struct Saison {
    fs::path ordner;
    BenchDialoge dialoge{true};
    Sitzung sitzung;

    Saison()
        : ordner(erzeugeOrdner())
        , sitzung(Ordner::standard(ordner), dialoge)
    {
        const fs::path files = fs::path(BRAX_BUILD_DIR) / "Files";
        loadSystemCatalogue(files / "SplSystem.ssy", sitzung.katalog, dialoge);
        fs::create_directories(sitzung.ordner.HTMLPfad);
        fs::copy(fs::path(BRAX_BUILD_DIR) / "HTML" / "Vorlage", sitzung.ordner.HTMLPfad / "Vorlage");
        sitzung.liga().Kurzname.setzen("Bench");
        demoLigaErzeugen(sitzung, {16, 5, 2026, 1}, *paarungsmatrixLesen(files / "Original.Par"));
        LigaDaten& liga = sitzung.liga();
        for (auto& zeile : liga.HTMLAuswahl)
            for (auto& spalte : zeile)
                spalte = 1;
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kPaarungen; ++m)
                if (liga.Paarungen[h][m].Heim != 0)
                    saveReport(sitzung, h, m, {"Spannendes Spiel bis zum letzten Satz.", "Beide Teams fair."});
    }
    ~Saison() { fs::remove_all(ordner); }

    static fs::path erzeugeOrdner()
    {
        std::string muster = (fs::temp_directory_path() / "brax-site-XXXXXX").string();
        return mkdtemp(muster.data());
    }
};

void BM_GanzeSite(benchmark::State& state)
{
    Saison saison;
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlAllesErstellen(saison.sitzung));
    std::size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(saison.sitzung.ordner.HTMLPfad / "Bench"))
        dateien += e.is_regular_file();
    state.counters["Dateien"] = static_cast<double>(dateien);
}
BENCHMARK(BM_GanzeSite)->Unit(benchmark::kMillisecond);

// The same tree copied file by file: what writing the pages costs at least.
void BM_KopieDerSite(benchmark::State& state)
{
    Saison saison;
    htmlAllesErstellen(saison.sitzung);
    const fs::path quelle = saison.sitzung.ordner.HTMLPfad / "Bench";
    const fs::path ziel = saison.ordner / "Kopie";
    for (auto _ : state) {
        fs::remove_all(ziel);
        fs::copy(quelle, ziel, fs::copy_options::recursive);
    }
}
BENCHMARK(BM_KopieDerSite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
