/*
 * Tests PDF player balances and line-ups on the demo league that PdfDemo builds. Helpers give a
 * team's printed name, its roster ids without the "Kampflos" placeholder, and the lines of one
 * half of a page split at x 305. The balance test recomputes each player's figures with Statistik
 * and compares them with the extracted lines. Other tests check side-by-side line-ups with blocked
 * players, a first-half line-up entered for one team only, and birth dates offered only when the
 * league requires them.
 */
#include "PdfDemo.h"
#include "core/TeamAnzeige.h"
#include "output/pdf/PdfAuswahl.h"
#include "output/pdf/PdfSpielerListe.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextBilanzen.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"

#include <algorithm>

namespace brax::test {
namespace {

class PdfBilanzen : public PdfDemo {
public:
    // Example: TeamNr 2 prints the name plus " " plus teamNumeral(2, Nummerierung); TeamNr 1 or 0
    // prints the name alone.
    std::string team(int nr)
    {
        const TeamEintrag& e = liga().Teams[static_cast<std::size_t>(nr)];
        return e.Name.text() + (e.TeamNr > 1 ? " " + teamNumeral(e.TeamNr, liga().Nummerierung) : "");
    }

    // Roster order is kept. Empty places (SpielerId 0) and the player whose surname is "Kampflos"
    // are skipped.
    std::vector<int> kader(int nr)
    {
        std::vector<int> ids;
        for (const KaderPlatz& k : liga().Teams[static_cast<std::size_t>(nr)].Kader)
            if (k.SpielerId != 0 && liga().Spieler[k.SpielerId].Nachname.text() != "Kampflos")
                ids.push_back(k.SpielerId);
        return ids;
    }

    // The words of one half of the page, as lines.
    static std::vector<std::string> spalte(const PdfSeite& seite, bool links)
    {
        // Words left of x 305 belong to the left half and the rest to the right; pdfZeilen then
        // rebuilds lines from only those words.
        PdfSeite teil;
        std::copy_if(seite.begin(), seite.end(), std::back_inserter(teil),
            [&](const PdfWort& w) { return (w.x < 305) == links; });
        return pdfZeilen(teil);
    }

