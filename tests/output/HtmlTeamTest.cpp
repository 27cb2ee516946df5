/*
 * Checks the team pages that htmlTeams writes for the demo league: roster balances, quotients,
 * fixture lists, the Vereine index, notices, escaping and the doubles table. Each half has its own
 * page: no suffix for the season, "H" for the Hinrunde and "R" for the Rückrunde. Expected values
 * are rebuilt independently, from a separate Statistik run, from the quotient ranking page, or by
 * counting the fixtures and game codes directly as doppelZaehlen does. One test also checks that
 * writing team pages leaves the engine's doubles data unchanged.
 */
#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/html/HtmlRangliste.h"
#include "output/html/HtmlSpieler.h"
#include "output/html/HtmlTeam.h"
#include "output/html/HtmlText.h"
#include "results/SpieldatenBericht.h"
#include "teams/Vermerke.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

// Converts a 1-based number into an index for the record arrays.
std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// The roster rows of the "Spieler" table: the player link in the second cell.
std::vector<std::vector<std::string>> spielerZeilen(const std::string& html)
{
    // Keeps only rows of at least four cells whose second cell starts with a player link; header,
    // total and unlinked rows drop out.
    std::vector<std::vector<std::string>> z;
    for (auto& zeile : tabellenZeilen(html))
        if (zeile.size() >= 4 && zeile[1].rfind("<a href=\"../Spieler/", 0) == 0)
            z.push_back(zeile);
    return z;
}

// For every occupied team and each half, each roster row's last cell must equal that player's wins
// and losses over the four game kinds from a separate Statistik run.
TEST(HtmlTeam, RosterRowsCarryTheEnginesBalancesForEachHalf)
{
    HtmlDemo d;
    d.waehle(4, 3);
    d.waehle(4, 4);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    const AktivesSystem& sys = d.t.sitzung.aktiv;
    Statistik erwartet(d.t.sitzung);
    int geprueft = 0;
    for (int team = 1; team <= kTeams; ++team) {
        if (liga.Teams[ix(team)].Name.leer())
            continue;
        for (int half = 0; half <= 2; ++half) {
            const std::string datei = "Team/" + htmlNummer2(team) + (half == 0 ? "" : half == 1 ? "H" : "R") + ".htm";
            const auto zeilen = spielerZeilen(d.seite(datei));
            // halbserie maps 0, 1 and 2 to the half that page shows; the balances are rebuilt for
            // that team before its roster rows are compared.
            erwartet.buildPlayerBalances(halbserie(half), team, sys.AnzahlSpieler, std::nullopt, false, 0);
            std::size_t i = 0;
            for (const KaderPlatz& kp : liga.Teams[ix(team)].Kader) {
                // The walkover pseudo player stands unlinked.
                if (kp.SpielerId == 0 || liga.Spieler[ix(kp.SpielerId)].Nachname.text() == "Kampflos")
                    continue;
                ASSERT_LT(i, zeilen.size()) << datei;
                const auto& z = zeilen[i++];
                // Names on the page are escaped, so the expected name is escaped the same way.
                EXPECT_EQ(linkText(z[1]), htmlEscape(spielerName(liga, kp.SpielerId))) << datei;
                const SpielerBilanzEintrag& b = erwartet.SpielerBilanz[ix(kp.SpielerId)];
                int s = 0, n = 0;
                for (int g = 1; g <= 4; ++g) {
                    s += b.Siege[ix(g)];
                    n += b.Niederlagen[ix(g)];
                }
                EXPECT_EQ(z.back(), std::to_string(s) + " : " + std::to_string(n)) << datei;
                geprueft += s + n > 0 ? 1 : 0;
            }
            // Every listed player is matched, so the page has no extra roster rows.
            EXPECT_EQ(i, zeilen.size()) << datei;
        }
    }
    EXPECT_GT(geprueft, 0) << "the demo league has played games";
}

