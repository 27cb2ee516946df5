#pragma once

// The played demo league on a scratch installation, for the PDF writers' tests.

#include "LigaFixtures.h"
#include "PdfLesen.h"
#include "core/LigaDaten.h"
#include "systems/SystemKatalog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brax::test {

class PdfDemo : public ::testing::Test {
public:
    TestSitzung t;

    void SetUp() override
    {
        if (!werkzeugDa("pdftotext") || !werkzeugDa("qpdf") || !werkzeugDa("pdfinfo") || !werkzeugDa("pdfimages"))
            GTEST_SKIP() << "poppler-utils or qpdf missing";
        // Ten teams: 45 fixtures a half, more than one page of schedule.
        ASSERT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, 10, 3, 2026));
        LigaDaten& l = liga();
        l.Kurzname.setzen("Demo");
        l.Liga.setzen("Kreisliga Nord");
        l.Region.setzen("Bezirk Süd");
        l.Staffelleiter.Vorname.setzen("Jörg");
        l.Staffelleiter.Name.setzen("Weiß");
        l.SpielNummern = 0;
        activateSystem(t.sitzung, l.SpielSystem);
    }

    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

    // The pages of a produced file, which must pass qpdf --check.
    std::vector<PdfSeite> seiten(const std::filesystem::path& pdf)
    {
        EXPECT_EQ(qpdfFehler(pdf), "") << pdf;
        return pdfSeiten(pdf);
    }

    // The lines of every page, one after the other.
    std::vector<std::string> zeilen(const std::filesystem::path& pdf)
    {
        std::vector<std::string> alle;
        for (const PdfSeite& s : seiten(pdf)) {
            const auto z = pdfZeilen(s);
            alle.insert(alle.end(), z.begin(), z.end());
        }
        return alle;
    }

    // Every expected line occurs, in this order (each as the whole line, or as
    // its end when `alsEnde`).
    static void inReihenfolge(
        const std::vector<std::string>& ist, const std::vector<std::string>& soll, bool alsEnde = false)
    {
        std::size_t ab = 0;
        for (const std::string& s : soll) {
            bool gefunden = false;
            for (std::size_t i = ab; i < ist.size() && !gefunden; ++i) {
                const std::string& z = ist[i];
                const bool passt
                    = alsEnde ? z.size() >= s.size() && z.compare(z.size() - s.size(), s.size(), s) == 0 : z == s;
                if (passt) {
                    gefunden = true;
                    ab = i + 1;
                }
            }
            ASSERT_TRUE(gefunden) << "missing or out of order: \"" << s << "\"";
        }
    }

    // A difference as the documents print it: "+3", "0", "-2".
    static std::string signiert(int d) { return (d > 0 ? "+" : "") + std::to_string(d); }
};

}  // namespace brax::test
