/*
 * Tests the PDF letterhead designer on the league of a TestSitzung. It covers moving components
 * within their limits, restoring defaults, reading and changing one component's settings, taking
 * settings from another league file, component texts, and both previews. The Kopf fixture hands
 * out league letterhead entries by number, so tests can change them in place before calling the
 * designer.
 */
#include "output/pdf/PdfDesigner.h"

#include "../stats/TabellenLiga.h"
#include "LigaFixtures.h"
#include "PdfLesen.h"
#include "TempOrdner.h"
#include "core/Sitzung.h"
#include "output/pdf/PdfBriefkopf.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

struct Kopf : ::testing::Test {
    TestSitzung t;
    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    PDFKopfElement& k(int nr) { return liga().PDFKopf[static_cast<std::size_t>(nr)]; }
};

// Each case sets a start position and presses until kopfVerschieben returns false, at most five
// times. It records the position after each accepted press, and a text component (3) and the
// picture (12) must agree. Example: Hoch from 19 gives 17, then 15, then refuses, so vertical
// steps are 2 and horizontal steps 5. Number 13 and number 0 are refused outright.
TEST_F(Kopf, VerschiebenHaeltAnDenGrenzen)
{
    struct Fall {
        KopfRichtung richtung;
        int start;
        std::vector<int> folge;  // positions after each press until it stops
    };
    const Fall faelle[] = {
        {KopfRichtung::Hoch, 16, {14}},  // tested before the step: 16 -> 14, then stop
        {KopfRichtung::Hoch, 19, {17, 15}},
        {KopfRichtung::Runter, 99, {101}},
        {KopfRichtung::Runter, 96, {98, 100}},
        {KopfRichtung::Links, 16, {11}},
        {KopfRichtung::Links, 25, {20, 15}},
        {KopfRichtung::Rechts, 495, {500}},
        {KopfRichtung::Rechts, 499, {504}},
    };
    for (const Fall& f : faelle) {
        for (const int nr : {3, 12}) {  // a text and the picture
            const bool senkrecht = f.richtung == KopfRichtung::Hoch || f.richtung == KopfRichtung::Runter;
            // Up and down move Oben, left and right move Links; wert refers into the league, so it
            // shows each press.
            std::int32_t& wert = senkrecht ? k(nr).Oben : k(nr).Links;
            wert = f.start;
            std::vector<int> folge;
            for (int druck = 0; druck < 5 && kopfVerschieben(liga(), nr, f.richtung); ++druck)
                folge.push_back(wert);
            EXPECT_EQ(folge, f.folge) << "start " << f.start << " component " << nr;
        }
    }
    EXPECT_FALSE(kopfVerschieben(liga(), 13, KopfRichtung::Hoch));
    EXPECT_FALSE(kopfVerschieben(liga(), 0, KopfRichtung::Hoch));
}

