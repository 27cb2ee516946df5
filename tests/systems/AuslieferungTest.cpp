// The catalogue the installation ships.

#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brax {
namespace {

// Checks the system catalogue file that the build lays out: its exact size, the six standard
// systems in slots 1 to 6, whether every used slot has a fair game order, and whether every listed
// slot activates without a message. The fixture builds a Sitzung on a temporary folder with a
// fixed-day clock. SetUp loads the catalogue into s.katalog and stops the test if loading fails or
// says anything. Each test then only reads s.katalog or activates entries on s. code and spiele
// turn a slot's game order into the "home-guest" text of a match report.
const std::filesystem::path kKatalog = BRAX_BUILD_DIR "/Files/SplSystem.ssy";

std::string code(std::uint8_t c)
{
    // Values above 10 stand for doubles pairs, so 11 prints as "D1" and 13 as "D3". Any value of
    // 10 or less prints as its plain number.
    return c > 10 ? "D" + std::to_string(c - 10) : std::to_string(c);
}

// "D1-D2, D2-D1, 1-2, ..." as the games read on a match report.
std::string spiele(const SystemEintrag& e)
{
    std::string text;
    // Game orders are indexed from 1 to AnzahlSpiele, and index 0 is never read. With home 11 and
    // guest 12 at k = 1, the text starts "D1-D2".
    for (std::size_t k = 1; k <= e.AnzahlSpiele; ++k)
        text += (k > 1 ? ", " : "") + code(e.ReihenfolgeHeim[k]) + "-" + code(e.ReihenfolgeGast[k]);
    return text;
}

class Auslieferung : public ::testing::Test {
protected:
    test::TempOrdner tmp;
    test::SkriptDialoge d;
    // The clock lambda pins the session date, so anything that depends on the date comes out the
    // same on every run.
    Sitzung s{Ordner::standard(tmp.pfad()), d, [] { return Datum::ausTag(2026, 12, 13); }};

