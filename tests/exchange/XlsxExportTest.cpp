/*
 * Tests the Excel export of a demo league. Mappe runs ExcelExport for a half index, reads the
 * workbook back with xlsxLesen and holds its seven sheets. Each test compares cells, number
 * formats, merges, frames and column widths with values rebuilt from Statistik, the ranking
 * builders and the league records. rahmenPruefen checks the title, head row and widths shared by
 * the sheets, and spielplanPruefen checks a whole schedule sheet. Row numbers count from 1, with
 * the title in row 1.
 */
#include "exchange/XlsxExport.h"

#include "ExportDemo.h"
#include "XlsxLeser.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "exchange/XlsxBlaetter.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/text/TextRangliste.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;
using Zeile = std::vector<std::string>;

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}
std::string z(long long n)
{
    return std::to_string(n);
}
// Builds a cell reference such as 'C', 4 into "C4"; only single-letter columns are handled.
std::string ref(char spalte, int zeile)
{
    return std::string(1, spalte) + std::to_string(zeile);
}

// Bundles the demo league with its exported workbook; exportieren must run before blatt is used,
// since blaetter starts empty.
struct Mappe {
    ExportDemo d;
    std::optional<fs::path> datei;
    std::vector<XlsxBlatt> blaetter;

    // An ASSERT failing here returns only from exportieren, so the calling test goes on; its later
    // checks then fail on the missing sheets.
    void exportieren(int halbIndex)
    {
        datei = ExcelExport(d.t.sitzung, halbIndex);
        ASSERT_TRUE(datei) << testing::PrintToString(d.t.dialoge.texte());
        blaetter = xlsxLesen(*datei);
        ASSERT_EQ(blaetter.size(), 7u) << "the workbook can be read back";
    }
    // Sheets are numbered from 1, as in the workbook: blatt(1) is the table sheet.
    const XlsxBlatt& blatt(int n) const { return blaetter[ix(n - 1)]; }
    Sitzung& sitzung() { return d.t.sitzung; }
    const LigaDaten& liga() { return d.liga(); }
};

// Title, bold and framed column heads, merged title cells and widths, on every filled sheet.
void rahmenPruefen(const XlsxBlatt& b, const std::string& titel, int kopfZeile, const Zeile& koepfe,
    const std::vector<double>& breiten)
{
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.zelle("A1").text, titel);
    EXPECT_EQ(b.zelle("A1").schriftgroesse, 16);
    EXPECT_NE(std::find(b.verbunden.begin(), b.verbunden.end(), "A1:C1"), b.verbunden.end());
    // The heads are compared from column A on, one column per head: 10 heads cover A to J.
    EXPECT_EQ(b.zeile(kopfZeile, 'A', static_cast<char>('A' + koepfe.size() - 1)), koepfe);
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        const XlsxZelle& k = b.zelle(ref(static_cast<char>('A' + i), kopfZeile));
        EXPECT_TRUE(k.fett && k.rahmen) << koepfe[i];
    }
    for (std::size_t i = 0; i < breiten.size(); ++i) {
        const char c = static_cast<char>('A' + i);
        // Only the first breiten.size() columns are checked; the address sheet checks a further
        // column on its own.
        ASSERT_TRUE(b.breiten.count(c)) << c;
        // The file stores the width with the writer's cell padding added.
        EXPECT_NEAR(b.breiten.at(c), breiten[i], 0.72) << c;
    }
}

// A difference cell holds a plain number whose format "+0;-0;0" shows the sign; prefixing "±" only
// for that format lets it equal differenz. For example, a cell "5" with that format gives "±5",
// the same as differenz(5), while a cell without the format gives "5" and fails.
std::string mitVorzeichen(const XlsxZelle& c)
{
    return c.zahlformat == "+0;-0;0" ? "±" + c.text : c.text;
}
// Always prefixes "±", so differenz(-3) is "±-3"; it is only compared with mitVorzeichen, which
// builds the same form.
std::string differenz(int d)
{
    return "±" + z(d);
}

