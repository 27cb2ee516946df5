/*
 * Checks two Word exports of the demo league against what the rest of the program produces. The
 * first is the address directory, whose team names and contact fields carry characters that XML
 * must escape. The second is the Sonstiges lists, whose paragraphs must equal the non-empty lines
 * the text view writes for the same row. Each test builds a document through the fixture's
 * dokument helper and inspects the parsed paragraphs, table cells, fonts and sizes.
 */
#include "DocxDemo.h"
#include "output/docx/WordSchreiber.h"
#include "output/text/TextSonstiges.h"
#include "stats/Statistik.h"

namespace brax::test {
namespace {

TEST_F(DocxDemo, AnschriftenMitSonderzeichenInNamen)
{
    TeamEintrag& team = liga().Teams[1];
    team.Name.setzen("A&B <Süd>");
    team.TeamNr = 1;
    Anschrift& mf = team.Anschriften[1];
    mf.Vorname.setzen("Jo");
    mf.Name.setzen("Ott & \"Sohn\"");
    mf.Telefon.setzen("0711 <1>");
    team.Internet.setzen("www.a&b.de");
    // Row 1 of the address statistic is the complete directory; the ampersands, quotes and angle
    // brackets set above must come back from the parsed package exactly as entered.
    const DocxInhalt inhalt = dokument(Statistikart::Anschriften, 1);
    EXPECT_TRUE(inhalt.hatAbsatz("Komplettes Anschriftenverzeichnis"));
    EXPECT_TRUE(inhalt.hatAbsatz("Staffelleiter"));
    EXPECT_TRUE(inhalt.hatAbsatz("A&B <Süd>"));
    EXPECT_TRUE(inhalt.hatAbsatz("    (Internet : www.a&b.de)"));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{"Mannschaftsführer", "Halle", "Abteilungsleiter"}));
    // A cell's lines are joined with newlines: the contact's first name and name open the cell,
    // and the phone line follows later with its "Tel. : " prefix.
    EXPECT_TRUE(tab.zeilen[1][0].text.starts_with("Jo Ott & \"Sohn\"\n"));
    EXPECT_NE(tab.zeilen[1][0].text.find("\nTel. : 0711 <1>"), std::string::npos);

    // one kind only: its caption in the title, one column
    const DocxInhalt halle = dokument(Statistikart::Anschriften, 4);
    EXPECT_TRUE(halle.hatAbsatz("Anschriftenverzeichnis - Halle"));
    EXPECT_EQ(halle.tabellen().at(0)->zeile(0), std::vector<std::string>{"Halle"});
}

TEST_F(DocxDemo, ListenSindDieZeilenDerTextansicht)
{
    // Row 2 is a player list and row 9 the average age table; each document is compared with the
    // text view's rendering of the same row.
    for (const int zeile : {2, 9}) {
        const DocxInhalt inhalt = dokument(Statistikart::Sonstiges, zeile);
        TextBlatt blatt;
        Statistik stat(t.sitzung);
        if (zeile == 9)
            textDurchschnittsalter(blatt, t.sitzung, stat, false);
        else
            textSpielerListe(blatt, t.sitzung, stat, zeile);
        std::vector<std::string> erwartet;
        for (const TextZeile& z : blatt.zeilen())
            if (!z.text.empty())
                erwartet.push_back(z.text);
        ASSERT_GT(erwartet.size(), 2u);
        std::vector<std::string> texte = inhalt.texte();
        if (zeile == 9) {
            // the age table is a statistic: the document's own league heading, Region in 18 point, comes first
            ASSERT_GT(texte.size(), erwartet.size());
            EXPECT_EQ(texte.front(), liga().Region.text());
            for (const DocxElement& e : inhalt.elemente)
                if (!e.istTabelle && e.text == texte.front()) {
                    EXPECT_EQ(e.halbpunkte, 36);
                    break;
                }
            // Keeps only the last erwartet.size() texts, so the leading league heading and
            // anything before the rows are dropped; e.g. 12 texts and 9 expected lines erase the
            // first 3.
            texte.erase(texte.begin(), texte.end() - static_cast<std::ptrdiff_t>(erwartet.size()));
        }
        EXPECT_EQ(texte, erwartet);
        // the Arial title, the rows in fixed pitch
        auto schrift = [&](const std::string& text) {
            for (const DocxElement& e : inhalt.elemente)
                if (e.text == text)
                    return e.schrift;
            return std::string{};
        };
        EXPECT_EQ(schrift(erwartet.front()), "Arial");
        EXPECT_EQ(schrift(erwartet.back()), "Courier New");
    }
}

}  // namespace
}  // namespace brax::test
