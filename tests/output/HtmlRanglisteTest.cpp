/*
 * Checks the HTML ranking pages for singles and doubles against the ranking engine on the demo
 * league. Each test switches on pages and minimums in the league record, writes one page family
 * through erstellen, and then asks the engine for the expected ranking from a fresh Statistik. It
 * compares that ranking cell by cell with the rows that bloecke cuts out of the written page. The
 * fixture clears all page choices in SetUp, so each test sets the HTMLAuswahl cells it needs.
 */
#include "HtmlScanner.h"
#include "HtmlSeitenDemo.h"
#include "LigaFixtures.h"

#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoLiga.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlRangliste.h"
#include "output/html/HtmlText.h"
#include "output/text/TextRangliste.h"
#include "schedule/Paarungsmatrix.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brax::test {

namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::vector<std::string>>;

// Adds two helpers to the demo fixture: one reads a written page, the other splits a page into its
// ranking tables.
class HtmlRangliste : public HtmlSeitenDemo {
public:
    std::string seite(const std::string& datei) { return dateiLesen(site() / datei); }

    // The rows of each ranking table of a page, header rows dropped.
    static std::vector<Zeilen> bloecke(const std::string& html)
    {
        // A row whose first cell is "Platz" opens a new block and is not stored. Rows before the
        // first such header are dropped because b is still empty. For example, header, three rows,
        // header, two rows gives blocks of sizes 3 and 2.
        std::vector<Zeilen> b;
        for (auto& z : tabellenZeilen(html)) {
            if (!z.empty() && z[0] == "Platz")
                b.emplace_back();
            else if (!b.empty())
                b.back().push_back(z);
        }
        return b;
    }
};

// Formats a win:loss record the way the pages print it, e.g. bilanz(5, 2) gives "5:2".
std::string bilanz(int s, int n)
{
    return std::to_string(s) + ":" + std::to_string(n);
}

TEST_F(HtmlRangliste, SinglesCellsFollowTheEngineBlockByBlock)
{
    // With no minimum, no player is filtered out, and the page carries no minimum sentence, which
    // is checked at the end.
    liga().MinEinzel = 0;
    Statistik stat(t.sitzung);
    // The ranking is read first only to pick a player who is surely listed. That player then gets
    // a first name with tags, an ampersand and quotes, so the escaping checks at the end have text
    // to find.
    const auto vorher = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);
    ASSERT_FALSE(vorher.empty());
    ASSERT_FALSE(vorher[0].spieler.empty());
    liga().Spieler[static_cast<std::size_t>(vorher[0].spieler[0])].Vorname.setzen("<b>Eve</b> & \"Co\"");
    // With only the singles family written, the page to show is Einzel.htm.
    EXPECT_EQ(erstellen(htmlEinzel), site() / "Einzel.htm");

    const auto erwartet = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);
    const std::string html = seite("Einzel.htm");
    const auto b = bloecke(html);
    // The page holds one table per engine block: the Paarkreuz variant over the whole season.
    ASSERT_EQ(b.size(), erwartet.size());
    int zeilen = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Block titles are checked only when there is more than one block.
        if (erwartet.size() > 1) {
            EXPECT_NE(html.find("\t<div class=\"NormalFett\">" + erwartet[i].titel + "</div>"), std::string::npos);
        }
        ASSERT_EQ(b[i].size(), erwartet[i].spieler.size());
        // gruppe is the index into the per-group arrays Einsaetze, Siege and Niederlagen of the
        // player's balance.
        const auto g = static_cast<std::size_t>(erwartet[i].gruppe);
        for (std::size_t r = 0; r < b[i].size(); ++r) {
            const int id = erwartet[i].spieler[r];
            const SpielerBilanzEintrag& e = stat.SpielerBilanz[static_cast<std::size_t>(id)];
            const auto& z = b[i][r];
            // The six cells are place, player link, team, appearances, record and difference.
            ASSERT_EQ(z.size(), 6u);
            // Only the first row's place is fixed here; the places of tied rows are tested
            // separately.
            if (r == 0) {
                EXPECT_EQ(z[0], "1.");
            }
            // Each player links to Spieler/ followed by htmlNummer3 of the id, so the link stays
            // the same whatever the rank.
            EXPECT_NE(z[1].find("href=\"Spieler/" + htmlNummer3(id) + ".htm\""), std::string::npos);
            EXPECT_EQ(linkText(z[1]), htmlEscape(spielerName(liga(), id)));
            const int team = ranglistenTeam(liga(), id);
            // A player without a ranking team (0) gets a non-breaking space instead of a team
            // link.
            EXPECT_EQ(z[2], team ? teamLink(liga(), team, "") : "&nbsp;");
            EXPECT_EQ(z[3], std::to_string(e.Einsaetze[g]));
            EXPECT_EQ(z[4], bilanz(e.Siege[g], e.Niederlagen[g]));
            // The difference is wins minus losses passed through htmlVorzeichen, e.g. 5:2 gives
            // htmlVorzeichen(3).
            EXPECT_EQ(z[5], htmlVorzeichen(e.Siege[g] - e.Niederlagen[g]));
            ++zeilen;
        }
    }
    // Requiring more than 20 rows keeps the loops from passing on an empty or truncated page.
    EXPECT_GT(zeilen, 20);
    // The renamed player must appear escaped, and the raw tag must not appear anywhere.
    EXPECT_NE(html.find("&lt;b&gt;Eve&lt;/b&gt; &amp; &quot;Co&quot;"), std::string::npos);
    EXPECT_EQ(html.find("<b>Eve"), std::string::npos);
    // Only one page chosen: no drop-down, no minimum sentence.
    EXPECT_EQ(html.find("<select"), std::string::npos);
    EXPECT_EQ(html.find("Spielteilnahme"), std::string::npos);
}