TEST(XlsxExport, TableSheetHoldsTheSeasonTableWithWithdrawnAndStruckTeamsLast)
{
    Mappe m;
    LigaDaten& liga = m.d.liga();
    // Team 2 is withdrawn and team 5 struck; both must appear after the ranked teams, and only the
    // withdrawn one is marked "Zurückgezogen".
    liga.Teams[2].Zurueckgezogen = 1;
    liga.Teams[5].Gestrichen = 1;
    m.exportieren(0);
    EXPECT_EQ(m.datei->filename(), "Demo_20261213.xlsx");
    const Zeile namen = {"Tabelle", "Hinrunde", "Rückrunde", "Einzel Rangliste", "Doppel Rangliste",
        "Anschriften und Adressen", "Teamstatistiken"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(m.blatt(i).name, namen[ix(i - 1)]);

    const XlsxBlatt& b = m.blatt(1);
    rahmenPruefen(b, "Tabelle", 3, {"Platz", "Verein", "Spiele", "S", "U", "N", "Sätze", "Spiele", "+/-", "Punkte"},
        {6, 22, 7, 3, 3, 3, 6, 7, 6, 7});
    // H1 holds the export day as a day count with a date format, merged over H1 to J1.
    EXPECT_EQ(b.zelle("H1").zahl, festerTag().tage);
    EXPECT_EQ(b.zelle("H1").zahlformat, "dd.mm.yyyy");
    EXPECT_NE(std::find(b.verbunden.begin(), b.verbunden.end(), "H1:J1"), b.verbunden.end());

    Statistik stat(m.sitzung());
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    int zeile = 3;
    std::vector<int> raus;
    for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
        const int team = stat.Tabellenplatz[ix(k)];
        // Withdrawn and struck teams are held back from the ranked rows here and checked after
        // them, in the order they appear in the table.
        if (team == 2 || team == 5) {
            raus.push_back(team);
            continue;
        }
        const TeamBilanzEintrag& t = stat.TeamBilanz[ix(team)];
        ++zeile;
        // With Punkte 1 the points are shown as plus:minus, otherwise as plus points only.
        const std::string punkte = liga.Punkte == 1 ? z(t.PlusPunkte) + ":" + z(t.MinusPunkte) : z(t.PlusPunkte);
        // The place is the row minus 3, so row 4 holds place 1; skipped teams do not use up a
        // place.
        const Zeile erwartet = {z(zeile - 3),
            liga.Teams[ix(team)].NameLang.text() + " " + teamNumeral(liga.Teams[ix(team)].TeamNr, liga.Nummerierung),
            z(t.Spiele), z(t.Siege), z(t.Unentschieden), z(t.Niederlagen),
            differenz(t.SaetzeGewonnen - t.SaetzeVerloren), z(t.SpieleGewonnen) + ":" + z(t.SpieleVerloren),
            differenz(t.SpieleGewonnen - t.SpieleVerloren), punkte};
        Zeile ist = b.zeile(zeile, 'A', 'J');
        // Columns G and I, the set and game differences, are rebuilt with their sign format before
        // comparing.
        ist[6] = mitVorzeichen(b.zelle(ref('G', zeile)));
        ist[8] = mitVorzeichen(b.zelle(ref('I', zeile)));
        EXPECT_EQ(ist, erwartet) << "row " << zeile;
        EXPECT_TRUE(b.zelle(ref('H', zeile)).istText) << "a score is never read as a time";
    }
    ASSERT_EQ(raus.size(), 2u);
    for (const int team : raus) {
        ++zeile;
        // Withdrawn and struck teams get place "0" and their status text in place of results.
        EXPECT_EQ(b.zeile(zeile, 'A', 'C'),
            (Zeile{"0", xlsxTeamLang(liga, team), team == 2 ? "Zurückgezogen" : "Gestrichen"}));
    }
    EXPECT_EQ(b.letzteZeile(), zeile);
    EXPECT_TRUE(b.zelle(ref('J', zeile)).rahmen) << "the frame reaches the last row";
    // The frame must stop at the last team row and not run into the row below.
    EXPECT_FALSE(b.zelle(ref('J', zeile + 1)).rahmen);
}

