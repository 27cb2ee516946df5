/*
 * Checks the league table and four-team ranking PDFs by reading their text back. Each test records
 * a few matches through the TabellenLiga fixture helpers, renders a PDF, and compares the lines of
 * page 1, from the title on, with expected rows. The fixture skips when pdftotext or qpdf is
 * absent. It also fills in the league fields that show up in the title, the footer and the
 * document info.
 */
#include "../stats/TabellenLiga.h"
#include "PdfLesen.h"
#include "output/pdf/PdfStatistiken.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

class PdfTabelle : public TabellenLiga {
public:
    void SetUp() override
    {
        // The check runs before the base SetUp, so no league is prepared when the tools that read
        // the PDF back are missing.
        if (!werkzeugDa("pdftotext") || !werkzeugDa("qpdf"))
            GTEST_SKIP() << "poppler-utils or qpdf missing";
        TabellenLiga::SetUp();
        liga().Saison = 2026;
        liga().Kurzname.setzen("KLA");
        liga().Liga.setzen("Kreisliga A");
        liga().Region.setzen("Bezirk Süd");
        liga().Staffelleiter.Vorname.setzen("Jörg");
        liga().Staffelleiter.Name.setzen("Weiß");
    }

    // The lines of page 1 from the title on.
    std::vector<std::string> abTitel(const std::filesystem::path& pdf, const std::string& titel)
    {
        // An empty qpdf report means the file passed its structural check; the lines are still
        // returned, so a broken file also shows its text.
        EXPECT_EQ(qpdfFehler(pdf), "");
        const auto seiten = pdfSeiten(pdf);
        if (seiten.empty())
            return {};
        const auto zeilen = pdfZeilen(seiten[0]);
        const int ab = zeileMit(zeilen, titel);
        // Without the title the whole page comes back, so a failed comparison prints everything
        // that was extracted.
        if (ab < 0)
            return zeilen;
        return {zeilen.begin() + ab, zeilen.end()};
    }
};

// Team 1 and Team 3 II won one match 9:3 each against Team 2; Team 4 withdrew.
TEST_F(PdfTabelle, GleichstandZurueckgezogenUndSpaltenfolge)
{
    // Team 3 gets team number 2, which the expected rows print as "Team 3 II"; team 4 is withdrawn
    // and keeps only a note row at the bottom.
    liga().Teams[3].TeamNr = 2;
    liga().Teams[4].Zurueckgezogen = 1;
    // Teams 1 and 3 each beat team 2 by 9:3, so they tie on every column and share place 1: the
    // second row has no place number and team 2 follows as "3.".
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 2, 9, 3);
    const auto pdf = PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle);
    EXPECT_EQ(pdf, t.sitzung.ordner.ExportPfad / "PDF_KLA" / "Tabelle.pdf");
    const std::vector<std::string> erwartet = {
        "Tabelle",
        "Plz Mannschaft Sp S U N Sätze Spiele Diff. Punkte",
        "1. Team 1 1 1 0 0 +18 9:3 +6 2:0",
        "Team 3 II 1 1 0 0 +18 9:3 +6 2:0",
        "3. Team 2 2 0 0 2 -36 6:18 -12 0:4",
        "Team 4 Zurückgezogen",
        "Staffelleiter Jörg Weiß Seite 1 Saison 2026/2027",
    };
    EXPECT_EQ(abTitel(pdf, "Tabelle"), erwartet);
    EXPECT_NE(pdfInfo(pdf).find("Title:           BRAX - Tabelle Kreisliga A"), std::string::npos);
}