TEST_F(HtmlRangliste, SinglesTiesShowNoPlace)
{
    liga().MinEinzel = 0;
    erstellen(htmlEinzel);
    Statistik stat(t.sitzung);
    const auto erwartet = einzelRangliste(stat, t.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison);
    const auto b = bloecke(seite("Einzel.htm"));
    int gleich = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto g = static_cast<std::size_t>(erwartet[i].gruppe);
        // Starting at r = 1 compares each row with the row above it. The 0-based row r would
        // normally show place r + 1.
        for (std::size_t r = 1; r < b[i].size(); ++r) {
            const auto& x = stat.SpielerBilanz[static_cast<std::size_t>(erwartet[i].spieler[r - 1])];
            const auto& y = stat.SpielerBilanz[static_cast<std::size_t>(erwartet[i].spieler[r])];
            // A tie means the same wins and the same losses in the block's group. For example, if
            // rows 3 and 4 are both 4:1, row 4 shows "&nbsp;" instead of "5.".
            const bool tie = x.Siege[g] == y.Siege[g] && x.Niederlagen[g] == y.Niederlagen[g];
            gleich += tie;
            EXPECT_EQ(b[i][r][0], tie ? "&nbsp;" : std::to_string(r + 1) + ".");
        }
    }
    // The demo league must hold at least one tie, or the blank-place rule would go untested.
    EXPECT_GT(gleich, 0);
}