// Builds the result text the schedule must show: Kampflos 1 gives "0 : n *", 2 gives "n : 0 *" and
// 3 gives "0 : 0 *", n being the walkover score. Otherwise only Status 0 or 5 shows the score. A
// moved fixture appends " Vlg", or shows "Verlegt" alone when there is no result, as for Status 3.
std::string erwartetesErgebnis(const PaarungEintrag& p, int n)
{
    std::string e;
    if (p.Kampflos >= 1 && p.Kampflos <= 3)
        e = p.Kampflos == 1 ? "0 : " + z(n) + " *" : p.Kampflos == 2 ? z(n) + " : 0 *" : "0 : 0 *";
    else if (p.Status == 0 || p.Status == 5)
        e = z(p.PunkteHeim) + " : " + z(p.PunkteGast);
    if (p.Verlegt)
        e = e.empty() ? "Verlegt" : e + " Vlg";
    return e;
}

// half is 1 or 2, and its schedule is sheet half + 1.
void spielplanPruefen(Mappe& m, int half)
{
    const LigaDaten& liga = m.liga();
    const XlsxBlatt& b = m.blatt(half + 1);
    rahmenPruefen(b, half == 1 ? "Hinrunde" : "Rückrunde", 3,
        {"Nr", "Wochentag", "Datum", "Zeit", "Heimteam", "Auswärtsteam", "Ergebnis"}, {7, 12, 10, 5, 25, 25, 8});
    // The system is activated so that the expected walkover results use the league's walkover
    // score.
    activateSystem(m.sitzung(), liga.SpielSystem);
    int zeile = 3;
    for (int nr = 1; nr <= kPaarungen; ++nr) {
        const PaarungEintrag& p = m.d.paarung(half, nr);
        // Empty fixture slots have no row, so the rows stay contiguous while nr still counts the
        // slot.
        if (p.Heim == 0)
            continue;
        ++zeile;
        const Datum datum = *Datum::lesen(p.Datum.text());
        const Zeile erwartet
            = {z(nr + (half == 2 ? liga.PaarungenJeRunde : 0)), std::string(wochentagName(datum.wochentag())),
                z(static_cast<long long>(datum.tage)), p.Zeit.text(), xlsxTeamKurz(liga, p.Heim),
                xlsxTeamKurz(liga, p.Gast), erwartetesErgebnis(p, m.sitzung().aktiv.KampflosPunkte)};
        EXPECT_EQ(b.zeile(zeile, 'A', 'G'), erwartet) << b.name << " row " << zeile;
        EXPECT_EQ(b.zelle(ref('C', zeile)).zahlformat, "dd.mm.yyyy");
        EXPECT_TRUE(b.zelle(ref('D', zeile)).istText && b.zelle(ref('G', zeile)).istText);
    }
    EXPECT_EQ(b.letzteZeile(), zeile);
    // At least one fixture must have been written, or the sheet check would pass on an empty
    // sheet.
    EXPECT_GT(zeile, 3);
}

TEST(XlsxExport, ScheduleSheetsListEveryFixtureOfTheirHalf)
{
    Mappe m;
    // A walkover of each kind and a moved fixture without a result.
    m.d.paarung(1, 1).Kampflos = 1;
    m.d.paarung(1, 2).Kampflos = 2;
    m.d.paarung(2, 1).Kampflos = 3;
    m.d.paarung(2, 2).Status = 3;
    m.d.paarung(2, 2).Verlegt = 1;
    // Both second-half fixtures must exist so that row 5 of the second-half sheet is fixture 2.
    ASSERT_TRUE(m.d.paarung(2, 1).Heim != 0 && m.d.paarung(2, 2).Heim != 0);
    m.exportieren(0);
    spielplanPruefen(m, 1);
    spielplanPruefen(m, 2);
    // Fixture 2 of the second half has Status 3 and is moved, so it shows "Verlegt" alone.
    EXPECT_EQ(m.blatt(3).zelle("G5").text, "Verlegt");
}

