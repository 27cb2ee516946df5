/*
 * Tests the HTML pages for the team overview, the address lists and the pair-cross tables. Each
 * test builds its own HtmlDemo, edits the league through d.liga(), runs a page generator and reads
 * the written file back with d.seite. The test then parses the tables into rows of cell text and
 * compares them with rows built from the same league data, or with figures recounted from the
 * fixtures by spieleZaehlen. ohneMarken clears player flags first, so only marks a test sets
 * itself show up in the expected cells.
 */
#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "core/Ergebniscodes.h"
#include "output/html/HtmlAnschriften.h"
#include "output/html/HtmlSonstiges.h"
#include "output/html/HtmlSpielerText.h"
#include "output/html/HtmlUbersicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace brax::test {

namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::vector<std::string>>;

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// A real player has a positive id and is not the walkover placeholder, so empty slots (id 0) never
// count.
bool echterSpieler(const LigaDaten& liga, int id)
{
    return id >= 1 && !istKampflosSpieler(liga, id);
}

// The small team tables of the overview grid, in page order.
std::vector<Zeilen> teamTabellen(const std::string& html)
{
    // Only tables opening with this exact prefix count, so page tables without border="1" are
    // skipped. Searching again from pos + 1 moves past the current match. If no "</table>"
    // follows, find gives npos and substr takes the rest of the page.
    const std::string auf = "<table border=\"1\"";
    std::vector<Zeilen> tabellen;
    for (std::size_t pos = html.find(auf); pos != std::string::npos; pos = html.find(auf, pos + 1))
        tabellen.push_back(tabellenZeilen(html.substr(pos, html.find("</table>", pos) - pos)));
    return tabellen;
}

// Expected rows of a team: the roster places in the order given.
Zeilen kaderZeilen(const LigaDaten& liga, int team, const std::vector<int>& plaetze)
{
    // Row 0 is a single cell with the team link. The "../" prefix matches pages written under
    // Team/.
    Zeilen z{{teamLink(liga, team, "../")}};
    for (int p : plaetze) {
        const KaderPlatz& kp = liga.Teams[ix(team)].Kader[ix(p)];
        // The number cell shows the escaped Position text when one is set, otherwise the place
        // itself; place 4 with no position gives "4".
        const std::string nr = kp.Position.leer() ? std::to_string(p) : htmlEscape(kp.Position.text());
        z.push_back({nr, spielerLinkHtml(liga, kp.SpielerId, "../")});
    }
    return z;
}

std::vector<int> rosterPlaetze(const LigaDaten& liga, int team)
{
    std::vector<int> p;
    // Roster places are 1-based up to kKaderPlaetze. Empty and walkover slots are dropped, so the
    // result lists only places holding real players, in place order.
    for (int i = 1; i <= kKaderPlaetze; ++i)
        if (echterSpieler(liga, liga.Teams[ix(team)].Kader[ix(i)].SpielerId))
            p.push_back(i);
    return p;
}

// Players keep only their names; no roster place is a substitute's.
void ohneMarken(LigaDaten& liga)
{
    for (auto& s : liga.Spieler) {
        // The copy keeps the names across the reset. s = {} clears every other field, which
        // includes all the marks the tests check.
        const auto bleibt = s;
        s = {};
        s.Nachname = bleibt.Nachname;
        s.Vorname = bleibt.Vorname;
    }
    // Clears the substitute flag on every roster place of every team, not just the named ones.
    for (auto& t : liga.Teams)
        for (auto& kp : t.Kader)
            kp.Ersatz = 0;
}

