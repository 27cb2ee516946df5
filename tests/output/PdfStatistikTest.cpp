/*
 * Compares the statistics PDFs with lines the test builds itself from the league data or from the
 * statistics engine. It covers fixture plans in several forms, single and doubles rankings, cross
 * tables and address lists. The PdfStatistik fixture adds helpers that format team names, results
 * and fixture rows the way the plans print them. Each test generates a document, reads its lines
 * and passes them to inReihenfolge together with the expected lines. The ranking expectations come
 * from the same Statistik and ranking functions, so these tests check layout and formatting rather
 * than how places are decided.
 */
#include "PdfDemo.h"
#include "core/Datum.h"
#include "core/TeamAnzeige.h"
#include "output/basis/TextZeilen.h"
#include "output/pdf/PdfStatistiken.h"
#include "output/text/TextRangliste.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"

namespace brax::test {
namespace {

class PdfStatistik : public PdfDemo {
public:
    // The club name is followed by a blank and teamNumeral only for TeamNr above 1. A first team
    // prints its name alone.
    std::string team(int nr)
    {
        const TeamEintrag& e = liga().Teams[static_cast<std::size_t>(nr)];
        return e.Name.text() + (e.TeamNr > 1 ? " " + teamNumeral(e.TeamNr, liga().Nummerierung) : "");
    }

    // Pads to two digits: 7 gives "07", 12 stays "12".
    static std::string zwei(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // The result as the schedule prints it, seen from the home side or, getauscht, from the guest side.
    std::string ergebnis(const PaarungEintrag& p, bool getauscht = false)
    {
        // A walkover awards n points to one side and 0 to the other, and adds "*". Kampflos 2
        // gives the home side n, and Kampflos 1 gives the guest side n. Any Status other than 0 or
        // 5 has no result yet and yields an empty string.
        const int n = t.sitzung.aktiv.KampflosPunkte;
        int heim = p.PunkteHeim, gast = p.PunkteGast;
        std::string stern;
        if (p.Kampflos != 0) {
            heim = p.Kampflos == 2 ? n : 0;
            gast = p.Kampflos == 1 ? n : 0;
            stern = "*";
        } else if (p.Status != 0 && p.Status != 5) {
            return {};
        }
        // The guest view swaps the sides, so 3:1* becomes 1:3*.
        if (getauscht)
            std::swap(heim, gast);
        return std::to_string(heim) + ":" + std::to_string(gast) + stern;
    }

    std::string planZeile(int half, int nr)
    {
        const PaarungEintrag& p = liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)];
        // Second-half numbers continue after the first half. For example, with PaarungenJeRunde at
        // 45, fixture 1 of the second half prints as 46.
        std::string z = std::to_string(nr + (half == 2 ? liga().PaarungenJeRunde : 0));
        // The date is added only when it parses, as a short weekday followed by dd.mm.yy.
        if (const auto d = Datum::lesen(p.Datum.text()))
            z += " " + std::string(wochentagKurz(d->wochentag())) + " " + zwei(static_cast<int>(d->tagImMonat())) + "."
                 + zwei(static_cast<int>(d->monat())) + "." + zwei(d->jahr() % 100);
        if (!p.Zeit.leer())
            z += " " + p.Zeit.text();
        z += " " + team(p.Heim) + " " + team(p.Gast);
        std::string e = ergebnis(p);
        // A postponed fixture shows "vlg." alone when it has no result, otherwise after the
        // result.
        if (p.Verlegt)
            e += e.empty() ? "vlg." : " vlg.";
        if (!e.empty())
            z += " " + e;
        // A second-half row ends with the first-half meeting's result in brackets, with the sides
        // swapped and seen from this row's home side. When no such meeting or result exists, the
        // brackets stay empty.
        if (half == 2) {
            std::string hin;
            for (const PaarungEintrag& h : liga().Paarungen[1])
                if (h.Heim == p.Gast && h.Gast == p.Heim && h.Heim != 0)
                    hin = ergebnis(h, true);
            z += " (" + hin + ")";
        }
        return z;
    }

    std::vector<std::string> planZeilen(int half)
    {
        std::vector<std::string> soll;
        // Slots whose Heim is 0 are empty and get no row.
        for (int nr = 1; nr <= kPaarungen; ++nr)
            if (liga().Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nr)].Heim != 0)
                soll.push_back(planZeile(half, nr));
        return soll;
    }
};