TEST_F(HtmlRangliste, AllSinglesPagesWithDropDownAndMinimumSentence)
{
    // Setting cells 2 to 9 of HTMLAuswahl[3] is expected to yield the eight further pages listed
    // below, alongside Einzel.htm.
    for (int z = 2; z <= 9; ++z)
        liga().HTMLAuswahl[3][static_cast<std::size_t>(z)] = 1;
    // The season minimum is 3, the Hinrunde minimum 1 and the Rückrunde minimum 0. The checks
    // below expect a plural sentence, a singular sentence and no sentence respectively.
    liga().MinEinzel = 3;
    liga().MinManuell = 1;
    liga().MinEinzelH = 1;
    liga().MinEinzelR = 0;
    erstellen(htmlEinzel);
    const std::vector<std::pair<std::string, std::string>> seiten{
        {"Einzel.htm", "Paarkreuzrangliste"},
        {"EinzelH.htm", "Paarkreuzrangliste (Hinrunde)"},
        {"EinzelR.htm", "Paarkreuzrangliste (Rückrunde)"},
        {"EinzelNoPK.htm", "Einzelrangliste nicht nach Paarkreuz getrennt"},
        {"EinzelNoPKH.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Hinrunde)"},
        {"EinzelNoPKR.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Rückrunde)"},
        {"EinzelQuot.htm", "Einzelrangliste nach Quotient"},
        {"EinzelQuotH.htm", "Einzelrangliste nach Quotient (Hinrunde)"},
        {"EinzelQuotR.htm", "Einzelrangliste nach Quotient (Rückrunde)"},
    };
    // Each page carries its own title, marks itself as the selected option of the drop-down, and
    // includes the Go script that the drop-down uses.
    for (const auto& [datei, titel] : seiten) {
        const std::string html = seite(datei);
        EXPECT_NE(html.find("<Title>" + titel + "</Title>"), std::string::npos) << datei;
        EXPECT_NE(html.find("<option value=\"" + datei + "\" Selected>"), std::string::npos) << datei;
        EXPECT_NE(html.find("function Go(x)"), std::string::npos) << datei;
    }
    const std::string ganz = seite("Einzel.htm");
    // In the drop-down, the season entry comes before the quotient Rückrunde entry.
    EXPECT_LT(ganz.find("<option value=\"Einzel.htm\" Selected>Gesamte Saison"),
        ganz.find("<option value=\"EinzelQuotR.htm\">Quotient (Rück)"));
    EXPECT_NE(
        ganz.find("<div class=\"kleinBold\">Es wurden nur Spieler mit mindestens 3 Spielteilnahmen gewertet.</div>"),
        std::string::npos);
    EXPECT_NE(seite("EinzelH.htm").find("mit mindestens 1 Spielteilnahme gewertet."), std::string::npos);
    EXPECT_EQ(seite("EinzelR.htm").find("Spielteilnahme"), std::string::npos);

    // The quotient page ranks by the engine's quotient over all groups.
    Statistik stat(t.sitzung);
    // The quotient variant yields one block over all groups, so the page has a single table whose
    // first name is compared.
    const auto q = einzelRangliste(stat, t.sitzung, EinzelVariante::Quotient, Halbserie::Saison);
    const auto b = bloecke(seite("EinzelQuot.htm"));
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].size(), q[0].spieler.size());
    ASSERT_FALSE(b[0].empty());
    const int id = q[0].spieler[0];
    EXPECT_EQ(linkText(b[0][0][1]), htmlEscape(spielerName(liga(), id)));
}

TEST_F(HtmlRangliste, QuotientPagesOnlyWithAQuotientSystemWhateverTheOldChoices)
{
    // With ExtraQuotient 0, the quotient choices among these cells are ignored. No quotient file
    // is written and the drop-down never names one, while the Hinrunde option stays.
    for (int z : {2, 7, 8, 9})
        liga().HTMLAuswahl[3][static_cast<std::size_t>(z)] = 1;
    liga().ExtraQuotient = 0;
    erstellen(htmlEinzel);
    for (const char* datei : {"EinzelQuot.htm", "EinzelQuotH.htm", "EinzelQuotR.htm"})
        EXPECT_FALSE(fs::exists(site() / datei)) << datei;
    const std::string ganz = seite("Einzel.htm");
    EXPECT_NE(ganz.find("<option value=\"EinzelH.htm\">"), std::string::npos);
    EXPECT_EQ(ganz.find("EinzelQuot"), std::string::npos);
}

