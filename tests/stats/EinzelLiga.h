#pragma once

#include "core/LigaDaten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include "LigaFixtures.h"
#include "TestKatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace brax::test {

// Catalogue numbers of the systems below.
enum EinzelSystem { kSechserKreuze = 1, kViererKreuze = 2, kViererPositionen = 3, kSechserOhne = 4 };

// One double, then singles where home position p meets the guest position of
// p's partner in its cross (1-2, 3-4, 5-6), then the same positions meet.
inline SystemEintrag einzelSystem(const char* name, std::uint8_t spieler, std::uint8_t bilanz)
{
    std::vector<int> heim{11};
    std::vector<int> gast{11};
    for (int p = 1; p <= spieler; ++p) {
        heim.push_back(p);
        gast.push_back(p % 2 == 1 ? p + 1 : p - 1);
    }
    for (int p = 1; p <= spieler; ++p) {
        heim.push_back(p);
        gast.push_back(p);
    }
    SystemEintrag e = testSystem(name, {static_cast<std::uint8_t>(heim.size()), spieler, 1, 9, bilanz, 0}, {}, {});
    for (std::size_t k = 1; k <= heim.size(); ++k) {
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(heim[k - 1]);
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>(gast[k - 1]);
    }
    return e;
}

// Home players 1..6, guest players 11..16 (home team 1 against guest team 2
// unless the test says otherwise); walkover pseudo-players 30 and 31.
class EinzelLiga : public ::testing::Test {
public:
    static constexpr int kKampflosA = 30;
    static constexpr int kKampflosB = 31;
    using Aufstellung = std::array<int, 6>;

    TestSitzung t;
    Statistik stat{t.sitzung};
    int naechste[3] = {0, 0, 0};

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    SpielerBilanzEintrag& bilanz(int spieler) { return stat.SpielerBilanz[static_cast<std::size_t>(spieler)]; }
    KampflosZaehler& kampflos(int team, int gruppe)
    {
        return stat.TeamKampflos[static_cast<std::size_t>(team)][static_cast<std::size_t>(gruppe)];
    }

    void SetUp() override
    {
        t.sitzung.katalog = SystemKatalog{};
        t.sitzung.katalog.Eintraege[kSechserKreuze] = einzelSystem("Sechser Kreuze", 6, 0);
        t.sitzung.katalog.Eintraege[kViererKreuze] = einzelSystem("Vierer Kreuze", 4, 0);
        t.sitzung.katalog.Eintraege[kViererPositionen] = einzelSystem("Vierer Positionen", 4, 1);
        t.sitzung.katalog.Eintraege[kSechserOhne] = einzelSystem("Sechser ohne", 6, 2);
        liga().SpielSystem = kSechserKreuze;
        for (int k = 1; k <= 5; ++k)
            liga().Teams[static_cast<std::size_t>(k)].Name.setzen("Team " + std::to_string(k));
        for (int s = 1; s <= 20; ++s)
            name(s, "Spieler", "S" + std::to_string(s));
        name(kKampflosA, "Kampflos", std::to_string(kKampflosA));
        name(kKampflosB, "Kampflos", std::to_string(kKampflosB));
    }

    void name(int spieler, const std::string& nachname, const std::string& vorname)
    {
        SpielerEintrag& s = liga().Spieler[static_cast<std::size_t>(spieler)];
        s.Nachname.setzen(nachname);
        s.Vorname.setzen(vorname);
    }

    void kader(int team, int platz, int spieler, int ersatz = 0, const std::string& position = "")
    {
        KaderPlatz& k = liga().Teams[static_cast<std::size_t>(team)].Kader[static_cast<std::size_t>(platz)];
        k.SpielerId = static_cast<Byte>(spieler);
        k.Ersatz = static_cast<Byte>(ersatz);
        k.Position.setzen(position);
    }

    // The next complete fixture of a half in the given system. Game codes are
    // the results from game 1 on; match points follow from them, and the
    // both-walkover games are stored as scoring stores them.
    PaarungEintrag& spiel(int half, int system, std::vector<int> codes, Aufstellung heim = {1, 2, 3, 4, 5, 6},
        Aufstellung gast = {11, 12, 13, 14, 15, 16}, int doppelKampflos = 0)
    {
        PaarungEintrag& p
            = liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(++naechste[half])];
        p.Heim = 1;
        p.Gast = 2;
        p.System = static_cast<Byte>(system);
        p.Status = 0;
        p.Kampflos = 0;
        p.DoppelKampflos = static_cast<Byte>(doppelKampflos);
        p.PunkteHeim = 0;
        p.PunkteGast = 0;
        for (std::size_t k = 1; k <= 20; ++k) {
            const int c = k <= codes.size() ? codes[k - 1] : 0;
            p.Ergebnis[k] = static_cast<Byte>(c);
            p.SpielKampflos[k] = 0;
            if (c >= 1 && c <= 3)
                ++p.PunkteHeim;
            else if (c >= 4)
                ++p.PunkteGast;
        }
        for (std::size_t i = 1; i <= 6; ++i) {
            p.EinzelHeim[i] = static_cast<Byte>(heim[i - 1]);
            p.EinzelGast[i] = static_cast<Byte>(gast[i - 1]);
        }
        return p;
    }

    // Balances of the whole season over all teams, as the cross ranking builds them.
    // A run as the outputs start it: the statistics started, then the balances built.
    void bauen(int teamFilter = 0, int groupMode = 1, bool singleGroup = false)
    {
        statistikStarten(t.sitzung);
        stat.buildPlayerBalances(Halbserie::Saison, teamFilter, 6, std::nullopt, singleGroup, groupMode);
    }

    // Wins and losses of a player in groups 1..4: w1..w4, l1..l4.
    std::vector<int> wl(int spieler)
    {
        const SpielerBilanzEintrag& b = bilanz(spieler);
        return {b.Siege[1], b.Siege[2], b.Siege[3], b.Siege[4], b.Niederlagen[1], b.Niederlagen[2], b.Niederlagen[3],
            b.Niederlagen[4]};
    }

    std::vector<int> einsaetze(int spieler)
    {
        const SpielerBilanzEintrag& b = bilanz(spieler);
        return {b.Einsaetze[1], b.Einsaetze[2], b.Einsaetze[3], b.Einsaetze[4]};
    }

    std::vector<int> rang() const
    {
        std::vector<int> r;
        for (int id : stat.EinzelRang) {
            if (id == 0)
                break;
            r.push_back(id);
        }
        return r;
    }
};

}  // namespace brax::test
