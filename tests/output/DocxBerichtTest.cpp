/*
 * Tests the report and fee-letter generators by writing real .docx files and reading them back
 * through DocxInhalt. The reports are built on the played demo league from DocxDemo, either whole
 * through dokument() or one writer at a time through geschrieben(). Expected values are recomputed
 * from the same league: schedule numbers from the fixture table, and standings and balances from a
 * fresh Statistik. The checks then compare them against paragraph texts, table cells and the body
 * order. The fee-letter fixture first fills one fixture's teams and the league's contact and bank
 * fields, so each letter test starts from known data.
 */
#include "DocxDemo.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <filesystem>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

// Fixtures of a half dated in [von, bis], as the schedule numbers them.
std::vector<std::string> nummernIm(const LigaDaten& liga, int half, Datum von, Datum bis)
{
    // Kept in schedule order (m ascending), so the result can be compared directly with the first
    // column of a plan table. A slot with Heim == 0 is not used, and a date that Datum::lesen
    // cannot parse is skipped rather than treated as out of range.
    std::vector<std::string> n;
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = liga.Paarungen[half][m];
        const auto d = Datum::lesen(p.Datum.text());
        // Both bounds are inclusive, so a fixture on the last day of the range still counts.
        if (p.Heim != 0 && d && *d >= von && *d <= bis)
            n.push_back(wordSpielNummer(liga, half, m));
    }
    return n;
}

std::vector<std::string> ersteSpalte(const DocxElement& tab)
{
    // Row 0 is the header, so the loop starts at 1. A table with only a header gives an empty
    // list.
    std::vector<std::string> t;
    for (std::size_t z = 1; z < tab.zeilen.size(); ++z)
        t.push_back(tab.zeilen[z][0].text);
    return t;
}

TEST_F(DocxDemo, MonatsberichtMitPlanTabelleUndSpielberichten)
{
    // The second argument selects October, matching the 2026-10 range used for the expected
    // numbers below.
    const DocxInhalt inhalt = geschrieben([](WordKontext& k) { wordMonatsbericht(k, 10, true); });
    const std::vector<std::string> nummern
        = nummernIm(liga(), 1, Datum::ausTag(2026, 10, 1), Datum::ausTag(2026, 10, 31));
    ASSERT_FALSE(nummern.empty());
    const std::vector<std::string> texte = inhalt.texte();
    ASSERT_GT(texte.size(), 4u);
    EXPECT_EQ(texte[0], "Monatsbericht Oktober");
    // Word stores sizes in half-points, so 28 means a 14 pt title.
    EXPECT_EQ(inhalt.elemente.at(0).halbpunkte, 28);
    EXPECT_EQ(texte[1], "Spielplan im Oktober");
    const auto tabellen = inhalt.tabellen();
    EXPECT_EQ(ersteSpalte(*tabellen.at(0)), nummern);
    EXPECT_TRUE(inhalt.hatAbsatz("Tabellenstand vom 31.10.2026"));

    Statistik stat(t.sitzung);
    // The standings are rebuilt to the month's last day so they match the "Tabellenstand"
    // paragraph. Row 1 of the second table is then the team at Tabellenplatz[1].
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, Datum::ausTag(2026, 10, 31));
    const DocxElement& tabelle = *tabellen.at(1);
    // The standings table is expected to have 9 columns.
    EXPECT_EQ(tabelle.spalten.size(), 9u);
    EXPECT_EQ(tabelle.zeilen.at(1)[1].text, wordTeamName(liga(), stat.Tabellenplatz[1]));
    EXPECT_EQ(tabelle.zeilen.at(1)[2].text, std::to_string(stat.TeamBilanz[stat.Tabellenplatz[1]].Spiele));

    // one game table per played fixture, after "Spielberichte"
    EXPECT_TRUE(inhalt.hatAbsatz("Spielberichte"));
    // A game report is recognised by a paragraph that starts with "Spiel " and contains ": ".
    // Other paragraphs that merely start with "Spiel", such as "Spielplan im Oktober", do not
    // match.
    std::size_t berichte = 0;
    for (const std::string& s : texte)
        berichte += s.starts_with("Spiel ") && s.find(": ") != std::string::npos ? 1 : 0;
    std::size_t gespielt = 0;
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = paarung(1, m);
        const auto d = Datum::lesen(p.Datum.text());
        // Only fixtures with Status == 0 count as played here. The filter is by month and year of
        // the parsed date, the same October range as above.
        gespielt += p.Heim != 0 && p.Status == 0 && d && d->monat() == 10 && d->jahr() == 2026 ? 1 : 0;
    }
    EXPECT_EQ(berichte, gespielt);
    // The system must be activated before reading aktiv.AnzahlSpiele; without it the expected row
    // count would come from whatever system was active before.
    activateSystem(t.sitzung, liga().SpielSystem);
    const DocxElement& spiele = *tabellen.at(2);
    // One header row, one row per game and a closing "Gesamt" row, hence AnzahlSpiele + 2.
    EXPECT_EQ(spiele.zeilen.size(), t.sitzung.aktiv.AnzahlSpiele + 2u);
    EXPECT_EQ(spiele.zeile(0)[3], "Ergebnis");
    EXPECT_EQ(spiele.zeilen.back()[1].text, "Gesamt");
}