TEST_F(PdfStatistik, SpielplanMitErgebnissenKampflosUndVerlegung)
{
    // The first half gets one walkover, one postponed fixture and one fixture without a result.
    // Both halves' plans are then checked, since second-half rows repeat the first-half results.
    liga().Paarungen[1][2].Kampflos = 2;
    liga().Paarungen[1][3].Verlegt = 1;
    liga().Paarungen[1][4].Status = 3;  // no result yet
    for (const int half : {1, 2}) {
        const auto ist = zeilen(PDFSpielplan(t.sitzung, halbserie(half), Planform::Plan));
        ASSERT_GE(ist.size(), 10u);
        EXPECT_EQ(ist[zeileMit(ist, "spielplan")],
            std::string(half == 1 ? "Hinrunden" : "Rückrunden") + "spielplan 2026/2027");
        EXPECT_NE(zeileMit(ist, "Nr Tag Datum Zeit Heimverein Gastverein Ergebnis"), -1);
        const auto soll = planZeilen(half);
        ASSERT_EQ(soll.size(), 45u);
        inReihenfolge(ist, soll);
        EXPECT_NE(zeileMit(ist, "* Das Spiel wurde vom Staffelleiter kampflos gewertet"), -1)
            << "the walkover of the Hinrunde shows in both halves";
    }
    // Slot 2's walkover goes to the home side, so its row shows n:0*.
    EXPECT_NE(planZeile(1, 2).find(std::to_string(t.sitzung.aktiv.KampflosPunkte) + ":0*"), std::string::npos);
}

TEST_F(PdfStatistik, RahmenplanSortiertUndTeamplaene)
{
    // Frame plan: blanks to fill in, no result column.
    auto ist = zeilen(PDFSpielplan(t.sitzung, Halbserie::Rueckrunde, Planform::Rahmenplan));
    EXPECT_NE(zeileMit(ist, "Nr Tag Datum Zeit Heimverein Gastverein"), -1);
    EXPECT_EQ(zeileMit(ist, "Ergebnis"), -1);
    const PaarungEintrag& p = liga().Paarungen[2][1];
    inReihenfolge(ist,
        {std::to_string(1 + liga().PaarungenJeRunde) + " ___ __.__.27 __:__ " + team(p.Heim) + " " + team(p.Gast)});

    // Sorted by club: the home teams in slot order, each group in fixture order.
    ist = zeilen(PDFSpielplan(t.sitzung, Halbserie::Hinrunde, Planform::NachVereinen));
    EXPECT_NE(zeileMit(ist, "Hinrundenspielplan 2026/2027 nach Vereinen sortiert"), -1);
    std::vector<std::string> soll;
    // The expected order lists, for each home team from 1 to kTeams, its home fixtures in slot
    // order.
    for (int heim = 1; heim <= kTeams; ++heim)
        for (int nr = 1; nr <= kPaarungen; ++nr)
            if (liga().Paarungen[1][static_cast<std::size_t>(nr)].Heim == heim)
                soll.push_back(planZeile(1, nr));
    inReihenfolge(ist, soll);

    // One section per team with its home and away fixtures.
    ist = zeilen(PDFSpielplan(t.sitzung, Halbserie::Rueckrunde, Planform::ProTeam));
    // Each of the 10 teams gets a section running from its heading to the next team's heading or
    // to the end, with 9 second-half fixtures in it.
    for (int nr = 1; nr <= 10; ++nr) {
        const int kopf = zeileMit(ist, "Teamspielplan " + team(nr) + " (Rückrunde)");
        ASSERT_NE(kopf, -1) << nr;
        const int naechster
            = nr < 10 ? zeileMit(ist, "Teamspielplan " + team(nr + 1) + " (Rückrunde)") : static_cast<int>(ist.size());
        std::vector<std::string> abschnitt(ist.begin() + kopf, ist.begin() + naechster);
        soll.clear();
        for (int m = 1; m <= kPaarungen; ++m) {
            const PaarungEintrag& q = liga().Paarungen[2][static_cast<std::size_t>(m)];
            // The Heim != 0 test keeps empty slots out, even if their Gast happens to match.
            if (q.Heim == nr || (q.Gast == nr && q.Heim != 0))
                soll.push_back(planZeile(2, m));
        }
        ASSERT_EQ(soll.size(), 9u);
        inReihenfolge(abschnitt, soll);
    }
}

