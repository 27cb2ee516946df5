/*
 * Checks the Word renderings of the league table, the four-team ranking, the fixture lists and the
 * cross table against figures the Statistik engine computes for the same league. Most tests use
 * the DocxDemo fixture and its dokument helper. The tie test instead builds a TabellenLiga league,
 * calls wordTabelle directly on a fresh DocxDokument and saves it. Expected rows are assembled
 * from TeamBilanzEintrag values, the stored fixtures and the shared helpers for team names,
 * differences and results, so documents are compared with the engine's output rather than with
 * fixed text.
 */
#include "../stats/TabellenLiga.h"
#include "DocxDemo.h"
#include "core/TeamAnzeige.h"
#include "output/basis/PaarungsZellen.h"
#include "output/docx/DocxStart.h"
#include "output/docx/WordSchreiber.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax::test {
namespace {

std::string nr(int n)
{
    return std::to_string(n);
}

// The name a document shows: Name, and the numeral above team number 1.
std::string teamName(const LigaDaten& liga, int team)
{
    return wordTeamName(liga, team);
}

TEST_F(DocxDemo, TabelleZeigtDieZahlenDerEngineInTabellenfolge)
{
    // Team 8 is withdrawn, so it is left out of the ranked rows and appears last with its note.
    liga().Teams[8].Zurueckgezogen = 1;
    const DocxInhalt inhalt = dokument(Statistikart::Tabelle, 1);
    ASSERT_EQ(inhalt.tabellen().size(), 1u);
    const DocxElement& tab = *inhalt.tabellen()[0];
    EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{"Plz", "Mannschaft", "Sp", "S", "U", "N", "Sätze", "Diff.",
                                "Spiele", "Diff.", "Punkte"}));
    // The Sätze, Spiele and Punkte headings each span three cells (won, colon, lost), so eight
    // single headings plus three triple ones give the 17 columns checked next.
    EXPECT_EQ(spannen(tab.zeilen[0]), (std::vector<int>{1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 3}));
    EXPECT_EQ(tab.spalten.size(), 17u);

    Statistik stat(t.sitzung);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    // z walks the document rows after the heading and advances only for ranked teams other than
    // team 8.
    std::size_t z = 1;
    for (int i = 1; i <= stat.TabellenAnzahl; ++i) {
        const int team = stat.Tabellenplatz[i];
        if (team == 8)
            continue;
        const TeamBilanzEintrag& b = stat.TeamBilanz[team];
        ASSERT_LT(z, tab.zeilen.size());
        const std::vector<std::string> zeile = tab.zeile(z++);
        // The place cell is copied from the document itself, because tied teams show an empty
        // place; the other 16 cells come from the team's balance.
        const std::vector<std::string> erwartet{zeile[0], teamName(liga(), team), nr(b.Spiele), nr(b.Siege),
            nr(b.Unentschieden), nr(b.Niederlagen), nr(b.SaetzeGewonnen), ":", nr(b.SaetzeVerloren),
            wordDifferenz(b.SaetzeGewonnen - b.SaetzeVerloren), nr(b.SpieleGewonnen), ":", nr(b.SpieleVerloren),
            wordDifferenz(b.SpieleGewonnen - b.SpieleVerloren), nr(b.PlusPunkte), ":", nr(b.MinusPunkte)};
        EXPECT_EQ(zeile, erwartet);
    }
    EXPECT_EQ(tab.zeile(1)[0], "1.");
    // Other points schemes show the plus points alone.
    liga().Punkte = 3;
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    const DocxInhalt ohneMinus = dokument(Statistikart::Tabelle, 1);
    const std::vector<std::string> erste = ohneMinus.tabellen()[0]->zeile(1);
    ASSERT_EQ(erste.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(erste.end() - 3, erste.end()),
        (std::vector<std::string>{nr(stat.TeamBilanz[stat.Tabellenplatz[1]].PlusPunkte), "", ""}));
    // the withdrawn team comes last, its note over the figure columns
    ASSERT_EQ(z + 1, tab.zeilen.size());
    EXPECT_EQ(tab.zeile(z), (std::vector<std::string>{"", teamName(liga(), 8), "Zurückgezogen"}));
    // Its note spans 15 cells, all 17 columns except the place and the name.
    EXPECT_EQ(tab.zeilen[z][2].spanne, 15);
}

using DocxGleichstand = TabellenLiga;