// A player's quotient on a team page must read exactly as on the singles quotient ranking,
// including the extra quotient settings.
TEST(HtmlTeam, QuotientReadsAsOnTheQuotientRanking)
{
    HtmlDemo d;
    d.liga().ExtraQuotient = 2;
    d.liga().QuotientBasis = 10;  // added to the shown value
    d.waehle(4, 3);
    d.waehle(2, 7);
    htmlTeams(d.k);
    htmlEinzel(d.k);
    std::map<std::string, std::string> rangliste;  // player page -> quotient cell
    for (const auto& z : tabellenZeilen(d.seite("EinzelQuot.htm")))
        if (z.size() == 6 && z[1].rfind("<a href=\"Spieler/", 0) == 0)
            rangliste[verweise(z[1]).at(0)] = z[5];
    ASSERT_FALSE(rangliste.empty());
    std::map<std::string, std::vector<std::string>> teams;  // a player in two rosters has two team quotients
    for (int team = 1; team <= kTeams; ++team)
        if (!d.liga().Teams[ix(team)].Name.leer())
            for (const auto& z : spielerZeilen(d.seite("Team/" + htmlNummer2(team) + ".htm")))
                teams[verweise(z[1]).at(0).substr(3)].push_back(z.back());
    int verglichen = 0;
    for (const auto& [seite, quotient] : rangliste)
        if (teams[seite].size() == 1) {
            EXPECT_EQ(teams[seite][0], quotient) << seite;
            ++verglichen;
        }
    EXPECT_GT(verglichen, 5);
}

// Team 1's pages list one row for each of its fixtures in that half, played or not, with team 1
// linked as home or guest.
TEST(HtmlTeam, FixturesListTheTeamsMatchesOfTheHalf)
{
    HtmlDemo d;
    d.waehle(4, 4);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    for (int half = 0; half <= 2; ++half) {
        int anzahl = 0;
        // Counts the fixtures of either half for the season page (half 0), otherwise only those of
        // the page's half.
        for (int h = 1; h <= 2; ++h)
            for (const PaarungEintrag& p : liga.Paarungen[ix(h)])
                if ((half == 0 || half == h) && p.Heim != 0 && (p.Heim == 1 || p.Gast == 1))
                    ++anzahl;
        const std::string html = d.seite(std::string("Team/01") + (half == 0 ? "" : half == 1 ? "H" : "R") + ".htm");
        int zeilen = 0;
        for (const auto& z : tabellenZeilen(html))
            if (z.size() == 6 && z[3].find("Team/") != std::string::npos) {
                ++zeilen;
                EXPECT_TRUE(z[3].find("../Team/01.htm") != std::string::npos
                            || z[4].find("../Team/01.htm") != std::string::npos);
            }
        EXPECT_EQ(zeilen, anzahl) << half;
    }
    EXPECT_NE(d.seite("Team/01H.htm").find("<option value=\"01H.htm\" Selected>Hinrunde"), std::string::npos);
}

// Marks one played fixture as moved, one as moved without a result, and stores match reports for
// the first and third, then checks the result cells.
TEST(HtmlTeam, FixtureRowsMarkMovedFixturesAndReportsAsTheScheduleDoes)
{
    HtmlDemo d;
    LigaDaten& liga = d.liga();
    std::vector<int> eigene;  // Hinrunde fixtures of team 1 with a result
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = liga.Paarungen[1][ix(m)];
        if (p.Heim != 0 && (p.Heim == 1 || p.Gast == 1) && p.Status == 0 && p.Kampflos == 0)
            eigene.push_back(m);
    }
    ASSERT_GE(eigene.size(), 3u);
    PaarungEintrag& verlegt = liga.Paarungen[1][ix(eigene[0])];
    verlegt.Verlegt = 1;
    PaarungEintrag& offen = liga.Paarungen[1][ix(eigene[1])];
    offen.Verlegt = 1;
    offen.Status = 3;
    // Saving a report adds the " B" mark after the score; a moved fixture gets " Vlg" before it.
    ASSERT_TRUE(saveReport(d.t.sitzung, 1, eigene[0], {"Bericht"}));
    ASSERT_TRUE(saveReport(d.t.sitzung, 1, eigene[2], {"Bericht"}));
    const auto stand
        = [](const PaarungEintrag& p) { return std::to_string(p.PunkteHeim) + " : " + std::to_string(p.PunkteGast); };
    const std::map<std::string, std::string> erwartet{
        {std::to_string(eigene[0]), stand(verlegt) + " Vlg B"},
        {std::to_string(eigene[1]), "Verlegt"},
        {std::to_string(eigene[2]), stand(liga.Paarungen[1][ix(eigene[2])]) + " B"},
    };
    htmlTeams(d.k);
    std::map<std::string, std::string> gefunden;
    for (const auto& z : tabellenZeilen(d.seite("Team/01.htm")))
        if (z.size() == 6 && erwartet.count(z[0]) && z[1].find(", ") != std::string::npos)
            gefunden[z[0]] = z[5];
    EXPECT_EQ(gefunden, erwartet);
}