TEST(HtmlUbersicht, GridHoldsEveryTeamWithItsRosterInPositionOrderAndItsMarks)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    // Clears marks first, so the only suffixes expected are the ones set below.
    ohneMarken(liga);
    const auto plaetze2 = rosterPlaetze(liga, 2);
    ASSERT_GE(plaetze2.size(), 2u);
    // The second real player of team 2 becomes row 2 of its table, since row 0 is the team link.
    // It gets the substitute flag and all four player marks.
    KaderPlatz& markiert = liga.Teams[2].Kader[ix(plaetze2[1])];
    markiert.Ersatz = 1;
    SpielerEintrag& sp = liga.Spieler[ix(markiert.SpielerId)];
    sp.VereinsWechsel = 3;
    sp.Jugend = 1;
    sp.Weiblich = 1;
    sp.WenigSpiele = 1;
    // The first real player of team 3 becomes row 1 of its table and gets the other two marks.
    const int rr = liga.Teams[3].Kader[ix(rosterPlaetze(liga, 3)[0])].SpielerId;
    liga.Spieler[ix(rr)].VereinsWechsel = -2;
    liga.Spieler[ix(rr)].JuFo = 1;

    // Writes the page for each of the three half values; all three files are read below.
    for (int half = 0; half <= 2; ++half)
        htmlUbersicht(d.k, half);
    const std::string html = d.seite("Team/Ubersicht.htm");
    const auto tabellen = teamTabellen(html);
    std::size_t i = 0;
    // There is one table per team with a non-empty name, in team order. The counter i keeps
    // unnamed teams from shifting the comparison.
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.Teams[ix(t)].Name.leer())
            continue;
        ASSERT_LT(i, tabellen.size());
        Zeilen erwartet = kaderZeilen(liga, t, rosterPlaetze(liga, t));
        // The suffixes must appear in exactly this order on the marked player's name cell.
        if (t == 2)
            erwartet[2][1] += " (HR) (ERS) (JFG) (w) (WSp)";
        if (t == 3)
            erwartet[1][1] += " (RR) (JFö)";
        EXPECT_EQ(tabellen[i++], erwartet) << "team " << t;
    }
    // No table may remain beyond those of the named teams.
    EXPECT_EQ(i, tabellen.size());

    EXPECT_NE(html.find("<Title>Teamübersicht</Title>"), std::string::npos);
    EXPECT_NE(html.find("<option value=\"Ubersicht.htm\" Selected>Aufstellungen"), std::string::npos);
    const std::string hin = d.seite("Team/UbersichtH.htm");
    EXPECT_NE(hin.find("class=\"Uberschrift\">Mannschaftsübersicht (Hinrunde)</div>"), std::string::npos);
    EXPECT_NE(hin.find("<option value=\"UbersichtH.htm\" Selected>Aufstellungen (Hin)"), std::string::npos);
    EXPECT_NE(d.seite("Team/UbersichtR.htm").find("<Title>Teamübersicht (Rückrunde)</Title>"), std::string::npos);
}

TEST(HtmlUbersicht, AnEnabledPeriodListChoosesPlayersAndOrderOfItsPageOnly)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    ohneMarken(liga);
    TeamEintrag& team = liga.Teams[1];
    const auto roster = rosterPlaetze(liga, 1);
    ASSERT_GE(roster.size(), 3u);
    // Clears every list slot and flag, so only the slot-2 list set below can take effect.
    team.StatListeAktiv = {};
    team.StatListen = {};
    // Hinrunde list: third player first, then the first; the second is unticked.
    team.StatListeAktiv[2] = 1;
    // Each entry is {player id, ticked}. The page must follow list order and leave out the
    // unticked player.
    team.StatListen[2][1] = {team.Kader[ix(roster[2])].SpielerId, 1};
    team.StatListen[2][2] = {team.Kader[ix(roster[1])].SpielerId, 0};
    team.StatListen[2][3] = {team.Kader[ix(roster[0])].SpielerId, 1};
    for (int half = 0; half <= 2; ++half)
        htmlUbersicht(d.k, half);

    // Only the page tied to the active slot uses the list. The other two pages keep the full
    // roster in place order.
    EXPECT_EQ(teamTabellen(d.seite("Team/UbersichtH.htm"))[0], kaderZeilen(liga, 1, {roster[2], roster[0]}));
    EXPECT_EQ(teamTabellen(d.seite("Team/Ubersicht.htm"))[0], kaderZeilen(liga, 1, roster));
    EXPECT_EQ(teamTabellen(d.seite("Team/UbersichtR.htm"))[0], kaderZeilen(liga, 1, roster));
}