TEST_F(HtmlRangliste, DoublesPagesFollowTheEngine)
{
    // Cells 2 and 5 of HTMLAuswahl[4] are set. The season minimum is 2 and the Hinrunde minimum 0.
    // No DoppelR.htm may appear.
    liga().HTMLAuswahl[4][2] = 1;
    liga().HTMLAuswahl[4][5] = 1;
    liga().MinDoppel = 2;
    liga().MinManuell = 1;
    liga().MinDoppelH = 0;
    EXPECT_EQ(erstellen(htmlDoppel), site() / "Doppel.htm");
    EXPECT_FALSE(fs::exists(site() / "DoppelR.htm"));

    Statistik stat(t.sitzung);
    // Rebuilds the season doubles ranking. The 2 passed to rankDoubles matches MinDoppel set
    // above.
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    stat.rankDoubles(2, 0);
    const std::string html = seite("Doppel.htm");
    const auto b = bloecke(html);
    ASSERT_EQ(b.size(), 1u);
    std::size_t r = 0;
    // DoppelRang starts at index 1 and ends at its first 0 entry. Table row r holds the pair
    // DoppelRang[r + 1].
    for (; stat.DoppelRang[r + 1] != 0; ++r) {
        const int index = stat.DoppelRang[r + 1];
        const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(index)];
        // Checked before indexing, so a page with fewer rows fails here instead of reading past
        // the block.
        ASSERT_LT(r, b[0].size());
        const auto& z = b[0][r];
        EXPECT_NE(z[1].find("href=\"Doppel/" + htmlNummer3(index) + ".htm\""), std::string::npos);
        EXPECT_EQ(
            linkText(z[1]), htmlEscape(spielerName(liga(), p.SpielerA) + " / " + spielerName(liga(), p.SpielerB)));
        EXPECT_EQ(z[2], teamLink(liga(), p.Team, ""));
        EXPECT_EQ(z[3], std::to_string(p.EinsaetzeGesamt));
        EXPECT_EQ(z[4], bilanz(p.SiegeGesamt, p.NiederlagenGesamt));
        EXPECT_EQ(z[5], htmlVorzeichen(p.SiegeGesamt - p.NiederlagenGesamt));
    }
    // Every table row was matched and the page has no extra rows.
    EXPECT_EQ(r, b[0].size());
    EXPECT_GT(r, 5u);
    EXPECT_NE(html.find("Es wurden nur Doppel mit mindestens 2 Spielteilnahmen gewertet."), std::string::npos);
    EXPECT_NE(html.find("<option value=\"DoppelPK.htm\">Nach Paarkreuz"), std::string::npos);
    const std::string hin = seite("DoppelH.htm");
    // The Hinrunde minimum is 0, so this page has no minimum sentence.
    EXPECT_EQ(hin.find("Spielteilnahme"), std::string::npos);
    // Half pages link the pair's season page, whose number may differ from the half's own.
    const auto hinBloecke = bloecke(hin);
    ASSERT_EQ(hinBloecke.size(), 1u);
    ASSERT_FALSE(hinBloecke[0].empty());
    for (const auto& z : hinBloecke[0]) {
        const std::size_t a = z[1].find("Doppel/");
        ASSERT_NE(a, std::string::npos);
        // "Doppel/" is 7 characters, and the next three digits are the pair number, e.g.
        // "Doppel/012.htm" gives 12, which is then looked up in the season DoppelPaar.
        const int nummer = std::stoi(z[1].substr(a + 7, 3));
        const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(nummer)];
        EXPECT_EQ(
            linkText(z[1]), htmlEscape(spielerName(liga(), p.SpielerA) + " / " + spielerName(liga(), p.SpielerB)));
    }

    // One block per doubles number on the cross page.
    activateSystem(t.sitzung, liga().SpielSystem);
    const int doppel = t.sitzung.aktiv.AnzahlDoppel;
    const std::string pk = seite("DoppelPK.htm");
    // With one or no doubles per match, the cross page still holds a single block.
    EXPECT_EQ(bloecke(pk).size(), static_cast<std::size_t>(doppel > 1 ? doppel : 1));
    if (doppel > 1) {
        EXPECT_NE(pk.find("\t<div class=\"NormalFett\">Doppel Nr. 2</div>"), std::string::npos);
    }
}

}  // namespace

}  // namespace brax::test
