/*
 * Checks the page frame shared by the statistics PDFs. It covers the built-in letterhead and
 * footer, the designer-driven letterhead when PDFKopfIndividuell is 1, page breaks in long lists,
 * how dialog rows map to files and titles, and the messages pdfErstellen reports on failure. Each
 * test runs on the PdfDemo fixture, here named PdfRahmen. It adjusts the league data, generates a
 * document and reads it back with the PdfLesen helpers. Positions are in points from the top-left
 * corner and are compared with small tolerances.
 */
#include "PdfDemo.h"
#include "output/pdf/PdfAuswahl.h"
#include "output/pdf/PdfDesigner.h"
#include "output/pdf/PdfStatistiken.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace brax::test {
namespace {

using PdfRahmen = PdfDemo;

// Reports a test failure when the word is missing. It then returns a static placeholder at -1000,
// so the caller's position checks fail clearly instead of dereferencing null.
const PdfWort& wort(const PdfSeite& seite, const std::string& text)
{
    static const PdfWort fehlt{"", -1000, -1000, -1000};
    const PdfWort* w = wortSuchen(seite, text);
    EXPECT_NE(w, nullptr) << text;
    return w ? *w : fehlt;
}

// Fills every contact field of the league manager and the homepage, so all letterhead labels have
// a value to print.
void manager(LigaDaten& l)
{
    Anschrift& a = l.Staffelleiter;
    a.Strasse.setzen("Hauptstraße 1");
    a.PlzOrt.setzen("12345 Nordheim");
    a.Telefon.setzen("0123-456");
    a.Fax.setzen("0123-457");
    a.Mobil.setzen("0170-1");
    a.Email.setzen("sl@example.org");
    a.Dienst.setzen("0123-9");
    l.Homepage.setzen("www.example.org");
}

TEST_F(PdfRahmen, EingebauterBriefkopfUndFusszeile)
{
    manager(liga());
    // 0 selects the built-in letterhead. The next test shows that designer values then have no
    // effect.
    liga().PDFKopfIndividuell = 0;
    const auto s = seiten(PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle));
    ASSERT_EQ(s.size(), 1u);
    const auto z = pdfZeilen(s[0]);
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[0], "Kreisliga Nord");
    EXPECT_EQ(z[1], "Bezirk Süd");
    // The three letterhead rows hold the manager's name, street and town in the first column, with
    // the phone numbers, email, homepage and service number in the columns beside them.
    EXPECT_EQ(z[2], "Jörg Weiß Telefon 0123-456 EMail sl@example.org");
    EXPECT_EQ(z[3], "Hauptstraße 1 Fax 0123-457 Homepage www.example.org");
    EXPECT_EQ(z[4], "12345 Nordheim Mobil 0170-1 Dienst 0123-9");
    EXPECT_EQ(z[5], "Tabelle");
    // The footer line carries the manager, the page number and the season.
    EXPECT_EQ(z.back(), "Staffelleiter Jörg Weiß Seite 1 Saison 2026/2027");

    struct Fall {
        const char* wort;
        double x;
        double y;
    };
    // League and region centred over 0..600; the others at their default places.
    const PdfWort& liga = wort(s[0], "Kreisliga");
    // The centre of "Kreisliga Nord" is the midpoint between the left edge of the first word and
    // the right edge of the second.
    EXPECT_NEAR((liga.x + wort(s[0], "Nord").rechts) / 2, 300, 2);
    EXPECT_NEAR(liga.y, 30, 3);
    // The expected columns sit at 60, 200 and 350. The rows are 12 points apart starting at 70,
    // and the footer is at 810.
    for (const Fall f : {Fall{"Jörg", 60, 70}, Fall{"Telefon", 200, 70}, Fall{"EMail", 350, 70},
             Fall{"Hauptstraße", 60, 82}, Fall{"Homepage", 350, 82}, Fall{"Dienst", 350, 94},
             Fall{"Staffelleiter", 40, 810}, Fall{"Saison", 470, 810}}) {
        const PdfWort& w = wort(s[0], f.wort);
        EXPECT_NEAR(w.x, f.x, 1.5) << f.wort;
        EXPECT_NEAR(w.y, f.y, 3) << f.wort;
    }
    // "Seite 1" centred over 250..350.
    const PdfWort& seite = wort(s[0], "Seite");
    // The "1" after "Seite" is a separate word. The loop looks for a word on the same line
    // starting within 10 points to the right and takes its right edge as the end of the text.
    double ende = seite.rechts;
    for (const PdfWort& w : s[0])
        if (std::abs(w.y - seite.y) < 1 && w.x > seite.rechts && w.x < seite.rechts + 10)
            ende = w.rechts;
    EXPECT_NEAR((seite.x + ende) / 2, 300, 2);
    EXPECT_NEAR(wort(s[0], "Tabelle").y, 130, 3);
}