// Team 1 and Team 3 II won one match 9:3 each against Team 2.
TEST_F(DocxGleichstand, GleicheZahlenLassenDenPlatzLeer)
{
    // Team 3 gets TeamNr 2, so its document name carries the numeral II.
    liga().Teams[3].TeamNr = 2;
    spiel(1, 1, 2, 9, 3);
    spiel(1, 3, 2, 9, 3);
    DocxDokument doc;
    WordKontext k{t.sitzung, stat, doc};
    // A fixed date makes the "Tabellenstand vom" line predictable, and only the Hinrunde is
    // ranked.
    wordTabelle(k, Halbserie::Hinrunde, Spielort::Alle, true, Datum::ausTag(2026, 9, 30));
    TempOrdner ordner;
    doc.speichern(ordner / "t.docx");
    const DocxInhalt inhalt(ordner / "t.docx");
    EXPECT_EQ(inhalt.texte(), (std::vector<std::string>{"Tabelle (Hinrunde)", "Tabellenstand vom 30.09.2026"}));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    // This league's table has no S/U/N, Sätze or difference columns: Plz, Mannschaft and Sp take
    // one cell each and Spiele and Punkte three each, giving 1 + 1 + 1 + 3 + 3 = 9.
    EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{"Plz", "Mannschaft", "Sp", "Spiele", "Punkte"}));
    EXPECT_EQ(tab.spalten.size(), 9u);
    EXPECT_EQ(tab.zeile(1), (std::vector<std::string>{"1.", "Team 1", "1", "9", ":", "3", "2", ":", "0"}));
    // Figures equal to the row above leave the place cell empty.
    EXPECT_EQ(tab.zeile(2), (std::vector<std::string>{"", "Team 3 II", "1", "9", ":", "3", "2", ":", "0"}));
    // Places follow the row position: row 4 shows "4." although row 2's place is blank. Team 2
    // lost both meetings 3:9, giving 6:18 games and 0:4 points.
    EXPECT_EQ(tab.zeile(4), (std::vector<std::string>{"4.", "Team 2", "2", "6", ":", "18", "0", ":", "4"}));
}

TEST_F(DocxDemo, ViererwertungDerBestenVier)
{
    // Row 10 of the table statistic is the ranking of the best four teams.
    const DocxInhalt inhalt = dokument(Statistikart::Tabelle, 10);
    EXPECT_TRUE(inhalt.hatAbsatz("Viererwertung der Besten 4"));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    EXPECT_EQ(tab.zeile(0),
        (std::vector<std::string>{"Plz", "Mannschaft", "Sp", "S", "U", "N", "Sätze", "Spiele", "Diff.", "Punkte"}));
    Statistik stat(t.sitzung);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    // After this call, Tabellenplatz and TeamBilanz are read as the four-team ranking, not the
    // full league.
    stat.buildFourTeamTable(stat.besteVier());
    ASSERT_EQ(tab.zeilen.size(), 5u);
    for (std::size_t i = 1; i <= 4; ++i) {
        const int team = stat.Tabellenplatz[i];
        const TeamBilanzEintrag& b = stat.TeamBilanz[team];
        EXPECT_EQ(tab.zeile(i)[1], teamName(liga(), team));
        // Sätze takes a single cell holding its difference, so Spiele covers cells 7 to 9, its
        // Diff. is cell 10 and the plus points sit in cell 11.
        EXPECT_EQ(tab.zeile(i)[6], wordDifferenz(b.SaetzeGewonnen - b.SaetzeVerloren));
        EXPECT_EQ(tab.zeile(i)[11], nr(b.PlusPunkte));
    }
}

TEST_F(DocxDemo, SpielplanMitKampflosUndVerlegtemSpiel)
{
    activateSystem(t.sitzung, liga().SpielSystem);
    // Forfeit points come from the active game system, so activateSystem must run before they are
    // read.
    const int n = t.sitzung.aktiv.KampflosPunkte;
    // Match 1 is scored as a forfeit and match 2 marked postponed; their result cells must show
    // the asterisk and the " vlg." suffix.
    paarung(1, 1).Kampflos = 2;
    paarung(1, 2).Verlegt = 1;
    const DocxInhalt inhalt = dokument(Statistikart::Spielplan, 1);
    EXPECT_TRUE(inhalt.hatAbsatz("Hinrundenspielplan 2026/2027"));
    EXPECT_EQ(inhalt.texte().back(), "* Das Spiel wurde vom Staffelleiter kampflos gewertet");
    const DocxElement& tab = *inhalt.tabellen().at(0);
    EXPECT_EQ(
        tab.zeile(0), (std::vector<std::string>{"Nr", "Tag", "Datum", "Zeit", "Heimverein", "Gastverein", "Ergebnis"}));
    std::size_t z = 1;
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = paarung(1, m);
        // Slots without a home team are empty and get no row, but the number cell still uses the
        // slot index m.
        if (p.Heim == 0)
            continue;
        ASSERT_LT(z, tab.zeilen.size());
        const std::vector<std::string> zeile = tab.zeile(z++);
        const Datum d = *Datum::lesen(p.Datum.text());
        // Shortens dd.mm.yyyy to dd.mm.yy, e.g. 12.09.2026 becomes 12.09.26.
        const std::string datum = p.Datum.text().substr(0, 6) + p.Datum.text().substr(8, 2);
        std::string ergebnis = paarungsErgebnis(p, n, true) + (p.Verlegt ? " vlg." : "");
        EXPECT_EQ(zeile, (std::vector<std::string>{nr(m), std::string(wochentagKurz(d.wochentag())), datum,
                             p.Zeit.text(), teamName(liga(), p.Heim), teamName(liga(), p.Gast), ergebnis}));
    }
    // Every document row was matched to a fixture, so the table has no extra rows.
    EXPECT_EQ(z, tab.zeilen.size());
    EXPECT_EQ(tab.zeile(1)[6], nr(n) + ":0*");
    EXPECT_TRUE(tab.zeile(2)[6].ends_with(" vlg."));
}