// The Vereine page links the page of every occupied slot in slot order, and it is the last page
// htmlTeams writes.
TEST(HtmlTeam, VereinePageLinksEveryOccupiedSlotInOrder)
{
    HtmlDemo d;
    htmlTeams(d.k);
    std::vector<std::string> erwartet;
    for (int t = 1; t <= kTeams; ++t)
        if (!d.liga().Teams[ix(t)].Name.leer()) {
            erwartet.push_back("Team/" + htmlNummer2(t) + ".htm");
            EXPECT_TRUE(fs::exists(d.k.site / erwartet.back()));
        }
    std::vector<std::string> links;
    for (const std::string& v : verweise(d.seite("Vereine.htm")))
        if (v.rfind("Team/", 0) == 0)
            links.push_back(v);
    EXPECT_EQ(links, erwartet);
    EXPECT_EQ(d.k.letzteSeite, d.k.site / "Vereine.htm");
}

// The address link points to the page of the first kind with a caption: kinds 1, 2 and 3 give
// Anschriften1, kinds 2 and 5 give Anschriften2, and no caption removes the entry.
TEST(HtmlTeam, VereineLeadsToTheFirstAddressPageThatIsWritten)
{
    struct Fall {
        std::vector<int> arten;  // kinds with a caption
        const char* ziel;  // the address link, "" for none
    };
    for (const Fall& f :
        {Fall{{1, 2, 3}, "Team/Anschriften1.htm"}, Fall{{2, 5}, "Team/Anschriften2.htm"}, Fall{{}, ""}}) {
        HtmlDemo d;
        d.waehle(4, 8);
        d.waehle(4, 9);
        d.liga().AnschriftArten = {};
        for (const int art : f.arten)
            d.liga().AnschriftArten[ix(art)].setzen("Art " + std::to_string(art));
        htmlTeams(d.k);
        const std::string html = d.seite("Vereine.htm");
        // Every Team link on the page must be a written file, whichever address kinds are set.
        for (const std::string& v : verweise(html)) {
            if (v.rfind("Team/", 0) == 0) {
                EXPECT_TRUE(fs::exists(d.k.site / v)) << v;
            }
        }
        const std::string eintrag = std::string("<li><a href=\"") + f.ziel + "\">Anschriften und Adressen</a></li>";
        EXPECT_EQ(html.find(eintrag) != std::string::npos, *f.ziel != '\0') << f.ziel;
        EXPECT_EQ(html.find("Anschriften und Adressen") != std::string::npos, *f.ziel != '\0') << f.ziel;
        // The line-up overview entry is present in all three cases.
        EXPECT_NE(html.find("<li><a href=\"Team/Ubersicht.htm\">Mannschaftsaufstellungen</a></li>"), std::string::npos);
    }
}