// The clock stands at Sunday 13.12.2026: row 5 is December, row 7 the week from 07.12.2026.
TEST_F(DocxDemo, MonatOhneSpieleHatNurDieKopfzeile)
{
    // The second argument is the row in the report list, as the comment above maps it.
    const DocxInhalt inhalt = dokument(Statistikart::Bericht, 5);
    EXPECT_EQ(inhalt.texte().at(5), "Monatsbericht Dezember");
    // With no fixtures in the month the plan table keeps only its header row, and no report
    // section follows.
    EXPECT_EQ(inhalt.tabellen().at(0)->zeilen.size(), 1u);
    EXPECT_EQ(inhalt.tabellen().at(0)->zeile(0).back(), "Ergebnis");
    EXPECT_FALSE(inhalt.hatAbsatz("Spielberichte"));
}

TEST_F(DocxDemo, WochenberichtUeberBeideHalbserien)
{
    // Row 7 yields a week report running Monday to Sunday.
    EXPECT_TRUE(dokument(Statistikart::Bericht, 7).hatAbsatz("Wochenbericht 07.12.2026 - 13.12.2026"));

    // a Rückrunde fixture moved into a Hinrunde week is listed after that week's Hinrunde fixtures
    paarung(2, 1).Datum.setzen("17.10.2026");
    const DocxInhalt inhalt
        = geschrieben([](WordKontext& k) { wordWochenbericht(k, Datum::ausTag(2026, 10, 12), false); });
    EXPECT_TRUE(inhalt.hatAbsatz("Wochenbericht 12.10.2026 - 18.10.2026"));
    EXPECT_TRUE(inhalt.hatAbsatz("Spielplan in diesem Zeitabschnitt"));
    EXPECT_TRUE(inhalt.hatAbsatz("Tabellenstand vom 18.10.2026"));
    std::vector<std::string> nummern = nummernIm(liga(), 1, Datum::ausTag(2026, 10, 12), Datum::ausTag(2026, 10, 18));
    ASSERT_FALSE(nummern.empty());
    // Rückrunde fixtures are numbered after the Hinrunde, so fixture 1 of half 2 carries number 1
    // + PaarungenJeRunde. It is expected last, after every Hinrunde number of the week.
    nummern.push_back(std::to_string(1 + liga().PaarungenJeRunde));
    EXPECT_EQ(ersteSpalte(*inhalt.tabellen().at(0)), nummern);
}

TEST_F(DocxDemo, SaisonberichtInDerReihenfolgeSeinerTeile)
{
    // Section titles are recognised as bold paragraphs of 24 half-points (12 pt); body text and
    // the 28 half-point month title do not match.
    auto titel = [](const DocxInhalt& inhalt) {
        std::vector<std::string> liste;
        for (const DocxElement& e : inhalt.elemente)
            if (!e.istTabelle && e.fett && e.halbpunkte == 24)
                liste.push_back(e.text);
        return liste;
    };
    const DocxInhalt ganz = dokument(Statistikart::Bericht, 1);
    EXPECT_EQ(ganz.texte().front(), "Abschlussbericht Saison 2026/2027");
    EXPECT_EQ(titel(ganz),
        (std::vector<std::string>{"Abschlussbericht Saison 2026/2027", "Tabelle", "Hinrundenspielplan 2026/2027",
            "Rückrundenspielplan 2026/2027", "Spielerbilanzen", "Einzel-Rangliste", "Doppel-Rangliste",
            "Viererwertung der Besten 4", "Viererwertung der Letzten 4"}));
    // Row 2 is the Hinrunde report. It leaves out the Rückrunde plan and both Viererwertung
    // sections, and tags every section with "(Hinrunde)".
    const DocxInhalt hin = dokument(Statistikart::Bericht, 2);
    EXPECT_EQ(titel(hin), (std::vector<std::string>{"Hinrundenbericht Saison 2026/2027", "Tabelle (Hinrunde)",
                              "Hinrundenspielplan 2026/2027", "Spielerbilanzen (Hinrunde)",
                              "Einzel-Rangliste (Hinrunde)", "Doppel-Rangliste (Hinrunde)"}));
}

