// The league table of a full season: 16 teams, 240 played fixtures.

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "core/Sitzung.h"
#include "results/Wertung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace brax;

// A 16-game system deciding at 9 wins.
SystemEintrag sechzehnSpiele()
{
    // Every field not set below stays value-initialised, so the order arrays start zeroed and only
    // indices 1 to 16 are filled.
    SystemEintrag e{};
    e.Name.setzen("6er - Bench");
    e.Kurzform.setzen("x");
    e.AnzahlSpiele = 16;
    e.AnzahlSpieler = 6;
    e.AnzahlDoppel = 3;
    e.SiegPunkte = 9;
    // Both orders are 1-based and cycle through players 1 to 6; for k = 1 home gets 1 + 1 % 6 = 2
    // and guest 1 + 3 % 6 = 4, and for k = 6 home gets 1 and guest 3.
    for (std::size_t k = 1; k <= 16; ++k) {
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(1 + k % 6);
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>(1 + (k + 2) % 6);
    }
    return e;
}

// One match ending 9:g or g:9 with mixed result codes.
void ergebnis(PaarungEintrag& p, int spielNr)
{
    // Every third match number is a guest win. The loser's count is spielNr % 9, so it stays in 0
    // to 8. For 4 that gives 9:4, and for 3 it gives 3:9.
    const bool heimSiegt = spielNr % 3 != 0;
    const int verlierer = spielNr % 9;
    const int heim = heimSiegt ? 9 : verlierer;
    const int gast = heimSiegt ? verlierer : 9;
    // Ergebnis is filled from index 1, home wins first with codes 1 to 3, then guest wins with
    // codes 4 to 6.
    std::size_t k = 1;
    for (int i = 0; i < heim; ++i)
        p.Ergebnis[k++] = static_cast<Byte>(1 + (i + spielNr) % 3);
    for (int i = 0; i < gast; ++i)
        p.Ergebnis[k++] = static_cast<Byte>(4 + (i + spielNr) % 3);
    p.PunkteHeim = static_cast<Byte>(heim);
    p.PunkteGast = static_cast<Byte>(gast);
    p.Status = 0;
}

// Builds one session whose league plays every pair of teams twice with finished results, so each
// benchmark can time the table code on a full season.
struct Saison {
    BenchDialoge dialoge;
    // Needs dialoge declared above it, because members are built in declaration order and Sitzung
    // receives a reference to it.
    Sitzung sitzung{Ordner::standard(std::filesystem::temp_directory_path()), dialoge};

    explicit Saison(int tabSort)
    {
        sitzung.katalog.Eintraege[1] = sechzehnSpiele();
        LigaDaten& liga = ligaEinrichten(sitzung);
        liga.SpielSystem = 1;
        liga.TabSort = static_cast<Byte>(tabSort);
        for (int t = 1; t <= kTeams; ++t)
            liga.Teams[t].Name.setzen("Team " + std::to_string(t));
        // m numbers each unordered pair a < b. Half 1 has a at home and half 2 has b, so fixture
        // numbers m * 2 + h never repeat: m = 1 gives 3 and 4.
        int m = 0;
        for (int a = 1; a <= kTeams; ++a)
            for (int b = a + 1; b <= kTeams; ++b) {
                ++m;
                for (int h = 1; h <= 2; ++h) {
                    PaarungEintrag& p = liga.Paarungen[h][m];
                    p.Heim = static_cast<Byte>(h == 1 ? a : b);
                    p.Gast = static_cast<Byte>(h == 1 ? b : a);
                    p.Datum.setzen("01.10.2008");
                    ergebnis(p, m * 2 + h);
                }
            }
    }
};

void BM_Saisontabelle(benchmark::State& state)
{
    // The benchmark argument becomes the table sort mode.
    Saison saison(static_cast<int>(state.range(0)));
    Statistik stat(saison.sitzung);
    for (auto _ : state) {
        stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
        // Keeps the computed placings observable so the loop body is not optimised away.
        benchmark::DoNotOptimize(stat.Tabellenplatz);
    }
}
// Mode 0 by figures alone, mode 7 with the direct comparison second.
BENCHMARK(BM_Saisontabelle)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_TabelleMitStichtag(benchmark::State& state)
{
    Saison saison(0);
    Statistik stat(saison.sitzung);
    const Datum stichtag = Datum::ausTag(2008, 12, 31);
    for (auto _ : state) {
        stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, stichtag);
        benchmark::DoNotOptimize(stat.Tabellenplatz);
    }
}
BENCHMARK(BM_TabelleMitStichtag)->Unit(benchmark::kMicrosecond);

// What the fixture overview does when it opens: both halves reclassified.
void BM_KlassifizierungBeiderHalbserien(benchmark::State& state)
{
    Saison saison(0);
    ligaEinrichten(saison.sitzung).Saison = 2008;
    for (auto _ : state) {
        classifyAllFixtures(saison.sitzung, 1);
        classifyAllFixtures(saison.sitzung, 2);
        // classifyAllFixtures returns nothing, so this forces its writes to memory to count as
        // used.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KlassifizierungBeiderHalbserien)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main for this benchmark binary.
BENCHMARK_MAIN();