TEST_F(PdfStatistik, EinzelranglisteNachDenZahlenDerEngine)
{
    struct Fall {
        int teil;
        EinzelVariante variante;
        const char* titel;
    };
    // Each variant is paired with a different half. halbserie maps 0, 1 and 2 to the whole season,
    // the first half and the second half, as the expected titles show.
    for (const Fall f : {Fall{0, EinzelVariante::Paarkreuz, "Einzel-Rangliste"},
             Fall{1, EinzelVariante::OhnePaarkreuz, "Einzel-Rangliste (Hinrunde)"},
             Fall{2, EinzelVariante::Quotient, "Einzel-Rangliste (Rückrunde)"}}) {
        const bool quotient = f.variante == EinzelVariante::Quotient;
        const auto ist = zeilen(PDFEinzel(t.sitzung, halbserie(f.teil), f.variante));
        Statistik stat(t.sitzung);
        const auto bloecke = einzelRangliste(stat, t.sitzung, f.variante, halbserie(f.teil));
        std::vector<std::string> soll{f.titel};
        std::size_t zeilenZahl = 0;
        for (const EinzelBlock& b : bloecke) {
            if (!b.titel.empty())
                soll.push_back(b.titel);
            soll.push_back(quotient ? "Plz. Spieler Verein Sp Quotient" : "Plz. Spieler Verein Sp Spiele Diff.");
            // Blocks with gruppe 0 read their counts at index 1. Other blocks read them at their
            // own group index.
            const std::size_t g = static_cast<std::size_t>(b.gruppe == 0 ? 1 : b.gruppe);
            for (const int id : b.spieler) {
                const SpielerBilanzEintrag& e = stat.SpielerBilanz[static_cast<std::size_t>(id)];
                std::string name = spielerName(liga(), id);
                // A name longer than 27 characters is replaced by its short form, as the output
                // does.
                if (zeichenZahl(name) > 27)
                    name = kurzName(liga(), id);
                std::string z = name + " " + team(ranglistenTeam(liga(), id)) + " ";
                if (quotient)
                    z += std::to_string(e.Einsaetze[1] + e.Einsaetze[2] + e.Einsaetze[3] + e.Einsaetze[4]) + " "
                         + quotientText(liga().ExtraQuotient, liga().QuotientBasis, e.Quotient);
                else
                    z += std::to_string(e.Einsaetze[g]) + " " + std::to_string(e.Siege[g]) + ":"
                         + std::to_string(e.Niederlagen[g]) + " " + signiert(e.Siege[g] - e.Niederlagen[g]);
                soll.push_back(z);
                ++zeilenZahl;
            }
        }
        // At least six player rows are needed, so that an empty ranking cannot pass.
        ASSERT_GT(zeilenZahl, 5u) << f.titel;
        inReihenfolge(ist, soll, true);
        const int erste = zeileMit(ist, quotient ? "Quotient" : "Spiele Diff.");
        ASSERT_NE(erste, -1);
        // The line right after the first column header must start with place "1. ".
        EXPECT_EQ(ist[static_cast<std::size_t>(erste + 1)].rfind("1. ", 0), 0u)
            << ist[static_cast<std::size_t>(erste + 1)];
        const int m = einzelMinimum(liga(), halbserie(f.teil));
        // The minimum note must appear exactly where einzelMinimumSatz(m) is found when m is above
        // 1. When m is 1 or less, both searches must return -1.
        EXPECT_EQ(
            zeileMit(ist, "Es wurden nur Spieler mit mindestens"), m > 1 ? zeileMit(ist, einzelMinimumSatz(m)) : -1);
    }
}

TEST_F(PdfStatistik, DoppelranglisteNachDenZahlenDerEngine)
{
    const auto ist = zeilen(PDFDoppel(t.sitzung, Halbserie::Saison, false));
    Statistik stat(t.sitzung);
    // Balances are built for the whole season before ranking with the minimum. The loop stops at
    // the first 0 in DoppelRang.
    stat.buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    const int n = doppelMinimum(liga(), Halbserie::Saison);
    stat.rankDoubles(n, 0);
    std::vector<std::string> soll{"Doppel-Rangliste", "Plz. Spieler Verein Sp Spiele Diff."};
    for (const int index : stat.DoppelRang) {
        if (index == 0)
            break;
        const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(index)];
        std::string namen = spielerName(liga(), p.SpielerA) + " / " + spielerName(liga(), p.SpielerB);
        // Pairs use a 33-character limit before switching both names to their short forms.
        if (zeichenZahl(namen) > 33)
            namen = kurzName(liga(), p.SpielerA) + " / " + kurzName(liga(), p.SpielerB);
        soll.push_back(namen + " " + team(p.Team) + " " + std::to_string(p.EinsaetzeGesamt) + " "
                       + std::to_string(p.SiegeGesamt) + ":" + std::to_string(p.NiederlagenGesamt) + " "
                       + signiert(p.SiegeGesamt - p.NiederlagenGesamt));
    }
    ASSERT_GT(soll.size(), 7u);
    inReihenfolge(ist, soll, true);
    EXPECT_NE(
        zeileMit(ist, "Es wurden nur Doppel mit mindestens " + std::to_string(n) + " Spielteilnahmen gewertet."), -1);

    const auto getrennt = zeilen(PDFDoppel(t.sitzung, Halbserie::Hinrunde, true));
    // activateSystem loads the league's game system into sitzung.aktiv, so AnzahlDoppel is its
    // number of doubles. One block heading is expected per doubles number, and none when there is
    // only one.
    activateSystem(t.sitzung, liga().SpielSystem);
    std::vector<std::string> bloecke{"Doppel-Rangliste (Hinrunde)"};
    for (int k = 1; k <= t.sitzung.aktiv.AnzahlDoppel && t.sitzung.aktiv.AnzahlDoppel > 1; ++k)
        bloecke.push_back("Doppel Nr. " + std::to_string(k));
    inReihenfolge(getrennt, bloecke);
}

