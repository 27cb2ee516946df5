/*
 * A gtest fixture loads the played demo league into a TestSitzung before each test and exposes
 * helpers used by the report tests. dokument() runs the full generator for a report-list row, and
 * geschrieben() runs one writer into an empty document. Both read the saved file back as
 * DocxInhalt.
 */
#pragma once

// The played demo league for the document tests.

#include "DocxLesen.h"
#include "LigaFixtures.h"
#include "output/docx/DocxAuswahl.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"

#include <gtest/gtest.h>

namespace brax::test {

class DocxDemo : public ::testing::Test {
public:
    TestSitzung t;

    // Each call goes through ligaEinrichten, so every access returns the league of t.sitzung.
    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-loaded
        // league.
        ASSERT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, 8, 3, 2026));
        liga().Kurzname.setzen("Demo");
        // Turned off so the generated documents start empty unless a test switches a template on
        // itself.
        liga().WordTemplate = 0;
    }

    // When docxErstellen returns nothing, the failure is recorded and an empty path is read
    // instead, so the test continues and fails on its own checks.
    DocxInhalt dokument(Statistikart art, int zeile, const DocxOptionen& optionen = {})
    {
        const auto datei = docxErstellen(t.sitzung, art, zeile, optionen);
        EXPECT_TRUE(datei);
        return DocxInhalt(datei ? *datei : std::filesystem::path{});
    }

    // What one writer appends to a new document, read back.
    template <class Schreiber>
    DocxInhalt geschrieben(Schreiber schreiber)
    {
        // Each call uses a fresh Statistik and document. The fixed file name is overwritten, so
        // results from earlier calls must be read before the next one.
        DocxDokument doc;
        Statistik stat(t.sitzung);
        WordKontext k{t.sitzung, stat, doc};
        schreiber(k);
        doc.speichern(t.ordner / "geschrieben.docx");
        return DocxInhalt(t.ordner / "geschrieben.docx");
    }

    PaarungEintrag& paarung(int half, int nr)
    {
        // half and nr are used directly as indices, so half 1 and 2 and fixture numbers from 1 are
        // expected.
        return liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
    }
};

// The spans of a row's cells.
inline std::vector<int> spannen(const std::vector<DocxZelle>& zeile)
{
    // Gives one gridSpan per cell; a cell without its own span counts as 1.
    std::vector<int> s;
    for (const DocxZelle& z : zeile)
        s.push_back(z.spanne);
    return s;
}

}  // namespace brax::test