// Team name, address name and the team note are escaped; the note's CRLF becomes "<br>" after
// escaping.
TEST(HtmlTeam, RecordTextIsEscapedAndTheClubChangerIsMarked)
{
    HtmlDemo d;
    d.waehle(4, 2);
    d.waehle(4, 3);
    LigaDaten& liga = d.liga();
    TeamEintrag& team = liga.Teams[1];
    team.NameLang.setzen("<script>&Co");
    team.Anschriften[1].Name.setzen("<i>Kapitän</i>");
    int id = 0;
    for (const KaderPlatz& kp : team.Kader)
        if (kp.SpielerId != 0) {
            id = kp.SpielerId;
            break;
        }
    ASSERT_NE(id, 0);
    // A negative club change value is expected to show as an "RR" mark in the player's second
    // roster cell.
    liga.Spieler[ix(id)].VereinsWechsel = -7;
    ASSERT_TRUE(vermerkSchreiben(teamVermerkPfad(d.t.sitzung, 1, true), "Training <b>Di</b>\r\nHalle & Hof"));
    htmlTeams(d.k);

    const std::string html = d.seite("Team/01.htm");
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;&amp;Co"), std::string::npos);
    EXPECT_NE(html.find("&lt;i&gt;Kapitän&lt;/i&gt;"), std::string::npos);
    EXPECT_NE(html.find("Training &lt;b&gt;Di&lt;/b&gt;<br>Halle &amp; Hof"), std::string::npos);
    const auto zeilen = spielerZeilen(html);
    ASSERT_FALSE(zeilen.empty());
    // htmlNummer3 gives the three-digit player page number in the link.
    EXPECT_EQ(zeilen[0][1].rfind("<a href=\"../Spieler/" + htmlNummer3(id) + ".htm\">", 0), 0u);
    EXPECT_NE(zeilen[0][2].find("RR"), std::string::npos);
    EXPECT_NE(d.seite("Vereine.htm").find("&lt;script&gt;&amp;Co"), std::string::npos);
    EXPECT_EQ(d.seite("Vereine.htm").find("<script>"), std::string::npos);
}

// Only the withdrawn and the struck team carry a notice; team 3 has none.
TEST(HtmlTeam, WithdrawnAndStruckTeamsCarryTheirNotice)
{
    HtmlDemo d;
    d.liga().Teams[1].Zurueckgezogen = 1;
    d.liga().Teams[2].Gestrichen = 1;
    htmlTeams(d.k);
    EXPECT_NE(d.seite("Team/01.htm").find("Spielberieb zurückgezogen.</font></div>"), std::string::npos);
    EXPECT_NE(d.seite("Team/02.htm").find("Spielberieb gestrichen.</font></div>"), std::string::npos);
    EXPECT_EQ(d.seite("Team/03.htm").find("Spielberieb"), std::string::npos);
}

// Spieltag counts from 0 (0 is Montag) while Spieltag2 counts from 1, with 0 for no second day: 1
// gives Montag and 7 gives Sonntag.
TEST(HtmlTeam, SecondMatchDayCountsFromOneAndZeroMeansNone)
{
    HtmlDemo d;
    d.waehle(4, 2);
    fs::create_directories(d.k.site / "Team");
    struct Fall {
        int tag2;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{0, "Spieltag : Montag, 19:30 - Ballfarbe"},
             Fall{1, "Spieltag : Montag, 19:30 (alternativ Montag, 20:00) - Ballfarbe"},
             Fall{7, "Spieltag : Montag, 19:30 (alternativ Sonntag, 20:00) - Ballfarbe"}}) {
        TeamEintrag& t = d.liga().Teams[1];
        t.Spieltag = 0;
        t.Zeit.setzen("19:30");
        t.Spieltag2 = static_cast<Byte>(f.tag2);
        t.Zeit2.setzen("20:00");
        // Writes only team 1's season page, so the Team folder has to exist beforehand.
        htmlTeamSeite(d.k, 1, 0);
        EXPECT_NE(d.seite("Team/01.htm").find(f.erwartet), std::string::npos) << f.tag2;
    }
}

// The rows of the "Doppel" table: header first, then pairs, "Kampflos", "Gesamt".
std::vector<std::vector<std::string>> doppelZeilen(const std::string& html)
{
    // When a page has no doubles caption the result is empty, and a size check on it fails.
    const std::size_t anfang = html.find("class=\"TabelleGros\">Doppel</td>");
    if (anfang == std::string::npos)
        return {};
    // Starts after the caption row's "<tr", so the header row comes first.
    const std::size_t ende = html.find("</table>", anfang);
    return tabellenZeilen(html.substr(anfang, ende - anfang));
}