// Every component is filled with 7s, alignment 2, odd numbers visible, and bold for 1..6; a
// picture path is set and the picture shown. Restoring defaults must reset position, width, size
// and alignment while keeping visibility and bold, as the expected rows show. The picture is the
// exception: it is moved, hidden and its path cleared.
TEST_F(Kopf, StandardwerteBehaltenSichtbarkeitUndFettWoUnveraendert)
{
    for (int nr = 1; nr <= 12; ++nr) {
        k(nr) = {7, 7, 7, 7, 2, static_cast<Byte>(nr % 2), static_cast<Byte>(nr <= 6 ? 1 : 0)};
    }
    liga().PDFKopf2.setzen("/bilder/logo.jpg");
    k(12).Sichtbar = 1;
    kopfStandardwerte(liga());

    struct Fall {
        int nr;
        PDFKopfElement erwartet;
    };
    const Fall faelle[] = {
        {1, {50, 30, 500, 20, 1, 1, 1}},
        {2, {50, 50, 500, 16, 1, 0, 1}},
        {3, {60, 70, 200, 11, 0, 1, 1}},
        {4, {60, 82, 200, 11, 0, 0, 1}},  // bold kept
        {5, {60, 94, 200, 11, 0, 1, 1}},
        {6, {200, 70, 150, 11, 0, 0, 1}},
        {7, {200, 82, 150, 11, 0, 1, 0}},
        {8, {200, 94, 150, 11, 0, 0, 0}},
        {9, {350, 70, 300, 11, 0, 1, 0}},
        {10, {350, 82, 300, 11, 0, 0, 0}},
        {11, {350, 94, 300, 11, 0, 1, 0}},
    };
    for (const Fall& f : faelle) {
        const PDFKopfElement& e = k(f.nr);
        EXPECT_EQ(std::vector<int>({e.Links, e.Oben, e.Breite, e.Schriftgroesse, e.Ausrichtung, e.Sichtbar, e.Fett}),
            std::vector<int>({f.erwartet.Links, f.erwartet.Oben, f.erwartet.Breite, f.erwartet.Schriftgroesse,
                f.erwartet.Ausrichtung, f.erwartet.Sichtbar, f.erwartet.Fett}))
            << "component " << f.nr;
    }
    EXPECT_EQ(k(12).Links, 450);
    EXPECT_EQ(k(12).Oben, 15);
    EXPECT_EQ(k(12).Sichtbar, 0);
    EXPECT_TRUE(liga().PDFKopf2.leer());
}

// After defaults, component 2 must read back as text with size 16, width 500, alignment 1 and
// bold, through the index lists. The setters take values, not indexes: 9 maps to size index 1 and
// 75 to width index 1. A size missing from kKopfGroessen reads back as -1. The picture ignores
// size and alignment but can be shown. kopfBildSetzen accepts a path with a space and umlaut, but
// refuses a 105-character path and Cyrillic letters, leaving the stored path as it was.
TEST_F(Kopf, AuswahlZeigtWerteUndAenderungenGehenInDenDatensatz)
{
    kopfStandardwerte(liga());
    KopfAnzeige a = kopfKomponenteWaehlen(liga(), 2);
    EXPECT_TRUE(a.text);
    EXPECT_EQ(kKopfGroessen[static_cast<std::size_t>(a.groesseIndex)], 16);
    EXPECT_EQ(kKopfBreiten[static_cast<std::size_t>(a.breiteIndex)], 500);
    EXPECT_EQ(a.ausrichtung, 1);
    EXPECT_TRUE(a.fett);

    kopfGroesseSetzen(liga(), 2, 9);
    kopfBreiteSetzen(liga(), 2, 75);
    kopfAusrichtungSetzen(liga(), 2, 2);
    kopfFettSetzen(liga(), 2, false);
    kopfSichtbarSetzen(liga(), 2, true);
    a = kopfKomponenteWaehlen(liga(), 2);
    EXPECT_EQ(a.groesseIndex, 1);
    EXPECT_EQ(a.breiteIndex, 1);
    EXPECT_EQ(a.ausrichtung, 2);
    EXPECT_FALSE(a.fett);
    EXPECT_TRUE(a.sichtbar);

    k(4).Schriftgroesse = 13;  // not in the list
    EXPECT_EQ(kopfKomponenteWaehlen(liga(), 4).groesseIndex, -1);

    // The picture has no size, width, bold or alignment of its own.
    kopfGroesseSetzen(liga(), 12, 20);
    kopfAusrichtungSetzen(liga(), 12, 1);
    EXPECT_EQ(k(12).Schriftgroesse, 0);
    EXPECT_EQ(k(12).Ausrichtung, 0);
    EXPECT_FALSE(kopfKomponenteWaehlen(liga(), 12).text);
    kopfSichtbarSetzen(liga(), 12, true);
    EXPECT_EQ(k(12).Sichtbar, 1);

    ASSERT_TRUE(kopfBildSetzen(liga(), "/home/liga/Wappen Müller.jpg"));
    EXPECT_EQ(kopfKomponenteWaehlen(liga(), 12).bildPfad, "/home/liga/Wappen Müller.jpg");
    // Paths the field cannot hold are refused instead of being cut.
    EXPECT_FALSE(kopfBildSetzen(liga(), "/" + std::string(100, 'a') + ".jpg"));
    EXPECT_FALSE(kopfBildSetzen(liga(), "/bilder/логотип.jpg"));
    EXPECT_EQ(liga().PDFKopf2.text(), "/home/liga/Wappen Müller.jpg");
}