TEST(XlsxExport, OnlySecondHalfFillsItsScheduleAndNumbersOnAfterTheFirstHalf)
{
    Mappe m;
    m.exportieren(2);
    EXPECT_EQ(m.datei->filename(), "Demo_Rückrunde_20261213.xlsx");
    // With halbIndex 2 the first-half schedule sheet is left empty.
    EXPECT_TRUE(m.blatt(2).leer()) << "the first-half schedule stays empty";
    spielplanPruefen(m, 2);
    // The first second-half fixture, in row 4, already carries the number after the first half.
    EXPECT_EQ(m.blatt(3).zelle("A4").text, z(1 + m.liga().PaarungenJeRunde));

    Statistik stat(m.sitzung());
    stat.buildLeagueTable(Halbserie::Rueckrunde, Spielort::Alle);
    const TeamBilanzEintrag& erster = stat.TeamBilanz[ix(stat.Tabellenplatz[1])];
    // C4 is the games column of place 1, which must match the second-half table and not the season
    // table.
    EXPECT_EQ(m.blatt(1).zelle("C4").text, z(erster.Spiele)) << "the table counts the second half only";
    EXPECT_EQ(erster.Spiele, 7);
}

TEST(XlsxExport, SinglesRankingShowsEachPairingCrossWithSharedRanksLeftEmpty)
{
    Mappe m;
    m.exportieren(0);
    const XlsxBlatt& b = m.blatt(4);
    const LigaDaten& liga = m.liga();
    Statistik stat(m.sitzung());
    const auto bloecke
        = einzelRangliste(stat, m.sitzung(), EinzelVariante::Paarkreuz, Halbserie::Saison, liga.MinEinzel);
    ASSERT_FALSE(bloecke.empty());
    int zeile = 3, geteilt = 0;
    for (const EinzelBlock& block : bloecke) {
        // Each block starts with its title row; a block without a title is headed "Ergebnis".
        EXPECT_EQ(b.zelle(ref('A', zeile)).text, block.titel.empty() ? "Ergebnis" : block.titel);
        ++zeile;
        // The title, heads and widths are checked only once, on the head row of the first block.
        if (&block == &bloecke.front())
            rahmenPruefen(b, "Einzel Rangliste", zeile,
                {"Platz", "Name", "Verein", "Spiele", "Spielbilanz", "Differenz"}, {5, 26, 24, 8, 10, 10});
        const auto g = ix(block.gruppe);
        int rang = 0, vs = -1, vn = -1;
        for (const int id : block.spieler) {
            const SpielerBilanzEintrag& s = stat.SpielerBilanz[ix(id)];
            ++zeile;
            ++rang;
            // A player with the same wins and losses as the one above shares the rank and gets an
            // empty place cell; vs and vn start at -1, so the first player always gets "1.". The
            // rank counter still advances, giving for example "1.", "", "3.".
            const bool gleich = s.Siege[g] == vs && s.Niederlagen[g] == vn;
            geteilt += gleich ? 1 : 0;
            const Zeile erwartet = {gleich ? "" : z(rang) + ".", spielerName(liga, id),
                xlsxTeamLang(liga, ranglistenTeam(liga, id)), z(s.Einsaetze[g]),
                z(s.Siege[g]) + " : " + z(s.Niederlagen[g]), differenz(s.Siege[g] - s.Niederlagen[g])};
            Zeile ist = b.zeile(zeile, 'A', 'F');
            ist[5] = mitVorzeichen(b.zelle(ref('F', zeile)));
            EXPECT_EQ(ist, erwartet) << "row " << zeile;
            EXPECT_TRUE(b.zelle(ref('E', zeile)).rechts && b.zelle(ref('E', zeile)).istText);
            vs = s.Siege[g];
            vn = s.Niederlagen[g];
        }
        // One blank row and the next block's title row lie between blocks.
        zeile += 2;
    }
    // zeile overshoots by 2 after the last block, so the last written row is zeile - 2.
    EXPECT_EQ(b.letzteZeile(), zeile - 2);
    EXPECT_GT(geteilt, 0) << "the demo has players with equal balances";
}