TEST(HtmlUbersicht, BlockedPlayersFollowOnGreyAndAnEmptyTeamSaysSo)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    // Clears block lists everywhere, so only team 1's two entries can appear.
    for (auto& t : liga.Teams) {
        t.Sperrliste = {};
        t.SperrlisteNr = {};
    }
    // The angle brackets check escaping, and the number II/4 fills the first cell. Slot 5 has no
    // number and must show "&nbsp;"; the empty slots in between produce no rows.
    liga.Teams[1].Sperrliste[2].setzen("Otto <Sperre>");
    liga.Teams[1].SperrlisteNr[2].setzen("II/4");
    liga.Teams[1].Sperrliste[5].setzen("Eva Ohne");
    // An empty roster must produce the "Keine Aufstellung hinterlegt" row instead of player rows.
    liga.Teams[2].Kader = {};
    htmlUbersicht(d.k, 0);
    const std::string html = d.seite("Team/Ubersicht.htm");
    const auto tabellen = teamTabellen(html);
    ASSERT_GE(tabellen.size(), 2u);
    const Zeilen& eins = tabellen[0];
    ASSERT_GE(eins.size(), 3u);
    // The blocked section is the last three rows: its heading, then the two entries in slot order.
    const Zeilen ende(eins.end() - 3, eins.end());
    EXPECT_EQ(ende, (Zeilen{{"Gesperrte Spieler"}, {"II/4", "Otto &lt;Sperre&gt;"}, {"&nbsp;", "Eva Ohne"}}));
    // zeilenTags reads the row tags from team 1's table onward. Counting only the first
    // eins.size() of them keeps later tables out of the count. Exactly three grey rows means the
    // heading and both blocked players, and no roster row.
    const auto tags = zeilenTags(html.substr(html.find("<table border=\"1\"")));
    const std::size_t grau = static_cast<std::size_t>(
        std::count(tags.begin(), tags.begin() + static_cast<long>(eins.size()), "<tr bgcolor=\"#D1D1D1\">"));
    EXPECT_EQ(grau, 3u);
    EXPECT_EQ(tabellen[1], (Zeilen{{teamLink(liga, 2, "../")}, {"Keine Aufstellung hinterlegt"}}));
}

// The first table row of team 1 on an address page.
std::vector<std::string> anschriftZeile(HtmlDemo& d, int art)
{
    const auto z = tabellenZeilen(d.seite("Team/Anschriften" + std::to_string(art) + ".htm"));
    // Returns an empty row when the page has no table rows, so a missing page fails the comparison
    // instead of calling front() on an empty vector.
    return z.empty() ? std::vector<std::string>{} : z.front();
}

