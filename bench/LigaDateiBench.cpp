// Loading and saving a whole league file, and the reset of a new league.

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Zuruecksetzen.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace brax;

// A scratch folder holding a league file with one named team, written once at construction; the
// destructor removes the folder.
struct Umgebung {
    std::filesystem::path ordner;
    BenchDialoge dialoge;
    Sitzung sitzung;

    Umgebung()
        : ordner(erzeugeOrdner())
        , sitzung(Ordner::standard(ordner), dialoge)
    {
        ligaEinrichten(sitzung).Teams[1].Name.setzen("TTC Grünwald");
        ligaEinrichten(sitzung).Kurzname.setzen("Bench");
        // Setting the path before the first save makes the save land in the scratch folder, and
        // BM_LigaLaden reads that file.
        sitzung.dokument().LigaPfad = ordner / "Bench.Lga";
        LigaSchreiben(sitzung, false);
    }
    ~Umgebung() { std::filesystem::remove_all(ordner); }

    static std::filesystem::path erzeugeOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "brax-bench-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer, and the
        // result names the created folder.
        return mkdtemp(muster.data());
    }
};

void BM_LigaLaden(benchmark::State& state)
{
    Umgebung u;
    const auto pfad = u.sitzung.dokument().LigaPfad;
    for (auto _ : state)
        benchmark::DoNotOptimize(LigaLaden(u.sitzung, pfad, false));
    // The counter assumes every load handles kLigaGroesse bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kLigaGroesse));
}
BENCHMARK(BM_LigaLaden)->Unit(benchmark::kMicrosecond);

// Includes fsync: what the user waits for after "Liga speichern".
void BM_LigaSchreiben(benchmark::State& state)
{
    Umgebung u;
    for (auto _ : state)
        benchmark::DoNotOptimize(LigaSchreiben(u.sitzung, false));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kLigaGroesse));
}
BENCHMARK(BM_LigaSchreiben)->Unit(benchmark::kMicrosecond);

void BM_Zuruecksetzen(benchmark::State& state)
{
    Umgebung u;
    for (auto _ : state) {
        Zuruecksetzen(u.sitzung);
        // Keeps the reset's writes from being treated as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Zuruecksetzen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
