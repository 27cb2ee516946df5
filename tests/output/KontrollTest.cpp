/*
 * Tests the control-list export (kontrollexport) across the two league files of the Mehrligen
 * fixture, bezirk and kreis. Each test reads or edits those files and runs one list kind, usually
 * through Kontrolle::liste, which answers the size prompt with Ok. It then inspects the tables,
 * texts and page breaks of the resulting DOCX. The free helpers compute the counts the prompt must
 * quote, check that equal values form single runs, and turn printed dates into keys that sort by
 * time. Cancelling, sort choices, result grouping, per-league statistics, club and hall plans,
 * damaged team numbers and a write failure are each covered.
 */
#include "PresseDemo.h"
#include "core/Ergebniscodes.h"
#include "core/TeamAnzeige.h"
#include "output/docx/DocxStart.h"
#include "output/presse/Kontrollexport.h"

#include <algorithm>
#include <map>
#include <set>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

// Builds the confirmation prompt the export shows before generating. Tests compare dialog texts to
// it exactly, so its wording, spacing and the "\r" separator must match.
std::string frage(const std::string& was)
{
    return "Achtung, es wird jetzt ein Dokument mit " + was + " generiert !\rDieser Vorgang kann recht lange dauern !";
}

// Counts player slots 1..kSpieler that have a surname and are not flagged by istKampflosSpieler.
// Each bool adds 0 or 1. This is the number the player-list prompt quotes and the number of data
// rows the table must hold.
int spieler(const LigaDaten& liga)
{
    int n = 0;
    for (int id = 1; id <= kSpieler; ++id)
        n += !liga.Spieler[id].Nachname.leer() && !istKampflosSpieler(liga, id);
    return n;
}

// Counts fixtures in both halves whose home team is non-zero, so Heim 0 marks an unused slot. Club
// and hall plans quote this total in their prompt.
int spiele(const LigaDaten& liga)
{
    int n = 0;
    for (int half = 1; half <= 2; ++half)
        for (int nr = 1; nr <= kPaarungen; ++nr)
            n += liga.Paarungen[half][nr].Heim != 0;
    return n;
}

// Each value in one run of neighbours.
bool zusammenhaengend(const std::vector<std::string>& werte)
{
    // A value is inserted only where its run starts, so a failed insert means the value already
    // opened an earlier run. Example: {"a","a","b"} gives true, while {"a","b","a"} fails at the
    // third element. An empty list gives true.
    std::set<std::string> gesehen;
    for (std::size_t i = 0; i < werte.size(); ++i)
        if ((i == 0 || werte[i] != werte[i - 1]) && !gesehen.insert(werte[i]).second)
            return false;
    return true;
}

// "dd.mm.yyyy hh:mm" as a text that sorts by time.
std::string zeitpunkt(const std::string& datum)
{
    // Example: "05.03.2026 19:30" becomes "2026"+"03"+"05"+" 19:30" = "20260305 19:30". The input
    // needs at least ten characters, or substr(10) throws std::out_of_range.
    return datum.substr(6, 4) + datum.substr(3, 2) + datum.substr(0, 2) + datum.substr(10);
}

// Adds to the Mehrligen fixture an order that selects both league files and a helper that exports
// one list after confirming its prompt.
class Kontrolle : public Mehrligen {
public:
    // Only the league list is filled in. Sort choices keep their defaults until a test changes
    // them on its own copy.
    KontrollAuftrag auftrag() const
    {
        KontrollAuftrag a;
        a.ligen = {bezirk, kreis};
        return a;
    }

    // Ok is queued before the call because the export asks for confirmation first. If no path
    // comes back, the failure is recorded and an empty path is handed on, so the test keeps
    // running.
    DocxInhalt liste(KontrollListe l, const KontrollAuftrag& a)
    {
        t.dialoge.antworte(Antwort::Ok);
        const auto datei = kontrollexport(t.sitzung, l, a);
        EXPECT_TRUE(datei);
        return DocxInhalt(datei ? *datei : fs::path{});
    }
};

