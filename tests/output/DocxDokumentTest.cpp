/*
 * Exercises DocxDokument directly: paragraphs with font and alignment changes, page breaks, tables
 * with widths, merges, shading and heights, and writing on top of a template. Each test saves into
 * a TempOrdner and inspects the saved package through DocxInhalt. Formatting calls apply to the
 * text that follows them, so the order of calls in each test matters. The error tests check that
 * bad indices, bad merges and unreadable templates raise DocxFehler.
 */
#include "output/docx/DocxDokument.h"

#include "DocxLesen.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

TEST(DocxDokument, AbsaetzeSchriftenUndAusrichtungInDerReihenfolge)
{
    TempOrdner ordner;
    DocxDokument d;
    d.ausrichtung(DocxAusrichtung::Mitte);
    // Size 18 with bold set comes back as w:sz 36, since Word counts half-points.
    d.schrift("Arial", 18, true);
    d.zeile("Bezirk <Süd> & Co");
    d.schrift("Courier New", 10);
    d.ausrichtung(DocxAusrichtung::Links);
    // The "\n" splits into two paragraphs on read-back, and the leading and double spaces are
    // kept.
    d.schreiben("    Pl.  Verein\nzweite Zeile");
    d.absatz();
    d.seitenumbruch();
    d.zeile("neue Seite");
    d.speichern(ordner / "a.docx");

    const DocxInhalt inhalt(ordner / "a.docx");
    EXPECT_EQ(inhalt.texte(),
        (std::vector<std::string>{"Bezirk <Süd> & Co", "    Pl.  Verein", "zweite Zeile", "neue Seite"}));
    const DocxElement& titel = inhalt.elemente.at(0);
    EXPECT_TRUE(titel.fett);
    EXPECT_EQ(titel.halbpunkte, 36);
    EXPECT_EQ(titel.schrift, "Arial");
    EXPECT_EQ(titel.ausrichtung, "center");
    const DocxElement& zeile = inhalt.elemente.at(1);
    EXPECT_FALSE(zeile.fett);
    EXPECT_EQ(zeile.halbpunkte, 20);
    EXPECT_EQ(zeile.schrift, "Courier New");
    EXPECT_EQ(zeile.ausrichtung, "left");
    // the page break stands between the text before it and "neue Seite"
    std::size_t umbruch = 0, neu = 0;
    for (std::size_t i = 0; i < inhalt.elemente.size(); ++i) {
        if (inhalt.elemente[i].seitenumbruch)
            umbruch = i;
        if (inhalt.elemente[i].text == "neue Seite")
            neu = i;
    }
    // The break must follow the title and both lines written before it, so its index is past 2,
    // and "neue Seite" is the very next element.
    EXPECT_GT(umbruch, 2u);
    EXPECT_EQ(neu, umbruch + 1);
    EXPECT_TRUE(inhalt.hatTeil("[Content_Types].xml"));
    EXPECT_TRUE(inhalt.hatTeil("word/styles.xml"));
    // The content-types part must come first in the package.
    EXPECT_EQ(inhalt.teile.front().first, "[Content_Types].xml");
}

TEST(DocxDokument, TabelleMitBreitenVerbundenenZellenSchattierungUndHoehe)
{
    TempOrdner ordner;
    DocxDokument d;
    d.zeile("davor");
    d.schrift("Arial", 9);
    DocxTabelle& t = d.tabelle(2, 4);
    for (int s = 1; s <= 4; ++s)
        t.breite(s, 10.0 * s);
    t.text(1, 1, "Plz");
    t.text(1, 2, "Spiele");
    // Merging columns 2 to 4 of row 1 leaves two cells. The second spans 3 with width 1800 = 400 +
    // 600 + 800.
    t.verbinden(1, 2, 4);
    t.zeileFett(1);
    t.text(2, 1, "1.");
    t.text(2, 2, "9");
    t.text(2, 3, ":");
    t.text(2, 4, "3\nzwei");
    t.schattieren(2, 1, "D9D9D9");
    // Height 12 is stored as 240 twips on row 2 only; rows without a height read back as 0.
    t.zeilenHoehe(2, 12);
    // The appended row becomes row 3; its index is returned for the text call.
    const int neu = t.zeileAnfuegen();
    t.text(neu, 1, "A & <B>");
    // Column 4 is merged down rows 2 and 3: the top cell restarts the merge and the one below
    // continues it.
    t.verbindenSenkrecht(4, 2, 3);
    d.zeile("danach");
    d.speichern(ordner / "t.docx");

    const DocxInhalt inhalt(ordner / "t.docx");
    EXPECT_EQ(inhalt.folge(), (std::vector<std::string>{"davor", "<Tabelle>", "danach"}));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    EXPECT_EQ(tab.spalten, (std::vector<int>{200, 400, 600, 800}));
    ASSERT_EQ(tab.zeilen.size(), 3u);
    EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{"Plz", "Spiele"}));
    EXPECT_EQ(tab.zeilen[0][1].spanne, 3);
    EXPECT_EQ(tab.zeilen[0][1].breite, 1800);
    EXPECT_TRUE(tab.zeilen[0][0].fett);
    EXPECT_EQ(tab.zeile(1), (std::vector<std::string>{"1.", "9", ":", "3\nzwei"}));
    EXPECT_FALSE(tab.zeilen[1][1].fett);
    EXPECT_EQ(tab.zeilen[1][0].farbe, "D9D9D9");
    EXPECT_EQ(tab.hoehen, (std::vector<int>{0, 240, 0}));
    EXPECT_EQ(tab.zeilen[1][3].vMerge, "restart");
    EXPECT_EQ(tab.zeilen[2][3].vMerge, "continue");
    EXPECT_EQ(tab.zeilen[2][0].text, "A & <B>");
}

