/*
 * Checks the Word ranking and balance outputs against the statistics engine on the demo league.
 * Each test recomputes the expected order and numbers with Statistik or the ranking functions,
 * then compares them column by column with the tables read back from the written document. Some
 * tests first change league settings such as minimum participations or team statistics lists. They
 * then build the document, so the change must come before the dokument() or writer call.
 */
#include "DocxDemo.h"
#include "core/Ergebniscodes.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordSchreiber.h"
#include "output/text/TextRangliste.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax::test {
namespace {

TEST_F(DocxDemo, EinzelranglisteJePaarkreuzInDerFolgeDerEngine)
{
    // Players with fewer than 2 games are left out, and the note at the end must state that
    // threshold.
    liga().MinEinzel = 2;
    const DocxInhalt inhalt = dokument(Statistikart::Einzel, 1);
    Statistik stat(t.sitzung);
    const std::vector<EinzelBlock> bloecke
        = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);
    // One table per engine block, in the engine's block order.
    ASSERT_EQ(inhalt.tabellen().size(), bloecke.size());
    for (std::size_t b = 0; b < bloecke.size(); ++b) {
        EXPECT_TRUE(inhalt.hatAbsatz(bloecke[b].titel)) << bloecke[b].titel;
        const DocxElement& tab = *inhalt.tabellen()[b];
        EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{"Plz.", "Spieler", "Verein", "Sp", "Spiele", "Diff."}));
        std::vector<std::string> namen, bilanzen, erwarteteBilanzen;
        for (const int id : bloecke[b].spieler) {
            namen.push_back(spielerName(liga(), id));
            // Each block's balance is read from the block's group slot of the player's Siege and
            // Niederlagen.
            const auto g = static_cast<std::size_t>(bloecke[b].gruppe);
            erwarteteBilanzen.push_back(std::to_string(stat.SpielerBilanz[id].Siege[g]) + ":"
                                        + std::to_string(stat.SpielerBilanz[id].Niederlagen[g]));
        }
        for (std::size_t z = 1; z < tab.zeilen.size(); ++z)
            bilanzen.push_back(tab.zeilen[z][4].text + tab.zeilen[z][5].text + tab.zeilen[z][6].text);
        EXPECT_EQ(spalte(tab, 1), namen);
        EXPECT_EQ(bilanzen, erwarteteBilanzen);
        EXPECT_EQ(tab.zeilen.at(1)[0].text, "1.");
    }
    EXPECT_EQ(inhalt.texte().back(), "Es wurden nur Spieler mit mindestens 2 Spielteilnahmen gewertet.");
}

TEST_F(DocxDemo, TopZehnUndDoppelJeNummer)
{
    DocxDokument doc;
    Statistik stat(t.sitzung);
    WordKontext k{t.sitzung, stat, doc};
    // No minimum for singles, so the Top 10 is filled from every player with games.
    liga().MinEinzel = 0;
    wordEinzel(k, Halbserie::Hinrunde, EinzelVariante::OhnePaarkreuz, Umfang::Top10);
    liga().MinDoppel = 1;
    wordDoppel(k, Halbserie::Saison, true);
    TempOrdner ordner;
    doc.speichern(ordner / "r.docx");
    const DocxInhalt inhalt(ordner / "r.docx");
    EXPECT_TRUE(inhalt.hatAbsatz("Einzel-Rangliste - Top 10 (Hinrunde)"));
    EXPECT_TRUE(inhalt.hatAbsatz("Darstellung nicht nach Paarkreuz getrennt"));
    const auto tabellen = inhalt.tabellen();
    // Top 10 gives the header and ten rows, which needs at least ten ranked players in the
    // Hinrunde.
    EXPECT_EQ(tabellen.at(0)->zeilen.size(), 11u);

    activateSystem(t.sitzung, liga().SpielSystem);
    // The active system must match the league before its number of doubles gives the ranking
    // kinds.
    const auto arten = doppelRanglisten(t.sitzung.aktiv.AnzahlDoppel);
    ASSERT_EQ(tabellen.size(), 1 + arten.size());
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    for (std::size_t a = 0; a < arten.size(); ++a) {
        EXPECT_TRUE(inhalt.hatAbsatz(arten[a].titel));
        stat.rankDoubles(1, arten[a].nummer);
        std::vector<std::string> paare;
        // DoppelRang ends at the first 0 index, which marks the end of the ranked pairs.
        for (const int index : stat.DoppelRang) {
            if (index == 0)
                break;
            const DoppelPaarEintrag& p = stat.DoppelPaar[index];
            paare.push_back(spielerName(liga(), p.SpielerA) + " / " + spielerName(liga(), p.SpielerB));
        }
        EXPECT_EQ(spalte(*tabellen[a + 1], 1), paare);
    }
    EXPECT_EQ(inhalt.texte().back(), "Es wurden nur Doppel mit mindestens 1 Spielteilnahme gewertet.");
}

