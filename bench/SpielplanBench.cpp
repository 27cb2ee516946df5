// A whole schedule generation: both halves of a 16-team league, and a
// 7-team "Doppelrunde" with the home-right questions of the Rückrunde.

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "core/Sitzung.h"
#include "schedule/Spielplanerzeugung.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace brax;

// The circle method: slot S stays, the others turn one place per day.
Paarungsmatrix kreisMatrix()
{
    // Example S 4, round 1: pairs are (1, 4) and (2, 3). Round 2: (4, 2) and (3, 1). The fixed
    // slot switches home right with each round's parity.
    Paarungsmatrix m;
    for (int S = kKleinsteMatrix; S <= kGroessteMatrix; S += 2) {
        for (int r = 1; r <= S - 1; ++r) {
            const auto platz = [&](int i) { return (r - 1 + i) % (S - 1) + 1; };
            m.setzen(S, r, 1, r % 2 ? MatrixPaarung{platz(0), S} : MatrixPaarung{S, platz(0)});
            for (int k = 2; k <= S / 2; ++k)
                m.setzen(S, r, k, {platz(k - 1), platz(S - k)});
        }
    }
    return m;
}

struct Umgebung {
    BenchDialoge dialoge{true};
    Sitzung sitzung;
    SpielplanEinstellung einstellung;

    explicit Umgebung(int teams)
        : sitzung(Ordner::standard(std::filesystem::temp_directory_path() / "brax-bench-spielplan"), dialoge)
    {
        for (int s = 1; s <= teams; ++s) {
            TeamEintrag& team = ligaEinrichten(sitzung).Teams[s];
            team.Name.setzen("Team " + std::to_string(s));
            team.TeamNr = 1;
            // Match days spread over the values 0 to 6 by team number.
            team.Spieltag = static_cast<Byte>(s % 7);
            team.Zeit.setzen("19:30");
        }
        einstellung.matrix = kreisMatrix();
        einstellung.derby = {2, teams};
    }

    void halbserie(int half)
    {
        einstellung.half = half;
        const int saison = sitzung.liga().Saison;
        einstellung.spieltage = standardSpieltage(standardStartwoche(saison, half), saison);
        SpielplanErzeugen(sitzung, einstellung);
    }
};

void BM_Saison16Teams(benchmark::State& state)
{
    Umgebung u(16);
    for (auto _ : state) {
        u.halbserie(1);
        u.halbserie(2);
        // Pair 120 is the last pair of 16 teams (16*15/2), so it is set only if the whole second
        // half was generated.
        benchmark::DoNotOptimize(u.sitzung.liga().Paarungen[2][120].Heim);
    }
    // Checked after timing. A refused generation (an error reported, or no last pair) marks the
    // run as failed rather than fast.
    if (u.dialoge.fehlerAnzahl != 0 || u.sitzung.liga().Paarungen[2][120].Heim == 0)
        state.SkipWithError("generation refused");
}
BENCHMARK(BM_Saison16Teams)->Unit(benchmark::kMicrosecond);

void BM_Doppelrunde7TeamsMitHeimrechtFragen(benchmark::State& state)
{
    Umgebung u(7);
    // The first half is generated once, untimed, as a double round. Each timed second half then
    // reruns with the team order reversed for teams 1 to 7.
    u.einstellung.doppelrunde = true;
    u.halbserie(1);
    u.einstellung.doppelrunde = false;
    u.einstellung.reihenfolge = {7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (auto _ : state) {
        u.halbserie(2);
        // 7 teams give 21 pairs per half, so this is the last of them.
        benchmark::DoNotOptimize(u.sitzung.liga().Paarungen[2][21].Heim);
    }
    if (u.dialoge.fehlerAnzahl != 0)
        state.SkipWithError("generation refused");
}
BENCHMARK(BM_Doppelrunde7TeamsMitHeimrechtFragen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