TEST_F(PdfRahmen, OhneIndividuellHabenDieDesignerwerteKeineWirkung)
{
    manager(liga());
    liga().PDFKopfIndividuell = 0;
    // The reference layout is taken before any designer value is changed.
    const auto vorher = pdfSeiten(PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle));
    dateiSchreiben(t.ordner / "logo.jpg", kleinesJpeg());
    // Every one of the 12 letterhead items gets a new visibility, position, size and alignment.
    // With PDFKopfIndividuell at 0, none of these may move a word.
    for (int nr = 1; nr <= 12; ++nr) {
        kopfSichtbarSetzen(liga(), nr, nr % 2 == 0);
        for (int i = 0; i < 7; ++i)
            kopfVerschieben(liga(), nr, KopfRichtung::Rechts);
        kopfGroesseSetzen(liga(), nr, 8);
        kopfAusrichtungSetzen(liga(), nr, 2);
    }
    ASSERT_TRUE(kopfBildSetzen(liga(), t.ordner / "logo.jpg"));
    const auto pdf = PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle);
    const auto nachher = seiten(pdf);
    ASSERT_EQ(vorher.size(), nachher.size());
    ASSERT_EQ(vorher[0].size(), nachher[0].size());
    for (std::size_t i = 0; i < vorher[0].size(); ++i) {
        EXPECT_EQ(vorher[0][i].text, nachher[0][i].text);
        // Exact comparison: the layout must be identical, not just close.
        EXPECT_DOUBLE_EQ(vorher[0][i].x, nachher[0][i].x) << vorher[0][i].text;
        EXPECT_DOUBLE_EQ(vorher[0][i].y, nachher[0][i].y) << vorher[0][i].text;
    }
    // The picture is set in the designer but must not appear in the file.
    EXPECT_EQ(pdfBilder(pdf), 0);
}

TEST_F(PdfRahmen, IndividuellerBriefkopfFolgtDemDesigner)
{
    manager(liga());
    LigaDaten& l = liga();
    l.PDFKopfIndividuell = 1;
    // The test starts from the designer's default values, so the changes below are measured
    // against known positions.
    kopfStandardwerte(l);
    for (int nr = 1; nr <= 12; ++nr)
        kopfSichtbarSetzen(l, nr, true);
    for (int i = 0; i < 5; ++i)
        kopfVerschieben(l, 1, KopfRichtung::Runter);  // 30 -> 40
    kopfAusrichtungSetzen(l, 1, 0);  // left at 50
    for (int i = 0; i < 4; ++i)
        kopfVerschieben(l, 3, KopfRichtung::Rechts);  // 60 -> 80
    kopfSichtbarSetzen(l, 6, false);
    kopfBreiteSetzen(l, 9, 200);
    // Right alignment in a box 200 wide starting at 350 puts the right edge at 550. The check on
    // the email word below confirms this.
    kopfAusrichtungSetzen(l, 9, 2);  // right edge 350 + 200
    dateiSchreiben(t.ordner / "logo.jpg", kleinesJpeg());
    ASSERT_TRUE(kopfBildSetzen(l, t.ordner / "logo.jpg"));
    kopfSichtbarSetzen(l, 12, true);

    auto pdf = PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle);
    auto s = seiten(pdf);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(wort(s[0], "Kreisliga").x, 50, 1.5);
    EXPECT_NEAR(wort(s[0], "Kreisliga").y, 40, 3);
    EXPECT_NEAR(wort(s[0], "Jörg").x, 80, 1.5);
    // Hiding item 6 removes the "Telefon" label from the page.
    EXPECT_EQ(wortSuchen(s[0], "Telefon"), nullptr);
    EXPECT_NEAR(wort(s[0], "sl@example.org").rechts, 550, 1.5);
    // Exactly one image is in the file while the picture file exists.
    EXPECT_EQ(pdfBilder(pdf), 1);

    // The picture file gone: the letterhead is written without it.
    std::filesystem::remove(t.ordner / "logo.jpg");
    pdf = PDFTabelle(t.sitzung, Halbserie::Saison, Spielort::Alle);
    s = seiten(pdf);
    EXPECT_EQ(pdfBilder(pdf), 0);
    // The letterhead text is still written after the picture is gone.
    EXPECT_NE(wortSuchen(s.at(0), "Kreisliga"), nullptr);
}

