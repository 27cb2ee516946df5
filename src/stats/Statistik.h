#pragma once

#include "core/Auswahl.h"
#include "core/Datum.h"
#include "core/Feld.h"
#include "core/Spielsysteme.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brax {

class Sitzung;

// Every statistics run starts here: the league's game system is activated
// (with its messages), and what the file keeps with the fixtures for the
// statistics is completed as one edit when anything is missing: the set
// totals of complete fixtures and the league's system in fixtures without one.
void statistikStarten(Sitzung& sitzung);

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

// One player's singles: per balance group 1..4.
struct SpielerBilanzEintrag {
    Feld<std::int32_t, 4> Einsaetze;
    Feld<std::uint8_t, 4> Siege;
    Feld<std::uint8_t, 4> Niederlagen;
    std::int32_t Quotient;  // value x 100; 0 when not computed
    Feld<std::uint8_t, 6> SiegeGegenPos;  // quotient system 11 only
    Feld<std::uint8_t, 6> NiederlagenGegenPos;  // quotient system 11 only
};

// Games a team won or lost by walkover.
struct KampflosZaehler {
    std::uint8_t Gewonnen;
    std::uint8_t Verloren;
};

// One player's singles in the matches of one team.
struct SpielerTeamBilanzEintrag {
    Feld<std::uint8_t, 4> Siege;
    Feld<std::uint8_t, 4> Niederlagen;
};

// A doubles pair; it exists while SpielerA is not 0.
struct DoppelPaarEintrag {
    std::uint8_t SpielerA;  // the player whose "surname first name" sorts first
    std::uint8_t SpielerB;
    std::uint8_t Team;  // the team it first played for
    Feld<std::uint8_t, 3> Siege;
    Feld<std::uint8_t, 3> Niederlagen;
    std::uint8_t SiegeGesamt;
    std::uint8_t NiederlagenGesamt;
    std::uint8_t EinsaetzeGesamt;
    Feld<std::uint8_t, 3> Einsaetze;
};

// The statistics engine: builds tables and rankings on demand from the league
// record into its own working arrays, which the renderers read right after a build.
// It never changes the league. Each build starts by activating the league's
// system in the session (activateSystem, with its messages); fixtures played
// in another system are walked in that system's values without activating it.
class Statistik {
public:
    explicit Statistik(Sitzung& sitzung);

    // League table of the half over the matches of the venue; fixtures dated
    // after dateLimit are left out (fixtures without a readable date always count).
    void buildLeagueTable(Halbserie half, Spielort ort, std::optional<Datum> dateLimit = std::nullopt);
    // The same with the limit as "dd.mm.yyyy"; an empty or unreadable text means no limit.
    void buildLeagueTable(Halbserie half, Spielort ort, std::string_view dateLimitText);
    // Matches among four teams only; Tabellenplatz keeps the order given.
    void buildFourTeamTable(const std::array<int, 4>& teams);
    // The first / last four teams of the season table that are neither
    // withdrawn nor struck, in table order (0 for missing places).
    std::array<int, 4> besteVier();
    std::array<int, 4> letzteVier();
    // Books fixture (half 1|2, fixture) for its home and/or guest side.
    void tallyMatch(int homeTeam, int guestTeam, int half, Spielort ort, int fixture);
    // Match points team a won against team b over all their fixtures.
    int direkterVergleich(int a, int b) const;

    // Fixture indexes per half in date order / in home-team order.
    void sortFixturesByDate();
    void sortFixturesByHomeTeam();

    // Singles of the half; teamFilter 0 all teams, else only the sides that
    // team played; positions = AnzahlSpieler of the league's system; fixtures
    // on or after dateLimit are left out; singleGroup puts every position into
    // group 1; groupMode 0 or 1 decides how 4 groups are formed.
    void buildPlayerBalances(
        Halbserie half, int teamFilter, int positions, std::optional<Datum> dateLimit, bool singleGroup, int groupMode);
    // The position weights of quotient system 11 for the active system.
    void prepareQuotientWeights();
    // Quotient of every roster player of the team (league's ExtraQuotient).
    void computeQuotients(int team);
    void rankSinglesByGroup(int group, int minMatches);
    void rankSinglesByQuotient(int minMatches);
    // One player's singles in the complete matches of one team, into SpielerTeamBilanz.
    void teamPlayerBalance(int team, int player);

    // Doubles. sameTeamOnly makes the same two players a separate pair per team.
    void buildDoublesBalances(Halbserie half, int teamFilter, bool sameTeamOnly, std::optional<Datum> dateLimit);
    // number 0 over all doubles numbers, 1..3 one number.
    void rankDoubles(int minMatches, int number);
    void rankDoublesByActivity(int minMatches, int number);

    Feld<TeamBilanzEintrag, 16> TeamBilanz{};
    Feld<int, 16> Tabellenplatz{};
    int TabellenAnzahl = 0;
    Feld<Feld<int, 140>, 2> FixtureOrder{};

    Feld<SpielerBilanzEintrag, 350> SpielerBilanz{};
    Feld<Feld<KampflosZaehler, 4>, 16> TeamKampflos{};
    SpielerTeamBilanzEintrag SpielerTeamBilanz{};
    Feld<int, 350> EinzelRang{};  // player ids, 0 after the last

    Feld<DoppelPaarEintrag, 350> DoppelPaar{};
    Feld<KampflosZaehler, 16> TeamDoppelKampflos{};
    Feld<int, 350> DoppelRang{};  // pair indexes, 0 after the last

    // Quotient system 11: weight of a win ("Erfolg") and of a game ("Sieg")
    // at positions 1..6, set by prepareQuotientWeights.
    Feld<double, 6> GewichtErfolg{};
    Feld<double, 6> GewichtSieg{};

private:
    void tabelleLeeren();
    void tabelleSortieren();
    const AktivesSystem& ligaSystemAktivieren();

    Sitzung& sitzung_;
};

}  // namespace brax