TEST(HtmlAnschriften, OnePagePerNamedKindShowingWhatPersHtmlReleases)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    // Only kinds 1, 2 and 5 get names. The "&" in kind 2 checks escaping in the title and the
    // drop-down.
    liga.AnschriftArten = {};
    liga.AnschriftArten[1].setzen("Mannschaftsführer");
    liga.AnschriftArten[2].setzen("Halle & Co");
    liga.AnschriftArten[5].setzen("Kassenwart");
    // Contact slot 1 of team 1, which is read back from the first row of page 1.
    Anschrift& a = liga.Teams[1].Anschriften[1];
    a = {};
    a.Vorname.setzen("Jo");
    a.Name.setzen("Kern");
    a.Strasse.setzen("Weg 1");
    a.PlzOrt.setzen("12345 Ort");
    a.Telefon.setzen("0511 1");
    a.Mobil.setzen("0171 2");
    a.Dienst.setzen("0511 3");
    a.Email.setzen("jo@kern.de");
    const std::string team = teamLink(liga, 1, "../");
    const std::string name = "Jo Kern";
    const std::string anschrift = name + "<br>Weg 1<br>12345 Ort";
    const std::string nummern = "Tel : 0511 1<br>Mobil : 0171 2<br>Dienst : 0511 3";
    const std::string mail = "Email : <a href=\"mailto:jo@kern.de\">jo@kern.de</a>";
    struct Fall {
        int pers;
        std::vector<std::string> zeile;
    };
    // Each PersHTML value chooses which parts the row shows. With 0 everything appears, with 1
    // only the name, and with 4 the address and mail but no numbers.
    const Fall faelle[] = {
        {0, {team, anschrift, nummern, mail}},
        {1, {team, name}},
        {2, {team, name, mail}},
        {3, {team, name, nummern, mail}},
        {4, {team, anschrift, mail}},
    };
    // Each run writes the pages again over the previous ones, so each case sees only its own
    // output.
    for (const Fall& f : faelle) {
        liga.PersHTML = static_cast<Byte>(f.pers);
        htmlAnschriften(d.k);
        EXPECT_EQ(anschriftZeile(d, 1), f.zeile) << "PersHTML " << f.pers;
    }

    // Pages exist only for named kinds; unnamed kinds 3, 4 and 6 get no file.
    for (int art : {1, 2, 5})
        EXPECT_TRUE(fs::exists(d.k.site / "Team" / ("Anschriften" + std::to_string(art) + ".htm"))) << art;
    for (int art : {3, 4, 6})
        EXPECT_FALSE(fs::exists(d.k.site / "Team" / ("Anschriften" + std::to_string(art) + ".htm"))) << art;
    const std::string zwei = d.seite("Team/Anschriften2.htm");
    EXPECT_NE(zwei.find("<Title>Anschriften und Adressen - Halle &amp; Co</Title>"), std::string::npos);
    std::vector<std::string> optionen;
    // Each option is cut at the next '\r'. The list must hold only the named kinds in kind order,
    // with the current page marked Selected.
    for (std::size_t p = zwei.find("<option"); p != std::string::npos; p = zwei.find("<option", p + 1))
        optionen.push_back(zwei.substr(p, zwei.find('\r', p) - p));
    EXPECT_EQ(optionen, (std::vector<std::string>{"<option value=\"Anschriften1.htm\">Mannschaftsführer",
                            "<option value=\"Anschriften2.htm\" Selected>Halle &amp; Co",
                            "<option value=\"Anschriften5.htm\">Kassenwart"}));
    // Every occupied team has its row, with or without a contact.
    int teams = 0;
    // Kind 5 has no contact data, yet every named team must still have a row.
    for (const auto& t : liga.Teams)
        teams += t.Name.leer() ? 0 : 1;
    EXPECT_EQ(tabellenZeilen(d.seite("Team/Anschriften5.htm")).size(), static_cast<std::size_t>(teams));

    liga.AnschriftArten[2] = {};
    liga.AnschriftArten[5] = {};
    // Removing Team/ first makes sure the check below reads a page from this run. With only one
    // named kind left, the page has no drop-down.
    fs::remove_all(d.k.site / "Team");
    htmlAnschriften(d.k);
    EXPECT_EQ(d.seite("Team/Anschriften1.htm").find("<select"), std::string::npos) << "one kind: no drop-down";
}

// Won and lost games per team, counted straight from the complete fixtures:
// a game counts for a side when `zaehlt` accepts that side's order code and
// no walkover decided it.
using Zaehlung = std::map<int, std::pair<int, int>>;

// Returns a map from team to a {won, lost} pair. A team absent from the map had no game that was
// counted.
template <typename Passt>
Zaehlung spieleZaehlen(const LigaDaten& liga, const AktivesSystem& sys, Passt zaehlt)
{
    Zaehlung z;
    const auto paarEcht
        = [&](const Feld<Byte, 2>& paar) { return echterSpieler(liga, paar[1]) && echterSpieler(liga, paar[2]); };
    for (int h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[ix(h)]) {
            // Skips fixtures with no home team, a non-zero status, or a walkover result for the
            // whole fixture.
            if (p.Heim == 0 || p.Status != 0 || p.Kampflos != 0)
                continue;
            // Each fixture has game slots 1 to 20. Result codes 1–3 are home wins and 4–6 are
            // guest wins, as the tally below shows; any other code is not a played result.
            for (int k = 1; k <= 20; ++k) {
                const int code = p.Ergebnis[ix(k)];
                if (code < 1 || code > 6 || p.SpielKampflos[ix(k)] == 1)
                    continue;
                // The active system gives each slot one order code per side: 1–6 for a singles
                // position, 11–13 for a doubles pair. Subtracting 10 gives the pair index, so code
                // 12 reads DoppelHeim[2].
                const int hc = sys.ReihenfolgeHeim[ix(k)];
                const int gc = sys.ReihenfolgeGast[ix(k)];
                bool echt = false;
                // A mixed or unknown pair of codes leaves echt false, and the game is not counted.
                // Every player on both sides must be real.
                if (hc >= 1 && hc <= 6 && gc >= 1 && gc <= 6)
                    echt = echterSpieler(liga, p.EinzelHeim[ix(hc)]) && echterSpieler(liga, p.EinzelGast[ix(gc)]);
                else if (hc >= 11 && hc <= 13 && gc >= 11 && gc <= 13)
                    echt = paarEcht(p.DoppelHeim[ix(hc - 10)]) && paarEcht(p.DoppelGast[ix(gc - 10)]);
                if (!echt)
                    continue;
                // Each side is filtered on its own code. With the filter for codes 1–2, a home 2
                // against a guest 3 counts only for the home team.
                if (zaehlt(hc))
                    (code <= 3 ? z[p.Heim].first : z[p.Heim].second) += 1;
                if (zaehlt(gc))
                    (code >= 4 ? z[p.Gast].first : z[p.Gast].second) += 1;
            }
        }
    return z;
}