// Prepares fixture 3 of the Rückrunde for a fee letter. It records the fixture's home and guest
// teams and fills the league, contact and bank fields the letter prints. The guest gets TeamNr 2,
// which the letter shows as " (II)". Staffelleiter's Fax is emptied so it cannot appear among the
// contact lines. Anschriften[1] and [3] of the guest are the two contacts a letter can be
// addressed to.
class DocxGebuehrenbrief : public DocxDemo {
public:
    void SetUp() override
    {
        DocxDemo::SetUp();
        PaarungEintrag& p = paarung(2, 3);
        // Read before any test changes the fixture, so heim and gast stay the original pairing.
        heim = p.Heim;
        gast = p.Gast;
        liga().Teams[gast].TeamNr = 2;
        liga().Nummerierung = 0;
        liga().Gebuehr.setzen("15,00");
        liga().Liga.setzen("Kreisliga A");
        liga().Region.setzen("Bezirk Süd");
        Anschrift& s = liga().Staffelleiter;
        s.Vorname.setzen("Eva");
        s.Name.setzen("Maier");
        s.Strasse.setzen("Weg 1");
        s.PlzOrt.setzen("12345 Dorf");
        s.Fax.leeren();
        s.Telefon.setzen("0711 1");
        s.Email.setzen("eva@example.org");
        s.Mobil.setzen("0170 2");
        s.Dienst.setzen("0711 9");
        s.KontoNr.setzen("123");
        s.BLZ.setzen("600");
        s.Bank.setzen("Kasse");
        liga().Inhaber.setzen("Bezirk");
        liga().Teams[gast].Anschriften[1].Vorname.setzen("Max");
        liga().Teams[gast].Anschriften[1].Name.setzen("Kapitän");
        liga().Teams[gast].Anschriften[1].Strasse.setzen("Ring 2");
        liga().Teams[gast].Anschriften[1].PlzOrt.setzen("54321 Stadt");
        liga().Teams[gast].Anschriften[3].Vorname.setzen("Abt");
        liga().Teams[gast].Anschriften[3].Name.setzen("Leiter");
    }

    DocxInhalt brief(int adressat)
    {
        // Builds the letter for half 2, fixture 3. The returned path must lie in the session's
        // temp folder, checked before the file is read back.
        const fs::path datei = gebuehrenbriefErstellen(t.sitzung, 2, 3, 2, adressat);
        EXPECT_EQ(datei.parent_path(), t.sitzung.ordner.TempPfad);
        return DocxInhalt(datei);
    }

    // Team indices of the pairing, filled in SetUp.
    int heim = 0, gast = 0;
};

TEST_F(DocxGebuehrenbrief, NeuerTerminOhneZeitNurMitDatum)
{
    PaarungEintrag& p = paarung(2, 3);
    p.Datum.setzen("14.02.2027");
    p.Zeit.setzen("");
    const DocxInhalt ohne = brief(0);
    const auto tabellen = ohne.tabellen();
    // Three tables: the sender header, the fixture details and the bank data.
    ASSERT_EQ(tabellen.size(), 3u);
    const DocxElement& spiel = *tabellen[1];
    EXPECT_EQ(spiel.zeile(0), (std::vector<std::string>{"Staffel", "Kreisliga A"}));
    // Rückrunde fixture 3 is printed as 3 + PaarungenJeRunde, the same continuation of numbering
    // as in the week report.
    EXPECT_EQ(spiel.zeile(1), (std::vector<std::string>{"Spielnummer", std::to_string(3 + liga().PaarungenJeRunde)}));
    EXPECT_EQ(spiel.zeile(2), (std::vector<std::string>{"Mannschaft", liga().Teams[gast].Name.text() + " (II)"}));
    // The opponent is the home team, named through teamListenName with 0 as its second argument.
    EXPECT_EQ(spiel.zeile(3), (std::vector<std::string>{"Gegner", teamListenName(liga().Teams[heim], 0)}));
    // An empty time leaves only the date, with no trailing comma or "Uhr".
    EXPECT_EQ(spiel.zeile(4), (std::vector<std::string>{"Neuer Termin", "14.02.2027"}));

    p.Zeit.setzen("19:30");
    // Addressee 1 selects Anschriften[3], so the salutation names that contact; addressee 0
    // selects Anschriften[1].
    const DocxInhalt mit = brief(1);
    EXPECT_EQ(mit.tabellen().at(1)->zeile(4), (std::vector<std::string>{"Neuer Termin", "14.02.2027, 19:30 Uhr"}));
    EXPECT_TRUE(mit.hatAbsatz("Sehr geehrte(r) Abt Leiter,"));
}

