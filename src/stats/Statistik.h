#pragma once

#include "core/Datum.h"
#include "core/Feld.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brax {

class Sitzung;

// The figures of one team in a table.
struct TeamBilanzEintrag {
    std::int32_t Spiele;
    std::int32_t PlusPunkte;
    std::int32_t MinusPunkte;
    std::int32_t SpieleGewonnen;
    std::int32_t SpieleVerloren;
    std::int32_t Siege;
    std::int32_t Unentschieden;
    std::int32_t Niederlagen;
    std::int32_t SaetzeGewonnen;
    std::int32_t SaetzeVerloren;
};

// The statistics engine: builds tables and rankings on demand from the league
// record into its own working arrays, which the renderers read right after a build.
class Statistik {
public:
    explicit Statistik(Sitzung& sitzung);

    // League table. half 0 both halves, 1 first, 2 second; kind 0 all matches,
    // 1 home matches only, 2 away matches only; fixtures dated after dateLimit
    // are left out (fixtures without a readable date always count).
    void buildLeagueTable(int half, int kind, std::optional<Datum> dateLimit = std::nullopt);
    // The same with the limit as "dd.mm.yyyy"; an empty or unreadable text means no limit.
    void buildLeagueTable(int half, int kind, std::string_view dateLimitText);
    // Matches among four teams only; Tabellenplatz keeps the order given.
    void buildFourTeamTable(const std::array<int, 4>& teams);
    // The first / last four teams of the season table that are neither
    // withdrawn nor struck, in table order (0 for missing places).
    std::array<int, 4> besteVier();
    std::array<int, 4> letzteVier();
    // Books fixture (half, fixture) for its home and/or guest side.
    void tallyMatch(int homeTeam, int guestTeam, int half, int kind, int fixture);
    // Match points team a won against team b over all their fixtures.
    int direkterVergleich(int a, int b) const;

    // Fixture indexes per half in date order / in home-team order.
    void sortFixturesByDate();
    void sortFixturesByHomeTeam();

    Feld<TeamBilanzEintrag, 16> TeamBilanz{};
    Feld<int, 16> Tabellenplatz{};
    int TabellenAnzahl = 0;
    Feld<Feld<int, 140>, 2> FixtureOrder{};

private:
    void tabelleLeeren();
    void tabelleSortieren();

    Sitzung& sitzung_;
};

} // namespace brax
