// Player balances, quotients and singles rankings of a full season:
// 16 teams, 350 players, 240 fixtures of 16 games.

#include "BenchDialoge.h"
#include "BenchLiga.h"
#include "BenchSystem.h"
#include "core/Sitzung.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace brax;

struct Saison {
    BenchDialoge dialoge;
    Sitzung sitzung{Ordner::standard(std::filesystem::temp_directory_path()), dialoge};
    // Indexed by team from 1; slot 0 stays 0. spielerVon wraps positions by it.
    int kaderGroesse[kTeams + 1] = {};

    explicit Saison(int quotient)
    {
        sitzung.katalog.Eintraege[1] = benchSechserSystem();
        LigaDaten& liga = ligaEinrichten(sitzung);
        liga.SpielSystem = 1;
        liga.ExtraQuotient = static_cast<Byte>(quotient);
        liga.QuotErfolg = 2.4;
        liga.QuotSieg = 0.04;
        liga.QuotPos = 1.34;
        kaderAnlegen(liga);
        int m = 0;
        for (int a = 1; a <= kTeams; ++a)
            for (int b = a + 1; b <= kTeams; ++b) {
                ++m;
                for (std::size_t h = 1; h <= 2; ++h)
                    spielen(liga.Paarungen[h][static_cast<std::size_t>(m)], h == 1 ? a : b, h == 1 ? b : a,
                        m * 2 + static_cast<int>(h));
            }
    }

    // 350 players over 16 rosters, the first 14 teams one player more.
    void kaderAnlegen(LigaDaten& liga)
    {
        // Ids are handed out consecutively: teams 1 to 14 take 22 each (1 to 308), team 15 takes
        // 309 to 329 and team 16 takes 330 to 350.
        int id = 0;
        for (int t = 1; t <= kTeams; ++t) {
            TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
            team.Name.setzen("Team " + std::to_string(t));
            kaderGroesse[t] = t <= 14 ? 22 : 21;
            for (int p = 1; p <= kaderGroesse[t]; ++p) {
                ++id;
                SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(id)];
                s.Nachname.setzen("Spieler" + std::to_string(id));
                s.Vorname.setzen("Vorname");
                team.Kader[static_cast<std::size_t>(p)].SpielerId = static_cast<Byte>(id);
            }
        }
    }

    // Takes roster place 1 + (position-1+runde) mod roster size, so a higher runde shifts the six
    // starters along the roster. Example: team 15 (21 places), position 6, runde 4 gives place 1 +
    // 9 % 21 = 10.
    int spielerVon(const LigaDaten& liga, int team, int position, int runde) const
    {
        const int platz = 1 + (position - 1 + runde) % kaderGroesse[team];
        return liga.Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(platz)].SpielerId;
    }

    // Games alternate by a simple pattern until one side has 9 wins.
    void spielen(PaarungEintrag& p, int heim, int gast, int nr)
    {
        const LigaDaten& liga = sitzung.liga();
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.System = 1;
        p.Datum.setzen("01.10.2008");
        for (std::size_t pos = 1; pos <= 6; ++pos) {
            // Home shifts by nr % 5 and guest by nr % 7, so line-ups vary from fixture to fixture
            // and reserves also get games.
            p.EinzelHeim[pos] = static_cast<Byte>(spielerVon(liga, heim, static_cast<int>(pos), nr % 5));
            p.EinzelGast[pos] = static_cast<Byte>(spielerVon(liga, gast, static_cast<int>(pos), nr % 7));
        }
        int h = 0;
        int g = 0;
        for (std::size_t k = 1; k <= 16 && h < 9 && g < 9; ++k) {
            // The test cycles every 5 games, because 3 is coprime to 5. Example nr 3: games 1 to 5
            // go guest, home, home, guest, home, so home reaches its ninth win at game 15 and the
            // result is 9:6.
            const bool heimGewinnt = (nr * 7 + static_cast<int>(k) * 3) % 5 < 3;
            // Home wins are coded 1 to 3 and guest wins 4 to 6, by k % 3.
            p.Ergebnis[k] = static_cast<Byte>(heimGewinnt ? 1 + k % 3 : 4 + k % 3);
            (heimGewinnt ? h : g) += 1;
        }
        p.PunkteHeim = static_cast<Byte>(h);
        p.PunkteGast = static_cast<Byte>(g);
        p.Status = 0;
    }
};

void BM_BilanzenUndQuotienten(benchmark::State& state)
{
    // The argument chooses the quotient system written into ExtraQuotient.
    Saison saison(static_cast<int>(state.range(0)));
    Statistik stat(saison.sitzung);
    for (auto _ : state) {
        stat.buildPlayerBalances(Halbserie::Saison, 0, 6, std::nullopt, false, 1);
        for (int t = 1; t <= kTeams; ++t)
            stat.computeQuotients(t);
        benchmark::DoNotOptimize(stat.SpielerBilanz);
    }
}
// Quotient system 2 (exact fractions) and 11 (weighted by opponent position).
BENCHMARK(BM_BilanzenUndQuotienten)->Arg(2)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_AlleEinzelranglisten(benchmark::State& state)
{
    Saison saison(2);
    // The record is written directly, before the Statistik is made, so every ranking is computed
    // with MinEinzel at 3.
    ligaEinrichten(saison.sitzung).MinEinzel = 3;
    Statistik stat(saison.sitzung);
    std::size_t gewertet = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the ranked places of one pass over the three
        // variants.
        gewertet = 0;
        for (const auto variante : {EinzelVariante::Paarkreuz, EinzelVariante::OhnePaarkreuz, EinzelVariante::Quotient})
            for (const EinzelBlock& block : einzelRangliste(stat, saison.sitzung, variante, Halbserie::Saison))
                gewertet += block.spieler.size();
        benchmark::DoNotOptimize(gewertet);
    }
    state.counters["Ranglistenplaetze"] = static_cast<double>(gewertet);
}
BENCHMARK(BM_AlleEinzelranglisten)->Unit(benchmark::kMicrosecond);

// The list of substitutes asks once per roster place.
void BM_TeambilanzJeSpieler(benchmark::State& state)
{
    Saison saison(0);
    Statistik stat(saison.sitzung);
    // Because ids are consecutive, place 3 of team 1 holds player 3.
    const int spieler = saison.sitzung.liga().Teams[1].Kader[3].SpielerId;
    for (auto _ : state) {
        stat.teamPlayerBalance(1, spieler);
        benchmark::DoNotOptimize(stat.SpielerTeamBilanz);
    }
}
BENCHMARK(BM_TeambilanzJeSpieler)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