// The rows of the page-5 table with this caption.
Zeilen wertung(const std::string& html, const std::string& titel)
{
    // Finds the caption cell and returns no rows when that table is missing.
    const std::size_t pos = html.find(">Wertung " + titel + "</td>");
    if (pos == std::string::npos)
        return {};
    Zeilen z = tabellenZeilen(html.substr(pos, html.find("</table>", pos) - pos));
    z.erase(z.begin());  // header
    return z;
}

TEST(HtmlPaarkreuzTabellen, CellsFollowTheGamesCountedFromThePlayedFixtures)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    // Substitute games must count here, because the recount ignores substitutes.
    liga.ErsatzPktNichtWerten = 0;
    // Withdrawing team 8 leaves 7 ranked rows, checked below.
    liga.Teams[8].Zurueckgezogen = 1;
    // Selects Sonstige pages 5 and 4; only page 5 is read.
    d.waehle(5, 5);
    d.waehle(5, 4);
    htmlSonstiges(d.k);
    const std::string html = d.seite("Sonstige5.htm");
    const AktivesSystem& sys = d.t.sitzung.aktiv;
    ASSERT_EQ(sys.Paarkreuze, 3) << "the demo plays the six-player system";
    ASSERT_EQ(sys.AnzahlDoppel, 3);

    struct Fall {
        const char* titel;
        bool (*zaehlt)(int code);
    };
    // Each caption is paired with the order codes its table counts: positions 1–2, positions 5–6,
    // all singles, pair code 11, or all doubles.
    const Fall faelle[] = {
        {"Einzel 1. Paarkreuz", [](int c) { return c == 1 || c == 2; }},
        {"Einzel 3. Paarkreuz", [](int c) { return c == 5 || c == 6; }},
        {"Einzel gesamt", [](int c) { return c >= 1 && c <= 6; }},
        {"Doppel 1", [](int c) { return c == 11; }},
        {"Doppel gesamt", [](int c) { return c >= 11 && c <= 13; }},
    };
    for (const Fall& f : faelle) {
        const Zaehlung z = spieleZaehlen(liga, sys, f.zaehlt);
        const auto zeilen = wertung(html, f.titel);
        ASSERT_EQ(zeilen.size(), 7u) << f.titel << ": the withdrawn team is not ranked";
        int spiele = 0;
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            const auto& zeile = zeilen[r];
            ASSERT_EQ(zeile.size(), 4u);
            int team = 0;
            // Finds the team by its link text among teams 1–7. The empty prefix fits a page
            // written at the site root.
            for (int t = 1; t <= 7; ++t)
                team = zeile[1] == teamLink(liga, t, "") ? t : team;
            ASSERT_NE(team, 0) << f.titel << " row " << r;
            // A team with no counted game shows 0 games and 0:0.
            const auto [w, l] = z.count(team) ? z.at(team) : std::pair<int, int>{};
            spiele += w + l;
            EXPECT_EQ(zeile[2], std::to_string(w + l)) << f.titel << " team " << team;
            EXPECT_EQ(zeile[3], std::to_string(w) + ":" + std::to_string(l)) << f.titel << " team " << team;
            if (r == 0) {
                EXPECT_EQ(zeile[0], "1.");
                continue;
            }
            // Better difference first, then more games won; equal figures share the place.
            const auto& vor = zeilen[r - 1][3];
            const int vw = std::stoi(vor), vl = std::stoi(vor.substr(vor.find(':') + 1));
            EXPECT_TRUE(vw - vl > w - l || (vw - vl == w - l && vw >= w)) << f.titel << " row " << r;
            // A row tied with the one above shows "&nbsp;". Otherwise its place is r + 1 even
            // after a tie, so the column reads like 1., &nbsp;, 3.
            EXPECT_EQ(zeile[0], vw == w && vl == l ? "&nbsp;" : std::to_string(r + 1) + ".") << f.titel;
        }
        // Makes sure each table counted some games, so equal zeros cannot pass the test.
        EXPECT_GT(spiele, 0) << f.titel;
    }
    EXPECT_NE(
        html.find("<option value=\"Sonstige5.htm\" Selected>Tabellen nach Paarkreuzergebnissen"), std::string::npos);
    EXPECT_NE(html.find("class=\"Uberschrift\">Tabellen der Teams nach Paarkreuzergebnissen</div>"), std::string::npos);
}