    void SetUp() override
    {
        // Clears whatever the session recorded while it was built, so the check below only sees
        // what loading reported.
        d.leeren();
        // An ASSERT here aborts the test when the catalogue is missing or cut short, so no test
        // indexes a half-filled catalogue.
        ASSERT_EQ(loadSystemCatalogue(kKatalog, s.katalog, d), KatalogStatus::Geladen);
        ASSERT_TRUE(d.meldungen.empty());
    }
};

TEST_F(Auslieferung, DateiIstEinGanzerKatalog)
{
    // A complete catalogue file is exactly kKatalogGroesse bytes, the same size as the in-memory
    // catalogue.
    EXPECT_EQ(std::filesystem::file_size(kKatalog), kKatalogGroesse);
}

// nummer is the catalogue slot. spiele is the expected game order in the text form that spiele()
// produces.
struct Erwartet {
    std::size_t nummer;
    const char* name;
    const char* kurzform;
    int spieler, doppel, sieg, bilanz, mindest;
    const char* spiele;
};

TEST_F(Auslieferung, EnthaeltDieStandardsysteme)
{
    const std::vector<Erwartet> systeme = {
        {1, "6er - Mod. Paarkreuz", "3D,12E,1D", 6, 3, 9, 0, 0,
            "D1-D2, D2-D1, D3-D3, 1-2, 2-1, 3-4, 4-3, 5-6, 6-5, 1-1, 2-2, 3-3, 4-4, 5-5, 6-6, D1-D1"},
        {2, "6er - Mod. PK ausgespielt", "3D,12E,1D", 6, 3, 9, 0, 16,
            "D1-D2, D2-D1, D3-D3, 1-2, 2-1, 3-4, 4-3, 5-6, 6-5, 1-1, 2-2, 3-3, 4-4, 5-5, 6-6, D1-D1"},
        {3, "4er - Paarkreuz", "2D,8E", 4, 2, 6, 0, 0, "D1-D2, D2-D1, 1-2, 2-1, 3-4, 4-3, 1-1, 2-2, 3-3, 4-4"},
        {4, "4er - PK ausgespielt", "2D,8E", 4, 2, 6, 0, 10, "D1-D2, D2-D1, 1-2, 2-1, 3-4, 4-3, 1-1, 2-2, 3-3, 4-4"},
        {5, "3er - Swaythling-Cup", "9E", 3, 0, 5, 1, 0, "1-1, 2-2, 3-3, 2-1, 1-3, 3-2, 2-3, 3-1, 1-2"},
        {6, "2er - Corbillon-Cup", "2E,1D,2E", 2, 1, 3, 1, 0, "1-1, 2-2, D1-D1, 1-2, 2-1"},
    };
    for (const Erwartet& x : systeme) {
        SCOPED_TRACE(x.name);
        // Eintraege is indexed by system number directly, so system 1 sits in Eintraege[1].
        const SystemEintrag& e = s.katalog.Eintraege[x.nummer];
        EXPECT_EQ(e.Name.text(), x.name);
        EXPECT_EQ(e.Kurzform.text(), x.kurzform);
        EXPECT_EQ(e.AnzahlSpieler, x.spieler);
        EXPECT_EQ(e.AnzahlDoppel, x.doppel);
        EXPECT_EQ(e.SiegPunkte, x.sieg);
        EXPECT_EQ(e.Bilanzwertung, x.bilanz);
        EXPECT_EQ(e.MindestSpiele, x.mindest);
        EXPECT_EQ(spiele(e), x.spiele);
    }
}

// Every shipped system is a fair match: each singles position of a side plays
// the same number of singles, no two positions meet twice, every doubles pair
// plays, SiegPunkte decides the match, and nothing beyond the games is set.
TEST_F(Auslieferung, JedesSystemIstEinFairesMannschaftsspiel)
{
    // Walks slots 1 to 20. An empty name marks a free slot, and free slots are skipped.
    for (std::size_t nr = 1; nr <= 20; ++nr) {
        const SystemEintrag& e = s.katalog.Eintraege[nr];
        if (e.Name.leer())
            continue;
        SCOPED_TRACE(e.Name.text());
        std::map<int, int> einzelHeim, einzelGast;
        std::set<int> doppelHeim, doppelGast;
        std::set<std::pair<int, int>> begegnungen;
        for (std::size_t k = 1; k <= 20; ++k) {
            const int h = e.ReihenfolgeHeim[k];
            const int g = e.ReihenfolgeGast[k];
            // Rows past AnzahlSpiele up to row 20 must be zero on both sides. Both bytes are
            // non-negative, so h + g == 0 holds only when both are zero.
            if (k > e.AnzahlSpiele) {
                EXPECT_EQ(h + g, 0) << "Spiel " << k;
                continue;
            }
            // Values below 10 are singles positions. A home/guest pair may appear only once, so
            // "1-2" and "2-1" are distinct, but "1-2" twice fails.
            if (h < 10) {
                ++einzelHeim[h];
                ++einzelGast[g];
                EXPECT_TRUE(begegnungen.insert({h, g}).second) << h << "-" << g << " zweimal";
            } else {
                // Subtracting 10 gives the pair number. The sets count how many distinct pairs
                // each side fields.
                doppelHeim.insert(h - 10);
                doppelGast.insert(g - 10);
            }
        }
        EXPECT_EQ(einzelHeim.size(), e.AnzahlSpieler);
        EXPECT_EQ(einzelGast.size(), e.AnzahlSpieler);
        // Every position's singles count must equal that of the lowest position on the same side.
        // In the 6er order, each of the six positions plays two singles.
        for (const auto* seite : {&einzelHeim, &einzelGast})
            for (const auto& [position, anzahl] : *seite)
                EXPECT_EQ(anzahl, seite->begin()->second) << "Position " << position;
        EXPECT_EQ(doppelHeim.size(), e.AnzahlDoppel);
        EXPECT_EQ(doppelGast.size(), e.AnzahlDoppel);
        // SiegPunkte must be more than half the games. For the 6er system, 2 × 9 = 18 > 16, so no
        // draw can reach the winning total on both sides.
        EXPECT_GT(2 * e.SiegPunkte, e.AnzahlSpiele);
    }
}

TEST_F(Auslieferung, JederBelegtePlatzLaesstSichOhneMeldungAktivieren)
{
    // With false, the list holds every used slot, which must include at least the six standard
    // systems.
    const auto liste = systemDisplayList(s.katalog, s.liga(), false);
    ASSERT_GE(liste.size(), 6u);
    for (const auto& eintrag : liste) {
        SCOPED_TRACE(eintrag.text);
        // eintrag.nummer is the system number, not the list position, so it indexes the catalogue
        // directly.
        const SystemEintrag& e = s.katalog.Eintraege[static_cast<std::size_t>(eintrag.nummer)];

        activateSystem(s, eintrag.nummer);

        EXPECT_TRUE(d.meldungen.empty());
        // After activation, s.aktiv must carry the slot number and take its singles and doubles
        // limits for both sides from the entry's AnzahlSpieler and AnzahlDoppel.
        EXPECT_EQ(s.aktiv.Nummer, eintrag.nummer);
        EXPECT_EQ(s.aktiv.MaxEinzelHeim, e.AnzahlSpieler);
        EXPECT_EQ(s.aktiv.MaxEinzelGast, e.AnzahlSpieler);
        EXPECT_EQ(s.aktiv.MaxDoppelHeim, e.AnzahlDoppel);
        EXPECT_EQ(s.aktiv.MaxDoppelGast, e.AnzahlDoppel);
    }
}

}  // namespace
}  // namespace brax