// Wins s and losses n of one counter; text formats them as "s : n".
struct Stand {
    int s = 0;
    int n = 0;
    void buchen(bool gewonnen) { ++(gewonnen ? s : n); }
    std::string text() const { return std::to_string(s) + " : " + std::to_string(n); }
};

// Either order of the two labels gives the same key.
std::string paarSchluessel(const std::string& a, const std::string& b)
{
    // Ordering the two labels makes "A" with "B" and "B" with "A" give the same key.
    return a < b ? a + "|" + b : b + "|" + a;
}

// je[1] to je[3] count by doubles number and je[0] counts all; spiele keeps one entry per game
// played, so its size is the pair's game count.
struct PaarZahlen {
    std::array<Stand, 4> je{};  // per doubles number; 0 the total
    std::set<std::pair<int, int>> spiele;  // (fixture, number) it played
};

// A team's doubles of a half counted from the games: per pair by label, and
// the walkover games (a pseudo player on one side, a game scored as walkover,
// or a whole match given by walkover: its doubles among the deciding games).
struct DoppelZahlen {
    std::map<std::string, PaarZahlen> paare;
    Stand kampflos;
};

// Rebuilds one team's doubles counts for a half (0 for both halves) straight from the fixtures.
DoppelZahlen doppelZaehlen(const LigaDaten& liga, const AktivesSystem& sys, int team, int half)
{
    DoppelZahlen z;
    const auto kampflos = [&](const Feld<Byte, 2>& paar) {
        return istKampflosSpieler(liga, paar[1]) || istKampflosSpieler(liga, paar[2]);
    };
    for (int h = 1; h <= 2; ++h) {
        if (half != 0 && half != h)
            continue;
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& p = liga.Paarungen[ix(h)][ix(m)];
            const bool heim = p.Heim == team;
            if (p.Heim == 0 || (!heim && p.Gast != team))
                continue;
            EXPECT_TRUE(p.System == 0 || p.System == liga.SpielSystem);
            // A whole match given by walkover counts, unless EinzelErgebWerten is 1, as won or
            // lost doubles for each deciding game position up to SiegPunkte that is a doubles
            // position; its games are not read.
            if (p.Kampflos != 0 && liga.EinzelErgebWerten != 1) {
                const bool verloren = p.Kampflos == 3 || p.Kampflos == (heim ? 1 : 2);
                for (int k = 1; k <= sys.SiegPunkte; ++k)
                    if (sys.ReihenfolgeHeim[ix(k)] > 10)
                        z.kampflos.buchen(!verloren);
                continue;
            }
            // Other fixtures without status 0 have no usable game results.
            if (p.Status != 0)
                continue;
            for (int k = 1; k <= 20; ++k) {
                const int dh = sys.ReihenfolgeHeim[ix(k)] - 10;
                const int dg = sys.ReihenfolgeGast[ix(k)] - 10;
                const int code = p.Ergebnis[ix(k)];
                // Only games where both sides play doubles numbers 1 to 3 and the code lies from 1
                // to 6 are counted.
                if (dh < 1 || dh > 3 || dg < 1 || dg > 3 || code < 1 || code > 6)
                    continue;
                const int nummer = heim ? dh : dg;
                const auto& eigen = (heim ? p.DoppelHeim : p.DoppelGast)[ix(nummer)];
                const auto& fremd = (heim ? p.DoppelGast : p.DoppelHeim)[ix(heim ? dg : dh)];
                // Codes 1 to 3 are home wins, so with code 2 the home team books a win and the
                // guest team a loss.
                const bool gewonnen = heim == (code <= 3);
                // A game with a pseudo player on both sides is not counted anywhere.
                if (kampflos(eigen) && kampflos(fremd))
                    continue;
                if (kampflos(eigen) || kampflos(fremd) || p.SpielKampflos[ix(k)] == 1) {
                    z.kampflos.buchen(gewonnen);
                    continue;
                }
                // Pairs are keyed by their escaped names, as the page shows them, so they can be
                // looked up from the link text.
                PaarZahlen& pz = z.paare[paarSchluessel(
                    htmlEscape(spielerName(liga, eigen[1])), htmlEscape(spielerName(liga, eigen[2])))];
                pz.je[ix(nummer)].buchen(gewonnen);
                pz.je[0].buchen(gewonnen);
                // The fixture key h * 1000 + m keeps matches of the two halves apart.
                pz.spiele.insert({h * 1000 + m, nummer});
            }
        }
    }
    return z;
}

