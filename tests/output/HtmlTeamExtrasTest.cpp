/*
 * Checks the extra team pages: the "Sonst" page with balances, averages, rates and notable
 * results, and the "Vergleich" page with one grid per half. Some tests render the demo league
 * through htmlTeams and recount the expected values straight from the fixtures. Others build a
 * small league with spiel and call htmlTeamSonst directly, which needs the Team folder created
 * first. The last tests check escaping and that every drop-down target on the team pages is a
 * written file.
 */
#include "../stats/TabellenLiga.h"
#include "HtmlDemoKontext.h"
#include "HtmlScanner.h"

#include "core/Ergebniscodes.h"
#include "output/html/HtmlSpielerText.h"
#include "output/html/HtmlTeam.h"
#include "output/html/HtmlTeamExtras.h"
#include "output/html/HtmlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace brax::test {

namespace {

namespace fs = std::filesystem;

using Zeile = std::vector<std::string>;

// Converts a 1-based team, half or game number into an index for the record arrays.
std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Team page names put the two-digit slot number first, as in "Team/03Sonst.htm".
std::string datei(int team, const char* zusatz)
{
    return "Team/" + htmlNummer2(team) + zusatz + ".htm";
}

// Result counts for one team; zeile gives a page row whose last cell is the total number of
// matches.
struct Zaehler {
    int sieg = 0, unentschieden = 0, niederlage = 0;
    Zeile zeile(const std::string& name) const
    {
        return {name, std::to_string(sieg), std::to_string(unentschieden), std::to_string(niederlage),
            std::to_string(sieg + unentschieden + niederlage)};
    }
};

// Recomputes each team's wins, draws and losses per half and venue from the fixtures and compares
// them with the five balance rows of its Sonst page.
TEST(HtmlTeamExtras, BilanzRowsCountEachTeamsResultsByHalfAndVenue)
{
    HtmlDemo d;
    // Selects row 5 of option group 4, which the drop-down test below ties to the Sonst pages.
    d.waehle(4, 5);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    // [team][half 1/2][0 home, 1 away], counted straight from the fixtures.
    std::map<int, Zaehler> z[3][2];
    for (int h = 1; h <= 2; ++h)
        for (const PaarungEintrag& p : liga.Paarungen[ix(h)]) {
            // Skips empty fixture slots, and fixtures whose status is neither 0 nor 5 unless they
            // were decided by walkover.
            if (p.Heim == 0 || (p.Status != 0 && p.Status != 5 && p.Kampflos == 0))
                continue;
            for (int seite = 0; seite < 2; ++seite) {
                const int eigene = seite == 0 ? p.PunkteHeim : p.PunkteGast;
                const int andere = seite == 0 ? p.PunkteGast : p.PunkteHeim;
                // Kampflos 3 means both sides were absent, 1 the home side and 2 the guest side;
                // an absent side always loses, whatever points are stored.
                const bool fehlt = p.Kampflos == 3 || p.Kampflos == (seite == 0 ? 1 : 2);
                // A side that was present while the match still went by walkover wins it.
                const bool gegnerFehlt = !fehlt && p.Kampflos != 0;
                // z[h] is used only for h 1 and 2, so z[0] stays empty.
                Zaehler& c = z[h][seite][seite == 0 ? p.Heim : p.Gast];
                if (fehlt || (!gegnerFehlt && eigene < andere))
                    ++c.niederlage;
                else if (gegnerFehlt || eigene > andere)
                    ++c.sieg;
                else
                    ++c.unentschieden;
            }
        }
    // Adds up the chosen (half, venue) counters; all four pairs give the season row.
    const auto summe = [&](int team, std::initializer_list<std::pair<int, int>> teile) {
        Zaehler s;
        for (const auto& [h, seite] : teile) {
            const Zaehler& c = z[h][seite][team];
            s.sieg += c.sieg;
            s.unentschieden += c.unentschieden;
            s.niederlage += c.niederlage;
        }
        return s;
    };
    int gespielt = 0;
    for (int team = 1; team <= kTeams; ++team) {
        // Empty team slots get no page and are skipped.
        if (liga.Teams[ix(team)].Name.leer())
            continue;
        const auto zeilen = tabellenZeilen(d.seite(datei(team, "Sonst")));
        ASSERT_GE(zeilen.size(), 6u);
        const Zeile gesamt = summe(team, {{1, 0}, {1, 1}, {2, 0}, {2, 1}}).zeile("Bilanz gesamte Saison");
        EXPECT_EQ(zeilen[0], (Zeile{"&nbsp;", "Sieg", "Unentsch.", "Niederlage", "Spiele"}));
        EXPECT_EQ(zeilen[1], gesamt) << team;
        EXPECT_EQ(zeilen[2], summe(team, {{1, 0}, {1, 1}}).zeile("Bilanz Hinrunde")) << team;
        EXPECT_EQ(zeilen[3], summe(team, {{2, 0}, {2, 1}}).zeile("Bilanz Rückrunde")) << team;
        EXPECT_EQ(zeilen[4], summe(team, {{1, 0}, {2, 0}}).zeile("Bilanz Heimspiele")) << team;
        EXPECT_EQ(zeilen[5], summe(team, {{1, 1}, {2, 1}}).zeile("Bilanz Auswärtsspiele")) << team;
        // Counts teams whose season total is not "0", so the check cannot pass on a league where
        // nobody played.
        gespielt += gesamt[4] != "0" ? 1 : 0;
    }
    EXPECT_GT(gespielt, 1) << "the demo league has played matches";
}

class HtmlTeamSonst : public TabellenLiga { };

TEST_F(HtmlTeamSonst, RatesAndNotableResultsFollowTheOrderRules)
{
    liga().Kurzname.setzen("Bezirk");
    liga().HTMLAuswahl = {};
    // System 1 is activated so that rendering has a game system to read.
    activateSystem(t.sitzung, 1);
    spiel(1, 1, 2, 9, 3);
    spiel(1, 1, 3, 9, 7);
    spiel(1, 4, 1, 3, 9);
    spiel(1, 1, 4, 6, 9);
    spiel(2, 1, 2, 9, 0);
    spiel(2, 3, 1, 9, 8);
    spiel(2, 2, 1, 9, 4);
    spiel(2, 1, 3, 8, 8);
    spiel(2, 1, 4, 9, 5);
    // Team 1 wins this in the table and it counts in the average with 9 games, but it never
    // appears in the lists of notable results.
    spiel(2, 4, 1, 0, 0).Kampflos = 1;  // home side absent: a win in the table, no score for the lists
    spiel(2, 2, 1, 5, 2).Status = 3;  // no result yet
    spiel(2, 3, 1, 7, 9).Status = 5;  // header result counts
    spiel(2, 2, 3, 9, 1);  // not the team's match
    HtmlKontext k{t.sitzung, stat, t.sitzung.ordner.HTMLPfad / "Bezirk", {}, {}};
    fs::create_directories(k.site / "Team");
    htmlTeamSonst(k, 1);

    // The expected rows below follow from the matches above: 11 counted matches (the Status 3
    // match is left out) give 7 wins, 1 draw and 3 losses.
    const auto z = tabellenZeilen(dateiLesen(k.site / "Team" / "01Sonst.htm"));
    const auto e = [&](int heim, int gast, const char* stand) {
        return Zeile{teamLink(liga(), heim, "../"), teamLink(liga(), gast, "../"), stand};
    };
    const std::vector<Zeile> erwartet{
        {"&nbsp;", "Sieg", "Unentsch.", "Niederlage", "Spiele"},
        {"Bilanz gesamte Saison", "7", "1", "3", "11"},
        {"Bilanz Hinrunde", "3", "0", "1", "4"},
        {"Bilanz Rückrunde", "4", "1", "2", "7"},
        {"Bilanz Heimspiele", "4", "1", "1", "6"},
        {"Bilanz Auswärtsspiele", "3", "0", "2", "5"},
        // 89 games won (9 by walkover) and 60 lost in 11 matches.
        {"Gesamt : ", "13,55"},
        {"Eigene : ", "8,09"},
        {"Gegner : ", "5,45"},
        {"Sieg : ", "63,64 %"},
        {"Unentschieden : ", "9,09 %"},
        {"Niederlage : ", "27,27 %"},
        {"Höchste Heimssiege"},
        e(1, 2, "9 : 0"),
        e(1, 2, "9 : 3"),
        e(1, 4, "9 : 5"),
        e(1, 3, "9 : 7"),
        {"Höchste Heimniederlagen"},
        e(1, 4, "6 : 9"),
        {"Höchste Auswärtssiege"},
        e(4, 1, "3 : 9"),
        e(3, 1, "7 : 9"),
        {"Höchste Auswärtsniederlagen"},
        e(2, 1, "9 : 4"),
        e(3, 1, "9 : 8"),
        // By the loser's points; the draw has no loser; equal values keep date order.
        {"Knappsten Spiele"},
        e(3, 1, "9 : 8"),
        e(1, 3, "9 : 7"),
        e(3, 1, "7 : 9"),
        e(1, 4, "6 : 9"),
        e(1, 4, "9 : 5"),
        e(2, 1, "9 : 4"),
        e(1, 2, "9 : 3"),
        e(4, 1, "3 : 9"),
        e(1, 2, "9 : 0"),
    };
    EXPECT_EQ(z, erwartet);
}

// A team with no matches still gets its rate rows, filled with zero values rather than a failed
// division.
TEST_F(HtmlTeamSonst, TeamWithoutMatchesShowsZeroRates)
{
    liga().Kurzname.setzen("Bezirk");
    activateSystem(t.sitzung, 1);
    HtmlKontext k{t.sitzung, stat, t.sitzung.ordner.HTMLPfad / "Bezirk", {}, {}};
    fs::create_directories(k.site / "Team");
    htmlTeamSonst(k, 2);
    const auto z = tabellenZeilen(dateiLesen(k.site / "Team" / "02Sonst.htm"));
    ASSERT_GE(z.size(), 12u);
    EXPECT_EQ(z[6], (Zeile{"Gesamt : ", "0,00"}));
    EXPECT_EQ(z[9], (Zeile{"Sieg : ", "0,00 %"}));
}

// The rows of one half's grid on the Vergleich page.
std::vector<Zeile> haelfte(const std::string& html, int half)
{
    // The Hinrunde caption is expected before the Rückrunde caption, so the first slice runs from
    // one caption to the other and the second from Rückrunde to the end.
    const std::size_t hin = html.find("class=\"NormalFett\">Hinrunde</div>");
    const std::size_t rueck = html.find("class=\"NormalFett\">Rückrunde</div>");
    EXPECT_NE(hin, std::string::npos);
    EXPECT_NE(rueck, std::string::npos);
    return tabellenZeilen(half == 1 ? html.substr(hin, rueck - hin) : html.substr(rueck));
}

// Returns the first row whose first cell equals kopf, or nullptr when no row does.
const Zeile* zeileMit(const std::vector<Zeile>& zeilen, const std::string& kopf)
{
    const auto it
        = std::find_if(zeilen.begin(), zeilen.end(), [&](const Zeile& z) { return !z.empty() && z[0] == kopf; });
    return it == zeilen.end() ? nullptr : &*it;
}

// Rebuilds, for team 2 against slot 1, each half's column of the Vergleich grid from the fixture's
// game codes and line-ups.
TEST(HtmlTeamExtras, VergleichGridShowsTheMatchAgainstOneOpponentFromTheTeamsSide)
{
    HtmlDemo d;
    d.waehle(4, 6);
    htmlTeams(d.k);
    const LigaDaten& liga = d.liga();
    const AktivesSystem& sys = d.t.sitzung.aktiv;
    const int team = 2;
    // Opponents are numbered on the page by slot with the team itself left out, so for team 2 slot
    // 1 is column "1".
    const int gegner = 1;  // the first other slot: number 1 on the page
    for (int half = 1; half <= 2; ++half) {
        int m = 0;
        for (int i = 1; i <= kPaarungen; ++i) {
            const PaarungEintrag& p = liga.Paarungen[ix(half)][ix(i)];
            if ((p.Heim == team && p.Gast == gegner) || (p.Heim == gegner && p.Gast == team)) {
                ASSERT_EQ(m, 0) << "one meeting per half";
                m = i;
            }
        }
        ASSERT_NE(m, 0);
        const PaarungEintrag& p = liga.Paarungen[ix(half)][ix(m)];
        ASSERT_EQ(p.Status, 0) << "a played match";
        const bool heim = p.Heim == team;

        const auto zeilen = haelfte(d.seite(datei(team, "Vergleich")), half);
        ASSERT_FALSE(zeilen.empty());
        const auto spalte
            = static_cast<std::size_t>(std::find(zeilen[0].begin(), zeilen[0].end(), "1") - zeilen[0].begin());
        ASSERT_LT(spalte, zeilen[0].size());
        const auto zelle = [&](const std::string& kopf) {
            const Zeile* z = zeileMit(zeilen, kopf);
            // A missing row or a too-short row gives "(fehlt)", so the mismatch shows up in the
            // failure message.
            return z && spalte < z->size() ? (*z)[spalte] : std::string("(fehlt)");
        };

        int saetzeEigen = 0, saetzeAnders = 0;
        std::map<int, std::string> einzel;  // own player -> results
        std::map<std::pair<int, int>, std::string> doppel;
        for (int g = 1; g <= sys.AnzahlSpiele; ++g) {
            const int code = p.Ergebnis[ix(g)];
            // Sets are added before the check for code 0 below, so that check only stops an
            // unplayed game from getting a result text.
            saetzeEigen += heim ? saetzeHeim(code) : saetzeGast(code);
            saetzeAnders += heim ? saetzeGast(code) : saetzeHeim(code);
            if (code == 0)
                continue;
            const std::string text
                = std::string(ergebnisText(heim ? code : 7 - code)) + (p.SpielKampflos[ix(g)] == 1 ? "*" : "");
            const int pos = heim ? sys.ReihenfolgeHeim[ix(g)] : sys.ReihenfolgeGast[ix(g)];
            std::string* ziel = nullptr;
            // Order positions up to 6 are singles positions; doubles positions are stored as 10
            // plus the doubles number.
            if (pos <= 6) {
                ziel = &einzel[heim ? p.EinzelHeim[ix(pos)] : p.EinzelGast[ix(pos)]];
            } else {
                const auto& paar = heim ? p.DoppelHeim[ix(pos - 10)] : p.DoppelGast[ix(pos - 10)];
                ziel = &doppel[{paar[1], paar[2]}];
            }
            *ziel += (ziel->empty() ? "" : "<br>") + text;
        }
        const int eigene = heim ? p.PunkteHeim : p.PunkteGast;
        const int andere = heim ? p.PunkteGast : p.PunkteHeim;
        // Second-half match numbers continue after the first half: with 6 matches per round, match
        // 3 of the Rückrunde shows as 9.
        EXPECT_EQ(zelle("Spiel-Nr."), std::to_string(half == 2 ? m + liga.PaarungenJeRunde : m));
        EXPECT_EQ(zelle("Heim/Ausw"), heim ? "H" : "A");
        EXPECT_EQ(zelle("Punkte"), std::to_string(eigene) + ":" + std::to_string(andere));
        EXPECT_EQ(zelle("Sätze/Diff."), std::to_string(saetzeEigen) + ":" + std::to_string(saetzeAnders) + "<br>"
                                            + htmlVorzeichen(saetzeEigen - saetzeAnders));
        ASSERT_FALSE(einzel.empty());
        for (const auto& [id, text] : einzel)
            EXPECT_EQ(zelle(spielerLinkHtml(liga, id, "../")), text) << "player " << id;
        for (const auto& [paar, text] : doppel) {
            const std::string a = spielerLinkHtml(liga, paar.first, "../");
            const std::string b = spielerLinkHtml(liga, paar.second, "../");
            const Zeile* z = zeileMit(zeilen, a + " / " + b);
            // The grid may list a pair in either order, so both orders are tried.
            z = z ? z : zeileMit(zeilen, b + " / " + a);
            ASSERT_NE(z, nullptr) << a << " / " << b;
            EXPECT_EQ((*z)[spalte], text);
        }
        // Header, the four match rows and the players and pairs above; no other row claims this column.
        std::size_t belegt = 0;
        // Counts only full-width rows, the grid rows, with a non-blank cell in this column.
        for (const Zeile& z : zeilen)
            belegt += z.size() == zeilen[0].size() && z[spalte] != "&nbsp;" ? 1 : 0;
        EXPECT_EQ(belegt, 5 + einzel.size() + doppel.size()) << "half " << half;
    }
}

// The long name is rendered on the team's own pages and on the Vergleich page of another team.
TEST(HtmlTeamExtras, RecordTextIsEscapedOnBothPages)
{
    HtmlDemo d;
    d.waehle(4, 5);
    d.waehle(4, 6);
    d.liga().Teams[1].NameLang.setzen("<script>&Co");
    htmlTeams(d.k);
    for (const std::string& name : {datei(1, "Sonst"), datei(1, "Vergleich"), datei(2, "Vergleich")}) {
        const std::string html = d.seite(name);
        EXPECT_EQ(html.find("<script>"), std::string::npos) << name;
        EXPECT_NE(html.find("&lt;script&gt;&amp;Co"), std::string::npos) << name;
    }
}

// Collects the value of every option tag in page order; each search goes on from just after the
// marker that was found.
std::vector<std::string> optionen(const std::string& html)
{
    std::vector<std::string> werte;
    const std::string marke = "<option value=\"";
    for (std::size_t pos = html.find(marke); pos != std::string::npos; pos = html.find(marke, pos)) {
        pos += marke.size();
        werte.push_back(html.substr(pos, html.find('"', pos) - pos));
    }
    return werte;
}

// For each set of chosen rows, the Sonst and Vergleich pages exist exactly when chosen, and every
// drop-down target resolves to a written page.
TEST(HtmlTeamExtras, TeamDropDownLinksResolveToWrittenPages)
{
    struct Fall {
        std::vector<int> zeilen;
        std::vector<std::string> optionen;
    };
    const std::vector<Fall> faelle{
        {{5}, {"../Team/03.htm", "03Sonst.htm"}},
        {{6}, {"../Team/03.htm", "03Vergleich.htm"}},
        {{4, 5, 6}, {"../Team/03.htm", "03H.htm", "03R.htm", "03Sonst.htm", "03Vergleich.htm"}},
    };
    for (const Fall& f : faelle) {
        HtmlDemo d;
        for (const int z : f.zeilen)
            d.waehle(4, z);
        htmlTeams(d.k);
        const auto mit = [&](int z) { return std::find(f.zeilen.begin(), f.zeilen.end(), z) != f.zeilen.end(); };
        EXPECT_EQ(fs::exists(d.k.site / datei(3, "Sonst")), mit(5));
        EXPECT_EQ(fs::exists(d.k.site / datei(3, "Vergleich")), mit(6));
        for (const std::string& ziel : f.optionen) {
            // Option values are relative to the Team folder, so "../Team/03.htm" is normalised
            // before the existence check.
            const fs::path seite = (d.k.site / "Team" / ziel).lexically_normal();
            ASSERT_TRUE(fs::exists(seite)) << ziel;
            const std::string html = dateiLesen(seite);
            EXPECT_EQ(optionen(html), f.optionen) << ziel;
            // Every page reached from the drop-down lists the same options and marks itself as
            // Selected.
            EXPECT_NE(html.find("<option value=\"" + ziel + "\" Selected>"), std::string::npos) << ziel;
        }
    }
}

}  // namespace

}  // namespace brax::test
