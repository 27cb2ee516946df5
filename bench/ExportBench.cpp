// The documents of a full 16-team season with every fixture played and a
// report on each: the season report as DOCX, the spreadsheet and one PDF of each kind.

#include "BenchSaison.h"
#include "exchange/XlsxExport.h"
#include "output/docx/DocxAuswahl.h"
#include "output/pdf/PdfAuswahl.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace brax;
namespace fs = std::filesystem;

// The scratch folder of every benchmark here.
constexpr const char* kOrdner = "brax-export-XXXXXX";

std::uintmax_t groesse(const std::optional<fs::path>& datei)
{
    std::error_code fehler;
    return datei ? fs::file_size(*datei, fehler) : 0;
}

// Abschlussbericht (Gesamte Saison): table, schedules, rankings and balances in one document.
void BM_SaisonberichtDocx(benchmark::State& state)
{
    BenchSaison saison(kOrdner);
    std::optional<fs::path> datei;
    for (auto _ : state)
        datei = docxErstellen(saison.sitzung, Statistikart::Bericht, 1);
    state.counters["Bytes"] = static_cast<double>(groesse(datei));
}
BENCHMARK(BM_SaisonberichtDocx)->Unit(benchmark::kMillisecond);

void BM_Tabellenkalkulation(benchmark::State& state)
{
    BenchSaison saison(kOrdner);
    std::optional<fs::path> datei;
    for (auto _ : state)
        datei = ExcelExport(saison.sitzung, 0);
    state.counters["Bytes"] = static_cast<double>(groesse(datei));
}
BENCHMARK(BM_Tabellenkalkulation)->Unit(benchmark::kMillisecond);

// One PDF file of each kind: table, best four, schedule, rankings, line-ups,
// balances, addresses and cross table.
void BM_AllePdf(benchmark::State& state)
{
    BenchSaison saison(kOrdner);
    struct Auswahl {
        Statistikart art;
        int zeile;
    };
    constexpr Auswahl auswahl[] = {{Statistikart::Tabelle, 1}, {Statistikart::Tabelle, 10},
        {Statistikart::Spielplan, 1}, {Statistikart::Einzel, 1}, {Statistikart::Doppel, 1}, {Statistikart::Bilanzen, 1},
        {Statistikart::Bilanzen, 2}, {Statistikart::Anschriften, 1}, {Statistikart::Kreuz, 1}};
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Auswahl& a : auswahl)
            bytes += groesse(pdfErstellen(saison.sitzung, a.art, a.zeile));
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AllePdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