// For each list whose prompt can be predicted, answering Abbrechen must make the export return
// false, never call the opener, and leave exactly one dialog text, the prompt. The Ergebnisse
// count depends on which matches that list includes, so only the ending of its prompt is checked.
TEST_F(Kontrolle, AbbrechenStartetKeinDokument)
{
    const auto b = lesen(bezirk);
    const auto k = lesen(kreis);
    // Both plan kinds quote every fixture of both leagues, so they share this count.
    const std::string n = std::to_string(spiele(*b) + spiele(*k));
    const std::vector<std::pair<KontrollListe, std::string>> faelle{
        {KontrollListe::Spieler, frage(std::to_string(spieler(*b) + spieler(*k)) + " Spieler")},
        {KontrollListe::Adressen, frage("Adressen von 11 Teams")},
        {KontrollListe::Teamstatistiken, frage("Teamstatistiken von 2 Ligen")},
        {KontrollListe::Vereinsplaene, frage(n + " Spielen")},
        {KontrollListe::Hallenplaene, frage(n + " Spielen")},
    };
    for (const auto& [l, text] : faelle) {
        // The log is cleared and one answer is queued per case, so texte() holds only this case's
        // prompt.
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Abbrechen);
        EXPECT_FALSE(kontrollexport(t.sitzung, l, auftrag(), [](const fs::path&) {
            ADD_FAILURE() << "nothing to open";
            return true;
        }));
        EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{text});
    }
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(kontrollexport(t.sitzung, KontrollListe::Ergebnisse, auftrag()));
    EXPECT_TRUE(t.dialoge.texte().at(0).ends_with(" Spielen generiert !\rDieser Vorgang kann recht lange dauern !"));
    // None of the cancelled runs may leave a document behind.
    EXPECT_TRUE(dokumente().empty());
}

