#pragma once

// The ten-team demo league on a scratch installation, its site folder "Demo" ready and no page chosen.

#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlRahmen.h"
#include "stats/Statistik.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax::test {

class HtmlSeitenDemo : public ::testing::Test {
public:
    TestSitzung t;

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    std::filesystem::path site() const { return t.sitzung.ordner.HTMLPfad / "Demo"; }

    void SetUp() override
    {
        ASSERT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, 10, 7, 2026));
        liga().Kurzname.setzen("Demo");
        liga().HTMLAuswahl = {};
        liga().HTMLLoeschen = 0;
        liga().HTMLScript = 0;
        std::filesystem::create_directories(site());
    }

    // Writes one page family with fresh statistics; the page to show afterwards.
    std::filesystem::path erstellen(void (*familie)(HtmlKontext&))
    {
        Statistik statistik(t.sitzung);
        HtmlKontext k{t.sitzung, statistik, site(), {}, {}};
        familie(k);
        return k.letzteSeite;
    }
};

}  // namespace brax::test