TEST_F(PdfTabelle, TitelKompakteFormUndStand)
{
    spiel(1, 1, 2, 9, 3, "05.10.2026");
    spiel(2, 2, 1, 9, 7, "05.03.2027");
    struct Fall {
        int teil, ort;
        bool kompakt;
        const char* titel;
        const char* kopf;
        const char* zeile;  // the row of the team that played
    };
    const std::vector<Fall> faelle = {
        {1, 2, false, "Auswärtstabelle (Hinrunde)", "Plz Mannschaft Sp S U N Sätze Spiele Diff. Punkte",
            "Team 2 1 0 0 1 -18 3:9 -6 0:2"},
        {2, 0, true, "Tabelle (Rückrunde)", "Plz Mannschaft Sp Spiele Punkte", "1. Team 2 1 9:7 2:0"},
        {0, 1, true, "Heimtabelle", "Plz Mannschaft Sp Spiele Punkte", "1. Team 1 1 9:3 2:0"},
    };
    for (const Fall& f : faelle) {
        // halbserie and spielort turn the case numbers into enum values; the compact form drops
        // the set, win, draw and loss columns from the header.
        const auto zeilen = abTitel(PDFTabelle(t.sitzung, halbserie(f.teil), spielort(f.ort), f.kompakt), f.titel);
        ASSERT_GE(zeilen.size(), 3u) << f.titel;
        EXPECT_EQ(zeilen[0], f.titel);
        EXPECT_EQ(zeilen[1], f.kopf) << f.titel;
        EXPECT_NE(zeileMit(zeilen, f.zeile), -1) << f.titel;
    }
    // With a cut-off date a "Tabellenstand vom" line follows the title, so the header sits at
    // index 2 and the first team row at index 3.
    const auto stand = abTitel(
        PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle, true, Datum::ausTag(2026, 12, 31)), "Tabelle");
    ASSERT_GE(stand.size(), 4u);
    EXPECT_EQ(stand[1], "Tabellenstand vom 31.12.2026");
    EXPECT_EQ(stand[3], "1. Team 1 1 9:3 2:0") << "the Rückrunde match lies after the date";

    // Other points schemes show the plus points alone.
    liga().Punkte = 2;
    // The expected plus points come from the fixture's own statistics for the home table instead
    // of a fixed number.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Heim);
    const auto ohneMinus = abTitel(PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Heim, true), "Heimtabelle");
    const int zeile = zeileMit(ohneMinus, "1. Team 1 1 9:3");
    ASSERT_NE(zeile, -1);
    EXPECT_EQ(
        ohneMinus[static_cast<std::size_t>(zeile)], "1. Team 1 1 9:3 " + std::to_string(stat.TeamBilanz[1].PlusPunkte));
}

TEST_F(PdfTabelle, ViererwertungOhnePlatzspalte)
{
    // Five teams, so one team always falls outside each group of four; the test expects team 2
    // only among the last four.
    teams(5);
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 4, 9, 5);
    spiel(1, 5, 1, 9, 0);
    const auto beste = abTitel(PDFVierer(t.sitzung, Tabellenform::BesteVier), "Viererwertung");
    const auto letzte = abTitel(PDFVierer(t.sitzung, Tabellenform::LetzteVier), "Viererwertung");
    ASSERT_GE(beste.size(), 3u);
    ASSERT_GE(letzte.size(), 3u);
    EXPECT_EQ(beste[0], "Viererwertung der Besten 4");
    EXPECT_EQ(letzte[0], "Viererwertung der Letzten 4");
    // The four-team ranking has no place column, so its header starts with the team column.
    EXPECT_EQ(beste[1], "Mannschaft Sp S U N Sätze Spiele Diff. Punkte");
    // Among the best four (5, 3, 1, 4) only 3 - 4 counts; team 2 is not one of them.
    EXPECT_EQ(zeileMit(beste, "Team 2"), -1);
    EXPECT_NE(zeileMit(beste, "Team 3 1 1 0 0 +12 9:5 +4 2:0"), -1);
    EXPECT_NE(zeileMit(letzte, "Team 2"), -1);
    // Rendering the best four a second time must still fit on one page and leave Tabelle4er.pdf in
    // the league's PDF folder.
    EXPECT_EQ(pdfSeiten(PDFVierer(t.sitzung, Tabellenform::BesteVier)).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(t.sitzung.ordner.ExportPfad / "PDF_KLA" / "Tabelle4er.pdf"));
}

}  // namespace
}  // namespace brax::test
