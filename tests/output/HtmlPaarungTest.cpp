/*
 * Tests htmlPaarungsSeiten, which writes a games page and a sets page ("_s.htm") for each due
 * fixture of the demo league. It also tests the confirmation question from paarungsSeitenFreigeben
 * and the htmlSpielBerichte overview. Each test builds a fresh HtmlDemo, chooses kind 1 rows with
 * waehle and reads the pages back. gespielte lists the fixtures that count as due. spielZeilen
 * keeps only the per-game rows, so their count can be checked against the active system's
 * AnzahlSpiele.
 */
#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "core/Sitzung.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlText.h"
#include "results/SpieldatenBericht.h"

#include <gtest/gtest.h>

#include <array>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

// Result codes 1 to 6 stand for these game scores; codes up to 3 are home wins, which the row test
// checks as "1:0". Index 0 is unused.
const std::array<const char*, 7> kErgebnis{"", "3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};

// Fixtures with a home team and Status 0 in the given halves.
std::vector<std::pair<int, int>> gespielte(const LigaDaten& liga, int halves)
{
    // Goes through half 1, then half 2, each by fixture number, so front() is the lowest-numbered
    // due Hinrunde fixture. halves 1 covers the Hinrunde only, 2 both halves.
    std::vector<std::pair<int, int>> z;
    for (int h = 1; h <= halves; ++h)
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
            if (p.Heim != 0 && p.Status == 0)
                z.emplace_back(h, m);
        }
    return z;
}

// Rows of the games table: first cell "g.".
std::vector<std::vector<std::string>> spielZeilen(const std::string& html)
{
    // Keeps rows whose first cell starts with a digit, ends in '.' and has at least two
    // characters, such as "1." or "12."; the header and "Gesamt" rows drop out.
    std::vector<std::vector<std::string>> z;
    for (auto& zeile : tabellenZeilen(html))
        if (!zeile.empty() && zeile[0].size() >= 2 && zeile[0].back() == '.' && std::isdigit(zeile[0][0]))
            z.push_back(zeile);
    return z;
}

TEST(HtmlPaarung, CountQuestionAbortWritesNothingOkWritesBothViewsPerFixture)
{
    // A fresh demo for each pass, so the Rückrunde choice of the second pass does not carry over.
    for (const bool rueckrunde : {false, true}) {
        HtmlDemo d;
        d.waehle(1, 4);
        if (rueckrunde)
            d.waehle(1, 2);
        const auto due = gespielte(d.liga(), rueckrunde ? 2 : 1);
        ASSERT_FALSE(due.empty());
        const std::string frage = "Es werden jetzt " + std::to_string(due.size()) + " Spielberichte generiert !";

        // The answer is queued before the question; texte() records every question asked.
        d.t.dialoge.antworte(Antwort::Abbrechen);
        EXPECT_FALSE(paarungsSeitenFreigeben(d.k));
        EXPECT_EQ(d.t.dialoge.texte(), std::vector<std::string>{frage});
        EXPECT_FALSE(fs::exists(d.k.site / "Paarung"));

        std::vector<std::pair<int, int>> schritte;
        // Records each progress call; below it must fire once more than there are fixtures and end
        // at (n, n).
        d.k.fortschritt = [&](int p, int m) { schritte.emplace_back(p, m); };
        d.t.dialoge.antworte(Antwort::Ok);
        EXPECT_TRUE(paarungsSeitenFreigeben(d.k));
        // Confirming only allows the pages; htmlPaarungsSeiten writes them.
        EXPECT_FALSE(fs::exists(d.k.site / "Paarung"));  // asking writes nothing
        htmlPaarungsSeiten(d.k);
        for (const auto& [h, m] : due) {
            EXPECT_TRUE(fs::exists(d.k.site / paarungsSeitenPfad(h, m, ""))) << h << "/" << m;
            const std::string satz = "Paarung/" + std::to_string(h) + "_" + htmlNummer3(m) + "_s.htm";
            EXPECT_TRUE(fs::exists(d.k.site / satz)) << satz;
        }
        EXPECT_EQ(schritte.back(), std::make_pair(int(due.size()), int(due.size())));
        EXPECT_EQ(schritte.size(), due.size() + 1);
        if (!rueckrunde) {
            // With only the Hinrunde chosen, the same fixture number in half 2 gets no page.
            EXPECT_FALSE(fs::exists(d.k.site / paarungsSeitenPfad(2, due.front().second, "")));
        }
    }
}

TEST(HtmlPaarung, WithdrawnTeamsFixturesGetNoPageAndNoQuestionWhenNoneIsDue)
{
    HtmlDemo d;
    d.waehle(1, 4);
    for (int t = 1; t <= kTeams; ++t)
        d.liga().Teams[static_cast<std::size_t>(t)].Zurueckgezogen = 1;
    // Every team is withdrawn, so no fixture is due; no answer is queued, and a question would
    // fail this check.
    EXPECT_TRUE(paarungsSeitenFreigeben(d.k));  // an unexpected question would fail here
    htmlPaarungsSeiten(d.k);
    EXPECT_FALSE(fs::exists(d.k.site / "Paarung"));
}