TEST(DocxDokument, UngueltigeZeichenMachenDasDokumentNichtKaputt)
{
    TempOrdner ordner;
    DocxDokument d;
    // a lone continuation byte, a control character and a cut sequence
    d.zeile(std::string("A\x80") + "B\x01" + "C\xC3");
    d.speichern(ordner / "z.docx");
    const DocxInhalt inhalt(ordner / "z.docx");
    EXPECT_EQ(inhalt.texte(), (std::vector<std::string>{"A?BC?"}));
}

TEST(DocxDokument, FalscheZellenUndZieleWerdenAlsFehlerGemeldet)
{
    TempOrdner ordner;
    DocxDokument d;
    DocxTabelle& t = d.tabelle(2, 3);
    // Rows and columns are 1-based and bounded by the table size. Row 3 of a 2-row table and
    // column 0 both throw.
    EXPECT_THROW(t.text(3, 1, "x"), DocxFehler);
    EXPECT_THROW(t.text(1, 0, "x"), DocxFehler);
    EXPECT_THROW(t.verbinden(1, 2, 4), DocxFehler);
    t.verbinden(1, 1, 2);
    // Columns 1 and 2 are already merged, so a merge starting in column 2 overlaps it and is
    // rejected.
    EXPECT_THROW(t.verbinden(1, 2, 3), DocxFehler);
    EXPECT_THROW(d.tabelle(0, 3), DocxFehler);
    // Saving into a missing folder throws, and the folder is not created as a side effect.
    EXPECT_THROW(d.speichern(ordner / "fehlt" / "x.docx"), DocxFehler);
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

// A template with its own text, a footer and section properties, as Word writes one.
DocxTeile vorlagenTeile(const std::string& typ)
{
    // The namespace declarations are shared by the document and the footer part.
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    DocxTeile t = neueTeile("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document " + w
                            + "><w:body><w:p><w:r><w:t xml:space=\"preserve\">Briefkopf  der Vorlage</w:t></w:r></w:p>"
                              "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId9\"/>"
                              "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr>"
                              "</w:body></w:document>");
    for (auto& [name, inhalt] : t)
        if (name == "[Content_Types].xml") {
            const std::string alt = "wordprocessingml.document.main+xml";
            // Swaps the main document content type for the given kind, such as a template's. The
            // replacement assumes the default type string is present.
            inhalt.replace(inhalt.find(alt), alt.size(), "wordprocessingml." + typ + ".main+xml");
        }
    // The footer is added so the test can check that parts referenced from sectPr survive.
    t.emplace_back("word/footer1.xml", "<w:ftr " + w + "><w:p/></w:ftr>");
    return t;
}

TEST(DocxDokument, VorlageBehaeltIhreTeileUndBekommtDenTextVorDemAbschnitt)
{
    TempOrdner ordner;
    const std::string bytes = docxPacken(vorlagenTeile("template"));
    dateiSchreiben(ordner / "Vorlage.dotx", bytes);

    DocxDokument d = DocxDokument::ausVorlage(ordner / "Vorlage.dotx");
    EXPECT_TRUE(d.ausVorlage());
    d.zeile("Tabelle");
    d.tabelle(1, 1).text(1, 1, "Zelle");
    d.speichern(ordner / "aus.docx");

    const DocxInhalt inhalt(ordner / "aus.docx");
    // New content lands after the template's own text and before its section properties, which
    // stay the last body child.
    EXPECT_EQ(inhalt.folge(), (std::vector<std::string>{"Briefkopf  der Vorlage", "Tabelle", "<Tabelle>"}));
    const pugi::xml_node body = inhalt.dokument.child("w:document").child("w:body");
    EXPECT_STREQ(body.last_child().name(), "w:sectPr");
    EXPECT_TRUE(body.last_child().child("w:footerReference"));
    EXPECT_TRUE(inhalt.hatTeil("word/footer1.xml"));
    // The saved package must declare a normal document even when the template declared a template
    // type.
    const std::string& typen = inhalt.teil("[Content_Types].xml");
    EXPECT_NE(typen.find("wordprocessingml.document.main+xml"), std::string::npos);
    EXPECT_EQ(typen.find("template.main"), std::string::npos);
    // the template file itself is never written
    EXPECT_EQ(dateiLesen(ordner / "Vorlage.dotx"), bytes);
}

TEST(DocxDokument, UnlesbareVorlageIstEinFehler)
{
    TempOrdner ordner;
    // Three failure cases: bytes that are no zip, a missing file, and a zip without
    // word/document.xml.
    dateiSchreiben(ordner / "kaputt.docx", "kein zip");
    EXPECT_THROW(DocxDokument::ausVorlage(ordner / "kaputt.docx"), DocxFehler);
    EXPECT_THROW(DocxDokument::ausVorlage(ordner / "fehlt.docx"), DocxFehler);
    dateiSchreiben(ordner / "leer.docx", docxPacken({{"a.txt", "x"}}));
    EXPECT_THROW(DocxDokument::ausVorlage(ordner / "leer.docx"), DocxFehler);
}

}  // namespace
}  // namespace brax::test
