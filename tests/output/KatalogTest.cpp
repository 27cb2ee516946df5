/*
 * Tests katalogPanel, which for an output kind and a statistic kind gives the numbered rows on
 * offer, their texts, its heading and its flags. Row numbers stay fixed when league switches or
 * empty address kinds hide rows, so gaps show in the lists compared here. The tests also cover the
 * box rules of htmlBoxSetzen, knopfZustand labels and statistikartLesen. Each test starts from a
 * fresh TestSitzung.
 */
#include "output/basis/Katalog.h"

#include "LigaFixtures.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

// Collects the row numbers, not their positions, so hidden rows show as gaps.
std::vector<int> zeilenNummern(const KatalogPanel& p)
{
    std::vector<int> n;
    for (const KatalogZeile& z : p.zeilen)
        n.push_back(z.zeile);
    return n;
}

TEST(Katalog, SchalterDerLigaBlendenZeilenAus)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    const Datum heute = Datum::ausTag(2025, 3, 20);
    // With both switches off, Einzel stops at row 6, Bilanzen skips row 5, and Sonstiges keeps 6
    // rows internally but 5 in HTML.
    liga.ExtraQuotient = 0;
    liga.GebDatPflicht = 0;
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::Intern, Statistikart::Einzel, liga, heute)),
        (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::Word, Statistikart::Bilanzen, liga, heute)),
        (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::Intern, Statistikart::Sonstiges, liga, heute)).size(), 6u);
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::HTML, Statistikart::Sonstiges, liga, heute)).size(), 5u);

    // Turning both switches on brings back Einzel's extra rows up to a ninth, Bilanzen row 5 and
    // Sonstiges row 9.
    liga.ExtraQuotient = 2;
    liga.GebDatPflicht = 1;
    const KatalogPanel einzel = katalogPanel(Ausgabeart::PDF, Statistikart::Einzel, liga, heute);
    ASSERT_EQ(einzel.zeilen.size(), 9u);
    EXPECT_EQ(einzel.zeilen[8].text, "Nach Bilanzpunkten (Rück)");
    EXPECT_EQ(katalogPanel(Ausgabeart::Word, Statistikart::Bilanzen, liga, heute).finden(5)->text,
        "Spielerliste mit Geburtsdatum");
    EXPECT_EQ(
        katalogPanel(Ausgabeart::Intern, Statistikart::Sonstiges, liga, heute).finden(9)->text, "Altersdurchschnitt");
}

TEST(Katalog, AnschriftenLassenLueckeUndKuerzen)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // Only kinds 1 and 3 are named, so the row for the empty kind 2 disappears.
    for (auto& a : liga.AnschriftArten)
        a.leeren();
    liga.AnschriftArten[1].setzen("Mannschaftsführer");
    liga.AnschriftArten[3].setzen("Ein sehr langer Kategoriename mit Ende");  // the record keeps 30 characters
    const KatalogPanel p = katalogPanel(Ausgabeart::Intern, Statistikart::Anschriften, liga, festerTag());
    // Here kind 1 lands on row 3 and kind 3 on row 5.
    EXPECT_EQ(zeilenNummern(p), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(p.finden(3)->text, "Anschriften Mannschaftsführer");
    // The cut leaves the 30th character, a space, at the end of the text.
    EXPECT_EQ(p.finden(5)->text, "Anschriften Ein sehr langer Kategoriename ");
    // The address lists are not offered as HTML at all.
    EXPECT_FALSE(katalogPanel(Ausgabeart::HTML, Statistikart::Anschriften, liga, festerTag()).angeboten);
}