TEST_F(PdfStatistik, KastentabelleHeimUndAuswaertsGetrennt)
{
    // A walkover in slot 1 makes the footnote line required.
    liga().Paarungen[1][1].Kampflos = 1;
    const auto ist = zeilen(PDFKreuz(t.sitzung, Kreuzform::HeimAuswaerts));
    Statistik stat(t.sitzung);
    // Rows and columns follow the whole-season table order.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    std::vector<int> teams;
    for (int i = 1; i <= stat.TabellenAnzahl; ++i)
        teams.push_back(stat.Tabellenplatz[static_cast<std::size_t>(i)]);
    ASSERT_EQ(teams.size(), 10u);
    // Each call rebuilds the table for one venue (1 home, 2 away) and returns games won:lost and
    // the points. Minus points are shown only when Punkte is 1.
    auto summen = [&](int ort, int nr) {
        stat.buildLeagueTable(Halbserie::Saison, spielort(ort));
        const TeamBilanzEintrag& b = stat.TeamBilanz[static_cast<std::size_t>(nr)];
        return std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren) + " "
               + (liga().Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                                     : std::to_string(b.PlusPunkte));
    };
    std::string kopf = "Nr Mannschaft";
    for (std::size_t c = 1; c <= teams.size(); ++c)
        kopf += " " + std::to_string(c) + ".";
    std::vector<std::string> soll{"Kastentabelle", kopf + " Spiele Punkte"};
    for (std::size_t r = 0; r < teams.size(); ++r) {
        std::string z = std::to_string(r + 1) + ". " + team(teams[r]);
        for (std::size_t c = 0; c < teams.size(); ++c) {
            // The diagonal, a team against itself, prints XXXX.
            if (c == r) {
                z += " XXXX";
                continue;
            }
            std::string zelle;
            // Each cell takes the first meeting with the row team at home, looking in the first
            // half before the second. An unplayed meeting shows "-:-", and a pair that never met
            // gets no cell.
            for (int half = 1; half <= 2 && zelle.empty(); ++half)
                for (const PaarungEintrag& p : liga().Paarungen[static_cast<std::size_t>(half)])
                    if (p.Heim == teams[r] && p.Gast == teams[c])
                        zelle = ergebnis(p).empty() ? "-:-" : ergebnis(p);
            if (!zelle.empty())
                z += " " + zelle;
        }
        // The home totals close each row. The away totals follow as two separate rows, split at
        // the first blank of the summen text.
        soll.push_back(z + " " + summen(1, teams[r]));
    }
    std::string spiele = "Spiele", punkte = "Punkte";
    for (const int nr : teams) {
        const std::string s = summen(2, nr);
        spiele += " " + s.substr(0, s.find(' '));
        punkte += " " + s.substr(s.find(' ') + 1);
    }
    soll.push_back(spiele);
    soll.push_back(punkte);
    soll.push_back("* Das Spiel wurde vom Staffelleiter kampflos gewertet.");
    inReihenfolge(ist, soll);
}