std::string halbDatei(int team, int half)
{
    return "Team/" + htmlNummer2(team) + (half == 0 ? "" : half == 1 ? "H" : "R") + ".htm";
}

// For every team and half, the doubles table must list exactly the counted pairs with their games,
// per-number balances and totals, then a Kampflos row and a Gesamt row.
TEST(HtmlTeamDoppel, PairRowsAndTotalsMatchTheGamesOfEachHalf)
{
    HtmlDemo d;
    d.waehle(4, 3);
    d.waehle(4, 4);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    const AktivesSystem& sys = d.t.sitzung.aktiv;
    ASSERT_GT(sys.AnzahlDoppel, 0);
    // Per-number columns appear only with more than one doubles; with one doubles the rows have
    // just the four fixed cells.
    const std::size_t nummern = sys.AnzahlDoppel > 1 ? sys.AnzahlDoppel : 0;
    int paareGesehen = 0, kampflosGesehen = 0;
    for (int team = 1; team <= kTeams; ++team) {
        if (liga.Teams[ix(team)].Name.leer())
            continue;
        for (int half = 0; half <= 2; ++half) {
            const std::string datei = halbDatei(team, half);
            const DoppelZahlen z = doppelZaehlen(liga, sys, team, half);
            const auto zeilen = doppelZeilen(d.seite(datei));
            // Besides one row per pair the slice holds the header, Kampflos and Gesamt rows.
            ASSERT_EQ(zeilen.size(), z.paare.size() + 3) << datei;
            ASSERT_EQ(zeilen[0].size(), 4 + nummern) << datei;
            EXPECT_EQ(zeilen[0].back(), "Gesamt");
            std::map<std::string, PaarZahlen> gefunden;
            std::array<Stand, 4> summe{};
            // Rows from 1 up to just before the last two are pair rows.
            for (std::size_t r = 1; r + 2 < zeilen.size(); ++r) {
                const auto& zeile = zeilen[r];
                ASSERT_EQ(zeile.size(), 4 + nummern) << datei;
                EXPECT_EQ(zeile[0], std::to_string(r)) << datei;
                EXPECT_EQ(zeile[1].rfind("<a href=\"../Doppel/", 0), 0u) << datei;
                const std::string namen = linkText(zeile[1]);
                const std::size_t trenner = namen.find(" / ");
                ASSERT_NE(trenner, std::string::npos) << namen;
                const std::string a = namen.substr(0, trenner), b = namen.substr(trenner + 3);
                const auto it = z.paare.find(paarSchluessel(a, b));
                ASSERT_NE(it, z.paare.end()) << datei << " " << namen;
                // A pair may appear only once, whichever order its names are written in.
                EXPECT_TRUE(gefunden.emplace(it->first, it->second).second) << "listed twice: " << namen;
                const PaarZahlen& pz = it->second;
                EXPECT_EQ(zeile[2], std::to_string(pz.spiele.size())) << datei << " " << namen;
                for (std::size_t n = 1; n <= nummern; ++n) {
                    EXPECT_EQ(zeile[2 + n], pz.je[n].text()) << datei << " " << namen << " Doppel " << n;
                    summe[n].s += pz.je[n].s;
                    summe[n].n += pz.je[n].n;
                }
                EXPECT_EQ(zeile.back(), pz.je[0].text()) << datei << " " << namen;
                summe[0].s += pz.je[0].s;
                summe[0].n += pz.je[0].n;
                ++paareGesehen;
            }
            const auto& kl = zeilen[zeilen.size() - 2];
            const auto& gs = zeilen.back();
            EXPECT_EQ(kl[1], "Kampflos");
            EXPECT_EQ(kl.back(), z.kampflos.text()) << datei;
            EXPECT_EQ(gs[1], "Gesamt");
            for (std::size_t n = 1; n <= nummern; ++n) {
                // The Kampflos row leaves the per-number columns blank and fills only the total.
                EXPECT_EQ(kl[2 + n], "&nbsp;") << datei;
                EXPECT_EQ(gs[2 + n], summe[n].text()) << datei;
            }
            // The overall total adds the walkover balance to the sum of all pair totals.
            EXPECT_EQ(gs.back(), (Stand{summe[0].s + z.kampflos.s, summe[0].n + z.kampflos.n}).text()) << datei;
            kampflosGesehen += z.kampflos.s + z.kampflos.n;
        }
    }
    EXPECT_GT(paareGesehen, 0);
    EXPECT_GT(kampflosGesehen, 0) << "the demo league has walkover doubles";
}