TEST_F(DocxDemo, RahmenplanOhneErgebnisUndTeamplaeneJeSeite)
{
    // Row 5 is the frame plan: placeholders stand in for day, date and time, and there is no
    // result column, so there are six columns.
    const DocxInhalt rahmen = dokument(Statistikart::Spielplan, 5);
    const DocxElement& tab = *rahmen.tabellen().at(0);
    EXPECT_EQ(tab.zeile(0).size(), 6u);
    // Its first row is fixture 1 of half 2, numbered one past PaarungenJeRunde, with placeholder
    // day, date and time.
    EXPECT_EQ(tab.zeile(1), (std::vector<std::string>{nr(1 + liga().PaarungenJeRunde), "___", "__.__.27", "__:__",
                                teamName(liga(), paarung(2, 1).Heim), teamName(liga(), paarung(2, 1).Gast)}));

    // Row 10 writes one plan per team, eight titles here, separated by seven page breaks.
    const DocxInhalt teams = dokument(Statistikart::Spielplan, 10);
    std::vector<std::string> titel;
    for (const std::string& s : teams.texte())
        if (s.starts_with("Teamspielplan "))
            titel.push_back(s);
    ASSERT_EQ(titel.size(), 8u);
    EXPECT_EQ(titel[0], "Teamspielplan " + teamName(liga(), 1) + " (Hinrunde)");
    std::size_t umbrueche = 0;
    for (const DocxElement& e : teams.elemente)
        umbrueche += e.seitenumbruch ? 1 : 0;
    EXPECT_EQ(umbrueche, 7u);
    // team 1's plan lists every Hinrunde fixture it plays, home or away
    std::size_t spiele = 0;
    for (const PaarungEintrag& p : liga().Paarungen[1])
        spiele += p.Heim != 0 && (p.Heim == 1 || p.Gast == 1) ? 1 : 0;
    // The first table belongs to team 1: one row per fixture plus the heading.
    EXPECT_EQ(teams.tabellen().at(0)->zeilen.size(), spiele + 1);
}

TEST_F(DocxDemo, KastentabelleMitDiagonaleUndErgebnissen)
{
    activateSystem(t.sitzung, liga().SpielSystem);
    const int n = t.sitzung.aktiv.KampflosPunkte;
    const DocxInhalt inhalt = dokument(Statistikart::Kreuz, 1);
    const DocxElement& tab = *inhalt.tabellen().at(0);
    // The heading row, eight team rows, then the Spiele and Punkte rows.
    ASSERT_EQ(tab.zeilen.size(), 1u + 8u + 2u);
    Statistik stat(t.sitzung);
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    for (std::size_t r = 1; r <= 8; ++r) {
        const int heim = stat.Tabellenplatz[r];
        EXPECT_EQ(tab.zeilen[r][1].text, teamName(liga(), heim));
        // Team columns start at cell 2, so cell r + 1 is the team's own diagonal cell, marked and
        // shaded grey.
        EXPECT_EQ(tab.zeilen[r][r + 1].text, "XXXX");
        EXPECT_EQ(tab.zeilen[r][r + 1].farbe, "BFBFBF");
        for (std::size_t c = 1; c <= 8; ++c) {
            const int gast = stat.Tabellenplatz[c];
            if (c == r)
                continue;
            std::string erwartet;
            // The first half holding this home/away pairing supplies the result, and an unplayed
            // meeting shows "-:-"; a pair with no fixture at all expects an empty cell.
            for (int half = 1; half <= 2 && erwartet.empty(); ++half)
                for (const PaarungEintrag& p : liga().Paarungen[half])
                    if (p.Heim == heim && p.Gast == gast) {
                        erwartet = paarungsErgebnis(p, n, true);
                        if (erwartet.empty())
                            erwartet = "-:-";
                        break;
                    }
            EXPECT_EQ(tab.zeilen[r][c + 1].text, erwartet) << r << "/" << c;
        }
    }
    EXPECT_EQ(tab.zeilen[9][1].text, "Spiele");
    EXPECT_EQ(tab.zeilen[10][1].text, "Punkte");

    // by halves: the Hinrunde and the Rückrunde meeting one above the other
    const DocxInhalt haelften = dokument(Statistikart::Kreuz, 4);
    const DocxElement& hr = *haelften.tabellen().at(0);
    // In the by-halves form a cell holds both meetings on two lines, so it contains exactly one
    // newline.
    EXPECT_EQ(std::ranges::count(hr.zeilen[1][3].text, '\n'), 1);
}

}  // namespace
}  // namespace brax::test
