#pragma once

#include "core/LigaDaten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include "LigaFixtures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace brax::test {

// A 16-game system deciding at 9 wins (walkover score 9) as entry 1 and a
// 4-player system deciding at 6 wins (walkover score 6) as entry 2.
inline SystemEintrag tabellenSystem(const char* name, std::uint8_t spiele, std::uint8_t sieg)
{
    SystemEintrag e{};
    e.Name.setzen(name);
    e.Kurzform.setzen("x");
    e.AnzahlSpiele = spiele;
    e.AnzahlSpieler = 4;
    e.AnzahlDoppel = 2;
    e.SiegPunkte = sieg;
    e.Bilanzwertung = 2;
    for (std::size_t k = 1; k <= spiele; ++k) {
        e.ReihenfolgeHeim[k] = static_cast<std::uint8_t>(1 + (k % 4));
        e.ReihenfolgeGast[k] = static_cast<std::uint8_t>(1 + ((k + 1) % 4));
    }
    return e;
}

// A league of named teams whose fixtures the tests write straight into the record.
class TabellenLiga : public ::testing::Test {
public:
    TestSitzung t;
    Statistik stat{t.sitzung};
    int naechste[3] = {0, 0, 0};

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    const TeamBilanzEintrag& bilanz(int team) const { return stat.TeamBilanz[team]; }

    void SetUp() override
    {
        t.sitzung.katalog = SystemKatalog{};
        t.sitzung.katalog.Eintraege[1] = tabellenSystem("Sechzehn Spiele", 16, 9);
        t.sitzung.katalog.Eintraege[2] = tabellenSystem("Zehn Spiele", 10, 6);
        liga().SpielSystem = 1;
        teams(4);
    }

    void teams(int anzahl)
    {
        for (int k = 1; k <= kTeams; ++k) {
            if (k <= anzahl)
                liga().Teams[k].Name.setzen("Team " + std::to_string(k));
            else
                liga().Teams[k].Name.leeren();
        }
    }

    // The next fixture of a half: a complete result heim:gast whose home wins
    // carry code 1 ("3:0") and guest wins code 6 ("0:3"). The stored set totals
    // are stale on purpose; the table must take them from the codes.
    PaarungEintrag& spiel(int half, int heim, int gast, int punkteHeim, int punkteGast, const std::string& datum = "")
    {
        PaarungEintrag& p = liga().Paarungen[half][++naechste[half]];
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen(datum);
        p.Status = 0;
        p.PunkteHeim = static_cast<Byte>(punkteHeim);
        p.PunkteGast = static_cast<Byte>(punkteGast);
        p.SaetzeHeim = 99;
        p.SaetzeGast = 99;
        p.Kampflos = 0;
        for (std::size_t k = 1; k <= 20; ++k)
            p.Ergebnis[k] = 0;
        std::size_t k = 1;
        for (int i = 0; i < punkteHeim && k <= 20; ++i)
            p.Ergebnis[k++] = 1;
        for (int i = 0; i < punkteGast && k <= 20; ++i)
            p.Ergebnis[k++] = 6;
        return p;
    }

    static void codes(PaarungEintrag& p, std::initializer_list<int> liste)
    {
        std::size_t k = 1;
        for (std::size_t i = 1; i <= 20; ++i)
            p.Ergebnis[i] = 0;
        for (int c : liste)
            p.Ergebnis[k++] = static_cast<Byte>(c);
    }

    int platzVon(int team) const
    {
        for (int i = 1; i <= stat.TabellenAnzahl; ++i)
            if (stat.Tabellenplatz[i] == team)
                return i;
        return 0;
    }

    std::vector<int> reihenfolge() const
    {
        std::vector<int> r;
        for (int i = 1; i <= stat.TabellenAnzahl; ++i)
            r.push_back(stat.Tabellenplatz[i]);
        return r;
    }
};

inline std::vector<std::int32_t> zahlen(const TeamBilanzEintrag& b)
{
    return {b.Spiele, b.PlusPunkte, b.MinusPunkte, b.SpieleGewonnen, b.SpieleVerloren, b.Siege, b.Unentschieden,
        b.Niederlagen, b.SaetzeGewonnen, b.SaetzeVerloren};
}

}  // namespace brax::test
