// What an edit costs now that it goes through the league document: the
// snapshot and difference of every step, the history it keeps, undo and redo.

#include "BenchSaison.h"
#include "results/MatchSpeichern.h"
#include "teams/Teams.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brax;

void historyCounters(benchmark::State& state, const LigaDokument& dok)
{
    const auto schritte = static_cast<double>(std::max<std::size_t>(1, dok.verlaufNamen().size()));
    state.counters["Verlauf_KiB"] = static_cast<double>(dok.verlaufSpeicher()) / 1024.0;
    state.counters["Bytes_je_Schritt"] = static_cast<double>(dok.verlaufSpeicher()) / schritte;
}

// The smallest edit: a team renamed (a few dozen bytes change).
void BM_TeamUmbenennen(benchmark::State& state)
{
    BenchSaison saison("brax-dok-XXXXXX");
    Sitzung& s = saison.sitzung;
    int n = 0;
    for (auto _ : state) {
        const std::string name = "TTC Runde " + std::to_string(++n % 1000);
        benchmark::DoNotOptimize(TeamUmbenennen(s, 1 + n % 16, {name, "1", "", ""}));
    }
    historyCounters(state, s.dokument());
}
BENCHMARK(BM_TeamUmbenennen)->Unit(benchmark::kMicrosecond);

// The weekly edit: a match result saved, scored and classified.
void BM_ErgebnisSpeichern(benchmark::State& state)
{
    BenchSaison saison("brax-dok-XXXXXX");
    Sitzung& s = saison.sitzung;
    MatchEingabe eingabe;
    int n = 0;
    for (auto _ : state) {
        eingabe.meldekopf = std::pair{9, n % 9};
        MatchSpeichern(s, 1, 1 + n % 100, eingabe);
        ++n;
    }
    historyCounters(state, s.dokument());
}
BENCHMARK(BM_ErgebnisSpeichern)->Unit(benchmark::kMicrosecond);

// The largest edit: the whole record replaced, as the synchronisation takes over.
void BM_GanzeLigaErsetzen(benchmark::State& state)
{
    BenchSaison saison("brax-dok-XXXXXX");
    Sitzung& s = saison.sitzung;
    const LigaDaten original = s.liga();
    LigaDaten leer{};
    int n = 0;
    for (auto _ : state) {
        const LigaDaten& neu = ++n % 2 ? leer : original;
        s.bearbeiten("Abgleich vom Server übernommen", Aenderung::alles(), [&](LigaDaten& l) { l = neu; });
    }
    historyCounters(state, s.dokument());
}
BENCHMARK(BM_GanzeLigaErsetzen)->Unit(benchmark::kMicrosecond);

// Undo and redo of one result, back and forth.
void BM_RueckgaengigUndWiederholen(benchmark::State& state)
{
    BenchSaison saison("brax-dok-XXXXXX");
    Sitzung& s = saison.sitzung;
    MatchEingabe eingabe;
    eingabe.meldekopf = std::pair{9, 2};
    MatchSpeichern(s, 1, 7, eingabe);
    for (auto _ : state) {
        s.dokument().rueckgaengig();
        s.dokument().wiederholen();
    }
    historyCounters(state, s.dokument());
}
BENCHMARK(BM_RueckgaengigUndWiederholen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