// Adds a fully flagged player, a lower-case surname and a "Kampflos" surname in bezirk, plus an
// umlaut surname in kreis. The default order must place "abel" before "Ärger" before "Zander",
// exclude Kampflos and show names as first name, then surname. The NachLiga and NachVerein orders
// are then compared by how league and team columns group.
TEST_F(Kontrolle, SpielerlisteOhneKampflosUndNachWahlSortiert)
{
    aendern(bezirk, [](LigaDaten& l) {
        l.Spieler[1].Nachname.setzen("Zander");
        l.Spieler[1].Vorname.setzen("Zoe");
        l.Spieler[1].Weiblich = 1;
        l.Spieler[1].Jugend = 1;
        l.Spieler[1].VereinsWechsel = 1;
        l.Spieler[1].GebDatum.setzen("03.04.2010");
        l.Spieler[2].Nachname.setzen("abel");
        l.Spieler[2].Vorname.setzen("Bea");
        l.Spieler[3].Nachname.setzen("Kampflos");
    });
    aendern(kreis, [](LigaDaten& l) {
        l.Spieler[1].Nachname.setzen("Ärger");
        l.Spieler[1].Vorname.setzen("Anton");
    });
    // The count is taken after the edits, so it reflects the new players exactly as the prompt
    // does.
    const int n = spieler(*lesen(bezirk)) + spieler(*lesen(kreis));

    KontrollAuftrag a = auftrag();
    const DocxInhalt alpha = liste(KontrollListe::Spieler, a);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{frage(std::to_string(n) + " Spieler")});
    const DocxElement& tab = *alpha.tabellen().at(0);
    EXPECT_EQ(
        tab.zeile(0), (std::vector<std::string>{"Spielername", "Mannschaft", "Pos", "Attribute", "Geb.tag", "Liga"}));
    // One header row plus one row per counted player.
    ASSERT_EQ(tab.zeilen.size(), static_cast<std::size_t>(n) + 1);
    const std::vector<std::string> namen = spalte(tab, 0);
    for (const std::string& name : namen)
        EXPECT_EQ(name.find("Kampflos"), std::string::npos);
    const auto stelle = [&](const std::string& name) { return std::ranges::find(namen, name) - namen.begin(); };
    EXPECT_LT(stelle("Bea abel"), stelle("Anton Ärger"));
    EXPECT_LT(stelle("Anton Ärger"), stelle("Zoe Zander"));
    // stelle counts positions in the column without its header, so Zander must sit at namen.size()
    // - 1.
    EXPECT_EQ(stelle("Zoe Zander"), static_cast<long>(namen.size()) - 1);
    // The +1 turns the position in the name column into a table row index, skipping the header
    // row.
    const auto& zoe = tab.zeilen[static_cast<std::size_t>(stelle("Zoe Zander")) + 1];
    // The three flags set on this player must give exactly this attribute text.
    EXPECT_EQ(zoe[3].text, "HR, w, JFG");
    EXPECT_EQ(zoe[4].text, "03.04.2010");
    EXPECT_EQ(zoe[5].text, "Bezirksliga Süd");
    EXPECT_FALSE(zoe[1].text.empty());

    // a team's players stand together, its league beside it
    const auto teams = [](const DocxElement& e) {
        // League and team are joined, so a team name used in two leagues counts as two groups.
        std::vector<std::string> paare;
        for (std::size_t z = 1; z < e.zeilen.size(); ++z)
            paare.push_back(e.zeilen[z][5].text + "|" + e.zeilen[z][1].text);
        return paare;
    };
    // NachLiga puts every Bezirksliga Süd row first (is_partitioned), and each league|team pair
    // forms one run.
    a.spielerSortierung = SpielerSortierung::NachLiga;
    const DocxInhalt nachLiga = liste(KontrollListe::Spieler, a);
    const std::vector<std::string> ligen = spalte(*nachLiga.tabellen().at(0), 5);
    EXPECT_TRUE(std::ranges::is_partitioned(ligen, [](const std::string& l) { return l == "Bezirksliga Süd"; }));
    EXPECT_TRUE(zusammenhaengend(teams(*nachLiga.tabellen().at(0))));

    // NachVerein still keeps each team's rows together, but Bezirksliga rows are interleaved with
    // the other league, so clubs are ordered across leagues.
    a.spielerSortierung = SpielerSortierung::NachVerein;
    const DocxInhalt nachVerein = liste(KontrollListe::Spieler, a);
    EXPECT_TRUE(zusammenhaengend(teams(*nachVerein.tabellen().at(0))));
    EXPECT_FALSE(std::ranges::is_partitioned(spalte(*nachVerein.tabellen().at(0), 5), [](const std::string& l) {
        return l == "Bezirksliga Süd";
    })) << "clubs across leagues";
}

// Sort indexes are zero-based into the offered list: 2 is "Nach Adressart" and 4 is "Halle". Index
// 2 must group rows by address kind with Mannschaftsführer first. Index 4 must list only hall
// addresses, one per named team with a hall street, in both leagues.
TEST_F(Kontrolle, AdresslisteNachArtOderNurEineArt)
{
    const auto b = lesen(bezirk);
    ASSERT_EQ(kontrollAdressSortierungen(*b), (std::vector<std::string>{"Nach Verein", "Nach Liga", "Nach Adressart",
                                                  "Mannschaftsführer", "Halle", "Abteilungsleiter"}));
    KontrollAuftrag a = auftrag();
    a.adressSortierung = 2;
    const DocxInhalt nachArt = liste(KontrollListe::Adressen, a);
    const std::vector<std::string> arten = spalte(*nachArt.tabellen().at(0), 2);
    EXPECT_TRUE(zusammenhaengend(arten));
    EXPECT_EQ(arten.front(), "Mannschaftsführer");

    a.adressSortierung = 4;
    const DocxInhalt hallen = liste(KontrollListe::Adressen, a);
    const DocxElement& tab = *hallen.tabellen().at(0);
    const auto k = lesen(kreis);
    // Expected hall rows: teams in both leagues that have a name and a non-empty street in address
    // slot 2.
    int erwartet = 0;
    for (const auto* liga : {b.get(), k.get()})
        for (int team = 1; team <= kTeams; ++team)
            erwartet += !liga->Teams[team].Name.leer() && !liga->Teams[team].Anschriften[2].Strasse.leer();
    ASSERT_GT(erwartet, 0);
    EXPECT_EQ(tab.zeilen.size(), static_cast<std::size_t>(erwartet) + 1);
    for (const std::string& art : spalte(tab, 2))
        EXPECT_EQ(art, "Halle");
    const Anschrift& halle = b->Teams[1].Anschriften[2];
    const std::vector<std::string> texte = spalte(tab, 3);
    // A hall cell begins with name, street and place, joined by newlines.
    EXPECT_NE(std::ranges::find_if(texte,
                  [&](const std::string& s) {
                      return s.starts_with(
                          halle.Name.text() + "\n" + halle.Strasse.text() + "\n" + halle.PlzOrt.text());
                  }),
        texte.end());
}

