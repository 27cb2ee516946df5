/*
 * Checks the Word output for receipts and address labels. The Kontakte fixture builds a league
 * with a short name, a league name and a manager. Each test fills team slots, creates the .docx
 * through quittungOeffnen/quittungenErstellen or etikettenDrucken, and parses it back with
 * DocxInhalt. It then checks tables, cell spans, font sizes and the page breaks between tables.
 * betragFeld and quittungSpeichern are checked on their own, with no document.
 */
#include "DocxLesen.h"
#include "LigaFixtures.h"
#include "output/docx/WordEtiketten.h"
#include "output/docx/WordQuittungen.h"

#include <algorithm>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

// Font size in half points of cell c of row z of the n-th table.
int groesse(const DocxInhalt& inhalt, std::size_t n, std::size_t z, std::size_t c)
{
    // Walks the body's tables, the rows of the n-th table and the cells of row z in document
    // order, then reads the size from the first run of the cell's first paragraph; n, z and c must
    // lie inside the document.
    auto tbl = inhalt.dokument.child("w:document").child("w:body").children("w:tbl").begin();
    std::advance(tbl, static_cast<long>(n));
    auto tr = tbl->children("w:tr").begin();
    std::advance(tr, static_cast<long>(z));
    auto tc = tr->children("w:tc").begin();
    std::advance(tc, static_cast<long>(c));
    return tc->child("w:p").child("w:r").child("w:rPr").child("w:sz").attribute("w:val").as_int();
}

// Collects the column span of each cell, so a five-column row split into a three- and a two-column
// cell reads {3, 2}.
std::vector<int> spannen(const std::vector<DocxZelle>& zeile)
{
    std::vector<int> s;
    for (const DocxZelle& z : zeile)
        s.push_back(z.spanne);
    return s;
}

// Fixture for the receipt and label tests; SetUp gives the manager a town, which quittungOeffnen
// offers as the place while none is stored.
class Kontakte : public ::testing::Test {
public:
    TestSitzung t;
    // Declared after t so the session exists before ligaEinrichten is handed it; swapping the two
    // members would bind liga to an unconstructed session.
    LigaDaten& liga = ligaEinrichten(t.sitzung);

    void SetUp() override
    {
        liga.Kurzname.setzen("Bezirk");
        liga.Liga.setzen("Bezirksliga");
        liga.Staffelleiter.Vorname.setzen("Erika");
        liga.Staffelleiter.Name.setzen("Muster");
        liga.Staffelleiter.PlzOrt.setzen("12345 Musterstadt");
    }

    // Fills one team slot; the number is narrowed to Byte, and an omitted long name resets
    // NameLang to empty.
    void team(int slot, const std::string& name, int nr, const std::string& lang = {})
    {
        TeamEintrag& e = liga.Teams[slot];
        e.Name.setzen(name);
        e.TeamNr = static_cast<Byte>(nr);
        e.NameLang.setzen(lang);
    }

    // Elements between two tables: paragraphs and page breaks.
    static std::vector<std::vector<const DocxElement*>> zwischen(const DocxInhalt& inhalt)
    {
        // Starts with one group for what precedes the first table and opens a new one at each
        // table, so teile[k] holds the paragraphs between table k-1 and table k; tables themselves
        // are not stored.
        std::vector<std::vector<const DocxElement*>> teile(1);
        for (const DocxElement& e : inhalt.elemente)
            if (e.istTabelle)
                teile.emplace_back();
            else
                teile.back().push_back(&e);
        return teile;
    }
};

