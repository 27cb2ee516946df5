// The documents of a full 16-team season with every fixture played and a
// report on each: the season report as DOCX, the spreadsheet and one PDF of each kind.

#include "BenchDialoge.h"
#include "core/Sitzung.h"
#include "demo/DemoLiga.h"
#include "exchange/XlsxExport.h"
#include "output/DocxAuswahl.h"
#include "output/PdfAuswahl.h"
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
        sitzung.liga().Kurzname.setzen("Bench");
        demoLigaErzeugen(sitzung, {16, 5, 2026, 1}, *paarungsmatrixLesen(files / "Original.Par"));
        const LigaDaten& liga = sitzung.liga();
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kPaarungen; ++m)
                if (liga.Paarungen[h][m].Heim != 0)
                    saveReport(sitzung, h, m, {"Spannendes Spiel bis zum letzten Satz.", "Beide Teams fair."});
    }
    ~Saison() { fs::remove_all(ordner); }

    static fs::path erzeugeOrdner()
    {
        std::string muster = (fs::temp_directory_path() / "brax-export-XXXXXX").string();
        return mkdtemp(muster.data());
    }
};

std::uintmax_t groesse(const std::optional<fs::path>& datei)
{
    std::error_code fehler;
    return datei ? fs::file_size(*datei, fehler) : 0;
}

// Abschlussbericht (Gesamte Saison): table, schedules, rankings and balances in one document.
void BM_SaisonberichtDocx(benchmark::State& state)
{
    Saison saison;
    std::optional<fs::path> datei;
    for (auto _ : state)
        datei = docxErstellen(saison.sitzung, Statistikart::Bericht, 1);
    state.counters["Bytes"] = static_cast<double>(groesse(datei));
}
BENCHMARK(BM_SaisonberichtDocx)->Unit(benchmark::kMillisecond);

void BM_Tabellenkalkulation(benchmark::State& state)
{
    Saison saison;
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
    Saison saison;
    struct Auswahl {
        Statistikart art;
        int zeile;
    };
    constexpr Auswahl auswahl[] = {{Statistikart::Tabelle, 1},  {Statistikart::Tabelle, 10},
                                   {Statistikart::Spielplan, 1}, {Statistikart::Einzel, 1},
                                   {Statistikart::Doppel, 1},    {Statistikart::Bilanzen, 1},
                                   {Statistikart::Bilanzen, 2},  {Statistikart::Anschriften, 1},
                                   {Statistikart::Kreuz, 1}};
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Auswahl& a : auswahl)
            bytes += groesse(pdfErstellen(saison.sitzung, a.art, a.zeile));
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AllePdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