// Picks the first four regular first-half fixtures in bezirk that are played and unflagged. It
// gives each a different defect: kampflos, status 5, a changed date, and both scores zero. The
// results list must then show four titled groups in order, one table each, and every row's result
// must fit its group. Each changed fixture must appear in its own group, and the data-row total
// must equal the prompt's count.
TEST_F(Kontrolle, ErgebnisseNachGruppen)
{
    std::vector<int> nr;
    aendern(bezirk, [&](LigaDaten& l) {
        for (int m = 1; m <= kPaarungen && nr.size() < 4; ++m)
            if (l.Paarungen[1][m].Heim != 0 && l.Paarungen[1][m].Kampflos == 0 && l.Paarungen[1][m].Status == 0)
                nr.push_back(m);
        ASSERT_EQ(nr.size(), 4u);
        l.Paarungen[1][nr[0]].Kampflos = 2;
        l.Paarungen[1][nr[1]].Status = 5;
        l.Paarungen[1][nr[2]].Datum.setzen("01.06.2030");
        l.Paarungen[1][nr[3]].PunkteHeim = 0;
        l.Paarungen[1][nr[3]].PunkteGast = 0;
    });
    // Read after the edit so mk below holds the stored points of the status-5 fixture.
    const auto b = lesen(bezirk);
    const DocxInhalt inhalt = liste(KontrollListe::Ergebnisse, auftrag());
    const std::vector<std::string> gruppen{"Spiele mit Kampfloswertung", "Spiele mit Meldekopfwertung",
        "Spiele mit fehlerhafter Erfassung", "Offene Spiele"};
    std::vector<std::string> titel;
    for (const std::string& s : inhalt.texte())
        if (std::ranges::count(gruppen, s))
            titel.push_back(s);
    EXPECT_EQ(titel, gruppen);
    const auto tabellen = inhalt.tabellen();
    ASSERT_EQ(tabellen.size(), 4u);
    const PaarungEintrag& mk = b->Paarungen[1][nr[1]];
    // Expected result cell per group, indexed like gruppen. Group 0 is checked only by its " *"
    // suffix (see the g == 0 test below), and the open game's cell is empty.
    const std::vector<std::string> geaendert{
        "", std::to_string(mk.PunkteHeim) + " : " + std::to_string(mk.PunkteGast) + " MK", "Datum !", ""};
    std::size_t zeilen = 0;
    for (std::size_t g = 0; g < 4; ++g) {
        const DocxElement& tab = *tabellen[g];
        EXPECT_EQ(
            tab.zeile(0), (std::vector<std::string>{"Liga", "Nr", "Datum", "Heimverein", "Gastverein", "Ergebnis"}));
        // Data rows summed over all groups; this total must match the number in the prompt.
        zeilen += tab.zeilen.size() - 1;
        bool gefunden = false;
        for (std::size_t z = 1; z < tab.zeilen.size(); ++z) {
            const std::vector<std::string> r = tab.zeile(z);
            // Group rule: kampflos ends with " *", Meldekopf with " MK", faulty entries show one
            // of three markers, and open games show nothing.
            const bool passt = g == 0   ? r[5].ends_with(" *")
                               : g == 1 ? r[5].ends_with(" MK")
                               : g == 2 ? r[5] == "Teamfehler" || r[5] == "Erg.fehler" || r[5] == "Datum !"
                                        : r[5].empty();
            EXPECT_TRUE(passt) << gruppen[g] << ": " << r[5];
            // The changed fixture is found by league name and the number wordSpielNummer gives for
            // half 1 and that slot.
            if (r[0] == "Bezirksliga Süd" && r[1] == wordSpielNummer(*b, 1, nr[g])) {
                gefunden = true;
                EXPECT_TRUE(g == 0 || r[5] == geaendert[g]) << r[5];
            }
        }
        EXPECT_TRUE(gefunden) << gruppen[g];
    }
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{frage(std::to_string(zeilen) + " Spielen")});
}

