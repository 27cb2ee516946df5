/*
 * Tests classifyFixtureStatus, which sets a fixture's Status from its teams, date, line-up and
 * points, and classifyAllFixtures, which does the same for the used slots of one half. Each
 * Einstufung case starts from the ErgebnisLiga fixture 1/1 marked played by gespielt and restores
 * the whole fixture afterwards, so no case leaks into the next.
 */
#include "results/Status.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

#include <functional>

namespace brax {
namespace {

// Uses the ErgebnisLiga league, whose fixture 1/1 has a full line-up and a date inside the season.
class Status : public test::ErgebnisLiga {
protected:
    // A played fixture: full line-up, 9:3, dated inside the season 2026/27.
    void gespielt(PaarungEintrag& p)
    {
        p.PunkteHeim = 9;
        p.PunkteGast = 3;
        p.Status = 3;
    }
};

// The cases yield these values. 0 is complete. 1 is a missing line-up position. 2 is points like
// 8:7 that decide nothing unless the game was aborted or a doubles walkover counts. 3 is a missing
// team or 0:0. 4 is a date outside 1.1.2026 to 31.12.2027. 5 is a Meldekopf, which stays even with
// a bad date or line-up. An unreadable date cancels the abort.
TEST_F(Status, Einstufung)
{
    using Aenderung = std::function<void(PaarungEintrag&)>;
    struct Fall {
        const char* name;
        Aenderung aendern;
        int status;
    };
    // Builds a change that sets both point totals and DoppelKampflos; b defaults to 0.
    const auto punkte = [](int h, int g, int b = 0) {
        return [=](PaarungEintrag& p) {
            p.PunkteHeim = static_cast<Byte>(h);
            p.PunkteGast = static_cast<Byte>(g);
            p.DoppelKampflos = static_cast<Byte>(b);
        };
    };
    const auto datum = [](const char* text) { return [=](PaarungEintrag& p) { p.Datum.setzen(text); }; };
    const std::vector<Fall> faelle = {
        {"9:3", [](PaarungEintrag&) {}, 0},
        {"8:7 offen", punkte(8, 7), 2},
        {"8:7 abgebrochen",
            [&](PaarungEintrag& p) {
                punkte(8, 7)(p);
                p.Abgebrochen = 1;
            },
            0},
        {"8:7 und ein beidseitig kampfloses Spiel", punkte(8, 7, 1), 0},
        {"0:0 trotz voller Aufstellung", punkte(0, 0), 3},
        {"letzte Heimposition leer", [](PaarungEintrag& p) { p.EinzelHeim[6] = 0; }, 1},
        {"letzte Gastposition leer", [](PaarungEintrag& p) { p.EinzelGast[6] = 0; }, 1},
        {"Gastdoppel unvollstaendig", [](PaarungEintrag& p) { p.DoppelGast[2][2] = 0; }, 1},
        {"Kandidatenliste leer", [](PaarungEintrag& p) { p.KandidatenHeim[1] = 0; }, 3},
        {"vor der Saison", datum("31.12.2025"), 4},
        {"erster Tag", datum("01.01.2026"), 0},
        {"letzter Tag", datum("31.12.2027"), 0},
        {"nach der Saison", datum("01.01.2028"), 4},
        {"Datum unlesbar, Abbruch wirkt nicht",
            [&](PaarungEintrag& p) {
                punkte(8, 7)(p);
                p.Abgebrochen = 1;
                p.Datum.setzen("bald");
            },
            2},
        {"Datum leer", [](PaarungEintrag& p) { p.Datum.leeren(); }, 0},
        // A fixture without a guest never counts, whatever its date says.
        {"Datum unlesbar ohne Gast",
            [](PaarungEintrag& p) {
                p.Datum.setzen("bald");
                p.Gast = 0;
            },
            3},
        {"ohne Gast", [](PaarungEintrag& p) { p.Gast = 0; }, 3},
        {"ohne Heim", [](PaarungEintrag& p) { p.Heim = 0; }, 3},
        {"Meldekopf bleibt",
            [&](PaarungEintrag& p) {
                p.Status = 5;
                datum("01.01.2030")(p);
                p.EinzelHeim[6] = 0;
            },
            5},
        {"Meldekopf ohne Gast",
            [](PaarungEintrag& p) {
                p.Status = 5;
                p.Gast = 0;
            },
            3},
    };
    for (const Fall& fall : faelle) {
        // Names the failing case in the test output.
        SCOPED_TRACE(fall.name);
        PaarungEintrag& p = f();
        const PaarungEintrag vorher = p;
        gespielt(p);
        fall.aendern(p);
        classifyFixtureStatus(t.sitzung, 1, 1);
        EXPECT_EQ(p.Status, fall.status);
        // Restores the whole fixture so the next case starts from the same data.
        p = vorher;
    }
}

// With SystemVariabel off, the league's system replaces the fixture's. Then 5:2 with an empty
// sixth singles position is a missing line-up, status 1. With it on, the fixture's own system
// judges 5:2 as decided and complete.
TEST_F(Status, SystemDerPaarung)
{
    PaarungEintrag& p = f();
    gespielt(p);
    p.PunkteHeim = 5;
    p.PunkteGast = 2;
    p.EinzelHeim[6] = 0;
    p.System = test::kDreier;

    // Direct choice: the league's system, 16 games to 9.
    classifyFixtureStatus(t.sitzung, 1, 1);
    EXPECT_EQ(p.System, test::kSechser);
    EXPECT_EQ(p.Status, 1);

    // Variable choice: the fixture's own system, decided at 5 with three players.
    liga.SystemVariabel = 1;
    p.System = test::kDreier;
    classifyFixtureStatus(t.sitzung, 1, 1);
    EXPECT_EQ(p.System, test::kDreier);
    EXPECT_EQ(p.Status, 0);
    // Judged in the fixture's own values; the session keeps the league's system.
    EXPECT_EQ(t.sitzung.aktiv.Nummer, test::kSechser);
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

// Under a doubles-only system empty singles are not checked, so 2:1 is complete until a guest
// doubles player is missing.
TEST_F(Status, SeiteOhneEinzel)
{
    // Doubles only: no singles position exists to be checked.
    liga.SpielSystem = test::kNurDoppel;
    PaarungEintrag& p = f();
    p.EinzelHeim = {};
    p.EinzelGast = {};
    p.PunkteHeim = 2;
    p.PunkteGast = 1;
    classifyFixtureStatus(t.sitzung, 1, 1);
    EXPECT_EQ(p.Status, 0);

    p.DoppelGast[2][1] = 0;
    classifyFixtureStatus(t.sitzung, 1, 1);
    EXPECT_EQ(p.Status, 1);
}

// classifyAllFixtures on half 2 judges slots 1, 2 and 140, each a played copy. 9:3 and 0:9 come
// out complete and 1:3 gives status 2. Unused slot 3 is set to 3, and the first half is not
// touched.
TEST_F(Status, AllePaarungenEinerRunde)
{
    const PaarungEintrag hin = f();
    for (std::size_t m : {1, 2, 140}) {
        PaarungEintrag& p = f(2, m);
        p = f();
        gespielt(p);
    }
    f(2, 2).PunkteGast = 9;
    f(2, 2).PunkteHeim = 0;
    f(2, 140).PunkteHeim = 1;
    f(2, 3).Status = 0;  // unused slot

    classifyAllFixtures(t.sitzung, 2);

    EXPECT_EQ(f(2, 1).Status, 0);
    EXPECT_EQ(f(2, 2).Status, 0);
    EXPECT_EQ(f(2, 140).Status, 2);
    EXPECT_EQ(f(2, 3).Status, 3);
    EXPECT_EQ(std::memcmp(&f(), &hin, sizeof hin), 0);
}

}  // namespace
}  // namespace brax