// The files folder holds a valid league, one with season 0, a too-short file, the current league's
// own file and a text file. The list must start with an empty entry and "-Standardwerte-", then
// show other league names without extension, in either extension case, leaving out the own league
// and non-league files. An empty name, Nein, or Ja on a broken or missing file must return false
// and leave the league unchanged. Ja then copies Andere's values, and the defaults entry restores
// them.
TEST_F(Kopf, EinstellungenAusAndererLigaUebernehmen)
{
    const auto files = t.sitzung.ordner.FilesPfad;
    liga().Kurzname.setzen("Eigene");
    // Another league with its own letterhead, the current league's file, a broken and a new league.
    auto andere = std::make_unique<LigaDaten>();
    andere->Saison = 2025;
    andere->PDFKopf[1].Oben = 44;
    andere->PDFKopf[7].Fett = 1;
    andere->PDFKopf2.setzen("/bilder/anders.jpg");
    dateiSchreiben(files / "Andere.Lga", bytesVon(*andere));
    // The same object is written again with season 0.
    andere->Saison = 0;
    dateiSchreiben(files / "Ohne Saison.lga", bytesVon(*andere));
    dateiSchreiben(files / "Kurz.Lga", "zu kurz");
    dateiSchreiben(files / "Eigene.Lga", bytesVon(liga()));
    dateiSchreiben(files / "Notiz.txt", "");

    EXPECT_EQ(kopfUebernahmeListe(t.sitzung),
        (std::vector<std::string>{"", "-Standardwerte-", "Andere", "Kurz", "Ohne Saison"}));

    kopfStandardwerte(liga());
    const std::string vorher = bytesVon(liga());
    EXPECT_FALSE(kopfUebernehmen(t.sitzung, ""));
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(kopfUebernehmen(t.sitzung, "Andere"));
    for (const char* kaputt : {"Kurz", "Ohne Saison", "Fehlt"}) {
        t.dialoge.antworte(Antwort::Ja);
        EXPECT_FALSE(kopfUebernehmen(t.sitzung, kaputt)) << kaputt;
    }
    // An empty first difference means the refused and failed attempts left the league byte for
    // byte as before.
    EXPECT_EQ(ersterUnterschied(bytesVon(liga()), vorher), "");
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{
                                     "Sollen die Einstellungen aus Andere übernommen werden?",
                                     "Sollen die Einstellungen aus Kurz übernommen werden?",
                                     "Die Datei konnte nicht korrekt geöffnet werden!",
                                     "Sollen die Einstellungen aus Ohne Saison übernommen werden?",
                                     "Die Datei konnte nicht korrekt geöffnet werden!",
                                     "Sollen die Einstellungen aus Fehlt übernommen werden?",
                                     "Die Datei konnte nicht korrekt geöffnet werden!",
                                 }));
    t.dialoge.leeren();

    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(kopfUebernehmen(t.sitzung, "Andere"));
    EXPECT_EQ(k(1).Oben, 44);
    EXPECT_EQ(k(7).Fett, 1);
    EXPECT_EQ(liga().PDFKopf2.text(), "/bilder/anders.jpg");

    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(kopfUebernehmen(t.sitzung, "-Standardwerte-"));
    EXPECT_EQ(k(1).Oben, 30);
    EXPECT_TRUE(liga().PDFKopf2.leer());
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Sollen die Einstellungen aus Andere übernommen werden?",
                                     "Sollen die Standardwerte wiederhergestellt werden?"}));
}

