#pragma once

// A small league for the team tests: three teams, players made on demand, a
// catalogue whose system 1 plays two singles positions and one double.

#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include "LigaFixtures.h"
#include "TestKatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brax::test {

// One side's players: singles positions and the one double.
struct Seite {
    std::vector<int> einzel;
    std::vector<int> doppel;
};

class TeamLiga : public ::testing::Test {
protected:
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);

    TeamLiga()
    {
        t.sitzung.katalog.Eintraege[1] = testSystem("Zweier", {5, 2, 1, 3, 2, 0}, {11, 1, 2, 1, 2}, {11, 1, 2, 2, 1});
        liga.SpielSystem = 1;
        liga.Nummerierung = 0;
        team(1, "TTC Nord", 1);
        team(2, "SV Süd", 1);
        team(3, "TTC Nord", 2);
    }

    void team(std::size_t nr, const char* name, int teamNr)
    {
        liga.Teams[nr].Name.setzen(name);
        liga.Teams[nr].TeamNr = static_cast<Byte>(teamNr);
    }

    SpielerEintrag& spieler(std::size_t id, const char* vorname, const char* nachname)
    {
        liga.Spieler[id].Vorname.setzen(vorname);
        liga.Spieler[id].Nachname.setzen(nachname);
        return liga.Spieler[id];
    }

    void kader(std::size_t team, std::size_t platz, int id, int ersatz = 0, const char* position = "")
    {
        KaderPlatz& k = liga.Teams[team].Kader[platz];
        k.SpielerId = static_cast<Byte>(id);
        k.Ersatz = static_cast<Byte>(ersatz);
        k.Position.setzen(position);
    }

    // A complete fixture of the two teams with the players given per side.
    PaarungEintrag& spiel(std::size_t half, std::size_t nr, int heim, int gast, const char* datum, const Seite& h = {},
        const Seite& g = {})
    {
        PaarungEintrag& f = liga.Paarungen[half][nr];
        f.Heim = static_cast<Byte>(heim);
        f.Gast = static_cast<Byte>(gast);
        f.Datum.setzen(datum);
        f.Status = 0;
        eintragen(f.EinzelHeim, f.DoppelHeim, h);
        eintragen(f.EinzelGast, f.DoppelGast, g);
        return f;
    }

private:
    static void eintragen(Feld<Byte, 6>& einzel, Feld<Feld<Byte, 2>, 3>& doppel, const Seite& s)
    {
        einzel = {};
        doppel = {};
        std::size_t i = 1;
        for (int id : s.einzel)
            einzel[i++] = static_cast<Byte>(id);
        i = 1;
        for (int id : s.doppel)
            doppel[1][i++] = static_cast<Byte>(id);
    }
};

}  // namespace brax::test