TEST(HtmlPaarung, GameRowsAndSetsFollowTheRecord)
{
    HtmlDemo d;
    d.waehle(1, 4);
    const auto [h, m] = gespielte(d.liga(), 1).front();
    const PaarungEintrag& p = d.liga().Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
    htmlPaarungsSeiten(d.k);
    const AktivesSystem& sys = d.t.sitzung.aktiv;

    const std::string spiele = d.seite(paarungsSeitenPfad(h, m, ""));
    const auto zeilen = spielZeilen(spiele);
    // One row per game of the league's active system.
    ASSERT_EQ(zeilen.size(), std::size_t(sys.AnzahlSpiele));
    for (int g = 1; g <= sys.AnzahlSpiele; ++g) {
        const auto& z = zeilen[static_cast<std::size_t>(g - 1)];
        const int code = p.Ergebnis[static_cast<std::size_t>(g)];
        ASSERT_EQ(z.size(), 5u);
        EXPECT_EQ(z[0], std::to_string(g) + ".");
        if (code == 0) {
            // An unplayed game shows a grey 0:0 and has no winner cell to check.
            EXPECT_EQ(z[3], "<font color=\"gray\">0:0</font>");
            continue;
        }
        const bool kampflos = p.SpielKampflos[static_cast<std::size_t>(g)] == 1;
        // A single scored as a walkover gets a trailing "*" after its score.
        EXPECT_EQ(z[3], std::string(kErgebnis[static_cast<std::size_t>(code)]) + (kampflos ? "*" : "")) << g;
        EXPECT_EQ(z[4], code <= 3 ? "1:0" : "0:1") << g;
    }
    const std::string gesamt = std::to_string(p.SaetzeHeim) + ":" + std::to_string(p.SaetzeGast);
    const std::string punkte = std::to_string(p.PunkteHeim) + ":" + std::to_string(p.PunkteGast);
    bool gesamtDa = false;
    for (const auto& z : tabellenZeilen(spiele))
        if (!z.empty() && z[0] == "Gesamt") {
            gesamtDa = true;
            EXPECT_EQ(z, (std::vector<std::string>{"Gesamt", gesamt, punkte}));
        }
    EXPECT_TRUE(gesamtDa);
    // The large score line spaces the points with three &nbsp; on each side of the colon.
    EXPECT_NE(spiele.find(std::to_string(p.PunkteHeim) + "&nbsp;&nbsp;&nbsp;:&nbsp;&nbsp;&nbsp;"
                          + std::to_string(p.PunkteGast)),
        std::string::npos);

    const std::string saetze = d.seite("Paarung/" + std::to_string(h) + "_" + htmlNummer3(m) + "_s.htm");
    const auto satzZeilen = spielZeilen(saetze);
    ASSERT_EQ(satzZeilen.size(), std::size_t(sys.AnzahlSpiele));
    for (int g = 1; g <= sys.AnzahlSpiele; ++g)
        for (int s = 1; s <= 5; ++s) {
            // Stored set values are shifted by one. For example, v = 12 shows "+11" in green, v =
            // -10 shows "-9" in red, and 0 leaves the cell blank. Set s sits in cell 2 + s.
            const std::int8_t v = p.Saetze[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)];
            const std::string& zelle = satzZeilen[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(2 + s)];
            if (v == 0)
                EXPECT_EQ(zelle, "&nbsp;");
            else if (v > 0)
                EXPECT_EQ(zelle, "<font color=\"green\">+" + std::to_string(v - 1) + "</font>");
            else
                EXPECT_EQ(zelle, "<font color=\"red\">-" + std::to_string(-v - 1) + "</font>");
        }
    EXPECT_NE(saetze.find("Zu den Spielergebnissen"), std::string::npos);
    EXPECT_NE(spiele.find("href=\"" + std::to_string(h) + "_" + htmlNummer3(m) + "_s.htm\""), std::string::npos);
}

TEST(HtmlPaarung, VariableModeWalksEachFixtureInItsOwnSystem)
{
    HtmlDemo d;
    d.waehle(1, 4);
    const int eigenes = d.liga().SpielSystem;
    const int spiele = d.t.sitzung.aktiv.AnzahlSpiele;
    int anderes = 0, andereSpiele = 0;
    // Looks for the first named system among slots 1 to 20 whose game count differs and is at most
    // 20. Each try activates it, so the league's system is restored before anything is written.
    for (int n = 1; n <= 20 && anderes == 0; ++n) {
        if (d.t.sitzung.katalog.Eintraege[static_cast<std::size_t>(n)].Name.leer())
            continue;
        activateSystem(d.t.sitzung, n);
        if (d.t.sitzung.aktiv.AnzahlSpiele != spiele && d.t.sitzung.aktiv.AnzahlSpiele <= 20) {
            anderes = n;
            andereSpiele = d.t.sitzung.aktiv.AnzahlSpiele;
        }
    }
    activateSystem(d.t.sitzung, eigenes);
    ASSERT_NE(anderes, 0) << "the catalogue holds a system with another number of games";
    const auto gespielt = gespielte(d.liga(), 1);
    ASSERT_GE(gespielt.size(), 2u);
    const auto [h, m] = gespielt[0];
    // Only this fixture gets the other system, and it counts only because SystemVariabel is set.
    d.liga().Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)].System = static_cast<Byte>(anderes);
    d.liga().SystemVariabel = 1;
    htmlPaarungsSeiten(d.k);
    EXPECT_EQ(spielZeilen(d.seite(paarungsSeitenPfad(h, m, ""))).size(), std::size_t(andereSpiele));
    const auto [h2, m2] = gespielt[1];
    EXPECT_EQ(spielZeilen(d.seite(paarungsSeitenPfad(h2, m2, ""))).size(), std::size_t(spiele));
    // Writing the pages leaves the league's own system active.
    EXPECT_EQ(d.t.sitzung.aktiv.AnzahlSpiele, spiele);  // the league's system is back
}

