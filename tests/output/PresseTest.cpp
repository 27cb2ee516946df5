/*
 * Tests the press report documents built from the two demo league files of the Mehrligen fixture.
 * Each test fills a PresseAuftrag with leagues, statistics, a detail level and a named period,
 * runs presseberichte, and reads the resulting .docx back with DocxInhalt. Expected values are
 * recomputed from the league files in a second TestSitzung, so the main session's open league is
 * not touched. Further tests cover the list of selectable periods and the reset of the ticked
 * league rows.
 */
#include "LigaFixtures.h"
#include "PresseDemo.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordSchreiber.h"
#include "output/framework/FrameworkZeilen.h"
#include "output/presse/Presseberichte.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"

#include <algorithm>

namespace brax::test {
namespace {

namespace fs = std::filesystem;
using Art = PresseZeitraum::Art;

// Looks the period up by its display text in the 2025 season list; an unknown text records a
// failure and yields a default period, so the test still reaches its other checks.
PresseZeitraum zeitraum(const std::string& text)
{
    for (const PresseZeitraum& z : presseZeitraeume(2025))
        if (z.text == text)
            return z;
    ADD_FAILURE() << "kein Zeitraum " << text;
    return {};
}

// The schedule numbers of the fixtures of one league in the period, first half first.
std::vector<std::string> nummern(const LigaDaten& liga, const std::vector<int>& haelften, std::optional<Datum> von = {},
    std::optional<Datum> bis = {})
{
    std::vector<std::string> n;
    for (const int half : haelften)
        for (int nr = 1; nr <= kPaarungen; ++nr) {
            const PaarungEintrag& p = liga.Paarungen[half][nr];
            const auto d = Datum::lesen(p.Datum.text());
            if (p.Heim != 0 && (!von || (d && *d >= *von && *d <= *bis)))
                n.push_back(wordSpielNummer(liga, half, nr));
        }
    return n;
}

class Presse : public Mehrligen {
public:
    // By default the detail level follows the league's own settings and the period is the whole
    // season.
    PresseAuftrag auftrag(std::vector<fs::path> ligen, std::vector<PresseStatistik> arten,
        PresseDetails details = PresseDetails::WieStaffelleiter, const std::string& wann = "Gesamte Saison")
    {
        PresseAuftrag a;
        a.ligen = std::move(ligen);
        a.statistiken = std::move(arten);
        a.details = details;
        a.zeitraum = zeitraum(wann);
        return a;
    }