TEST_F(DocxGebuehrenbrief, BriefInDerReihenfolgeOhneVorlage)
{
    // the letter never starts from the template
    const fs::path vorlage = t.sitzung.ordner.ProgrammPfad / "Vorlage.docx";
    // A template with its own paragraph is written and switched on, including the letterhead flag.
    // If the letter used it, "Vorlagentext" would appear in folge.
    DocxTeile teile = neueTeile(dokumentAnfang() + "<w:p><w:r><w:t>Vorlagentext</w:t></w:r></w:p>" + dokumentEnde());
    dateiSchreiben(vorlage, docxPacken(teile));
    liga().WordTemplate = 1;
    liga().WordBriefkopf = 1;
    liga().WordTemplatePfad.setzen(vorlage.string());

    const DocxInhalt inhalt = brief(0);
    const auto tabellen = inhalt.tabellen();
    ASSERT_EQ(tabellen.size(), 3u);
    // three contact lines at most: mobile fits, the office number no more
    EXPECT_EQ(tabellen[0]->zeile(0), (std::vector<std::string>{"Eva Maier\nWeg 1\n12345 Dorf",
                                         "Telefon : 0711 1\nEmail : eva@example.org\nMobil : 0170 2", "13.12.2026"}));
    EXPECT_EQ(tabellen[2]->zeile(0), (std::vector<std::string>{"Kontonummer", "Bankleitzahl", "Bank", "Kontoinhaber"}));
    EXPECT_EQ(tabellen[2]->zeile(1), (std::vector<std::string>{"123", "600", "Kasse", "Bezirk"}));
    const std::vector<std::string> folge = inhalt.folge();
    // Exactly 16 body items, so any extra or missing paragraph fails here before the item-by-item
    // comparison.
    ASSERT_EQ(folge.size(), 16u);
    EXPECT_EQ(
        folge, (std::vector<std::string>{"<Tabelle>", "Staffelleiter Kreisliga A / Bezirk Süd", "Max Kapitän", "Ring 2",
                   "54321 Stadt", "Spielverlegungsgebühr", "Sehr geehrte(r) Max Kapitän,",
                   // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one paragraph in three pieces
                   "gemäß Gebührenverordnung möchte ich Sie bitten den Betrag von 15,00 Euro für die Verlegung von "
                   "nachfolgend angegebenem Spiel innerhalb von 2 Wochen zu überweisen. Die Kontodaten sind unten "
                   "angegeben.",
                   "<Tabelle>", "Mit freundlichem Gruß", "Eva Maier", "Staffelleiter Bezirk Süd",
                   "Rechtsmittelbelehrung", folge[13], folge[14], "<Tabelle>"}));
    // The two legal paragraphs are long; only their openings are checked, and folge[13] and
    // folge[14] stand in for them in the list above.
    EXPECT_TRUE(folge[13].starts_with("Gegen diesen Gebührenbescheid"));
    EXPECT_TRUE(folge[14].starts_with("Sofern das mit diesem Gebührenbescheid"));
}

TEST_F(DocxGebuehrenbrief, KontaktNurMitNameOhneLeerzeichenDavor)
{
    // the contacts dialog keeps the whole name in Name and leaves Vorname empty
    Anschrift& kapitaen = liga().Teams[gast].Anschriften[1];
    // With an empty Vorname the name must not pick up a leading space in the address block or the
    // salutation.
    kapitaen.Vorname.leeren();
    kapitaen.Name.setzen("Max Kapitän");
    const std::vector<std::string> folge = brief(0).folge();
    ASSERT_GE(folge.size(), 7u);
    EXPECT_EQ(folge[2], "Max Kapitän");
    EXPECT_EQ(folge[6], "Sehr geehrte(r) Max Kapitän,");
}

}  // namespace
}  // namespace brax::test