TEST(HtmlPaarkreuzTabellen, OneBalanceGroupLeavesOnlyTheTotals)
{
    HtmlDemo d;
    // Sets the balance grouping of the league's system in the catalogue to 2. The per-pair singles
    // tables then go, while the singles total and each doubles table stay.
    d.t.sitzung.katalog.Eintraege[static_cast<std::size_t>(d.liga().SpielSystem)].Bilanzwertung = 2;
    d.waehle(5, 5);
    htmlSonstiges(d.k);
    const std::string html = d.seite("Sonstige5.htm");
    EXPECT_FALSE(wertung(html, "Einzel gesamt").empty());
    EXPECT_EQ(html.find("Paarkreuz</td>"), std::string::npos);
    EXPECT_FALSE(wertung(html, "Doppel 3").empty());
}

TEST(HtmlPaarkreuzTabellen, LeavesTheLeagueBalancesOfTheBirthdayListsAlone)
{
    // The birthday lists read the league-wide balances built before the pages;
    // page 5 must not leave one team's figures in their place.
    const auto liste = [](bool mitSeite5) {
        HtmlDemo d;
        d.liga().GebDatPflicht = 1;
        d.waehle(5, 6);
        if (mitSeite5)
            d.waehle(5, 5);
        htmlSonstiges(d.k);
        const std::string html = d.seite("Sonstige6.htm");
        // Reads the first table on page 6; it must be identical whether page 5 was generated or
        // not.
        return tabellenZeilen(html.substr(html.find("<table"), html.find("</table>") - html.find("<table")));
    };
    const Zeilen ohne = liste(false);
    // More than ten rows makes sure the comparison covers a real list.
    ASSERT_GT(ohne.size(), 10u);
    EXPECT_EQ(liste(true), ohne);
}

TEST(HtmlUbersicht, RecordTextIsEscapedOnEveryPage)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    // The team's long name must come out escaped on all three pages checked below.
    liga.Teams[1].NameLang.setzen("<script>&Co");
    const int id = liga.Teams[1].Kader[ix(rosterPlaetze(liga, 1)[0])].SpielerId;
    liga.Spieler[ix(id)].Vorname.setzen("A&B <script>");
    liga.Teams[1].Anschriften[1].Email.setzen("x\"><script>@y.de");
    liga.PersHTML = 0;
    d.waehle(5, 5);
    htmlUbersicht(d.k, 0);
    htmlAnschriften(d.k);
    htmlSonstiges(d.k);
    for (const char* datei : {"Team/Ubersicht.htm", "Team/Anschriften1.htm", "Sonstige5.htm"}) {
        const std::string html = d.seite(datei);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << datei;
        EXPECT_NE(html.find("&lt;script&gt;&amp;Co"), std::string::npos) << datei;
    }
    EXPECT_NE(d.seite("Team/Ubersicht.htm").find("A&amp;B &lt;script&gt;"), std::string::npos);
    // The quote and brackets inside the mail address must be escaped inside the mailto attribute
    // as well.
    EXPECT_NE(d.seite("Team/Anschriften1.htm").find("mailto:x&quot;&gt;&lt;script&gt;@y.de\""), std::string::npos);
}

}  // namespace

}  // namespace brax::test
