/*
 * Checks the player-balance text output. The fixture fills the rosters of teams 1 and 2, and
 * spielAlle books fixtures whose games all go one way. textStatistik renders rows 2 to 4 (season,
 * Hinrunde, Rückrunde) and row 5 (birth dates), and TextAufstellungen reads rows 1, 6 and 7 as
 * line-ups. blockVon finds a team's block by its Arial name line, and zellenUnter splits each row
 * into the cells that stand under the header's column titles. A demo-league test checks every row
 * against the Statistik engine.
 */
#include "TextSpalten.h"

#include "core/Ergebniscodes.h"
#include "core/TeamAnzeige.h"
#include "output/text/TextAuswahl.h"
#include "stats/Quotienten.h"

#include "../stats/EinzelLiga.h"

#include <optional>

namespace brax::test {
namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

std::string blanks(std::size_t n)
{
    return std::string(n, ' ');
}

// One team's part of the balances: its header and its rows.
struct TeamBlock {
    std::string kopf;
    std::vector<std::string> zeilen;
};

std::optional<TeamBlock> blockVon(const std::vector<TextZeile>& zeilen, const std::string& teamName)
{
    // Only an Arial line counts as a team header, so the same text in another font is skipped. The
    // line after it is taken as the column header, and rows run up to the first empty line or the
    // end; only the first match is returned.
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        if (zeilen[i].text != teamName || zeilen[i].schrift.familie != "Arial")
            continue;
        TeamBlock b{zeilen[i + 1].text, {}};
        for (std::size_t j = i + 2; j < zeilen.size() && !zeilen[j].text.empty(); ++j)
            b.zeilen.push_back(zeilen[j].text);
        return b;
    }
    return std::nullopt;
}

// The row of a block whose name part holds the text.
std::string zeileMit(const TeamBlock& b, const std::string& name)
{
    // Only the first 40 characters, the name part, are searched, so digits in the balance columns
    // cannot match; when nothing matches it records a failure and returns an empty row.
    for (const std::string& z : b.zeilen)
        if (ausschnitt(z, 0, 40).find(name) != std::string::npos)
            return z;
    ADD_FAILURE() << name << " not in block";
    return {};
}

// Won and lost of a "w:l" cell.
std::pair<int, int> stand(const std::string& zelle)
{
    // std::stoi skips leading blanks, so "2: 0" gives {2, 0}; a cell without a colon records a
    // failure and yields {-1, -1}.
    const auto doppelpunkt = zelle.find(':');
    if (doppelpunkt == std::string::npos) {
        ADD_FAILURE() << "no balance: '" << zelle << "'";
        return {-1, -1};
    }
    return {std::stoi(zelle.substr(0, doppelpunkt)), std::stoi(zelle.substr(doppelpunkt + 1))};
}

// Team 1 (players 1..6) at home against team 2 (players 11..16).
class TextBilanzen : public EinzelLiga {
public:
    // Team 1 gets players 1 to 6 and team 2 players 11 to 16, in positions 1 to 6.
    void SetUp() override
    {
        EinzelLiga::SetUp();
        for (int p = 1; p <= 6; ++p) {
            kader(1, p, p);
            kader(2, p, 10 + p);
        }
    }

    // A fixture of the league's system whose singles the home side wins or loses.
    PaarungEintrag& spielAlle(int half, int code)
    {
        // Reads the player count of the league's current system from the catalog and passes 1 + 2
        // × that count codes, e.g. 13 for six players, all equal. The tests use code 1 for a home
        // win and 6 for a loss.
        const int spieler = t.sitzung.katalog.Eintraege[ix(liga().SpielSystem)].AnzahlSpieler;
        return spiel(half, liga().SpielSystem, std::vector<int>(ix(1 + 2 * spieler), code));
    }