// kopfText builds each component's text: 1 is the league, 2 the region, 3 the first and last name,
// and 6 to 11 a label followed by the value. Component 12 is named only, since it is the picture.
TEST_F(Kopf, KomponententexteAusLigaUndStaffelleiter)
{
    Anschrift& a = liga().Staffelleiter;
    a.Vorname.setzen("Jörg");
    a.Name.setzen("Weiß");
    a.Telefon.setzen("01");
    a.Fax.setzen("02");
    a.Mobil.setzen("03");
    a.Email.setzen("x@y.de");
    a.Dienst.setzen("04");
    liga().Homepage.setzen("www.y.de");
    liga().Liga.setzen("Kreisliga");
    liga().Region.setzen("Bezirk");
    EXPECT_EQ(kopfText(liga(), 1), "Kreisliga");
    EXPECT_EQ(kopfText(liga(), 2), "Bezirk");
    EXPECT_EQ(kopfText(liga(), 3), "Jörg Weiß");
    EXPECT_EQ(kopfText(liga(), 6), "Telefon 01");
    EXPECT_EQ(kopfText(liga(), 7), "Fax 02");
    EXPECT_EQ(kopfText(liga(), 8), "Mobil 03");
    EXPECT_EQ(kopfText(liga(), 9), "EMail x@y.de");
    EXPECT_EQ(kopfText(liga(), 10), "Homepage www.y.de");
    EXPECT_EQ(kopfText(liga(), 11), "Dienst 04");
    EXPECT_EQ(kopfKomponentenName(12), "Wappen/Logo");
}

// With a table system in catalogue slot 1, the test preview must write Tabelle.pdf under
// ExportPfad/PDF_Vorschau. The file must start with "%PDF-", and no dialog may appear.
TEST_F(Kopf, TestVorschauSchreibtDieGesamttabelle)
{
    t.sitzung.katalog.Eintraege[1] = tabellenSystem("Sechzehn Spiele", 16, 9);
    liga().SpielSystem = 1;
    liga().Kurzname.setzen("Vorschau");
    const auto pfad = kopfTestVorschau(t.sitzung);
    ASSERT_TRUE(pfad);
    EXPECT_EQ(*pfad, t.sitzung.ordner.ExportPfad / "PDF_Vorschau" / "Tabelle.pdf");
    EXPECT_EQ(dateiLesen(*pfad).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{});
}

// Even with the standard letterhead chosen (PDFKopfIndividuell 0), the preview must use the
// designer's layout. Only components 1 and 4 are visible, and 4 is moved to 300/40. The street
// must appear there, within 1.5 and 2.5 points, the league's "Süd" must appear, and the hidden
// place line must not.
TEST_F(Kopf, VorschauZeigtDasLayoutDesDesignersAuchBeimStandardkopf)
{
    if (!werkzeugDa("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    liga().Liga.setzen("Kreisliga Süd");
    liga().Staffelleiter.Strasse.setzen("Hauptstraße 1");
    liga().Staffelleiter.PlzOrt.setzen("12345 Köln");
    liga().PDFKopfIndividuell = 0;
    kopfStandardwerte(liga());
    for (int nr = 1; nr <= 12; ++nr)
        k(nr).Sichtbar = 0;
    k(1).Sichtbar = 1;
    k(4).Sichtbar = 1;
    k(4).Links = 300;
    k(4).Oben = 40;
    k(5).Sichtbar = 0;
    const auto daten = kopfVorschau(liga());

    TempOrdner ordner;
    const auto pdf = ordner / "kopf.pdf";
    // The preview bytes are written to a temporary file, because pdfSeiten reads a path.
    dateiSchreiben(pdf, std::string(reinterpret_cast<const char*>(daten.data()), daten.size()));
    const auto seiten = pdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 1u);
    const PdfWort* strasse = wortSuchen(seiten[0], "Hauptstraße");
    ASSERT_NE(strasse, nullptr);
    EXPECT_NEAR(strasse->x, 300, 1.5);
    EXPECT_NEAR(strasse->y, 40, 2.5);
    EXPECT_NE(wortSuchen(seiten[0], "Süd"), nullptr);
    EXPECT_EQ(wortSuchen(seiten[0], "Köln"), nullptr) << "hidden components stay out of the preview";
}

}  // namespace
}  // namespace brax::test
