#include "stats/Statistik.h"

#include "core/Ergebniscodes.h"
#include "core/Kampflos.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace brax {

namespace {

constexpr int kSpieleJePaarung = 20;

bool istTeam(int t)
{
    return t >= 1 && t <= kTeams;
}
bool istSpieler(int s)
{
    return s >= 1 && s <= kSpieler;
}

// Doubles number 1..3 of a game code; 0 for singles and for codes no system defines.
int doppelNummer(int code)
{
    return code >= 11 && code <= 13 ? code - 10 : 0;
}

// Only fixtures dated strictly before the limit; one without a readable date
// counts, as it does in the league table.
bool vorDemStichtag(const PaarungEintrag& p, const std::optional<Datum>& grenze)
{
    if (!grenze)
        return true;
    const auto datum = Datum::lesen(p.Datum.roh());
    if (!datum)
        return true;
    return datum->nurTag().tage < grenze->nurTag().tage;
}

// Byte order of the stored Windows-1252 text, so the result does not depend on a locale.
int vergleichen(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Surname first, then first name; identical names keep the lower player number first.
bool sortiertVor(const LigaDaten& liga, int a, int b)
{
    const SpielerEintrag& x = liga.Spieler[static_cast<std::size_t>(a)];
    const SpielerEintrag& y = liga.Spieler[static_cast<std::size_t>(b)];
    int c = vergleichen(x.Nachname.roh(), y.Nachname.roh());
    if (c == 0)
        c = vergleichen(x.Vorname.roh(), y.Vorname.roh());
    return c != 0 ? c < 0 : a < b;
}

void plusEins(std::uint8_t& zaehler)
{
    zaehler = static_cast<std::uint8_t>(zaehler + 1);
}

// Books the doubles of one build into the engine's pair table.
class Doppelbuchung {
public:
    Doppelbuchung(const LigaDaten& liga, const AktivesSystem& aktiv, Feld<DoppelPaarEintrag, kSpieler>& paare,
        Feld<KampflosZaehler, kTeams>& kampflos, bool gleichesTeam)
        : liga_(liga)
        , aktiv_(aktiv)
        , paare_(paare)
        , kampflos_(kampflos)
        , gleichesTeam_(gleichesTeam)
    {
    }

    // One side of a complete fixture. Besides the decided games, the games in
    // which both sides fielded walkover players belong to the played part of
    // the order; leaving them out would drop the last games of such a match.
    void seite(const PaarungEintrag& p, bool heim)
    {
        const int team = heim ? p.Heim : p.Gast;
        if (!istTeam(team))
            return;
        const auto& eigeneReihe = heim ? aktiv_.ReihenfolgeHeim : aktiv_.ReihenfolgeGast;
        const auto& andereReihe = heim ? aktiv_.ReihenfolgeGast : aktiv_.ReihenfolgeHeim;
        const int spiele = std::min(kSpieleJePaarung, p.PunkteHeim + p.PunkteGast + p.DoppelKampflos);
        std::array<bool, 4> eingesetzt{};  // per doubles number: this side's match already counted
        for (int k = 1; k <= spiele; ++k) {
            const int eigene = doppelNummer(eigeneReihe[static_cast<std::size_t>(k)]);
            const int andere = doppelNummer(andereReihe[static_cast<std::size_t>(k)]);
            if (eigene == 0 || andere == 0)
                continue;
            const auto& eigenesPaar = (heim ? p.DoppelHeim : p.DoppelGast)[static_cast<std::size_t>(eigene)];
            const auto& anderesPaar = (heim ? p.DoppelGast : p.DoppelHeim)[static_cast<std::size_t>(andere)];
            const int code = p.Ergebnis[static_cast<std::size_t>(k)];
            const bool gewonnen = heim ? code < 4 : code > 3;
            spiel(eigenesPaar, anderesPaar, team, eigene, gewonnen, p.SpielKampflos[static_cast<std::size_t>(k)] == 1,
                eingesetzt[static_cast<std::size_t>(eigene)]);
        }
    }

    // Whole-match walkover not scored game by game: the doubles among the
    // first SiegPunkte games of the home order go to the team as walkovers.
    void ganzesSpielKampflos(const PaarungEintrag& p, int team)
    {
        const bool verloren = kampflosVerloren(p, p.Heim == team);
        const int spiele = std::min<int>(kSpieleJePaarung, aktiv_.SiegPunkte);
        for (int k = 1; k <= spiele; ++k)
            if (doppelNummer(aktiv_.ReihenfolgeHeim[static_cast<std::size_t>(k)]) != 0)
                walkover(team, !verloren);
    }

private:
    void spiel(const Feld<Byte, 2>& eigenesPaar, const Feld<Byte, 2>& anderesPaar, int team, int nummer, bool gewonnen,
        bool spielKampflos, bool& eingesetzt)
    {
        const bool eigenKampflos = mitKampflosSpieler(eigenesPaar);
        const bool gegnerKampflos = mitKampflosSpieler(anderesPaar);
        if (eigenKampflos || gegnerKampflos) {
            if (eigenKampflos != gegnerKampflos)
                walkover(team, gegnerKampflos);
            return;
        }
        if (spielKampflos) {
            walkover(team, gewonnen);
            return;
        }
        DoppelPaarEintrag* paar = paarVon(eigenesPaar[1], eigenesPaar[2], team);
        if (paar == nullptr)
            return;
        const auto n = static_cast<std::size_t>(nummer);
        plusEins(gewonnen ? paar->Siege[n] : paar->Niederlagen[n]);
        if (!eingesetzt) {
            plusEins(paar->Einsaetze[n]);
            plusEins(paar->EinsaetzeGesamt);
            eingesetzt = true;
        }
    }

    bool mitKampflosSpieler(const Feld<Byte, 2>& paar) const
    {
        return istKampflosSpieler(liga_, paar[1]) || istKampflosSpieler(liga_, paar[2]);
    }

    void walkover(int team, bool gewonnen)
    {
        KampflosZaehler& z = kampflos_[static_cast<std::size_t>(team)];
        plusEins(gewonnen ? z.Gewonnen : z.Verloren);
    }

    // The record of these two players (for this team with gleichesTeam), made
    // in the first free place when new; nullptr for an empty line-up slot or
    // when all places are taken.
    DoppelPaarEintrag* paarVon(int s1, int s2, int team)
    {
        if (!istSpieler(s1) || !istSpieler(s2))
            return nullptr;
        for (int i = 1; i <= belegt_; ++i) {
            DoppelPaarEintrag& e = paare_[static_cast<std::size_t>(i)];
            const bool gleichePaarung
                = (e.SpielerA == s1 && e.SpielerB == s2) || (e.SpielerA == s2 && e.SpielerB == s1);
            if (gleichePaarung && (!gleichesTeam_ || e.Team == team))
                return &e;
        }
        if (belegt_ == kSpieler)
            return nullptr;
        DoppelPaarEintrag& neu = paare_[static_cast<std::size_t>(++belegt_)];
        const bool ersterVorn = sortiertVor(liga_, s1, s2);
        neu.SpielerA = static_cast<std::uint8_t>(ersterVorn ? s1 : s2);
        neu.SpielerB = static_cast<std::uint8_t>(ersterVorn ? s2 : s1);
        neu.Team = static_cast<std::uint8_t>(team);
        return &neu;
    }

    const LigaDaten& liga_;
    const AktivesSystem& aktiv_;
    Feld<DoppelPaarEintrag, kSpieler>& paare_;
    Feld<KampflosZaehler, kTeams>& kampflos_;
    bool gleichesTeam_;
    int belegt_ = 0;  // records 1..belegt_ hold pairs; they fill from the front
};

}  // namespace

void Statistik::buildDoublesBalances(Halbserie half, int teamFilter, bool sameTeamOnly, std::optional<Datum> dateLimit)
{
    const LigaDaten& liga = sitzung_.liga();
    for (auto& paar : DoppelPaar)
        paar = {};
    for (auto& z : TeamDoppelKampflos)
        z = {};
    for (auto& r : DoppelRang)
        r = 0;  // the old order would name pairs of the old table
    // The values of the system the current fixture was played in.
    AktivesSystem werte = ligaSystemAktivieren();
    int wertesystem = liga.SpielSystem;

    Doppelbuchung buchung(liga, werte, DoppelPaar, TeamDoppelKampflos, sameTeamOnly);
    const bool einzelWerten = liga.EinzelErgebWerten == 1;
    const int von = half == Halbserie::Rueckrunde ? 2 : 1;
    const int bis = half == Halbserie::Hinrunde ? 1 : 2;
    for (int h = von; h <= bis; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
            if (p.Heim == 0 || !vorDemStichtag(p, dateLimit))
                continue;
            // A fixture without a system number was played in the league's system.
            const int system = p.System != 0 ? p.System : liga.SpielSystem;
            if (system != wertesystem) {
                werte = systemWerte(sitzung_.katalog, system);
                wertesystem = system;
            }
            const bool gewertet = p.Status == 0 && (p.Kampflos == 0 || einzelWerten);
            if (gewertet && (teamFilter == 0 || teamFilter == p.Heim))
                buchung.seite(p, true);
            if (gewertet && (teamFilter == 0 || teamFilter == p.Gast))
                buchung.seite(p, false);
            if (ganzKampflos(p) && !einzelWerten && istTeam(teamFilter)
                && (p.Heim == teamFilter || p.Gast == teamFilter))
                buchung.ganzesSpielKampflos(p, teamFilter);
        }

    for (auto& paar : DoppelPaar) {
        paar.SiegeGesamt = static_cast<std::uint8_t>(paar.Siege[1] + paar.Siege[2] + paar.Siege[3]);
        paar.NiederlagenGesamt
            = static_cast<std::uint8_t>(paar.Niederlagen[1] + paar.Niederlagen[2] + paar.Niederlagen[3]);
    }
}

}  // namespace brax