    std::vector<TextZeile> text(Statistikart art, int zeile)
    {
        // A missing result records a failure but returns an empty list, so the later checks still
        // run and fail on their own.
        auto z = textStatistik(t.sitzung, art, zeile);
        EXPECT_TRUE(z) << zeile;
        return z ? *z : std::vector<TextZeile>{};
    }

    TeamBlock block(int zeile, int team)
    {
        const auto b = blockVon(text(Statistikart::Bilanzen, zeile), textTeamName(liga(), team));
        EXPECT_TRUE(b) << "team " << team;
        return b ? *b : TeamBlock{};
    }
};

// Player 3 wins his two singles at position 3.
TEST_F(TextBilanzen, KopfUndZellenJeBilanzgruppen)
{
    struct Fall {
        int system;
        int quotient;
        std::string koepfe;
        std::vector<std::string> spieler3;
    };
    // Player 3 plays one fixture (SP 1) and wins both singles in the middle group with three
    // groups. In the four-position system the two wins fall under positions 3 and 4, the
    // opponents' positions.
    const std::vector<Fall> faelle = {
        {kSechserKreuze, 0, "SP  Ob.PK  Mi.PK  Un.PK  Gesamt  Diff", {"1", "0: 0", "2: 0", "0: 0", "2: 0", "+2"}},
        {kViererKreuze, 0, "SP  Ob.PK  Un.PK  Gesamt  Diff", {"1", "0: 0", "2: 0", "2: 0", "+2"}},
        // four positions book a game at the opponent's position
        {kViererPositionen, 0, "SP  Plz.1  Plz.2  Plz.3  Plz.4  Gesamt  Diff",
            {"1", "0: 0", "0: 0", "1: 0", "1: 0", "2: 0", "+2"}},
        // one group: its balance stands under "Gesamt"
        {kSechserOhne, 0, "SP  Gesamt  Diff", {"1", "2: 0", "+2"}},
        {kSechserKreuze, 1, "SP  Ob.PK  Mi.PK  Un.PK  Gesamt  Diff  Quot",
            {"1", "0: 0", "2: 0", "0: 0", "2: 0", "+2", "100 %"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.koepfe);
        liga().SpielSystem = static_cast<Byte>(f.system);
        liga().ExtraQuotient = static_cast<Byte>(f.quotient);
        naechste[1] = 0;
        spielAlle(1, 1);
        const TeamBlock b = block(2, 1);
        // Four blanks plus 36 put the first column title at character 40, where the name part of a
        // row ends.
        EXPECT_EQ(b.kopf, "    " + blanks(36) + f.koepfe);
        EXPECT_EQ(zellenUnter(b.kopf, zeileMit(b, "S3 Spieler")), f.spieler3);
    }
}

// Quotients with a decimal comma and the base points; none without a system.
TEST_F(TextBilanzen, QuotientNurMitQuotientensystem)
{
    spielAlle(1, 1);
    // The result and both point totals are changed together so the fixture stays consistent after
    // player 1's second single turns into a loss.
    liga().Paarungen[1][1].Ergebnis[2] = 6;  // player 1 loses at position 1: 1:1
    --liga().Paarungen[1][1].PunkteHeim;
    ++liga().Paarungen[1][1].PunkteGast;
    liga().QuotientBasis = 10;
    struct Fall {
        int system;
        std::string quot;
    };
    // system 2 with three crosses: (9 * 1) / 2 games = 4.5, plus 10 base points
    for (const Fall& f : std::vector<Fall>{{1, "50 %"}, {2, "14,5"}, {0, ""}}) {
        liga().ExtraQuotient = static_cast<Byte>(f.system);
        const TeamBlock b = block(2, 1);
        const std::vector<std::string> zellen = zellenUnter(b.kopf, zeileMit(b, "S1 Spieler"));
        // With no quotient system there is no Quot column, so the last cell is Diff, which is "0"
        // for a 1:1 balance.
        EXPECT_EQ(zellen.back(), f.system == 0 ? "0" : f.quot) << f.system;
        EXPECT_EQ(b.kopf.ends_with("  Quot"), f.system != 0) << f.system;
    }
}

// Team 1 wins in the Hinrunde and loses in the Rückrunde; player 1 also wins
// two singles as a substitute for team 3, which count in team 3's block only.
TEST_F(TextBilanzen, TeileDerSaisonUndNurDieSpieleDesTeams)
{
    // Games as a substitute must be counted, or player 1's wins for team 3 would drop out of that
    // block.
    liga().ErsatzPktNichtWerten = 0;
    spielAlle(1, 1);
    spielAlle(2, 6);
    kader(3, 1, 1, 2, "I/1");
    // The third booking puts team 3 at home, so player 1's two wins land in team 3's block while
    // team 1's block keeps only its own fixtures.
    spielAlle(1, 1).Heim = 3;
    struct Fall {
        int zeile;
        std::string titel;
        std::string spieler1Team1, spieler1Team3, spieler11;
    };
    // Cell 4 is Gesamt with three groups. Season totals add the halves: player 1 for team 1 gets
    // 2:0 plus 0:2, giving 2:2; player 11 gets 0:4 plus 2:0, giving 2:4.
    const std::vector<Fall> faelle = {
        {2, "Spielerbilanzen", "2: 2", "2: 0", "2: 4"},
        {3, "Spielerbilanzen (Hinrunde)", "2: 0", "2: 0", "0: 4"},
        {4, "Spielerbilanzen (Rückrunde)", "0: 2", "0: 0", "2: 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        const auto alle = texteVon(text(Statistikart::Bilanzen, f.zeile));
        EXPECT_NE(std::find(alle.begin(), alle.end(), f.titel), alle.end());
        const TeamBlock b1 = block(f.zeile, 1);
        const TeamBlock b2 = block(f.zeile, 2);
        const TeamBlock b3 = block(f.zeile, 3);
        EXPECT_EQ(zellenUnter(b1.kopf, zeileMit(b1, "S1 Spieler"))[4], f.spieler1Team1);
        EXPECT_EQ(zellenUnter(b3.kopf, zeileMit(b3, "S1 Spieler"))[4], f.spieler1Team3);
        EXPECT_EQ(zellenUnter(b2.kopf, zeileMit(b2, "S11 Spieler"))[4], f.spieler11);
        EXPECT_EQ(b3.zeilen.size(), 1u);
    }
}

// Game 8 (position 1 against position 1) is marked as won by walkover.
TEST_F(TextBilanzen, KampflosZeileSchliesstTeamMitKampflosSpielen)
{
    spielAlle(1, 1).SpielKampflos[8] = 1;
    const TeamBlock b1 = block(2, 1);
    const TeamBlock b2 = block(2, 2);
    const TeamBlock b3 = block(2, 3);
    // Six players plus one closing walkover row.
    ASSERT_EQ(b1.zeilen.size(), 7u);
    ASSERT_EQ(b2.zeilen.size(), 7u);
    EXPECT_TRUE(b1.zeilen.back().starts_with("      Kampflos "));
    EXPECT_EQ(
        zellenUnter(b1.kopf, b1.zeilen.back()), (std::vector<std::string>{"", "1: 0", "0: 0", "0: 0", "1: 0", "+1"}));
    EXPECT_EQ(
        zellenUnter(b2.kopf, b2.zeilen.back()), (std::vector<std::string>{"", "0: 1", "0: 0", "0: 0", "0: 1", "-1"}));
    // the walkover game counts for neither player
    EXPECT_EQ(zellenUnter(b1.kopf, zeileMit(b1, "S1 Spieler"))[1], "1: 0");
    // Team 3 played nothing here, so its block has no rows.
    EXPECT_TRUE(b3.zeilen.empty());
}

// Positions, marks in parentheses, a blocked entry, a walkover pseudo-player on
// the roster, and a name so long that it has to give way to the columns.
TEST_F(TextBilanzen, NamensteilVorDenSpalten)
{
    // The first five characters of a row hold the right-aligned roster number or a mark such as
    // "Jgd/2", or "Sperr" for a blocked player.
    kader(1, 2, 2, 1, "Jgd/2");
    liga().Spieler[2].VereinsWechsel = 1;
    liga().Spieler[2].Weiblich = 1;
    liga().Spieler[3].Gesperrt = 1;
    liga().Spieler[3].JuFo = 1;
    name(4, "Oberhuber-Schmidtberger", "Maximilian-Alexander");
    for (Flag* f : {&liga().Spieler[4].Sperrvermerk, &liga().Spieler[4].SES, &liga().Spieler[4].Reserve,
             &liga().Spieler[4].Jugend, &liga().Spieler[4].JES})
        *f = 1;
    // The walkover pseudo-player on position 7 gets no row, which leaves six rows.
    kader(1, 7, kKampflosA);
    spielAlle(1, 1);
    const TeamBlock b = block(2, 1);
    ASSERT_EQ(b.zeilen.size(), 6u);
    struct Fall {
        std::string anfang, marken;
    };
    // The long name is shortened to fit before column 40 ("Ma. Oberhub"), and its marks still
    // close the name part.
    const Fall faelle[] = {{"    1 S1 Spieler ", ""}, {"Jgd/2 S2 Spieler ", "(HR,ERS,w)"},
        {"Sperr S3 Spieler ", "(JFö)"}, {"    4 Ma. Oberhub", "(SPV,SES,RES,JFG,JES)"}};
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const std::string links = ausschnitt(b.zeilen[i], 0, 40);
        EXPECT_TRUE(links.starts_with(faelle[i].anfang)) << links;
        EXPECT_TRUE(getrimmt(links).ends_with(faelle[i].marken)) << links;
    }
    for (const std::string& z : b.zeilen)
        EXPECT_EQ(zellenUnter(b.kopf, z).size(), 6u);
}

TEST_F(TextBilanzen, GeburtsdatenStattBilanzen)
{
    // With birth dates required, row 5 lists birth dates in a single column instead of balances. A
    // player without a date gets an empty cell.
    liga().GebDatPflicht = 1;
    liga().Spieler[1].GebDatum.setzen("13.12.1996");
    spielAlle(1, 1);
    const auto alle = texteVon(text(Statistikart::Bilanzen, 5));
    EXPECT_NE(std::find(alle.begin(), alle.end(), "Mannschaftsaufstellungen mit Geburtsdaten"), alle.end());
    const TeamBlock b = block(5, 1);
    EXPECT_EQ(b.kopf, "    " + blanks(36) + "Geburtsdatum");
    ASSERT_EQ(b.zeilen.size(), 6u);
    EXPECT_EQ(zellenUnter(b.kopf, b.zeilen[0]), std::vector<std::string>{"13.12.1996"});
    EXPECT_EQ(zellenUnter(b.kopf, b.zeilen[1]), std::vector<std::string>{""});
}

// Every row of every team block of the played demo league carries the
// engine's balance of that team and part of the season.
TEST(TextBilanzenDemo, ZeilenTragenDieZahlenDerEngine)
{
    TestSitzung t;
    // The load must succeed, and activateSystem must run before t.sitzung.aktiv is read for the
    // group and player counts.
    ASSERT_TRUE(demoLigaAusInstallation(t, BRAX_BUILD_DIR, 8, 3, 2026));
    const LigaDaten& liga = t.sitzung.liga();
    activateSystem(t.sitzung, liga.SpielSystem);
    const int gruppen = t.sitzung.aktiv.Paarkreuze;
    ASSERT_GT(gruppen, 1);
    Statistik erwartet(t.sitzung);
    int gespielt = 0;
    for (int teil = 0; teil <= 2; ++teil) {
        const auto zeilen = textStatistik(t.sitzung, Statistikart::Bilanzen, 2 + teil);
        ASSERT_TRUE(zeilen);
        for (int team = 1; team <= kTeams; ++team) {
            const TeamEintrag& te = liga.Teams[ix(team)];
            if (te.Name.leer())
                continue;
            SCOPED_TRACE("part " + std::to_string(teil) + ", team " + std::to_string(team));
            const auto b = blockVon(*zeilen, textTeamName(liga, team));
            ASSERT_TRUE(b);
            // The engine's balances are rebuilt for each team and part of the season. Quotients
            // are computed only when a quotient system is set, matching the extra Quot column.
            erwartet.buildPlayerBalances(halbserie(teil), team, t.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
            if (liga.ExtraQuotient != 0)
                erwartet.computeQuotients(team);
            std::size_t i = 0;
            // Rows follow roster order, skipping empty slots and walkover pseudo-players, so i
            // counts only the players that get a row.
            for (const KaderPlatz& kp : te.Kader) {
                if (kp.SpielerId == 0 || istKampflosSpieler(liga, kp.SpielerId))
                    continue;
                ASSERT_LT(i, b->zeilen.size());
                const std::string& z = b->zeilen[i++];
                const std::string name = ausschnitt(z, 0, 40);
                // Long names are shortened in the output, so either the full or the short name is
                // accepted.
                EXPECT_TRUE(name.find(spielerName(liga, kp.SpielerId)) != std::string::npos
                            || name.find(kurzName(liga, kp.SpielerId)) != std::string::npos)
                    << name;
                const SpielerBilanzEintrag& s = erwartet.SpielerBilanz[ix(kp.SpielerId)];
                const std::vector<std::string> zellen = zellenUnter(b->kopf, z);
                // Cells are SP, one per group, Gesamt and Diff, plus Quot when set; for example
                // three groups give six cells, or seven with a quotient.
                ASSERT_EQ(zellen.size(), ix(gruppen + 3 + (liga.ExtraQuotient != 0 ? 1 : 0)));
                EXPECT_EQ(std::stoi(zellen[0]), s.Einsaetze[1] + s.Einsaetze[2] + s.Einsaetze[3] + s.Einsaetze[4]);
                int siege = 0, niederlagen = 0;
                for (int g = 1; g <= gruppen; ++g) {
                    const std::pair<int, int> gruppe{s.Siege[ix(g)], s.Niederlagen[ix(g)]};
                    EXPECT_EQ(stand(zellen[ix(g)]), gruppe);
                    siege += s.Siege[ix(g)];
                    niederlagen += s.Niederlagen[ix(g)];
                }
                EXPECT_EQ(stand(zellen[ix(gruppen + 1)]), std::make_pair(siege, niederlagen));
                EXPECT_EQ(std::stoi(zellen[ix(gruppen + 2)]), siege - niederlagen);
                if (liga.ExtraQuotient != 0) {
                    EXPECT_EQ(zellen.back(), quotientText(liga.ExtraQuotient, liga.QuotientBasis, s.Quotient));
                }
                // Counts players with at least one game, so a league of all-zero balances cannot
                // pass.
                gespielt += siege + niederlagen > 0 ? 1 : 0;
            }
            // what is left is the walkover row
            EXPECT_LE(b->zeilen.size(), i + 1);
        }
    }
    EXPECT_GT(gespielt, 0) << "the demo league has played games";
}

// Teams 1 and 2 side by side, team 3 alone; team 2 has a blocked player.
class TextAufstellungen : public TextBilanzen {
public:
    // The left text is 40 characters wide, exactly the left column, so a right-hand text can
    // follow it directly.
    static constexpr const char* kKeineLinks = "     Keine Aufstellung hinterlegt       ";
    static constexpr const char* kKeineRechts = "        Keine Aufstellung hinterlegt";

    // Emptying teams 4 and 5 leaves teams 1 to 3: 1 and 2 share lines, and 3 stands alone.
    void SetUp() override
    {
        TextBilanzen::SetUp();
        liga().Teams[4].Name.leeren();
        liga().Teams[5].Name.leeren();
        liga().Teams[2].Sperrliste[1].setzen("Otto Alt");
        liga().Teams[2].SperrlisteNr[1].setzen("II/6");
    }

    // The lines of the blocks after the title, without the empty lines.
    std::vector<std::string> bloecke(int zeile)
    {
        // Collects the lines after the line-up title with empty lines dropped, so entry 0 is the
        // first header line.
        const auto alle = texteVon(text(Statistikart::Bilanzen, zeile));
        auto it = std::find(alle.begin(), alle.end(), "Mannschaftsaufstellungen");
        EXPECT_NE(it, alle.end());
        std::vector<std::string> z;
        for (++it; it < alle.end(); ++it)
            if (!it->empty())
                z.push_back(*it);
        return z;
    }

    // Left and right column of a line, trimmed.
    static std::pair<std::string, std::string> spalten(const std::string& zeile)
    {
        // Splits at character 40, the width of the left column.
        return {getrimmt(ausschnitt(zeile, 0, 40)), getrimmt(ausschnitt(zeile, 40, 200))};
    }
};

TEST_F(TextAufstellungen, KaderZweiTeamsNebeneinander)
{
    const auto z = bloecke(1);
    // One header line, six players, team 2's blocked entry, team 3's header and its empty line-up.
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(spalten(z[0]), std::make_pair(std::string("Team 1"), std::string("Team 2")));
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(spalten(z[ix(p)]), std::make_pair(std::to_string(p) + "  S" + std::to_string(p) + " Spieler",
                                         std::to_string(p) + "  S" + std::to_string(10 + p) + " Spieler"));
    // Team 1 has no eighth line, so the blocked entry stands alone after 40 blanks.
    EXPECT_EQ(z[7], blanks(40) + "   SPV Otto Alt (II/6)");
    EXPECT_EQ(spalten(z[8]), std::make_pair(std::string("Team 3"), std::string()));
    EXPECT_EQ(z[9], kKeineLinks);
}

// Team 1 keeps a Hinrunde list: player 3, player 1 hidden, player 2, then a
// player not on its roster; team 2 keeps none. Nobody keeps a Rückrunde list.
TEST_F(TextAufstellungen, GespeicherteListenDerHalbserien)
{
    TeamEintrag& t1 = liga().Teams[1];
    t1.StatListeAktiv[2] = 1;
    // Pairs of player and a visibility flag; flag 0 hides player 1, and player 15 is not on team
    // 1's roster, so only players 3 and 2 appear.
    const std::pair<int, int> liste[] = {{3, 1}, {1, 0}, {2, 1}, {15, 1}};
    for (std::size_t i = 0; i < 4; ++i)
        t1.StatListen[2][i + 1] = {static_cast<Byte>(liste[i].first), static_cast<Byte>(liste[i].second)};
    kader(1, 2, 2, 1, "Jgd/2");

    const auto hin = bloecke(6);
    ASSERT_GE(hin.size(), 5u);
    EXPECT_EQ(spalten(hin[1]).first, "3  S3 Spieler");
    EXPECT_EQ(hin[1], auffuellen(ausschnitt(hin[1], 0, 40), 40) + kKeineRechts);
    // Player 2 shows his roster mark "Jgd/2" instead of a number. Team 2 keeps no list, so its
    // blocked entry appears beside team 1's second line.
    EXPECT_EQ(spalten(hin[2]), std::make_pair(std::string("Jgd/2  S2 Spieler"), std::string("SPV Otto Alt (II/6)")));
    EXPECT_EQ(spalten(hin[3]), std::make_pair(std::string("Team 3"), std::string()));
    EXPECT_EQ(hin[4], kKeineLinks);

    const auto rueck = bloecke(7);
    ASSERT_GE(rueck.size(), 2u);
    // With no Rückrunde list on either side, both empty-line-up texts share one line.
    EXPECT_EQ(rueck[1], std::string(kKeineLinks) + kKeineRechts);
}

}  // namespace
}  // namespace brax::test