TEST(XlsxExport, DoublesRankingSplitsByDoublesNumberWhenTheHtmlChoiceSaysSo)
{
    for (const bool getrennt : {false, true}) {
        SCOPED_TRACE(getrennt);
        Mappe m;
        // This choice switches between one doubles ranking and one per doubles number, here 1 to
        // 3.
        m.d.liga().HTMLAuswahl[4][5] = getrennt ? 1 : 0;
        m.exportieren(1);
        const XlsxBlatt& b = m.blatt(5);
        const LigaDaten& liga = m.liga();
        Statistik stat(m.sitzung());
        activateSystem(m.sitzung(), liga.SpielSystem);
        stat.buildDoublesBalances(Halbserie::Hinrunde, 0, false, std::nullopt);
        std::vector<int> nummern = getrennt ? std::vector<int>{1, 2, 3} : std::vector<int>{0};
        ASSERT_EQ(m.sitzung().aktiv.AnzahlDoppel, 3);
        int zeile = 3;
        for (const int nr : nummern) {
            if (nr != 0) {
                EXPECT_EQ(b.zelle(ref('A', zeile++)).text, "Doppel Nr. " + z(nr));
            }
            // The frame is checked on the first block only: nr 0 when unsplit, nr 1 when split.
            if (nr <= 1)
                rahmenPruefen(b, "Doppel Rangliste", zeile,
                    {"Platz", "Spieler 1", "Spieler 2", "Verein", "Spiele", "Spielbilanz", "Differenz"},
                    {5, 26, 26, 24, 8, 11, 9});
            stat.rankDoubles(liga.MinDoppel, nr);
            int rang = 0;
            // DoppelRang lists pair indexes in rank order and ends at the first 0.
            for (const int index : stat.DoppelRang) {
                if (index == 0)
                    break;
                const DoppelPaarEintrag& p = stat.DoppelPaar[ix(index)];
                // nr 0 uses the totals over all doubles numbers, any other nr that number's own
                // balance.
                const int s = nr == 0 ? p.SiegeGesamt : p.Siege[ix(nr)];
                const int n = nr == 0 ? p.NiederlagenGesamt : p.Niederlagen[ix(nr)];
                ++zeile;
                ++rang;
                // Columns B to G are compared in one row; the place in column A is checked apart,
                // since shared ranks leave it empty.
                Zeile ist = b.zeile(zeile, 'B', 'G');
                ist[5] = mitVorzeichen(b.zelle(ref('G', zeile)));
                EXPECT_EQ(ist,
                    (Zeile{spielerName(liga, p.SpielerA), spielerName(liga, p.SpielerB), xlsxTeamLang(liga, p.Team),
                        z(nr == 0 ? p.EinsaetzeGesamt : p.Einsaetze[ix(nr)]), z(s) + " : " + z(n), differenz(s - n)}))
                    << "row " << zeile;
                const std::string platz = b.zelle(ref('A', zeile)).text;
                EXPECT_TRUE(platz.empty() || platz == z(rang) + ".") << platz;
                if (rang == 1) {
                    EXPECT_EQ(platz, "1.");
                }
            }
            EXPECT_GT(rang, 0) << "Doppel " << nr;
            zeile += 2;
        }
        EXPECT_EQ(b.letzteZeile(), zeile - 2);
    }
}

TEST(XlsxExport, AddressSheetKeepsPhoneNumbersAsText)
{
    Mappe m;
    LigaDaten& liga = m.d.liga();
    // A leading zero and a leading plus would be lost if these were written as numbers.
    liga.Teams[1].Anschriften[1].Telefon.setzen("0049 6221 12345");
    liga.Teams[1].Anschriften[1].Mobil.setzen("+49171123456");
    m.exportieren(0);
    const XlsxBlatt& b = m.blatt(6);
    rahmenPruefen(b, "Anschriften und Adressen", 4,
        {"Verein", "Name", "Straße", "PLZ/Ort", "Tel", "Mobil", "Fax", "Email", "Dienst"}, {22, 22, 20, 20});
    // Column H, the email column, is wider and is checked apart from the first four widths.
    EXPECT_NEAR(b.breiten.at('H'), 30, 0.72);
    EXPECT_EQ(b.zelle("A3").text, "Mannschaftsführer");
    int zeile = 4, teams = 0;
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.Teams[ix(t)].Name.leer())
            continue;
        ++teams;
        const Anschrift& a = liga.Teams[ix(t)].Anschriften[1];
        ++zeile;
        EXPECT_EQ(b.zeile(zeile, 'A', 'I'),
            (Zeile{xlsxTeamLang(liga, t), a.Name.text(), a.Strasse.text(), a.PlzOrt.text(), a.Telefon.text(),
                a.Mobil.text(), a.Fax.text(), a.Email.text(), a.Dienst.text()}));
        // Phone, mobile and fax cells are either empty or stored as text.
        for (const char c : std::string("EFG"))
            EXPECT_TRUE(b.zelle(ref(c, zeile)).text.empty() || b.zelle(ref(c, zeile)).istText);
    }
    EXPECT_EQ(b.zelle("E5").text, "0049 6221 12345");
    EXPECT_EQ(b.zelle("F5").text, "+49171123456");
    zeile += 2;
    // The hall addresses, from Anschriften[2], follow after one blank row under their own title
    // and five heads.
    EXPECT_EQ(b.zelle(ref('A', zeile)).text, "Sporthalle");
    EXPECT_EQ(b.zeile(++zeile, 'A', 'E'), (Zeile{"Verein", "Name", "Straße", "PLZ/Ort", "Tel"}));
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.Teams[ix(t)].Name.leer())
            continue;
        const Anschrift& a = liga.Teams[ix(t)].Anschriften[2];
        EXPECT_EQ(b.zeile(++zeile, 'A', 'E'),
            (Zeile{xlsxTeamLang(liga, t), a.Name.text(), a.Strasse.text(), a.PlzOrt.text(), a.Telefon.text()}));
    }
    EXPECT_EQ(b.letzteZeile(), zeile);
    EXPECT_EQ(teams, 8);
}