// Three teams give three receipts; the amount and date are entered by hand, and the place comes
// from the manager's town.
TEST_F(Kontakte, ZweiQuittungenJeSeite)
{
    team(1, "TTC Nord", 1);
    team(2, "TTC Nord", 2);
    team(3, "SV Süd", 1);
    QuittungEingabe e = quittungOeffnen(liga);
    EXPECT_EQ(e.art, "Mannschaftsnenngeld");
    EXPECT_EQ(e.ort, "12345 Musterstadt") << "the manager's town while no place is set";
    e.euro = "180";
    e.cent = "00";
    e.datum = Datum::ausTag(2025, 9, 15);
    const auto datei = quittungenErstellen(t.sitzung, e);
    ASSERT_TRUE(datei);
    EXPECT_EQ(*datei, t.sitzung.ordner.TempPfad / "Quittungen_Bezirk.docx");
    const DocxInhalt inhalt(*datei);
    const auto tabellen = inhalt.tabellen();
    ASSERT_EQ(tabellen.size(), 3u);

    // receipts 1 and 2 share a page, 16 empty lines apart; 3 starts the next
    const auto teile = zwischen(inhalt);
    EXPECT_EQ(teile[1].size(), 17u);
    EXPECT_TRUE(
        std::ranges::none_of(teile[1], [](const DocxElement* p) { return p->seitenumbruch || !p->text.empty(); }));
    // The group before the third table holds exactly one page break, so the page holds two
    // receipts.
    EXPECT_EQ(std::ranges::count_if(teile[2], [](const DocxElement* p) { return p->seitenumbruch; }), 1);

    const DocxElement& q = *tabellen[0];
    ASSERT_EQ(q.zeilen.size(), 16u);
    EXPECT_EQ(q.spalten, (std::vector<int>{2400, 1000, 2200, 1000, 2200}));
    EXPECT_EQ(q.zeile(0), (std::vector<std::string>{"Quittung", "Euro", "180", "Cent", "00"}));
    EXPECT_EQ(q.zeile(4), (std::vector<std::string>{"-EinhundertUndAchtzig-", "-Null-"}));
    EXPECT_EQ(q.zeile(5), (std::vector<std::string>{"Euro in Worten", "Cent in Worten"}));
    // Team number 1 adds only a trailing blank to the name, while number 2 appends "II", as the
    // second receipt shows.
    EXPECT_EQ(q.zeile(9), (std::vector<std::string>{"von", "TTC Nord "}));
    EXPECT_EQ(tabellen[1]->zeile(9)[1], "TTC Nord II");
    EXPECT_EQ(q.zeile(10), (std::vector<std::string>{"für", "Mannschaftsnenngeld \"Bezirksliga\""}));
    EXPECT_EQ(q.zeile(12), (std::vector<std::string>{"Dankend erhalten", "Erika Muster"}));
    EXPECT_EQ(q.zeile(14), (std::vector<std::string>{"12345 Musterstadt, 15.09.2025", "", ""}));
    EXPECT_EQ(q.zeile(15), (std::vector<std::string>{"", "", "", "Unterschrift des Empfängers"}));
    // Spans per row; every row adds up to the five grid columns of q.spalten, e.g. {3, 1, 1} for
    // the place-and-date row.
    const std::vector<std::vector<int>> erwartet{{1, 1, 1, 1, 1}, {5}, {5}, {5}, {3, 2}, {3, 2}, {5}, {5}, {5}, {1, 4},
        {1, 4}, {1, 1, 1, 1, 1}, {1, 4}, {1, 1, 1, 1, 1}, {3, 1, 1}, {1, 1, 1, 2}};
    for (std::size_t z = 0; z < 16; ++z)
        EXPECT_EQ(spannen(q.zeilen[z]), erwartet[z]) << "row " << z + 1;
    // sizes in half points
    const std::vector<std::tuple<std::size_t, std::size_t, int>> groessen{
        {0, 0, 40}, {0, 1, 24}, {0, 2, 36}, {4, 0, 28}, {9, 1, 32}, {10, 1, 28}, {14, 0, 20}, {15, 3, 20}};
    // Each entry is row, cell and size, e.g. 40 half points, which is 20 pt, for the "Quittung"
    // cell.
    for (const auto& [z, c, g] : groessen)
        EXPECT_EQ(groesse(inhalt, 0, z, c), g) << z << "," << c;
}

// Slot 3 stays empty, yet the receipts still pair two per page by their order in the output, not
// by slot number.
TEST_F(Kontakte, LueckeZwischenTeamsBrauchtKeineDritteQuittungAufDerSeite)
{
    team(1, "A", 1);
    team(2, "B", 1);
    team(4, "C", 1);
    team(5, "D", 1);
    const auto datei = quittungenErstellen(t.sitzung, quittungOeffnen(liga));
    ASSERT_TRUE(datei);
    const DocxInhalt inhalt(*datei);
    ASSERT_EQ(inhalt.tabellen().size(), 4u);
    const auto teile = zwischen(inhalt);
    const auto umbrueche = [&](std::size_t i) {
        return std::ranges::count_if(teile[i], [](const DocxElement* p) { return p->seitenumbruch; });
    };
    EXPECT_EQ(umbrueche(1), 0);
    EXPECT_EQ(umbrueche(2), 1) << "the third receipt starts a page";
    EXPECT_EQ(umbrueche(3), 0);
    EXPECT_EQ(inhalt.tabellen()[2]->zeile(9)[1], "C ");
    // No amount is entered here, so the values from quittungOeffnen are printed; the first receipt
    // then spells ten euros and zero cents.
    EXPECT_EQ(inhalt.tabellen()[0]->zeile(4), (std::vector<std::string>{"-Zehn-", "-Null-"}));
}