TEST(HtmlTeamDoppel, PairLinksLeadToThePagesOfTheSamePairsAndTheRunsEngineIsLeftAlone)
{
    HtmlDemo d;
    d.waehle(4, 3);
    d.waehle(4, 4);
    d.statistik.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    // Copies the engine's pair data to the heap before rendering, so it can be compared byte for
    // byte afterwards.
    const auto vorher = std::make_unique<Feld<DoppelPaarEintrag, kSpieler>>(d.statistik.DoppelPaar);
    const auto kampflosVorher = d.statistik.TeamDoppelKampflos;
    htmlTeams(d.k);
    // Writing the team pages must leave the engine's doubles results exactly as they were.
    EXPECT_EQ(std::memcmp(vorher.get(), &d.statistik.DoppelPaar, sizeof *vorher), 0);
    EXPECT_EQ(std::memcmp(&kampflosVorher, &d.statistik.TeamDoppelKampflos, sizeof kampflosVorher), 0);

    htmlDoppelSeiten(d.k);
    int links = 0;
    for (int team = 1; team <= kTeams; ++team) {
        if (d.liga().Teams[ix(team)].Name.leer())
            continue;
        for (int half = 0; half <= 2; ++half) {
            const auto zeilen = doppelZeilen(d.seite(halbDatei(team, half)));
            for (std::size_t r = 1; r + 2 < zeilen.size(); ++r) {
                const std::string& zelle = zeilen[r][1];
                const std::string ziel = verweise(zelle).at(0);
                ASSERT_EQ(ziel.rfind("../Doppel/", 0), 0u) << ziel;
                // Pair links are relative to the Team folder, so prefixing "Team/" and dropping
                // the ".." step through the site lookup reaches the pair page.
                const std::string seite = d.seite("Team/" + ziel);
                ASSERT_FALSE(seite.empty()) << ziel;
                // The pair page's heading must be the same pair text the team page links with.
                EXPECT_NE(seite.find("class=\"Uberschrift\">" + linkText(zelle) + "</div>"), std::string::npos) << ziel;
                ++links;
            }
        }
    }
    EXPECT_GT(links, 0);
}

TEST(HtmlTeamDoppel, TeamWithoutCompleteMatchesShowsOnlyTheTotals)
{
    HtmlDemo d;
    d.waehle(4, 3);
    // Every fixture of team 1 is made unplayed and not a walkover, so no doubles game can be
    // counted.
    for (auto& runde : d.liga().Paarungen)
        for (PaarungEintrag& p : runde)
            if (p.Heim != 0 && (p.Heim == 1 || p.Gast == 1)) {
                p.Status = 3;
                p.Kampflos = 0;
            }
    fs::create_directories(d.k.site / "Team");
    htmlTeamSeite(d.k, 1, 0);
    const auto zeilen = doppelZeilen(d.seite("Team/01.htm"));
    // Only the header, Kampflos and Gesamt rows remain, and both totals read "0 : 0".
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1][1], "Kampflos");
    EXPECT_EQ(zeilen[2][1], "Gesamt");
    for (const auto& z : {zeilen[1], zeilen[2]})
        EXPECT_EQ(z.back(), "0 : 0");
}

}  // namespace

}  // namespace brax::test