    // Example: paar(3, 1) gives "3:1".
    static std::string paar(int s, int n) { return std::to_string(s) + ":" + std::to_string(n); }
};

TEST_F(PdfBilanzen, SpielerbilanzenNachDenZahlenDerEngineUndDerListe)
{
    // Team 1's list for the whole season: the roster backwards, the second player left out.
    std::vector<int> ids = kader(1);
    ASSERT_GE(ids.size(), 4u);
    std::reverse(ids.begin(), ids.end());
    TeamEintrag& t1 = liga().Teams[1];
    // Season list 1 is switched on. Entries are (id, ticked), and the second entry is unticked.
    t1.StatListeAktiv[1] = 1;
    for (std::size_t i = 0; i < ids.size(); ++i)
        t1.StatListen[1][i + 1] = {static_cast<Byte>(ids[i]), static_cast<Byte>(i == 1 ? 0 : 1)};
    // The unticked id is kept for a later check and dropped, so ids lists only ticked players in
    // list order.
    const int weg = ids[1];
    ids.erase(ids.begin() + 1);

    const auto ist = zeilen(PDFBilanzen(t.sitzung, 2));
    activateSystem(t.sitzung, liga().SpielSystem);
    // Number of result groups, never below 1.
    const int gruppen = t.sitzung.aktiv.Paarkreuze == 4 ? 4 : std::max<int>(1, t.sitzung.aktiv.Paarkreuze);
    Statistik stat(t.sitzung);
    stat.buildPlayerBalances(Halbserie::Saison, 1, t.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
    stat.computeQuotients(1);

    std::vector<std::string> soll{"Spielerbilanzen", team(1)};
    int summeS = 0, summeN = 0;
    for (const int id : ids) {
        const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
        std::string z = spielerName(liga(), id);
        int sp = 0, s = 0, n = 0;
        std::string spalten;
        // Appearances add all four groups, but wins and losses use only the active groups.
        // Per-group pairs print only when there is more than one group. Example: two groups, wins
        // {3,1}, losses {0,2} give " 3:0 1:2 4:2 +2" before the quotient.
        for (std::size_t g = 1; g <= 4; ++g)
            sp += b.Einsaetze[g];
        for (std::size_t g = 1; g <= static_cast<std::size_t>(gruppen); ++g) {
            s += b.Siege[g];
            n += b.Niederlagen[g];
            if (gruppen > 1)
                spalten += " " + paar(b.Siege[g], b.Niederlagen[g]);
        }
        summeS += s;
        summeN += n;
        soll.push_back(std::to_string(sp) + spalten + " " + paar(s, n) + " " + signiert(s - n) + " "
                       + quotientText(liga().ExtraQuotient, liga().QuotientBasis, b.Quotient, Nachkommastellen::Zwei));
        ASSERT_NE(zeileMit(ist, z), -1) << z;
        EXPECT_NE(ist[static_cast<std::size_t>(zeileMit(ist, z))].find(soll.back()), std::string::npos)
            << z << ": " << soll.back();
        // Own players show their roster place as the position.
        const int platz = pdfKaderPlatz(liga(), 1, id);
        EXPECT_NE(
            ist[static_cast<std::size_t>(zeileMit(ist, z))].find(kaderPosition(t1, platz) + " " + z), std::string::npos)
            << z;
    }
    // With alsEnde each expected line must end a printed line, and the lines must occur in this
    // order.
    inReihenfolge(ist, soll, true);
    const int einzelGesamt = zeileMit(ist, "Einzel gesamt");
    ASSERT_NE(einzelGesamt, -1);
    // The unticked player has no singles row (he may still be half of a pair further down).
    const int unticked = zeileMit(ist, spielerName(liga(), weg), zeileMit(ist, team(1)));
    EXPECT_TRUE(unticked == -1 || unticked > einzelGesamt) << spielerName(liga(), weg);
    // The singles total also includes the team's kampflos wins and losses in each active group.
    for (std::size_t g = 1; g <= static_cast<std::size_t>(gruppen); ++g) {
        summeS += stat.TeamKampflos[1][g].Gewonnen;
        summeN += stat.TeamKampflos[1][g].Verloren;
    }
    const std::string gesamt = " " + paar(summeS, summeN) + " " + signiert(summeS - summeN);
    const std::string& zeile = ist[static_cast<std::size_t>(einzelGesamt)];
    // Compares the line's last characters; std::min keeps substr in range when the line is shorter
    // than the expected text.
    EXPECT_EQ(zeile.substr(zeile.size() - std::min(zeile.size(), gesamt.size())), gesamt) << zeile;
    EXPECT_NE(zeileMit(ist, "Doppel gesamt", einzelGesamt), -1);
    EXPECT_NE(zeileMit(ist, team(10)), -1);
}

// A blocked player is added to team 1. Kind 1 must print every line-up with team 1 on the left
// half and team 2 on the right, names in roster order and the blocked entry last. Kind 6 with only
// team 2's first-half list filled must show the placeholder for team 1 and the single entered
// player under team 2.
TEST_F(PdfBilanzen, AufstellungenNebeneinanderMitGesperrten)
{
    TeamEintrag& t1 = liga().Teams[1];
    t1.Sperrliste[1].setzen("Max Gesperrt");
    t1.SperrlisteNr[1].setzen("7");
    auto pdf = PDFBilanzen(t.sitzung, 1);
    EXPECT_EQ(pdf.filename(), "TeamsAlle.pdf");
    auto s = seiten(pdf);
    ASSERT_FALSE(s.empty());
    EXPECT_NE(zeileMit(pdfZeilen(s[0]), "Mannschaftsaufstellungen"), -1);
    for (const int nr : {1, 2}) {
        const auto z = spalte(s[0], nr == 1);
        std::vector<std::string> soll{team(nr)};
        for (const int id : kader(nr))
            soll.push_back(spielerName(liga(), id));
        if (nr == 1)
            soll.push_back("SPV Max Gesperrt (7)");
        // names, each maybe followed by the player's marks
        std::size_t ab = 0;
        // Each name is searched after the previous match, so the order counts while the marks
        // after a name are ignored.
        for (const std::string& name : soll) {
            const auto it = std::find_if(z.begin() + static_cast<long>(ab), z.end(),
                [&](const std::string& zeile) { return zeile.find(name) != std::string::npos; });
            ASSERT_NE(it, z.end()) << name;
            ab = static_cast<std::size_t>(it - z.begin()) + 1;
        }
    }

    // The Hinrunde line-up only where it was entered.
    TeamEintrag& t2 = liga().Teams[2];
    const std::vector<int> ids = kader(2);
    t2.StatListeAktiv[2] = 1;
    t2.StatListen[2][1] = {static_cast<Byte>(ids.back()), 1};
    pdf = PDFBilanzen(t.sitzung, 6);
    EXPECT_EQ(pdf.filename(), "TeamsAlleH.pdf");
    EXPECT_NE(pdfInfo(pdf).find("Title:           BRAX - Aufstellungen Kreisliga Nord"), std::string::npos);
    s = seiten(pdf);
    const auto links = spalte(s.at(0), true);
    const auto rechts = spalte(s.at(0), false);
    EXPECT_NE(zeileMit(pdfZeilen(s[0]), "Mannschaftsaufstellungen (Hinrunde)"), -1);
    EXPECT_NE(zeileMit(links, "Keine Aufstellung hinterlegt"), -1);
    const int kopf = zeileMit(rechts, team(2));
    ASSERT_NE(kopf, -1);
    EXPECT_NE(rechts.at(static_cast<std::size_t>(kopf + 1)).find(spielerName(liga(), ids.back())), std::string::npos);
}

TEST_F(PdfBilanzen, GeburtsdatenNurWennSieGefuehrtWerden)
{
    liga().GebDatPflicht = 0;
    EXPECT_FALSE(pdfAngeboten(t.sitzung, Statistikart::Bilanzen, 5));
    liga().GebDatPflicht = 1;
    ASSERT_TRUE(pdfAngeboten(t.sitzung, Statistikart::Bilanzen, 5));
    const int id = kader(3).front();
    liga().Spieler[static_cast<std::size_t>(id)].GebDatum.setzen("04.07.1990");
    const auto pfad = pdfErstellen(t.sitzung, Statistikart::Bilanzen, 5);
    ASSERT_TRUE(pfad);
    EXPECT_EQ(pfad->filename(), "Teams.pdf");
    const auto ist = zeilen(*pfad);
    EXPECT_NE(zeileMit(ist, "Mannschaftsaufstellungen mit Geburtsdaten"), -1);
    const int zeile = zeileMit(ist, spielerName(liga(), id));
    ASSERT_NE(zeile, -1);
    EXPECT_NE(ist[static_cast<std::size_t>(zeile)].find("04.07.1990"), std::string::npos);
    EXPECT_NE(ist[static_cast<std::size_t>(zeile)].find("1 " + spielerName(liga(), id)), std::string::npos)
        << "the first roster place";
}

}  // namespace
}  // namespace brax::test