TEST(HtmlPaarung, NamesAreEscapedAndAClubChangerKeepsHisLinkWithMark)
{
    HtmlDemo d;
    d.waehle(1, 4);
    const auto [h, m] = gespielte(d.liga(), 1).front();
    PaarungEintrag& p = d.liga().Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
    const int id = p.EinzelHeim[1];
    ASSERT_NE(id, 0);
    SpielerEintrag& s = d.liga().Spieler[static_cast<std::size_t>(id)];
    s.Vorname.setzen("<script>x");
    s.Nachname.setzen("A&B");
    s.VereinsWechsel = -5;
    d.liga().Teams[static_cast<std::size_t>(p.Gast)].NameLang.setzen("Gast <b>&</b>");
    htmlPaarungsSeiten(d.k);
    for (const std::string& datei :
        {paarungsSeitenPfad(h, m, ""), "Paarung/" + std::to_string(h) + "_" + htmlNummer3(m) + "_s.htm"}) {
        const std::string html = d.seite(datei);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << datei;
        EXPECT_EQ(html.find("<b>&</b>"), std::string::npos) << datei;
        EXPECT_NE(html.find("Gast &lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos) << datei;
        // The player link goes up into ../Spieler, named by htmlNummer3 of the id, with first and
        // last name escaped.
        const std::string link = "<a href=\"../Spieler/" + htmlNummer3(id) + ".htm\">&lt;script&gt;x A&amp;B</a>";
        EXPECT_NE(html.find(link), std::string::npos) << datei;
    }
    EXPECT_NE(d.seite(paarungsSeitenPfad(h, m, ""))
                  .find("1. <a href=\"../Spieler/" + htmlNummer3(id) + ".htm\">&lt;script&gt;x A&amp;B</a> ("),
        std::string::npos);
    EXPECT_NE(d.seite(paarungsSeitenPfad(h, m, "")).find("RR)<br>"), std::string::npos);
}

TEST(HtmlPaarung, ReportsAppearEscapedOnTheFixturePageAndTheOverview)
{
    HtmlDemo d;
    d.waehle(1, 1);
    d.waehle(1, 4);
    d.waehle(1, 8);
    const auto gespielt = gespielte(d.liga(), 1);
    ASSERT_GE(gespielt.size(), 2u);
    const auto [h, m] = gespielt[0];
    // The two report lines must come out escaped and joined by <br>.
    ASSERT_TRUE(saveReport(d.t.sitzung, h, m, {"Zeile <eins>", "Zeile & zwei"}));
    htmlPaarungsSeiten(d.k);
    const std::string bericht = "Zeile &lt;eins&gt;<br>Zeile &amp; zwei";
    const std::string spiele = d.seite(paarungsSeitenPfad(h, m, ""));
    EXPECT_NE(spiele.find("Es liegt ein Kommentar zum Spiel vor (siehe unten) !"), std::string::npos);
    EXPECT_NE(spiele.find(bericht), std::string::npos);
    // A fixture without a report has no report notice.
    EXPECT_EQ(
        d.seite(paarungsSeitenPfad(gespielt[1].first, gespielt[1].second, "")).find("Kommentar"), std::string::npos);

    htmlSpielBerichte(d.k);
    const std::string ueber = d.seite("SpielBerichte.htm");
    const auto zeilen = tabellenZeilen(ueber);
    // Exactly one report, so there is one header row and one text row.
    ASSERT_EQ(zeilen.size(), 2u);  // exactly one report: header row and text row
    const PaarungEintrag& p = d.liga().Paarungen[static_cast<std::size_t>(h)][static_cast<std::size_t>(m)];
    // The header links to the fixture's games page and names it "Spiel" plus the fixture number.
    EXPECT_EQ(zeilen[0][0], "<a href=\"" + paarungsSeitenPfad(h, m, "") + "\">Spiel " + std::to_string(m) + "</a>");
    EXPECT_EQ(zeilen[0][2], std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast));
    EXPECT_EQ(zeilen[1], std::vector<std::string>{bericht});
    EXPECT_NE(ueber.find("<Title>Spielberichte in Textform</Title>"), std::string::npos);
    EXPECT_NE(ueber.find("<option value=\"SpielBerichte.htm\" Selected>Berichte"), std::string::npos);
}

}  // namespace

}  // namespace brax::test