// An order with no leagues must produce only the "no league file" message and return false. With
// both leagues, each league title is followed by its Spielerbilanzen heading, and exactly one page
// break separates them.
TEST_F(Kontrolle, TeamstatistikenJeLigaOderMeldungOhneLiga)
{
    KontrollAuftrag keine;
    EXPECT_FALSE(kontrollexport(t.sitzung, KontrollListe::Teamstatistiken, keine));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es wurde keine Liga-Datei gefunden !"});

    t.dialoge.leeren();
    const DocxInhalt inhalt = liste(KontrollListe::Teamstatistiken, auftrag());
    std::vector<std::string> titel;
    for (const std::string& s : inhalt.texte())
        if (s == "Bezirksliga Süd" || s == "Kreisliga" || s == "Spielerbilanzen")
            titel.push_back(s);
    EXPECT_EQ(titel, (std::vector<std::string>{"Bezirksliga Süd", "Spielerbilanzen", "Kreisliga", "Spielerbilanzen"}));
    EXPECT_EQ(std::ranges::count_if(inhalt.elemente, [](const DocxElement& e) { return e.seitenumbruch; }), 1);
}

// Club headings are recognised as bold, non-empty, non-table elements with a size of 24
// half-points. Each heading is paired with the next table in document order. Every row must
// involve the club at home or away, and dates must not decrease. Together the plans cover every
// fixture of both leagues, with one page break between each pair of plans.
TEST_F(Kontrolle, VereinsplaeneHaltenJedesSpielDesVereins)
{
    const auto b = lesen(bezirk);
    const auto k = lesen(kreis);
    const DocxInhalt inhalt = liste(KontrollListe::Vereinsplaene, auftrag());
    std::set<std::pair<std::string, std::string>> gesehen;
    std::size_t tabelle = 0;
    const auto tabellen = inhalt.tabellen();
    // The i + 1 bound skips a heading that is the very last element, since no table could follow
    // it.
    for (std::size_t i = 0; i + 1 < inhalt.elemente.size(); ++i) {
        const DocxElement& e = inhalt.elemente[i];
        if (e.istTabelle || e.halbpunkte != 24 || !e.fett || e.text.empty())
            continue;
        const std::string verein = e.text;
        const DocxElement& tab = *tabellen.at(tabelle++);
        ASSERT_GT(tab.zeilen.size(), 1u) << verein;
        std::string vorher;
        for (std::size_t z = 1; z < tab.zeilen.size(); ++z) {
            const std::vector<std::string> r = tab.zeile(z);
            // A team belongs to the club when its name equals the club name or continues with a
            // space, as a numbered second team does.
            auto vom = [&](const std::string& team) { return team == verein || team.starts_with(verein + " "); };
            EXPECT_TRUE(vom(r[3]) || vom(r[4])) << verein << ": " << r[3] << " - " << r[4];
            // On the first row vorher is empty, so the row is compared with itself.
            EXPECT_LE(zeitpunkt(vorher.empty() ? r[2] : vorher), zeitpunkt(r[2]));
            vorher = r[2];
            gesehen.emplace(r[0], r[1]);
        }
    }
    EXPECT_EQ(tabelle, tabellen.size());
    EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(spiele(*b) + spiele(*k)));
    EXPECT_EQ(std::ranges::count_if(inhalt.elemente, [](const DocxElement& e) { return e.seitenumbruch; }),
        static_cast<long>(tabellen.size()) - 1);
}