    DocxInhalt einDokument(const PresseAuftrag& a)
    {
        // Every layout used with this helper should yield one file; an empty result falls back to
        // an empty path instead of reading past the vector.
        const std::vector<fs::path> dateien = presseberichte(t.sitzung, a);
        EXPECT_EQ(dateien.size(), 1u);
        return DocxInhalt(dateien.empty() ? fs::path{} : dateien.front());
    }
};

TEST_F(Presse, OhneStatistikMeldungUndKeinDokument)
{
    // With no statistic ticked a message appears, nothing is returned and no .docx is left in
    // Temp.
    EXPECT_TRUE(presseberichte(t.sitzung, auftrag({bezirk}, {})).empty());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Bitte wählen Sie mindestens eine Statistik aus !"});
    EXPECT_TRUE(dokumente().empty());
}

TEST_F(Presse, SpielplanTitelUndSpieleJeZeitraum)
{
    const auto liga = lesen(bezirk);
    ASSERT_TRUE(liga);
    struct Fall {
        std::string zeitraum;
        std::string titel;
        std::vector<std::string> nummern;
        bool kampflos = false;
    };
    std::vector<Fall> faelle{
        {"Gesamte Saison", "Gesamtspielplan 2025/2026", nummern(*liga, {1, 2})},
        {"Hinrunde", "Hinrundenspielplan 2025/2026", nummern(*liga, {1})},
        {"Rückrunde", "Rückrundenspielplan 2025/2026", nummern(*liga, {2})},
        {"Monat Oktober", "Spielplan (01.10.2025 - 31.10.2025)",
            nummern(*liga, {1, 2}, Datum::ausTag(2025, 10, 1), Datum::ausTag(2025, 10, 31))},
        {"Woche 29.09.2025-05.10.2025", "Spielplan (29.09.2025 - 05.10.2025)",
            nummern(*liga, {1, 2}, Datum::ausTag(2025, 9, 29), Datum::ausTag(2025, 10, 5))},
    };
    // The walkover note is expected only if a listed fixture number belongs to a fixture marked
    // Kampflos in the league file, so the expectation follows the seeded demo data.
    for (Fall& f : faelle) {
        // the walkover note follows when a listed fixture was a walkover
        for (int half = 1; half <= 2; ++half)
            for (int nr = 1; nr <= kPaarungen; ++nr)
                if (std::ranges::count(f.nummern, wordSpielNummer(*liga, half, nr))
                    && liga->Paarungen[half][nr].Kampflos != 0)
                    f.kampflos = true;
        const DocxInhalt inhalt = einDokument(auftrag({bezirk}, {PresseStatistik::Spielplan}, {}, f.zeitraum));
        std::vector<std::string> folge{"Bezirksliga Süd", f.titel, "<Tabelle>"};
        if (f.kampflos)
            folge.push_back("* Das Spiel wurde vom Staffelleiter kampflos gewertet");
        EXPECT_EQ(inhalt.folge(), folge) << f.zeitraum;
        const auto titel
            = std::ranges::find_if(inhalt.elemente, [&](const DocxElement& e) { return e.text == f.titel; });
        ASSERT_NE(titel, inhalt.elemente.end());
        EXPECT_TRUE(titel->fett);
        // 24 half points make a 12 point title; the table cells checked below use 18, that is 9
        // points.
        EXPECT_EQ(titel->halbpunkte, 24);
        EXPECT_EQ(titel->schrift, "Arial");
        const DocxElement& tab = *inhalt.tabellen().at(0);
        EXPECT_EQ(tab.zeile(0),
            (std::vector<std::string>{"Nr", "Tag", "Datum", "Zeit", "Heimverein", "Gastverein", "Ergebnis"}));
        EXPECT_EQ(spalte(tab, 0), f.nummern) << f.zeitraum;
        EXPECT_FALSE(tab.zeilen[0][0].fett) << "the table is not bold";
        EXPECT_EQ(zellGroesse(inhalt, 0), 18);
    }
    // October must list some fixtures but fewer than the first half, which shows the month filter
    // really removes matches.
    EXPECT_GT(faelle[3].nummern.size(), 0u);
    EXPECT_LT(faelle[3].nummern.size(), faelle[1].nummern.size());
}

TEST_F(Presse, DetailstufenKuerzenDieSpalten)
{
    struct Fall {
        PresseDetails details;
        std::vector<std::string> planKopf;
        std::vector<int> planBreiten;
        std::size_t tabellenSpalten;
        std::size_t einzelTabellen;
        std::string anschriften;
    };
    // A separate session reads the same file, so computing the expected Paarkreuz blocks leaves
    // the main session alone. More than one block is needed so that the Minimal case, which
    // expects a single table, differs from the others.
    TestSitzung andere;
    andere.sitzung.katalog = t.sitzung.katalog;
    ligaEinrichten(andere.sitzung) = *lesen(bezirk);
    Statistik stat(andere.sitzung);
    const std::size_t paarkreuze
        = einzelRangliste(stat, andere.sitzung, EinzelVariante::Paarkreuz, Halbserie::Saison).size();
    ASSERT_GT(paarkreuze, 1u);
    // Full detail keeps the seven schedule columns and the 17-column league table. Both reduced
    // levels cut the schedule to four columns and the table to nine. Only Minimal also cuts the
    // individual rankings to one table and the addresses to the team captains.
    const std::vector<Fall> faelle{
        {PresseDetails::WieStaffelleiter, {"Nr", "Tag", "Datum", "Zeit", "Heimverein", "Gastverein", "Ergebnis"},
            {600, 440, 880, 600, 2800, 2800, 1040}, 17, paarkreuze, "Komplettes Anschriftenverzeichnis"},
        {PresseDetails::ReduzierteSpalten, {"Datum", "Heimverein", "Gastverein", "Ergebnis"}, {900, 2600, 2600, 1200},
            9, paarkreuze, "Komplettes Anschriftenverzeichnis"},
        {PresseDetails::Minimal, {"Datum", "Heimverein", "Gastverein", "Ergebnis"}, {900, 2600, 2600, 1200}, 9, 1,
            "Anschriftenverzeichnis - Mannschaftsführer"},
    };
    for (const Fall& f : faelle) {
        const DocxInhalt inhalt = einDokument(auftrag({bezirk},
            {PresseStatistik::Einzel, PresseStatistik::Spielplan, PresseStatistik::Tabelle, PresseStatistik::Adressen},
            f.details, "Monat Oktober"));
        const auto tabellen = inhalt.tabellen();
        // Tables come in a fixed order: league table, schedule, then one ranking table per block,
        // each recognised by "Spieler" in its second header cell.
        ASSERT_GE(tabellen.size(), 2 + f.einzelTabellen);
        EXPECT_EQ(tabellen[0]->spalten.size(), f.tabellenSpalten);
        EXPECT_EQ(tabellen[1]->zeile(0), f.planKopf);
        EXPECT_EQ(tabellen[1]->spalten, f.planBreiten);
        EXPECT_EQ(zellGroesse(inhalt, 1), 18);
        // a date "dd.mm.yy" in the date column of either form
        const std::size_t datum = f.planKopf[0] == "Nr" ? 2 : 0;
        for (const std::string& d : spalte(*tabellen[1], datum))
            EXPECT_TRUE(d.size() == 8 && d.substr(2, 4) == ".10." && d.ends_with("25")) << d;
        std::size_t einzel = 0;
        for (std::size_t i = 2;
             i < tabellen.size() && tabellen[i]->zeile(0).size() > 1 && tabellen[i]->zeile(0)[1] == "Spieler"; ++i)
            ++einzel;
        EXPECT_EQ(einzel, f.einzelTabellen);
        EXPECT_TRUE(inhalt.hatAbsatz(f.anschriften));
        // the order of the statistics is fixed, whatever the order of the ticks
        const std::vector<std::string> texte = inhalt.texte();
        // Einzel and Spielplan are ticked before Tabelle, yet the table title must still come
        // before the October schedule title.
        EXPECT_LT(std::ranges::find(texte, "Tabelle") - texte.begin(),
            std::ranges::find(texte, "Spielplan (01.10.2025 - 31.10.2025)") - texte.begin());
    }
}

TEST_F(Presse, TabelleBisZumEndeDesZeitraums)
{
    // These are paragraph texts only: the league name, the title and the standing date, which is
    // the last day of November.
    const DocxInhalt inhalt = einDokument(auftrag({kreis}, {PresseStatistik::Tabelle}, {}, "Monat November"));
    EXPECT_EQ(inhalt.texte(), (std::vector<std::string>{"Kreisliga", "Tabelle", "Tabellenstand vom 30.11.2025"}));

    TestSitzung andere;
    andere.sitzung.katalog = t.sitzung.katalog;
    ligaEinrichten(andere.sitzung) = *lesen(kreis);
    Statistik stat(andere.sitzung);
    // The expected table is rebuilt up to the same date. Document rows 1 to 5, after the header
    // row, must match places 1 to 5 by team name and games played.
    stat.buildLeagueTable(Halbserie::Saison, Spielort::Alle, Datum::ausTag(2025, 11, 30));
    const DocxElement& tab = *inhalt.tabellen().at(0);
    for (int i = 1; i <= 5; ++i) {
        const int team = stat.Tabellenplatz[i];
        EXPECT_EQ(tab.zeilen.at(i)[1].text, wordTeamName(andere.sitzung.liga(), team));
        EXPECT_EQ(tab.zeilen.at(i)[2].text, std::to_string(stat.TeamBilanz[team].Spiele));
    }
    EXPECT_LT(stat.TeamBilanz[stat.Tabellenplatz[1]].Spiele, 8) << "the season goes on after November";
}

TEST_F(Presse, RanglistenZeigenNurDieErstenZehn)
{
    const DocxInhalt inhalt
        = einDokument(auftrag({bezirk}, {PresseStatistik::Einzel, PresseStatistik::Doppel}, PresseDetails::Minimal));
    EXPECT_TRUE(inhalt.hatAbsatz("Einzel-Rangliste - Top 10"));
    EXPECT_TRUE(inhalt.hatAbsatz("Doppel-Rangliste - Top 10"));

    TestSitzung andere;
    andere.sitzung.katalog = t.sitzung.katalog;
    ligaEinrichten(andere.sitzung) = *lesen(bezirk);
    Statistik stat(andere.sitzung);
    // The ranking without Paarkreuz forms one block; it needs more than ten players so that the
    // cut to ten shows.
    const auto bloecke = einzelRangliste(stat, andere.sitzung, EinzelVariante::OhnePaarkreuz, Halbserie::Saison);
    ASSERT_EQ(bloecke.size(), 1u);
    ASSERT_GT(bloecke[0].spieler.size(), 10u);
    std::vector<std::string> erwartet;
    for (std::size_t i = 0; i < 10; ++i)
        erwartet.push_back(spielerName(andere.sitzung.liga(), bloecke[0].spieler[i]));
    const auto tabellen = inhalt.tabellen();
    ASSERT_EQ(tabellen.size(), 2u);
    EXPECT_EQ(spalte(*tabellen[0], 1), erwartet);
    // The doubles table holds a header row plus ten rows.
    EXPECT_EQ(tabellen[1]->zeilen.size(), 11u);
}

TEST_F(Presse, EinDokumentOderMehrereJeDarstellung)
{
    const std::string plan = "Gesamtspielplan 2025/2026";
    using V = std::vector<std::string>;
    struct Fall {
        PresseDarstellung darstellung;
        std::vector<std::pair<std::string, V>> dokumente;  // file name, titles in order
        int umbrueche;  // per document
    };
    // Single documents put one page break between the two blocks, grouped either by league or by
    // statistic; separate documents have none. Within each block, Tabelle always comes before the
    // schedule.
    const std::vector<Fall> faelle{
        {PresseDarstellung::EinDokumentNachStaffeln,
            {{"Presseberichte.docx", {"Bezirksliga Süd", "Tabelle", plan, "Kreisliga", "Tabelle", plan}}}, 1},
        {PresseDarstellung::EinDokumentNachStatistik,
            {{"Presseberichte.docx",
                {"Bezirksliga Süd", "Tabelle", "Kreisliga", "Tabelle", "Bezirksliga Süd", plan, "Kreisliga", plan}}},
            1},
        {PresseDarstellung::DokumenteNachStaffeln,
            {{"Presseberichte_Bezirksliga Süd.docx", {"Bezirksliga Süd", "Tabelle", plan}},
                {"Presseberichte_Kreisliga.docx", {"Kreisliga", "Tabelle", plan}}},
            0},
        {PresseDarstellung::DokumenteNachStatistik,
            {{"Presseberichte_Tabelle.docx", {"Bezirksliga Süd", "Tabelle", "Kreisliga", "Tabelle"}},
                {"Presseberichte_Spielplan.docx", {"Bezirksliga Süd", plan, "Kreisliga", plan}}},
            0},
    };
    // These are the bytes of the session's own league before the runs, used to show that loading
    // the other league files leaves it unchanged.
    const std::string offen = bytesVon(t.sitzung.liga());
    for (const Fall& f : faelle) {
        PresseAuftrag a = auftrag({bezirk, kreis}, {PresseStatistik::Spielplan, PresseStatistik::Tabelle});
        a.darstellung = f.darstellung;
        std::vector<fs::path> geoeffnet;
        // The callback records each finished document's path and returns true; the recorded paths
        // must equal the returned list in the same order.
        const std::vector<fs::path> dateien = presseberichte(t.sitzung, a, [&](const fs::path& p) {
            geoeffnet.push_back(p);
            return true;
        });
        EXPECT_EQ(geoeffnet, dateien);
        ASSERT_EQ(dateien.size(), f.dokumente.size());
        for (std::size_t d = 0; d < dateien.size(); ++d) {
            EXPECT_EQ(dateien[d], temp() / fs::u8path(f.dokumente[d].first));
            const DocxInhalt inhalt(dateien[d]);
            V titel;
            for (const std::string& s : inhalt.texte())
                if (s == "Bezirksliga Süd" || s == "Kreisliga" || s == "Tabelle" || s == plan)
                    titel.push_back(s);
            EXPECT_EQ(titel, f.dokumente[d].second) << f.dokumente[d].first;
            EXPECT_EQ(std::ranges::count_if(inhalt.elemente, [](const DocxElement& e) { return e.seitenumbruch; }),
                f.umbrueche)
                << f.dokumente[d].first;
        }
    }
    EXPECT_TRUE(t.dialoge.texte().empty());
    EXPECT_TRUE(bytesVon(t.sitzung.liga()) == offen) << "the open league stays as it was";
}

TEST_F(Presse, UnlesbareLigaWirdMitMeldungUebersprungen)
{
    const fs::path alt = files() / "Alt.Lga";
    // A thousand zero bytes do not form a readable league file. The report must name the path in a
    // message, skip that file and still build the Kreisliga part with its one table.
    dateiSchreiben(alt, std::string(1000, '\0'));
    const DocxInhalt inhalt = einDokument(auftrag({alt, kreis}, {PresseStatistik::Tabelle}));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"!! FEHLER BEIM LADEN DER DATEI " + alt.string()
                                                          + "!!\rMöglichweise ist dies eine alte Version."});
    EXPECT_EQ(inhalt.texte().at(0), "Kreisliga");
    EXPECT_EQ(inhalt.tabellen().size(), 1u);
}