TEST_F(PdfStatistik, KastentabelleZusammenUndNachHalbserien)
{
    const auto zusammen = zeilen(PDFKreuz(t.sitzung, Kreuzform::Zusammen));
    EXPECT_EQ(zusammen.at(static_cast<std::size_t>(zeileMit(zusammen, "Kastentabelle"))), "Kastentabelle");
    // In the summed form no line may start the away-totals row.
    EXPECT_EQ(zeileMit(zusammen, "Spiele 1"), -1) << "no away rows when added up";
    // Team 1 against team 2: both meetings added up from team 1's view (the demo has a walkover there).
    int eigene = 0, andere = 0;
    bool stern = false;
    const int n = t.sitzung.aktiv.KampflosPunkte;
    for (int half = 1; half <= 2; ++half)
        for (const PaarungEintrag& p : liga().Paarungen[static_cast<std::size_t>(half)]) {
            // Both meetings are added up from team 1's view. A walkover awards n to the side named
            // by Kampflos, and to 0 for the other side.
            const bool heim = p.Heim == 1 && p.Gast == 2;
            if (!heim && !(p.Heim == 2 && p.Gast == 1))
                continue;
            if (p.Kampflos != 0) {
                stern = true;
                eigene += p.Kampflos == (heim ? 2 : 1) ? n : 0;
                andere += p.Kampflos == (heim ? 1 : 2) ? n : 0;
            } else {
                eigene += heim ? p.PunkteHeim : p.PunkteGast;
                andere += heim ? p.PunkteGast : p.PunkteHeim;
            }
        }
    // The surrounding blanks keep the sum from matching inside a longer number.
    const std::string summe = " " + std::to_string(eigene) + ":" + std::to_string(andere) + (stern ? "*" : "") + " ";
    const int zeile1 = zeileMit(zusammen, team(1) + " ");
    ASSERT_NE(zeile1, -1);
    EXPECT_NE(zusammen[static_cast<std::size_t>(zeile1)].find(summe), std::string::npos)
        << summe << " in " << zusammen[static_cast<std::size_t>(zeile1)];
    EXPECT_NE(zeileMit(zusammen, "* Das Spiel wurde vom Staffelleiter kampflos gewertet."), -1);

    const auto s = seiten(PDFKreuzHR(t.sitzung));
    ASSERT_EQ(s.size(), 1u);
    const auto hr = pdfZeilen(s[0]);
    EXPECT_NE(zeileMit(hr, "Kastentabelle (Hin-/Rückrunde)"), -1);
    int kreuze = 0;
    for (const PdfWort& w : s[0])
        kreuze += w.text == "XXXX";
    EXPECT_EQ(kreuze, 10);
}

TEST_F(PdfStatistik, AnschriftenVerzeichnisGesamtUndNachArt)
{
    // Kind 1 is the complete directory. The expected lines are its heading, the manager, and then
    // the ten teams in order.
    const auto alle = zeilen(PDFAnschriften(t.sitzung, 1));
    std::vector<std::string> soll{"Komplettes Anschriftenverzeichnis", "Staffelleiter - Jörg Weiß"};
    for (int nr = 1; nr <= 10; ++nr)
        soll.push_back(team(nr));
    inReihenfolge(alle, soll);
    const TeamEintrag& t1 = liga().Teams[1];
    const Anschrift& kapitaen = t1.Anschriften[1];
    const Anschrift& halle = t1.Anschriften[2];
    // The team's address details are searched from the heading of address kind 1 onwards.
    const int start = zeileMit(alle, liga().AnschriftArten[1].text());
    ASSERT_NE(start, -1);
    EXPECT_NE(zeileMit(alle, kapitaen.Vorname.text() + " " + kapitaen.Name.text(), start), -1);
    if (!kapitaen.Telefon.leer()) {
        EXPECT_NE(zeileMit(alle, "Tel. : " + kapitaen.Telefon.text(), start), -1);
    }
    const std::string spieltag = "Spieltag : " + std::string(wochentagName(t1.Spieltag)) + ", " + t1.Zeit.text();
    EXPECT_NE(zeileMit(alle, spieltag), -1) << spieltag;
    EXPECT_NE(zeileMit(alle, " - Ballfarbe " + t1.Ballfarbe.text()), -1);

    const auto nurKapitaene = zeilen(PDFAnschriften(t.sitzung, 3));
    EXPECT_EQ(nurKapitaene.at(static_cast<std::size_t>(zeileMit(nurKapitaene, "Anschriftenverzeichnis"))),
        "Anschriftenverzeichnis - " + liga().AnschriftArten[1].text());
    EXPECT_NE(zeileMit(nurKapitaene, kapitaen.Vorname.text() + " " + kapitaen.Name.text()), -1);
    // The list for kind 3 holds only the addresses of kind 1, so the street of the hall (kind 2)
    // must be absent.
    EXPECT_EQ(zeileMit(nurKapitaene, halle.Strasse.text()), -1) << "the hall belongs to another kind";
}

}  // namespace
}  // namespace brax::test
