/*
 * Exercises PdfDokument end to end. Each test builds a document from the same report metadata,
 * places text, bars or pictures, and saves it into a temporary folder. The PdfLesen helpers then
 * read the file back through the external tools pdftotext, pdfinfo, qpdf and pdfimages. Positions
 * are in points from the top-left corner and are compared with tolerances, because extracted word
 * boxes depend on glyph metrics. The last test covers a failed save: no stray file may remain, and
 * the document must refuse a second save.
 */
#include "output/pdf/PdfDokument.h"

#include "PdfLesen.h"
#include "TempOrdner.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace brax::test {
namespace {

// The macro expands to a bare if followed by GTEST_SKIP, so it must stand as a statement of its
// own. GTEST_SKIP returns from the test, so nothing after it runs when one of the three tools is
// not on PATH.
#define PDF_WERKZEUGE_NOETIG()                                                                                         \
    if (!werkzeugDa("pdftotext") || !werkzeugDa("qpdf") || !werkzeugDa("pdfinfo"))                                     \
    GTEST_SKIP() << "poppler-utils or qpdf missing"

// The metadata shared by every test: title, author, creator, subject and creation date. The first
// test reads these fields back from pdfinfo, so changing a string here means changing the expected
// lines there.
PdfBericht bericht()
{
    return {"BRAX - Tabelle Kreisliga Süd", "Jörg Weiß", "Jörg Weiß", "Statistiken erzeugt mit BRAX (Braxmoor) by VRDX",
        Datum::ausTag(2026, 12, 13)};
}

TEST(PdfDokument, TexteStehenAnIhrerStelleUndDieInfoTraegtDenBericht)
{
    PDF_WERKZEUGE_NOETIG();
    TempOrdner ordner;
    const auto ziel = ordner / "probe.pdf";
    {
        // The document lives only in this inner block, so it is destroyed before the saved file is
        // read back.
        PdfDokument dok(bericht());
        dok.text("Links", 100, 200, 200, pdfStil(1));
        // A box from x=0 with width 600 centres the word on 300, which is the midpoint the case
        // table expects.
        dok.text("Mitte", 0, 300, 600, pdfStil(0), PdfAusrichtung::Mitte);
        // Right alignment in a box starting at 100 with width 200 puts the word's right edge at
        // 300.
        dok.text("Rechts", 100, 400, 200, pdfStil(3), PdfAusrichtung::Rechts);
        // A single word in justified alignment starts at the box's left edge, like plain text, at
        // x=100.
        dok.text("Block", 100, 450, 200, pdfStil(4), PdfAusrichtung::Block);
        // Umlauts, ß, an en dash and the euro sign must survive extraction unchanged. The check
        // below finds this text as the fifth line of the page.
        dok.text("Grüße aus Köln – 5 €", 40, 500, 300, pdfStil(2));
        // The style {0, false} must keep the text out of the extracted words; the test expects
        // wortSuchen to return null for it.
        dok.text("unsichtbar", 40, 520, 300, {0, false});
        dok.speichern(ziel);
    }
    EXPECT_EQ(qpdfFehler(ziel), "");
    const auto seiten = pdfSeiten(ziel);
    ASSERT_EQ(seiten.size(), 1u);
    const PdfSeite& s = seiten[0];
    // NAN marks a reference that is not checked for that word. Each case checks one horizontal
    // reference (left, centre or right) plus the top.
    struct Fall {
        const char* wort;
        double x;  // expected left (or NAN)
        double mitte;  // expected centre (or NAN)
        double rechts;
        double y;
    };
    for (const Fall f : {Fall{"Links", 100, NAN, NAN, 200}, Fall{"Mitte", NAN, 300, NAN, 300},
             Fall{"Rechts", NAN, NAN, 300, 400}, Fall{"Block", 100, NAN, NAN, 450}}) {
        const PdfWort* w = wortSuchen(s, f.wort);
        ASSERT_NE(w, nullptr) << f.wort;
        if (!std::isnan(f.x)) {
            EXPECT_NEAR(w->x, f.x, 1.5) << f.wort;
        }
        if (!std::isnan(f.mitte)) {
            EXPECT_NEAR((w->x + w->rechts) / 2, f.mitte, 1.5) << f.wort;
        }
        if (!std::isnan(f.rechts)) {
            EXPECT_NEAR(w->rechts, f.rechts, 1.5) << f.wort;
        }
        EXPECT_NEAR(w->y, f.y, 2.5) << f.wort;
    }
    // pdfZeilen orders lines by their top. Links (200), Mitte (300), Rechts (400) and Block (450)
    // come first, so index 4 is the line at 500.
    EXPECT_EQ(pdfZeilen(s).at(4), "Grüße aus Köln – 5 €");
    EXPECT_EQ(wortSuchen(s, "unsichtbar"), nullptr);

    const std::string info = pdfInfo(ziel);
    // pdfinfo pads each label to a fixed column, so the expected lines include that exact run of
    // spaces.
    for (const char* zeile : {"Title:           BRAX - Tabelle Kreisliga Süd", "Author:          Jörg Weiß",
             "Creator:         Jörg Weiß", "Subject:         Statistiken erzeugt mit BRAX (Braxmoor) by VRDX"})
        EXPECT_NE(info.find(zeile), std::string::npos) << zeile << "\n" << info;
    EXPECT_NE(info.find("CreationDate:"), std::string::npos) << info;
    // The year comes from the creation date Datum::ausTag(2026, 12, 13) in bericht().
    EXPECT_NE(info.find("2026"), std::string::npos) << info;
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
}

TEST(PdfDokument, BalkenLiegenUnterDemTextUndSeitenWerdenGezaehlt)
{
    PDF_WERKZEUGE_NOETIG();
    TempOrdner ordner;
    const auto ziel = ordner / "seiten.pdf";
    PdfDokument dok(bericht());
    dok.text("Kopf", 50, 100, 100, pdfStil(2));
    // The bar runs from y=97 with height 20, so it covers the text placed at y=100. The raw stream
    // check below proves it is painted first.
    dok.balken(40, 97, 470, 20);
    // Numbering starts at 1, and each neueSeite call adds one.
    EXPECT_EQ(dok.seitenNummer(), 1);
    dok.neueSeite();
    EXPECT_EQ(dok.seitenNummer(), 2);
    dok.text("Zweite", 50, 20, 100, pdfStil(1));
    dok.speichern(ziel);

    const auto seiten = pdfSeiten(ziel);
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(pdfZeilen(seiten[0]), std::vector<std::string>{"Kopf"});
    EXPECT_EQ(pdfZeilen(seiten[1]), std::vector<std::string>{"Zweite"});
    // pdfRoh returns the file with its streams uncompressed, so content operators can be searched
    // as plain text.
    const std::string roh = pdfRoh(ziel);
    const auto grau = roh.find("0.87843 0.87843 0.87843 rg");
    const auto rechteck = roh.find(" re\nf");
    ASSERT_NE(grau, std::string::npos);
    ASSERT_NE(rechteck, std::string::npos);
    // In PDF, "rg" sets the fill colour, "re" followed by "f" fills a rectangle, and "BT" opens a
    // text object. The first text object after the grey colour must come after the fill.
    EXPECT_LT(rechteck, roh.find("BT", grau)) << "the bar must be painted before the text";
    // "re" followed by "S" would stroke the rectangle's outline.
    EXPECT_EQ(roh.find(" re\nS"), std::string::npos) << "no outline";
}

TEST(PdfDokument, BildNurWennEsEinLesbaresJpegIst)
{
    PDF_WERKZEUGE_NOETIG();
    // pdfimages is needed on top of the three tools the macro checks.
    if (!werkzeugDa("pdfimages"))
        GTEST_SKIP() << "pdfimages missing";
    TempOrdner ordner;
    dateiSchreiben(ordner / "logo.jpg", kleinesJpeg());
    dateiSchreiben(ordner / "kaputt.jpg", "kein Bild");
    struct Fall {
        const char* datei;
        bool gezeigt;
    };
    // The three cases are a valid JPEG, a missing file and a file whose bytes are not an image.
    // Only the first may be placed.
    for (const Fall f : {Fall{"logo.jpg", true}, Fall{"fehlt.jpg", false}, Fall{"kaputt.jpg", false}}) {
        const auto ziel = ordner / (std::string(f.datei) + ".pdf");
        PdfDokument dok(bericht());
        // bild reports whether the picture was placed at (450, 15).
        EXPECT_EQ(dok.bild(ordner / f.datei, 450, 15), f.gezeigt) << f.datei;
        dok.text("Text", 40, 130, 100, pdfStil(1));
        dok.speichern(ziel);
        // Even when the picture is refused, the saved file must pass qpdf and still carry its
        // text.
        EXPECT_EQ(qpdfFehler(ziel), "") << f.datei;
        EXPECT_EQ(pdfBilder(ziel), f.gezeigt ? 1 : 0) << f.datei;
        EXPECT_EQ(pdfZeilen(pdfSeiten(ziel).at(0)), std::vector<std::string>{"Text"}) << f.datei;
    }
}

TEST(PdfDokument, SchreibfehlerHinterlaesstKeineHalbeDatei)
{
    TempOrdner ordner;
    // A folder in the way of the target: the rename fails after the temporary file was written.
    std::filesystem::create_directory(ordner / "Tabelle.pdf");
    PdfDokument dok(bericht());
    dok.text("Text", 40, 130, 100, pdfStil(1));
    try {
        // The target path is a directory, so the save fails after the temporary file has already
        // been written.
        dok.speichern(ordner / "Tabelle.pdf");
        FAIL() << "no failure reported";
    } catch (const PdfFehler& f) {
        EXPECT_NE(std::string(f.what()).find("konnte nicht geschrieben werden"), std::string::npos) << f.what();
    }
    // After the failure the folder may hold only the blocking directory; any leftover temporary
    // file would show up in this list.
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
        namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"Tabelle.pdf"});
    EXPECT_TRUE(std::filesystem::is_directory(ordner / "Tabelle.pdf"));

    // After this save attempt, any further speichern call on the same document throws.
    EXPECT_THROW(dok.speichern(ordner / "nochmal.pdf"), PdfFehler) << "a written document is closed";
    // A target inside a missing folder also fails. The check below shows that speichern does not
    // create that folder.
    EXPECT_THROW(PdfDokument(bericht()).speichern(ordner / "fehlt" / "x.pdf"), PdfFehler);
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

}  // namespace
}  // namespace brax::test