TEST(Katalog, ZeilenJeAusgabeart)
{
    TestSitzung t;
    const LigaDaten& liga = t.sitzung.liga();
    const Datum heute = festerTag();
    EXPECT_EQ(katalogPanel(Ausgabeart::Intern, Statistikart::Tabelle, liga, heute).zeilen.size(), 11u);
    EXPECT_EQ(katalogPanel(Ausgabeart::HTML, Statistikart::Tabelle, liga, heute).zeilen.size(), 9u);
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::Intern, Statistikart::Spielplan, liga, heute)),
        (std::vector<int>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::Word, Statistikart::Spielplan, liga, heute)),
        (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    const KatalogPanel html = katalogPanel(Ausgabeart::HTML, Statistikart::Spielplan, liga, heute);
    EXPECT_EQ(zeilenNummern(html), (std::vector<int>{1, 2, 4, 5, 8, 9}));
    // Row 5 of the HTML schedule panel has no check box.
    EXPECT_FALSE(html.finden(5)->mitBox);
    EXPECT_EQ(zeilenNummern(katalogPanel(Ausgabeart::HTML, Statistikart::Doppel, liga, heute)),
        (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(
        zeilenNummern(katalogPanel(Ausgabeart::PDF, Statistikart::Kreuz, liga, heute)), (std::vector<int>{1, 2, 4}));

    // The internal cross table offers no rows and no start button, only a hint text.
    const KatalogPanel kreuz = katalogPanel(Ausgabeart::Intern, Statistikart::Kreuz, liga, heute);
    EXPECT_TRUE(kreuz.zeilen.empty());
    EXPECT_TRUE(kreuz.startKnopf.empty());
    EXPECT_TRUE(kreuz.hinweis.starts_with("    Die Kastentabelle kann leider nicht als\r"));

    EXPECT_FALSE(katalogPanel(Ausgabeart::PDF, Statistikart::Sonstiges, liga, heute).angeboten);
    EXPECT_FALSE(katalogPanel(Ausgabeart::Intern, Statistikart::Bericht, liga, heute).angeboten);
    EXPECT_EQ(katalogPanel(Ausgabeart::HTML, Statistikart::Bericht, liga, heute).ueberschrift,
        "HTML Frame (Navigationsbuttons)");
    EXPECT_EQ(knopfZustand(Ausgabeart::HTML, Statistikart::Bilanzen).beschriftung, "Team Statistiken");
    EXPECT_EQ(statistikartLesen("kreuz"), Statistikart::Kreuz);
    // The lower-case "kreuz" is read, while "Tabelle" in this spelling gives no value.
    EXPECT_FALSE(statistikartLesen("Tabelle"));
}

TEST(Katalog, BerichtZeilenNachHeute)
{
    TestSitzung t;
    struct Fall {
        Datum heute;
        const char* monat1;
        const char* monat2;
        const char* woche1;
        const char* woche2;
    };
    // monat1 is the month containing today minus 20 days, and monat2 is the month after. woche1 is
    // the Monday-to-Sunday week before the week containing today, and woche2 is that week; on
    // Sunday 16 March it ends on today.
    const Fall faelle[] = {
        // 10 January (a Friday): today minus 20 days is in December
        {Datum::ausTag(2025, 1, 10), "Monatsbericht Dezember", "Monatsbericht Januar",
            "Wochenbericht (30.12.2024 - 05.01.2025)", "Wochenbericht (06.01.2025 - 12.01.2025)"},
        // a Sunday from the 15th on: this month; the week began six days before
        {Datum::ausTag(2025, 3, 16), "Monatsbericht März", "Monatsbericht April",
            "Wochenbericht (03.03.2025 - 09.03.2025)", "Wochenbericht (10.03.2025 - 16.03.2025)"},
        // a Monday in December: January follows
        {Datum::ausTag(2025, 12, 15), "Monatsbericht Dezember", "Monatsbericht Januar",
            "Wochenbericht (08.12.2025 - 14.12.2025)", "Wochenbericht (15.12.2025 - 21.12.2025)"},
    };
    for (const Fall& f : faelle) {
        const KatalogPanel p = katalogPanel(Ausgabeart::Word, Statistikart::Bericht, t.sitzung.liga(), f.heute);
        SCOPED_TRACE(f.heute.text());
        EXPECT_EQ(p.finden(4)->text, f.monat1);
        EXPECT_EQ(p.finden(5)->text, f.monat2);
        EXPECT_EQ(p.finden(6)->text, f.woche1);
        EXPECT_EQ(p.finden(7)->text, f.woche2);
        EXPECT_EQ(p.finden(9)->text, ".. mit detaillierten Berichten (nur Woche/Monat)");
        // Row 8 is never offered, while row 9 always is.
        EXPECT_EQ(p.finden(8), nullptr);
    }
}

TEST(Katalog, ErsteHtmlBoxIstPflichtAusserSonstigesUndFrame)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // The first box of Tabelle stays at 1 even when set to false, and the call returns true. Box 2
    // takes the false value and returns false.
    EXPECT_TRUE(htmlBoxSetzen(liga, Statistikart::Tabelle, 1, false));
    EXPECT_EQ(liga.HTMLAuswahl[1][1], 1);
    EXPECT_FALSE(htmlBoxSetzen(liga, Statistikart::Tabelle, 2, false));
    EXPECT_EQ(liga.HTMLAuswahl[1][2], 0);
    // Sonstiges is set 5, stored at index 6
    EXPECT_FALSE(htmlBoxSetzen(liga, Statistikart::Sonstiges, 1, false));
    EXPECT_EQ(liga.HTMLAuswahl[6][1], 0);
    // Bericht is stored at index 8 and Kreuz at index 7. Their first boxes take the given value,
    // unlike Tabelle's.
    EXPECT_FALSE(htmlBoxSetzen(liga, Statistikart::Bericht, 1, false));
    EXPECT_EQ(liga.HTMLAuswahl[8][1], 0);
    EXPECT_TRUE(htmlBoxSetzen(liga, Statistikart::Kreuz, 3, true));
    EXPECT_EQ(liga.HTMLAuswahl[7][3], 1);
    EXPECT_TRUE(katalogPanel(Ausgabeart::HTML, Statistikart::Kreuz, liga, festerTag()).ersteBoxPflicht);
    EXPECT_FALSE(katalogPanel(Ausgabeart::HTML, Statistikart::Sonstiges, liga, festerTag()).ersteBoxPflicht);
    // Addresses have no HTML selection set.
    EXPECT_FALSE(htmlAuswahlSatz(Statistikart::Anschriften));
}

}  // namespace
}  // namespace brax::test