TEST_F(PdfRahmen, LangeListeGehtAufSeiteZweiOhneBriefkopfWeiter)
{
    // The first-half plan of 45 fixtures does not fit on one page.
    const auto s = seiten(PDFSpielplan(t.sitzung, Halbserie::Hinrunde, Planform::Plan));
    ASSERT_GE(s.size(), 2u);
    const auto seite1 = pdfZeilen(s[0]);
    const auto seite2 = pdfZeilen(s[1]);
    // Page 1 opens with the letterhead. Page 2 carries neither the letterhead nor the plan's
    // title, only its footer with page number 2.
    EXPECT_EQ(seite1.front(), "Kreisliga Nord");
    EXPECT_EQ(seite2.back(), "Staffelleiter Jörg Weiß Seite 2 Saison 2026/2027");
    for (const std::string& z : seite2) {
        EXPECT_EQ(z.find("Kreisliga Nord"), std::string::npos) << z;
        EXPECT_EQ(z.find("Hinrundenspielplan"), std::string::npos) << z;
    }
    // The rows go on at the top of page 2, none lost or doubled at the break.
    const double oben
        = std::min_element(s[1].begin(), s[1].end(), [](const PdfWort& a, const PdfWort& b) { return a.y < b.y; })->y;
    // The topmost word on page 2 lies near the top margin at y=20.
    EXPECT_NEAR(oben, 20, 3);
    // Fixture rows: after the header on page 1, before the footer on page 2.
    std::vector<std::string> reihen(seite1.begin() + zeileMit(seite1, "Nr Tag Datum") + 1, seite1.end() - 1);
    reihen.insert(reihen.end(), seite2.begin(), seite2.end() - 1);
    std::vector<int> nummern;
    // Fixture rows begin with their number, which stoi reads. The numbers must run 1 to 45 in
    // order, so a lost or doubled row at the break shows as a mismatch.
    for (const std::string& z : reihen)
        if (!z.empty() && std::isdigit(static_cast<unsigned char>(z[0])))
            nummern.push_back(std::stoi(z));
    std::vector<int> alle(45);
    for (int i = 0; i < 45; ++i)
        alle[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(nummern, alle);
}

TEST_F(PdfRahmen, ZeilenDesDialogsFuehrenZuDateiUndTitel)
{
    struct Fall {
        Statistikart art;
        int zeile;
        const char* datei;
        const char* titel;  // the document information's title
        const char* ueberschrift;
    };
    // Each case gives a statistics kind, a dialog row, the expected file in the PDF_Demo folder,
    // the document title and a heading that must appear. Different rows of the same kind select
    // different variants; for example, Tabelle row 11 writes Tabelle4er.pdf.
    const Fall faelle[] = {
        {Statistikart::Tabelle, 6, "Tabelle.pdf", "BRAX - Tabelle Kreisliga Nord", "Auswärtstabelle (Hinrunde)"},
        {Statistikart::Tabelle, 8, "Tabelle.pdf", "BRAX - Tabelle Kreisliga Nord", "Heimtabelle (Rückrunde)"},
        {Statistikart::Tabelle, 11, "Tabelle4er.pdf", "BRAX - Tabelle 4er Kreisliga Nord",
            "Viererwertung der Letzten 4"},
        {Statistikart::Spielplan, 5, "Spielplan.pdf", "BRAX - Spielplan Kreisliga Nord",
            "Rückrundenspielplan 2026/2027"},
        {Statistikart::Spielplan, 7, "Spielplan.pdf", "BRAX - Spielplan Kreisliga Nord",
            "Hinrundenspielplan 2026/2027 nach Vereinen sortiert"},
        {Statistikart::Spielplan, 11, "Spielplan.pdf", "BRAX - Spielplan Kreisliga Nord", "Teamspielplan "},
        {Statistikart::Einzel, 8, "Einzel.pdf", "BRAX - Einzelrangliste Kreisliga Nord", "Einzel-Rangliste (Hinrunde)"},
        {Statistikart::Doppel, 6, "Doppel.pdf", "BRAX - Doppelrangliste Kreisliga Nord",
            "Doppel-Rangliste (Rückrunde)"},
        {Statistikart::Anschriften, 3, "Anschriften.pdf", "BRAX - Anschriften Kreisliga Nord",
            "Anschriftenverzeichnis - Mannschaftsführer"},
        {Statistikart::Kreuz, 4, "Kreuztabelle.pdf", "BRAX - Kreuztabelle Kreisliga Nord",
            "Kastentabelle (Hin-/Rückrunde)"},
    };
    for (const Fall& f : faelle) {
        const auto pfad = pdfErstellen(t.sitzung, f.art, f.zeile);
        ASSERT_TRUE(pfad) << f.datei << " " << f.zeile;
        EXPECT_EQ(*pfad, t.sitzung.ordner.ExportPfad / "PDF_Demo" / f.datei);
        const auto z = zeilen(*pfad);
        EXPECT_NE(zeileMit(z, f.ueberschrift), -1) << f.ueberschrift;
        // The expected title ends with a newline, so a longer title starting with the same text
        // cannot match.
        EXPECT_NE(pdfInfo(*pfad).find(std::string("Title:           ") + f.titel + "\n"), std::string::npos) << f.titel;
    }
    const std::string info = pdfInfo(t.sitzung.ordner.ExportPfad / "PDF_Demo" / "Einzel.pdf");
    for (const char* zeile : {"Author:          Jörg Weiß\n", "Creator:         Jörg Weiß\n",
             "Subject:         Statistiken erzeugt mit BRAX (Braxmoor) by VRDX\n"})
        EXPECT_NE(info.find(zeile), std::string::npos) << info;
    // A successful run shows no dialog message.
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(PdfRahmen, FehlendeAuswahlUndFehlerWerdenGemeldet)
{
    // These rows select nothing. Together the three calls must leave exactly the one "no
    // selection" message.
    EXPECT_FALSE(pdfErstellen(t.sitzung, Statistikart::Spielplan, 3));
    EXPECT_FALSE(pdfErstellen(t.sitzung, Statistikart::Sonstiges, 1));
    EXPECT_FALSE(pdfErstellen(t.sitzung, Statistikart::Kreuz, 3));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es wurde keine Auswahl getroffen !"});
    t.dialoge.leeren();

    // A slash makes the short name unusable as a folder name. pdfErstellen fails and reports this
    // with its error prefix.
    liga().Kurzname.setzen("a/b");
    EXPECT_FALSE(pdfErstellen(t.sitzung, Statistikart::Tabelle, 1));
    EXPECT_EQ(
        t.dialoge.texte(), std::vector<std::string>{
                               "Es trat ein Fehler auf  : \rDer Kurzname der Liga taugt nicht als Verzeichnisname !"});
    t.dialoge.leeren();

    // A file where the folder should be.
    liga().Kurzname.setzen("Demo");
    std::filesystem::create_directories(t.sitzung.ordner.ExportPfad);
    // An empty file sits where the PDF_Demo folder must go. Only the error kind and the message's
    // opening are checked, because the rest depends on the path.
    dateiSchreiben(t.sitzung.ordner.ExportPfad / "PDF_Demo", "");
    EXPECT_FALSE(pdfErstellen(t.sitzung, Statistikart::Tabelle, 1));
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].art, SkriptDialoge::Art::Fehler);
    EXPECT_EQ(t.dialoge.meldungen[0].text.rfind("Es trat ein Fehler auf  : \rDas Verzeichnis ", 0), 0u)
        << t.dialoge.meldungen[0].text;
}

}  // namespace
}  // namespace brax::test