// betragFeld keeps the new text only when it passes the field's check. Otherwise it keeps the
// previous value, and if that fails too it falls back to "0" for euros or "00" for cents. Euros
// take "180" but not "1000", "-5" or ""; cents take "5" but not "123".
TEST(Quittungsbetrag, FeldBehaeltNurGanzeZahlen)
{
    struct Fall {
        std::string neu, vorher;
        bool cent;
        std::string ergebnis;
    };
    for (const Fall& f : std::vector<Fall>{{"180", "10", false, "180"}, {"18a", "10", false, "10"},
             {"1000", "10", false, "10"}, {"", "10", false, "10"}, {"-5", "10", false, "10"}, {"x", "y", false, "0"},
             {"5", "00", true, "5"}, {"123", "00", true, "00"}, {"x", "", true, "00"}})
        EXPECT_EQ(betragFeld(f.neu, f.vorher, f.cent), f.ergebnis) << f.neu << " / " << f.vorher;
}

TEST_F(Kontakte, QuittungsdatenZurueckInDieLiga)
{
    // The 70-character text is cut to 60 when stored. Once a place is saved, quittungOeffnen
    // returns it instead of the manager's town.
    QuittungEingabe e{std::string(70, 'x'), "25", "50", "Ort", Datum::ausTag(2026, 1, 2)};
    quittungSpeichern(liga, e);
    EXPECT_EQ(liga.QuittungText.text(), std::string(60, 'x'));
    EXPECT_EQ(liga.QuittungEuro.text() + "," + liga.QuittungCent.text(), "25,50");
    const QuittungEingabe wieder = quittungOeffnen(liga);
    EXPECT_EQ(wieder.ort, "Ort");
    EXPECT_EQ(wieder.datum, Datum::ausTag(2026, 1, 2));
}

// Two teams each get addresses of kinds 1 and 3; kind 2 stays empty on both.
TEST_F(Kontakte, EtikettenJeGewaehlterAdressart)
{
    team(1, "TTC Nord", 1, "Tischtennisclub Nord");
    team(2, "SV Süd", 2);
    for (int slot : {1, 2})
        for (int art : {1, 3}) {
            Anschrift& a = liga.Teams[slot].Anschriften[art];
            a.Name.setzen("Name " + std::to_string(slot) + "/" + std::to_string(art));
            a.Strasse.setzen("Weg " + std::to_string(art));
            a.PlzOrt.setzen("1000" + std::to_string(slot) + " Ort");
        }
    // The list offers three entries, and entry 2 is SV Süd, whose index the single-team call below
    // uses.
    EXPECT_EQ(etikettenVonWem(liga).size(), 3u);
    EXPECT_EQ(etikettenVonWem(liga)[2].text, "SV Süd II");

    // Kinds 3 then 1 and four labels each. The output follows the given order of kinds within each
    // team: two tables of two labels per kind and team.
    const auto datei = etikettenDrucken(t.sitzung, {0, {3, 1}, 4});
    ASSERT_TRUE(datei);
    const DocxInhalt inhalt(*datei);
    const auto tabellen = inhalt.tabellen();
    ASSERT_EQ(tabellen.size(), 8u) << "two teams, two kinds, two tables of two labels";
    const std::vector<std::string> namen{
        "Name 1/3", "Name 1/3", "Name 1/1", "Name 1/1", "Name 2/3", "Name 2/3", "Name 2/1", "Name 2/1"};
    for (std::size_t i = 0; i < 8; ++i) {
        const DocxElement& tab = *tabellen[i];
        const std::string lang = i < 4 ? "Tischtennisclub Nord" : "SV Süd";
        const std::string ort = i < 4 ? "10001 Ort" : "10002 Ort";
        const std::string weg = namen[i].ends_with("3") ? "Weg 3" : "Weg 1";
        // The label joins the address name, the long team name in parentheses and the street. SV
        // Süd has no long name, so its plain name appears without the number suffix.
        const std::string etikett = namen[i] + "\n(" + lang + ")\n" + weg;
        EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{etikett, "", etikett})) << i;
        EXPECT_EQ(tab.zeile(1), (std::vector<std::string>{ort, "", ort})) << i;
        EXPECT_EQ(tab.spalten, (std::vector<int>{4400, 600, 4400}));
        EXPECT_EQ(tab.hoehen, (std::vector<int>{1000, 1000}));
    }
    EXPECT_EQ(groesse(inhalt, 0, 0, 0), 22);
    EXPECT_EQ(groesse(inhalt, 0, 1, 0), 32);

    // one team, an odd count: one table per kind
    const auto eines = etikettenDrucken(t.sitzung, {2, {1}, 3});
    ASSERT_TRUE(eines);
    const DocxInhalt einzeln(*eines);
    ASSERT_EQ(einzeln.tabellen().size(), 1u);
    EXPECT_EQ(einzeln.tabellen()[0]->zeile(1)[0], "10002 Ort");

    // With no kind chosen nothing is created; the last assertion checks that no dialog text was
    // raised in any of the calls.
    EXPECT_FALSE(etikettenDrucken(t.sitzung, {0, {}, 10})) << "no kind ticked, no labels";
    EXPECT_TRUE(t.dialoge.texte().empty());
}

}  // namespace
}  // namespace brax::test