TEST_F(Kontrolle, HallenplanUeberLigenHinweg)
{
    // Team 1 of both leagues gets the same hall, so its plan must merge home games from both
    // leagues.
    for (const fs::path& datei : {bezirk, kreis})
        aendern(datei, [](LigaDaten& l) {
            Anschrift& a = l.Teams[1].Anschriften[2];
            a.Name.setzen("Sporthalle Nord");
            a.Strasse.setzen("Am Sportplatz 1");
            a.PlzOrt.setzen("12345 Musterstadt");
        });
    // Counts every fixture in which team 1 plays at home, across both halves of both files; this
    // is the plan's expected row count.
    int heimspiele = 0;
    for (const fs::path& datei : {bezirk, kreis}) {
        const auto l = lesen(datei);
        for (int half = 1; half <= 2; ++half)
            for (int nr = 1; nr <= kPaarungen; ++nr)
                heimspiele += l->Paarungen[half][nr].Heim == 1;
    }
    const DocxInhalt inhalt = liste(KontrollListe::Hallenplaene, auftrag());
    EXPECT_EQ(inhalt.texte().at(0), "Hallenbelegungspläne");
    // The hall heading joins name, street and place with ", "; its table is the first one after
    // it.
    const auto kopf = std::ranges::find_if(inhalt.elemente,
        [](const DocxElement& e) { return e.text == "Sporthalle Nord, Am Sportplatz 1, 12345 Musterstadt"; });
    ASSERT_NE(kopf, inhalt.elemente.end());
    const auto tab = std::find_if(kopf, inhalt.elemente.end(), [](const DocxElement& e) { return e.istTabelle; });
    ASSERT_NE(tab, inhalt.elemente.end());
    EXPECT_EQ(tab->zeile(0), (std::vector<std::string>{"Liga", "Nr", "Datum", "Heimverein", "Gastverein", "Ergeb"}));
    ASSERT_EQ(tab->zeilen.size(), static_cast<std::size_t>(heimspiele) + 1);
    const std::vector<std::string> ligen = spalte(*tab, 0);
    EXPECT_EQ(
        std::set<std::string>(ligen.begin(), ligen.end()), (std::set<std::string>{"Bezirksliga Süd", "Kreisliga"}));
    std::vector<std::string> zeiten;
    for (const std::string& d : spalte(*tab, 2))
        zeiten.push_back(zeitpunkt(d));
    // zeitpunkt keys must be ascending, so the merged games run in time order across both leagues.
    EXPECT_TRUE(std::ranges::is_sorted(zeiten));
}

// A team number beyond the slots (a damaged file) leaves its fixture out instead of reading past the teams.
TEST_F(Kontrolle, SpielMitBeschaedigterTeamnummerFehltInDenPlaenen)
{
    aendern(kreis, [](LigaDaten& l) {
        l.Paarungen[1][1].Heim = 20;
        l.Paarungen[1][2].Gast = 17;
    });
    // Both plan kinds must still be produced with tables despite the damaged team numbers.
    for (const KontrollListe art : {KontrollListe::Hallenplaene, KontrollListe::Vereinsplaene}) {
        const DocxInhalt inhalt = liste(art, auftrag());
        EXPECT_FALSE(inhalt.tabellen().empty());
    }
}

// A plain file sits where the temp folder should be, so the export cannot create its folder. After
// Ok passes the prompt, the last dialog text must name that path and the export must return false.
TEST_F(Kontrolle, FehlerBeimSchreibenWirdGemeldet)
{
    dateiSchreiben(t.ordner / "Datei", "x");
    t.sitzung.ordner.TempPfad = t.ordner / "Datei";
    t.dialoge.antworte(Antwort::Ok);
    EXPECT_FALSE(kontrollexport(t.sitzung, KontrollListe::Adressen, auftrag()));
    EXPECT_EQ(t.dialoge.texte().back(), "Die Liste konnte nicht erstellt werden !\rDer Ordner "
                                            + (t.ordner / "Datei").string() + " kann nicht angelegt werden.");
}

}  // namespace
}  // namespace brax::test