TEST(PresseZeitraeume, MonateUndWochenDerSaison)
{
    // The 2027 season runs from July 2027 to June 2028: three fixed entries come first, then the
    // twelve months at indexes 3 to 14, then the weeks.
    const std::vector<PresseZeitraum> z = presseZeitraeume(2027);
    ASSERT_GT(z.size(), 15u);
    EXPECT_EQ(z[0].text, "Gesamte Saison");
    EXPECT_EQ(z[1].text, "Hinrunde");
    EXPECT_EQ(z[2].text, "Rückrunde");
    struct Monat {
        std::size_t index;
        std::string text, von, bis;
    };
    // February 2028 ends on the 29th because 2028 is a leap year.
    for (const Monat& m : std::vector<Monat>{{3, "Monat Juli", "01.07.2027", "31.07.2027"},
             {8, "Monat Dezember", "01.12.2027", "31.12.2027"}, {10, "Monat Februar", "01.02.2028", "29.02.2028"},
             {14, "Monat Juni", "01.06.2028", "30.06.2028"}}) {
        EXPECT_EQ(z[m.index].art, Art::Monat);
        EXPECT_EQ(z[m.index].text, m.text);
        EXPECT_EQ(z[m.index].von.text(), m.von) << m.text;
        EXPECT_EQ(z[m.index].bis.text(), m.bis) << m.text;
    }
    // 1 July 2027 is a Thursday, 30 June 2028 a Friday
    EXPECT_EQ(z[15].text, "Woche 28.06.2027-04.07.2027");
    EXPECT_EQ(z.back().text, "Woche 26.06.2028-02.07.2028");
    // Each week runs from weekday 0, the Monday of 28.06.2027 in the first entry, over seven days,
    // and starts seven days after the one before; the first is the week holding 1 July, the last
    // the week holding 30 June 2028.
    for (std::size_t i = 15; i < z.size(); ++i) {
        EXPECT_EQ(z[i].art, Art::Woche);
        EXPECT_EQ(z[i].von.wochentag(), 0);
        EXPECT_EQ(z[i].bis, z[i].von.plusTage(6));
        if (i > 15) {
            EXPECT_EQ(z[i].von, z[i - 1].von.plusTage(7));
        }
    }
}