TEST(XlsxExport, TeamSheetCarriesEachRosterWithBalancesMarksAndQuotients)
{
    Mappe m;
    LigaDaten& liga = m.d.liga();
    liga.Teams[3].Zurueckgezogen = 1;
    KaderPlatz& erster = liga.Teams[1].Kader[1];
    erster.Ersatz = 0;
    SpielerEintrag& markiert = liga.Spieler[erster.SpielerId];
    // All marks of the first player are cleared so that only the three set below appear in the
    // mark cell.
    for (Flag* f : {&markiert.Jugend, &markiert.Sperrvermerk, &markiert.Reserve, &markiert.SES, &markiert.Weiblich,
             &markiert.JES, &markiert.WenigSpiele, &markiert.JuFo, &markiert.HES})
        *f = 0;
    markiert.Weiblich = 1;
    markiert.Sperrvermerk = 1;
    markiert.JuFo = 1;
    m.exportieren(0);
    const XlsxBlatt& b = m.blatt(7);
    EXPECT_EQ(b.zelle("A1").text, "Teamstatistiken");
    for (const auto& [c, w] : std::vector<std::pair<char, double>>{{'A', 7}, {'B', 25}, {'E', 7}})
        EXPECT_NEAR(b.breiten.at(c), w, 0.72) << c;

    Statistik stat(m.sitzung());
    activateSystem(m.sitzung(), liga.SpielSystem);
    const int gruppen = m.sitzung().aktiv.Paarkreuze;
    ASSERT_EQ(gruppen, 3) << "the demo plays the six-player pairing-cross system";
    const char gesamt = static_cast<char>('E' + gruppen);
    int zeile = 3, teams = 0;
    for (int team = 1; team <= kTeams; ++team) {
        const TeamEintrag& t = liga.Teams[ix(team)];
        if (t.Name.leer() || team == 3)
            continue;
        ++teams;
        SCOPED_TRACE(t.Name.text());
        EXPECT_EQ(b.zelle(ref('A', zeile)).text, xlsxTeamLang(liga, team));
        EXPECT_TRUE(b.zelle(ref('A', zeile)).fett);
        // The balances and quotients are rebuilt per team, as the sheet shows each roster with
        // that team's games.
        stat.buildPlayerBalances(Halbserie::Saison, team, m.sitzung().aktiv.AnzahlSpieler, std::nullopt, false, 0);
        stat.computeQuotients(team);
        for (const KaderPlatz& k : t.Kader) {
            if (k.SpielerId == 0)
                continue;
            ++zeile;
            const SpielerBilanzEintrag& s = stat.SpielerBilanz[k.SpielerId];
            int e = 0, sg = 0, ng = 0;
            // All four group slots are summed whatever the system's number of groups, as the total
            // column counts every game.
            for (int g = 1; g <= 4; ++g) {
                e += s.Einsaetze[ix(g)];
                sg += s.Siege[ix(g)];
                ng += s.Niederlagen[ix(g)];
            }
            // The walkover pseudo-player is recognised by its surname and shown under that name.
            const bool kampflos = liga.Spieler[k.SpielerId].Nachname.text() == "Kampflos";
            EXPECT_EQ(b.zelle(ref('A', zeile)).text, k.Position.text());
            EXPECT_EQ(b.zelle(ref('B', zeile)).text, kampflos ? "Kampflos" : spielerName(liga, k.SpielerId));
            EXPECT_EQ(b.zelle(ref('D', zeile)).text, z(e));
            for (int g = 1; g <= gruppen; ++g)
                EXPECT_EQ(b.zelle(ref(static_cast<char>('D' + g), zeile)).text,
                    z(s.Siege[ix(g)]) + ":" + z(s.Niederlagen[ix(g)]));
            EXPECT_EQ(b.zelle(ref(gesamt, zeile)).text, z(sg) + ":" + z(ng));
            EXPECT_EQ(mitVorzeichen(b.zelle(ref(static_cast<char>(gesamt + 1), zeile))), differenz(sg - ng));
            // Quotient system 2 shows two decimals with a comma; the walkover pseudo-player has none.
            const std::string q = b.zelle(ref(static_cast<char>(gesamt + 2), zeile)).text;
            if (kampflos) {
                EXPECT_EQ(q, "");
            } else {
                ASSERT_NE(q.find(','), std::string::npos) << q;
                EXPECT_EQ(q.size() - q.find(','), 3u) << q;
            }
        }
        // After the roster comes a row named "Kampflos", then one row per doubles pair of the
        // team.
        ++zeile;
        EXPECT_EQ(b.zelle(ref('B', zeile)).text, "Kampflos");
        stat.buildDoublesBalances(Halbserie::Saison, team, false, std::nullopt);
        int paare = 0;
        for (const DoppelPaarEintrag& p : stat.DoppelPaar) {
            if (p.SpielerA == 0)
                continue;
            ++zeile;
            ++paare;
            EXPECT_EQ(b.zelle(ref('B', zeile)).text, paarNamen(liga, p));
            EXPECT_EQ(b.zelle(ref('D', zeile)).text, z(p.Einsaetze[1] + p.Einsaetze[2] + p.Einsaetze[3]));
            EXPECT_EQ(b.zelle(ref(gesamt, zeile)).text, z(p.SiegeGesamt) + ":" + z(p.NiederlagenGesamt));
        }
        EXPECT_GT(paare, 0);
        // A blank row closes the team's block, and the frame reaches the last pair row.
        EXPECT_EQ(b.zelle(ref('B', zeile + 1)).text, "");
        EXPECT_TRUE(b.zelle(ref(static_cast<char>(gesamt + 2), zeile)).rahmen);
        // The next team's title starts after that blank row.
        zeile += 2;
    }
    EXPECT_EQ(teams, 7) << "the withdrawn team is left out";
    // C4, the mark cell of the flagged player's row, shows exactly the three marks set above.
    EXPECT_EQ(b.zelle("C4").text, "(SPV) (w) (JFö)");
    // The league uses quotient system 2, the one the quotient format check above relies on.
    EXPECT_EQ(liga.ExtraQuotient, 2);
}

TEST(XlsxExport, RecordTextsArriveUnchangedAndFixtureNumbersAsText)
{
    Mappe m;
    // The demo records are filled with quotes, backslashes and umlauts; each cell must hold them
    // exactly, with no escape characters added or dropped.
    m.d.sonderzeichen();
    m.exportieren(0);
    const LigaDaten& liga = m.liga();
    EXPECT_EQ(m.blatt(2).zelle("A4").text, "P'\\'\\ä");
    EXPECT_EQ(m.blatt(2).zelle("D4").text, "'\\:ö");
    EXPECT_EQ(m.blatt(2).zelle("E4").text, xlsxTeamKurz(liga, m.d.paarung(1, 1).Heim));
    // The short home team name must contain the special-character name unchanged.
    EXPECT_NE(m.blatt(2).zelle("E4").text.find("O'Neil \\\"Ä\""), std::string::npos);
    // The address cell shows the name with the same characters, exactly as stored.
    EXPECT_EQ(m.blatt(6).zelle("B5").text, "Halle1O'Neil \\\"Ä\"");
}

}  // namespace
}  // namespace brax::test
