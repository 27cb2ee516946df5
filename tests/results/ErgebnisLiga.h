/*
 * Builds the shared fixture for the results tests. The ErgebnisLiga constructor puts
 * ergebnisKatalog into the session and writes teams, player names and fixture 1/1 into the league
 * from ligaEinrichten. It activates the six-player system last, so every test starts there. folge
 * and ergebnisse turn a win sequence into result input, while volleAufstellung and
 * aufstellungEintragen build and store a complete line-up.
 */
#pragma once

// A small league for the results tests: two teams of six players, a walkover
// pseudo-player per team, one fixture 1/1 with a full line-up, and a catalogue
// of four systems built in memory.

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include "LigaFixtures.h"
#include "TestKatalog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace brax::test {

enum SystemNr { kSechser = 1, kAlleSpiele = 2, kDreier = 3, kNurDoppel = 4 };

// Walkover pseudo-players of the home and the guest team.
constexpr Byte kKampflosHeim = 13;
constexpr Byte kKampflosGast = 14;

// Narrows the counts to bytes and passes them to testSystem in this order, with a constant 2
// between sieg and mindest.
inline SystemEintrag systemEintrag(const char* name, int spiele, int spieler, int doppel, int sieg, int mindest,
    std::initializer_list<int> heim, std::initializer_list<int> gast)
{
    const auto b = [](int n) { return static_cast<std::uint8_t>(n); };
    return testSystem(name, {b(spiele), b(spieler), b(doppel), b(sieg), 2, b(mindest)}, heim, gast);
}

inline SystemKatalog ergebnisKatalog()
{
    SystemKatalog k{};
    // Doubles 1-2, 2-1, 3-3, twelve singles, doubles 1-1; decided at 9.
    const std::initializer_list<int> heim{11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11};
    const std::initializer_list<int> gast{12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11};
    k.Eintraege[kSechser] = systemEintrag("6er - Mod. Paarkreuz", 16, 6, 3, 9, 0, heim, gast);
    // Same game order as the six-player system; only mindest 16 differs.
    k.Eintraege[kAlleSpiele] = systemEintrag("6er - Alle Spiele", 16, 6, 3, 9, 16, heim, gast);
    k.Eintraege[kDreier]
        = systemEintrag("3er - Swaythling", 9, 3, 0, 5, 0, {1, 2, 3, 2, 1, 3, 2, 3, 1}, {2, 1, 3, 1, 3, 2, 3, 1, 2});
    // No singles players, two doubles and three games, the third pitting doubles 1 against doubles
    // 1.
    k.Eintraege[kNurDoppel] = systemEintrag("Doppel-Cup", 3, 0, 2, 2, 0, {11, 12, 11}, {12, 11, 11});
    return k;
}

// "3:0" for a home win, "0:3" for a guest win, in the order given.
inline std::vector<std::string> folge(std::initializer_list<std::pair<char, int>> teile)
{
    std::vector<std::string> texte;
    for (auto [seite, anzahl] : teile)
        for (int i = 0; i < anzahl; ++i)
            texte.push_back(seite == 'H' ? "3:0" : "0:3");
    return texte;
}

// Texts fill the games from index 0 in order and later games keep their default, so texte must not
// outnumber e.spiele.
inline ErgebnisEingabe ergebnisse(const std::vector<std::string>& texte, bool frei = false)
{
    ErgebnisEingabe e;
    for (std::size_t i = 0; i < texte.size(); ++i)
        e.spiele[i].ergebnis = texte[i];
    e.freieReihenfolge = frei;
    return e;
}

// Players 1..6 for the home team, 7..12 for the guest team, in roster order.
inline Aufstellung volleAufstellung()
{
    Aufstellung a;
    for (std::size_t i = 1; i <= 6; ++i) {
        a.kandidatenHeim[i] = a.einzelHeim[i] = static_cast<Byte>(i);
        a.kandidatenGast[i] = a.einzelGast[i] = static_cast<Byte>(i + 6);
    }
    for (std::size_t d = 1; d <= 3; ++d)
        for (std::size_t i = 1; i <= 2; ++i) {
            // Pair d holds players 2d-1 and 2d: pair 2 gets 3 and 4 at home and 9 and 10 for the
            // guest. Index 0 of every array stays unused.
            a.doppelHeim[d][i] = static_cast<Byte>(2 * (d - 1) + i);
            a.doppelGast[d][i] = static_cast<Byte>(2 * (d - 1) + i + 6);
        }
    return a;
}

// Passing an empty Aufstellung clears a fixture's line-up.
inline void aufstellungEintragen(PaarungEintrag& f, const Aufstellung& a)
{
    f.KandidatenHeim = a.kandidatenHeim;
    f.KandidatenGast = a.kandidatenGast;
    f.EinzelHeim = a.einzelHeim;
    f.EinzelGast = a.einzelGast;
    f.DoppelHeim = a.doppelHeim;
    f.DoppelGast = a.doppelGast;
}

class ErgebnisLiga : public ::testing::Test {
protected:
    TestSitzung t;
    // Initialised from t, so t must stay declared first, because members are built in declaration
    // order.
    LigaDaten& liga = ligaEinrichten(t.sitzung);

    ErgebnisLiga()
    {
        t.sitzung.katalog = ergebnisKatalog();
        liga.Saison = 2026;
        liga.SpielSystem = kSechser;
        liga.SystemVariabel = 0;
        liga.Nummerierung = 0;
        team(1, "TTC Nord", 1);
        team(2, "SV Süd", 1);
        // The second team of the first club, so messages can show a team numeral.
        team(3, "TTC Nord", 2);
        for (int id = 1; id <= 12; ++id) {
            liga.Spieler[static_cast<std::size_t>(id)].Nachname.setzen("Spieler" + std::to_string(id));
            liga.Spieler[static_cast<std::size_t>(id)].Vorname.setzen("Vorname");
        }
        for (Byte id : {kKampflosHeim, kKampflosGast}) {
            liga.Spieler[id].Nachname.setzen("Kampflos");
            // The last name Kampflos is what istKampflosSpieler looks for.
            liga.Spieler[id].Vorname.setzen(std::to_string(id));
        }
        PaarungEintrag& p = f();
        p.Heim = 1;
        p.Gast = 2;
        p.Datum.setzen("10.10.2026");
        aufstellungEintragen(p, volleAufstellung());
        activateSystem(t.sitzung, kSechser);
    }

    void team(std::size_t nr, const char* name, int teamNr)
    {
        liga.Teams[nr].Name.setzen(name);
        liga.Teams[nr].TeamNr = static_cast<Byte>(teamNr);
    }

    PaarungEintrag& f(std::size_t half = 1, std::size_t nummer = 1) { return liga.Paarungen[half][nummer]; }
    // Returns a reference to the session's single active system, so a later call changes what an
    // earlier reference shows.
    const AktivesSystem& system(int nummer)
    {
        activateSystem(t.sitzung, nummer);
        return t.sitzung.aktiv;
    }
};

}  // namespace brax::test