TEST_F(Presse, ResetFragtUndLeertDieZeilen)
{
    FrameworkStand stand;
    // Slot 0 names Kreisliga with its tick set, so of the two league files only the Kreisliga row
    // comes out ticked.
    stand.daten.Ligen[0].setzen("Kreisliga");
    stand.daten.Nehmen[0] = 1;
    const std::vector<fs::path> dateien = frameworkLigaDateien(files());
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, dateien);
    ASSERT_EQ(angehakteLigen(stand.zeilen), std::vector<fs::path>{kreis});

    const std::string frage = "Achtung ! Alle Daten werden zurück gesetzt. Wolle Sie das ?";
    // The reset asks first: cancel leaves the tick in place, OK clears every tick and the slot
    // name, and the question appears once per attempt.
    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(presseZuruecksetzen(stand, dateien, t.dialoge));
    EXPECT_EQ(angehakteLigen(stand.zeilen).size(), 1u);
    t.dialoge.antworte(Antwort::Ok);
    EXPECT_TRUE(presseZuruecksetzen(stand, dateien, t.dialoge));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{frage, frage}));
    EXPECT_TRUE(angehakteLigen(stand.zeilen).empty());
    // Both rows remain after the reset, only unticked.
    EXPECT_EQ(stand.zeilen.size(), 2u);
    EXPECT_EQ(stand.zeilen[0].name, "Bezirksliga Süd") << "back in file order";
    EXPECT_TRUE(stand.daten.Ligen[0].leer());
}

}  // namespace
}  // namespace brax::test
