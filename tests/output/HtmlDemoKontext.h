#pragma once

// The demo league on a scratch installation with a page context for one family.

#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlRahmen.h"
#include "schedule/Paarungsmatrix.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax::test {

struct HtmlDemo {
    TestSitzung t;
    Statistik statistik{t.sitzung};
    HtmlKontext k{t.sitzung, statistik, t.sitzung.ordner.HTMLPfad / "Demo", {}, {}};

    HtmlDemo()
    {
        EXPECT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, 8, 3, 2026));
        LigaDaten& l = liga();
        l.Kurzname.setzen("Demo");
        l.HTMLAuswahl = {};
        l.HTMLLoeschen = 0;
        l.HTMLScript = 0;
        l.SpielNummern = 0;
        l.ExtraQuotient = 0;
        std::filesystem::create_directories(k.site);
        activateSystem(t.sitzung, l.SpielSystem);
    }

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    // HTMLAuswahl of kind art (0 Tabelle .. 7 Frame), row zeile.
    void waehle(int art, int zeile)
    {
        liga().HTMLAuswahl[static_cast<std::size_t>(art + 1)][static_cast<std::size_t>(zeile)] = 1;
    }
    std::string seite(const std::string& datei) const { return dateiLesen(k.site / datei); }
};

}  // namespace brax::test