TEST_F(DocxDemo, SpielerbilanzenSummierenDieSpielerZuEinzelGesamt)
{
    const DocxInhalt inhalt = dokument(Statistikart::Bilanzen, 2);
    EXPECT_TRUE(inhalt.hatAbsatz("Spielerbilanzen"));
    EXPECT_TRUE(inhalt.hatAbsatz(wordTeamName(liga(), 1)));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    const std::vector<std::string> kopf = tab.zeile(0);
    // The "Gesamt" column is found by its header; if it is missing the index equals kopf.size()
    // and the test stops.
    const auto gesamt = static_cast<std::size_t>(std::ranges::find(kopf, "Gesamt") - kopf.begin());
    ASSERT_LT(gesamt, kopf.size());
    int w = 0, l = 0;
    std::size_t z = 1;
    // Sums each player's "W:L" until the "Einzel gesamt" row, which must then show exactly that
    // sum. For example, rows 3:1 and 2:2 must total 5:3.
    for (; z < tab.zeilen.size() && tab.zeilen[z][1].text != "Einzel gesamt"; ++z) {
        const std::string& b = tab.zeilen[z][gesamt].text;
        w += std::stoi(b.substr(0, b.find(':')));
        l += std::stoi(b.substr(b.find(':') + 1));
    }
    // The total row must exist, or the loop ran off the table.
    ASSERT_LT(z, tab.zeilen.size());
    EXPECT_EQ(tab.zeilen[z][gesamt].text, std::to_string(w) + ":" + std::to_string(l));
    EXPECT_GT(w + l, 0);
    // the first roster player leads the team's rows
    const int erster = liga().Teams[1].Kader[1].SpielerId;
    EXPECT_TRUE(tab.zeilen[1][1].text.starts_with(spielerName(liga(), erster)));
    EXPECT_EQ(tab.zeilen.back()[1].text, "Doppel gesamt");
}

// The team's statistics list decides who appears and in which order.
TEST_F(DocxDemo, SpielerbilanzenFolgenDerStatistikliste)
{
    TeamEintrag& t1 = liga().Teams[1];
    std::vector<int> ids;
    for (const KaderPlatz& k : t1.Kader)
        if (k.SpielerId != 0 && !istKampflosSpieler(liga(), k.SpielerId))
            ids.push_back(k.SpielerId);
    ASSERT_GE(ids.size(), 3u);
    // The list is filled in reverse roster order so the output order can only come from the list,
    // not from the roster.
    std::reverse(ids.begin(), ids.end());
    t1.StatListeAktiv[1] = 1;
    t1.StatListen[1] = {};
    for (std::size_t i = 0; i < ids.size(); ++i)
        t1.StatListen[1][i + 1] = {static_cast<Byte>(ids[i]), static_cast<Byte>(i == 1 ? 0 : 1)};
    ids.erase(ids.begin() + 1);

    const DocxInhalt inhalt = dokument(Statistikart::Bilanzen, 2);
    const DocxElement& tab = *inhalt.tabellen().at(0);
    std::vector<std::string> namen;
    for (std::size_t z = 1; z < tab.zeilen.size() && tab.zeilen[z][1].text != "Einzel gesamt"; ++z)
        if (tab.zeilen[z][1].text != "Kampflos")
            namen.push_back(tab.zeilen[z][1].text.substr(0, tab.zeilen[z][1].text.find(" (")));
    std::vector<std::string> erwartet;
    for (const int id : ids)
        erwartet.push_back(spielerName(liga(), id));
    EXPECT_EQ(namen, erwartet);
}

TEST_F(DocxDemo, AufstellungenNebeneinanderOderKeineHinterlegt)
{
    for (auto& team : liga().Teams)
        team.StatListeAktiv[2] = 0;
    const DocxInhalt inhalt = dokument(Statistikart::Bilanzen, 6);
    EXPECT_TRUE(inhalt.hatAbsatz("Mannschaftsaufstellungen (Hinrunde)"));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    // The header holds two team names side by side, followed by 7 rows.
    ASSERT_EQ(tab.zeilen.size(), 8u);
    EXPECT_EQ(tab.zeile(0), (std::vector<std::string>{wordTeamName(liga(), 1), wordTeamName(liga(), 2)}));
    EXPECT_TRUE(tab.zeilen[1][0].text.starts_with("Keine Aufstellung hinterlegt"));

    const DocxInhalt kader = dokument(Statistikart::Bilanzen, 1);
    const DocxElement& k = *kader.tabellen().at(0);
    // Row 1 of the Bilanzen list is the roster, which starts with "1. " and the team's first
    // roster player.
    EXPECT_TRUE(k.zeilen[1][0].text.starts_with("1. " + spielerName(liga(), liga().Teams[1].Kader[1].SpielerId)));
}

}  // namespace
}  // namespace brax::test
