/*
 * Checks the match command "spiel" and the fixture commands under "spielplan" against a four-team
 * demo league. Some checks run the same input through the library in-process and compare the saved
 * records byte for byte. The fixture builds the league with the program, loads the system
 * catalogue into a TestSitzung and makes every dialog answer Nein. Most tests clear the Rückrunde
 * and create fixture 1 with neuePaarung, then feed JSON through eingeben, which writes it to a
 * file and passes it with --json. abgelehnt and abgelehntBefehl assert the refusal text and status
 * and that the file bytes are unchanged; wieDieEngine pairs one CLI save with MatchSpeichern on
 * the league as it was before.
 */
#include "CliLauf.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "results/AufstellungKandidaten.h"
#include "results/SpieldatenFelder.h"
#include "results/Wertung.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

namespace brax {
namespace {

constexpr int kNeueNr = 1;  // the first free slot of the Rückrunde after "alle-loeschen"

// The demo league with four teams (system 1: 16 games, 9 to win, 3 doubles),
// and a session on the same installation to save matches through the engine.
class SpielCli : public testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed is what lets the tests rely on the demo season containing the special
        // fixtures that finde looks for.
        ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 3 --season 2025").status, 0);
        // The in-process session reads the same catalogue file the program gets through --basis.
        // Only the status Fehlt fails the setup.
        ASSERT_NE(loadSystemCatalogue(
                      std::filesystem::path(BRAX_BUILD_DIR) / "Files" / "SplSystem.ssy", t.sitzung.katalog, t.dialoge),
            KatalogStatus::Fehlt);
        // Any question the engine raises during LigaLaden or MatchSpeichern is answered Nein, as
        // the program does when --ja is not given.
        t.dialoge.immer(Antwort::Nein);
    }
    test::CliLauf starte(const std::string& argumente) { return test::starteCli(argumente + " " + basis, tmp); }
    // Each call reads the file again, so a record taken before a command keeps showing the old
    // state, as the sorting test uses.
    std::unique_ptr<LigaDaten> record() const { return ligaRecordLesen(liga); }
    std::string spiel(int half, int nr)
    {
        return "spiel " + liga + " --half " + std::to_string(half) + " --nr " + std::to_string(nr);
    }

    test::CliLauf eingeben(int half, int nr, const std::string& json, const std::string& schalter = "")
    {
        // The same input file is overwritten on each call, so only the latest JSON is ever read.
        test::dateiSchreiben(tmp / "eingabe.json", json);
        return starte(spiel(half, nr) + " --json " + (tmp / "eingabe.json").string() + " " + schalter);
    }
    // A refused input: its exit status, its message on stderr, the file as it was.
    void abgelehnt(int nr, const std::string& json, int status, const std::string& meldung)
    {
        // Snapshot taken before the call, so the final check proves the refused input wrote
        // nothing at all.
        const std::string vorher = test::dateiLesen(liga);
        const auto e = eingeben(2, nr, json);
        EXPECT_EQ(e.status, status) << json << "\n" << e.fehler;
        EXPECT_NE(e.fehler.find(meldung), std::string::npos) << json << "\n" << e.fehler;
        // Input errors must report only the problem, without the general usage text that wrong
        // arguments print.
        EXPECT_EQ(e.fehler.find("Aufruf:"), std::string::npos) << "no usage text for a bad input";
        if (status == 2) {
            // rfind at position 0 acts as a starts-with test: every JSON shape error begins with
            // this prefix.
            EXPECT_EQ(e.fehler.rfind("Die JSON-Eingabe ist fehlerhaft: ", 0), 0u) << e.fehler;
        }
        EXPECT_TRUE(test::dateiLesen(liga) == vorher) << json;
    }
    void abgelehntBefehl(const std::string& argumente, const std::string& meldung)
    {
        const std::string vorher = test::dateiLesen(liga);
        const auto e = starte(argumente);
        // Command refusals here are always status 1: a declined question, an invalid value or a
        // slot that does not exist.
        EXPECT_EQ(e.status, 1) << argumente;
        EXPECT_NE(e.fehler.find(meldung), std::string::npos) << argumente << "\n" << e.fehler;
        EXPECT_TRUE(test::dateiLesen(liga) == vorher) << argumente;
    }
    // The first fixture of the season the predicate picks.
    std::pair<int, int> finde(const std::function<bool(const PaarungEintrag&)>& passt) const
    {
        const auto l = record();
        // Scans the Hinrunde, then the Rückrunde, each from slot 1, and skips empty slots (Heim
        // 0). The returned {0, 0} tells callers nothing matched, which they assert against.
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kPaarungen; ++m)
                if (l->Paarungen[h][m].Heim != 0 && passt(l->Paarungen[h][m]))
                    return {h, m};
        return {0, 0};
    }
    // A new fixture 1 of the Rückrunde, team 1 against team 3, nothing entered.
    void neuePaarung()
    {
        // After the Rückrunde is cleared, slot 1 is free, so the new fixture must land there and
        // its number is printed as "1".
        ASSERT_EQ(starte("spielplan alle-loeschen " + liga + " --half 2 --ja").status, 0);
        const auto neu = starte("spielplan neu " + liga + " --half 2 --heim 1 --gast 3 --datum 14.03.2026");
        ASSERT_EQ(neu.status, 0) << neu.fehler;
        ASSERT_EQ(neu.aus, std::to_string(kNeueNr) + "\n");
    }
    // The command's JSON (from `fuellen`, which also fills the screen's
    // values) saves the new fixture as the engine saves those values on the
    // league as it was before.
    void wieDieEngine(const std::function<std::string(Sitzung&, MatchEingabe&)>& fuellen)
    {
        // The session loads the file before the CLI call changes it, so the engine save and the
        // command start from the same bytes.
        ASSERT_NE(LigaLaden(t.sitzung, liga, false), LadeErgebnis::NichtGeladen);
        MatchEingabe eingabe;
        // fuellen fills the engine input and may change the session's league first, then returns
        // the matching JSON for the command.
        const std::string json = fuellen(t.sitzung, eingabe);
        // The engine saves on the session's copy first. The program then saves the same input to
        // the file.
        MatchSpeichern(t.sitzung, 2, kNeueNr, eingabe);
        const auto e = eingeben(2, kNeueNr, json, "--verlauf");
        ASSERT_EQ(e.status, 0) << e.fehler;
        // --verlauf names the edit on stderr. The Rückrunde fixture number appears in it.
        EXPECT_NE(e.fehler.find("Bearbeitung: Ergebnis Rückrunde Nr. 1\n"), std::string::npos) << e.fehler;
        const auto l = record();
        // ersterUnterschied returns an empty string only when both records match byte for byte.
        // The JSON is printed to help locate a mismatch.
        EXPECT_EQ(test::ersterUnterschied(test::bytesVon(*l), test::bytesVon(t.sitzung.liga())), "") << json;
    }
    // Line-ups of the new fixture as the screen offers them: the first players
    // of each side's list; home players by roster place, guests by id.
    std::string aufstellungJson(Sitzung& s, Aufstellung& a)
    {
        // System 1 supplies the number of singles and doubles positions the line-up needs.
        const AktivesSystem sys = systemWerte(s.katalog, 1);
        std::string json = "\"Aufstellung\":{";
        for (const Seite seite : {Seite::Heim, Seite::Gast}) {
            // The candidate list is stored in the engine input as well, so the engine and the
            // command build line-ups from the same list.
            const Kandidatenliste liste = buildCandidateList(s, 2, kNeueNr, seite);
            auto& einzel = seite == Seite::Heim ? a.einzelHeim : a.einzelGast;
            auto& doppel = seite == Seite::Heim ? a.doppelHeim : a.doppelGast;
            (seite == Seite::Heim ? a.kandidatenHeim : a.kandidatenGast) = liste;
            // Teams 1 and 3 match the --heim 1 --gast 3 used by neuePaarung.
            const auto& kader = s.liga().Teams[seite == Seite::Heim ? 1 : 3].Kader;
            // Home players are written as {"platz": n}, computed from where the id sits in the
            // home roster; guests are written as plain ids. This way both JSON forms are
            // exercised.
            const auto eintrag = [&](int id) {
                if (seite == Seite::Gast)
                    return std::to_string(id);
                const auto platz = std::ranges::find_if(kader, [&](const KaderPlatz& k) { return k.SpielerId == id; });
                return "{\"platz\":" + std::to_string(platz - kader.begin() + 1) + "}";
            };
            json += std::string(seite == Seite::Heim ? "" : ",") + (seite == Seite::Heim ? "\"Heim\"" : "\"Gast\"")
                    + ":{\"Einzel\":[";
            // The candidate list is read from index 1; the first AnzahlSpieler candidates fill the
            // singles in order.
            for (std::size_t p = 1; p <= sys.AnzahlSpieler; ++p) {
                einzel[p] = liste[p];
                json += (p > 1 ? "," : "") + eintrag(liste[p]);
            }
            json += "],\"Doppel\":[";
            for (std::size_t d = 1; d <= sys.AnzahlDoppel; ++d) {
                // Doubles d pairs singles 2d-1 and 2d: doubles 1 is singles 1+2, doubles 2 is 3+4,
                // and doubles 3 is 5+6.
                doppel[d][1] = einzel[2 * d - 1];
                doppel[d][2] = einzel[2 * d];
                json += (d > 1 ? ",[" : "[") + eintrag(doppel[d][1]) + "," + eintrag(doppel[d][2]) + "]";
            }
            json += "]}";
        }
        return json + "}";
    }

    test::TempOrdner tmp;
    test::TestSitzung t;
    const std::string liga = (tmp / "Spiel.Lga").string();
    std::string basis = std::string("--basis ") + BRAX_BUILD_DIR;
};

TEST_F(SpielCli, PrintedFixtureFedBackLeavesTheRecordByteForByte)
{
    // Five kinds of fixture: a plain played match, a team walkover, Status 5, an aborted match,
    // and a game walkover without a team walkover.
    const std::pair<int, int> faelle[] = {
        finde([](const PaarungEintrag& p) { return p.Status == 0 && p.Kampflos == 0 && p.Abgebrochen == 0; }),
        finde([](const PaarungEintrag& p) { return p.Kampflos != 0; }),
        finde([](const PaarungEintrag& p) { return p.Status == 5; }),
        finde([](const PaarungEintrag& p) { return p.Abgebrochen != 0; }),
        finde([](const PaarungEintrag& p) {
            return std::ranges::any_of(p.SpielKampflos, [](Flag f) { return f != 0; }) && p.Kampflos == 0;
        }),
    };
    for (const auto& [h, m] : faelle) {
        ASSERT_NE(h, 0) << "the demo season has each special fixture";
        const std::string vorher = test::dateiLesen(liga);
        const auto gedruckt = starte(spiel(h, m));
        ASSERT_EQ(gedruckt.status, 0) << gedruckt.fehler;
        // The printed JSON is fed back unchanged. A lossless round trip must leave every byte of
        // the file as it was.
        const auto zurueck = eingeben(h, m, gedruckt.aus);
        EXPECT_EQ(zurueck.status, 0) << zurueck.fehler;
        EXPECT_EQ(test::ersterUnterschied(test::dateiLesen(liga), vorher), "") << h << "/" << m << "\n" << gedruckt.aus;
        // Read from standard input as well.
        test::dateiSchreiben(tmp / "ein.json", gedruckt.aus);
        // "--json -" reads the input from stdin, supplied here through shell redirection.
        EXPECT_EQ(starte(spiel(h, m) + " --json - <" + (tmp / "ein.json").string()).status, 0);
        EXPECT_TRUE(test::dateiLesen(liga) == vorher);
    }
    // An unplayed fixture: nothing stored, nothing written by the round trip.
    neuePaarung();
    const std::string vorher = test::dateiLesen(liga);
    const auto leer = starte(spiel(2, kNeueNr));
    // A fresh fixture prints an empty candidate list and six null singles, one for each position
    // of system 1.
    EXPECT_NE(leer.aus.find("\"Kandidaten\":[],\"Einzel\":[null,null,null,null,null,null]"), std::string::npos)
        << leer.aus;
    // Feeding the empty printout back must not write even a timestamp.
    EXPECT_EQ(eingeben(2, kNeueNr, leer.aus).status, 0);
    EXPECT_TRUE(test::dateiLesen(liga) == vorher);
}

// The report-sheet data of the tab "Spieldaten": stored as the screen stores it, printed back, and the
// online confirmations only shown.
TEST_F(SpielCli, SpielberichtWirdGespeichertUndGedruckt)
{
    neuePaarung();
    // Keys that are not given, such as TrikotsGast, stay at their defaults, as the checks below
    // show.
    const std::string bericht = R"({"Spielbericht":{"Beginn":"19:45","Ende":"22:10","TrikotsHeim":true,)"
                                R"("Banden":true,"UnterschriftHeim":"Jürgen Kühn","UnterschriftSR":"R. Pfiff",)"
                                R"("Bestaetigt":true}})";
    const auto e = eingeben(2, kNeueNr, bericht);
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto l = record();
    const PaarungEintrag& p = l->Paarungen[2][kNeueNr];
    // Only a time of day is entered; the date part comes from the fixture date set by neuePaarung.
    EXPECT_EQ(p.Spielbeginn.nurTag().text(), "14.03.2026") << "the time is on the fixture's day";
    EXPECT_EQ(uhrzeitText(p.Spielbeginn), "19:45");
    EXPECT_EQ(uhrzeitText(p.Spielende), "22:10");
    EXPECT_EQ(p.TrikotsHeim, 1);
    EXPECT_EQ(p.TrikotsGast, 0);
    EXPECT_EQ(p.Banden, 1);
    EXPECT_EQ(p.UnterschriftHeim.text(), "Jürgen Kühn");
    EXPECT_EQ(p.UnterschriftSR.text(), "R. Pfiff");
    EXPECT_TRUE(istBestaetigt(p));
    const auto gedruckt = starte(spiel(2, kNeueNr));
    // The printout always lists every report key in a fixed order, filling in false and empty
    // strings for anything not set.
    EXPECT_NE(
        gedruckt.aus.find(R"("Spielbericht":{"Beginn":"19:45","Ende":"22:10","TrikotsHeim":true,"TrikotsGast":false,)"
                          R"("Banden":true,"Zaehlgeraete":false,"UnterschriftHeim":"Jürgen Kühn",)"
                          R"("UnterschriftGast":"","UnterschriftSR":"R. Pfiff","AkzeptiertHeim":"",)"
                          R"("AkzeptiertGast":"","Bestaetigt":true})"),
        std::string::npos)
        << gedruckt.aus;

    // Clearing a time and unticking the confirmation, as the screen does.
    ASSERT_EQ(eingeben(2, kNeueNr, R"({"Spielbericht":{"Ende":"","Bestaetigt":false}})").status, 0);
    const auto danach = record();
    EXPECT_EQ(danach->Paarungen[2][kNeueNr].Spielende.tage, 0.0);
    EXPECT_EQ(danach->Paarungen[2][kNeueNr].Bestaetigt.text(), "01.01.2000");
    EXPECT_EQ(uhrzeitText(danach->Paarungen[2][kNeueNr].Spielbeginn), "19:45");

    // Values the screen refuses give status 1. An unknown key is a shape error and gives status 2.
    abgelehnt(kNeueNr, R"({"Spielbericht":{"AkzeptiertHeim":"Ich"}})", 1,
        "Die Bestätigungen für den Online-Bericht füllt nur die Online-Synchronisation.");
    abgelehnt(kNeueNr, R"({"Spielbericht":{"Beginn":"25:00"}})", 1,
        "Spielbericht.Beginn: \"25:00\" ist keine Uhrzeit (hh:mm).");
    abgelehnt(kNeueNr, R"({"Spielbericht":{"UnterschriftGast":"0123456789012345678901234567890"}})", 1,
        "Spielbericht.UnterschriftGast: höchstens 30 Zeichen.");
    abgelehnt(kNeueNr, R"({"Spielbericht":{"Trikots":true}})", 2, "Spielbericht: unbekannter Schlüssel \"Trikots\"");
}

TEST_F(SpielCli, PrintShowsLineUpsGamesAndTotals)
{
    const auto [h, m] = finde([](const PaarungEintrag& p) { return p.Status == 0 && p.Kampflos == 0; });
    const auto l = record();
    const PaarungEintrag& p = l->Paarungen[h][m];
    const auto e = starte(spiel(h, m));
    ASSERT_EQ(e.status, 0) << e.fehler;
    // The output starts with the half and the number of the fixture; rfind at 0 checks the prefix.
    EXPECT_EQ(e.aus.rfind("{\"half\":" + std::to_string(h) + ",\"nr\":" + std::to_string(m) + ",", 0), 0u) << e.aus;
    EXPECT_NE(e.aus.find("\"Einzel\":[{\"spieler\":" + std::to_string(p.EinzelHeim[1]) + ",\"name\":\""
                         + aufstellungsName(*l, p.EinzelHeim[1]) + "\"}"),
        std::string::npos)
        << e.aus;
    EXPECT_NE(e.aus.find("{\"spiel\":1,\"Ergebnis\":\"" + std::string(ergebnisText(p.Ergebnis[1])) + "\",\"Saetze\":[\""
                         + satzText(p.Saetze[1][1]) + "\""),
        std::string::npos);
    // System 1 prints all 16 game objects, however many games were played.
    EXPECT_EQ(test::vorkommen(e.aus, "{\"spiel\":"), 16);
    EXPECT_NE(e.aus.find(
                  "\"PunkteHeim\":" + std::to_string(p.PunkteHeim) + ",\"PunkteGast\":" + std::to_string(p.PunkteGast)),
        std::string::npos);
    // Number 140 passes the argument check but holds no fixture. Half 3 and number 141 fail the
    // check itself, with status 2.
    EXPECT_EQ(starte(spiel(1, 140)).fehler, "Fehler: Die Hinrunde hat keine Paarung Nr. 140.\n");
    EXPECT_EQ(starte(spiel(3, 1)).status, 2);
    EXPECT_EQ(starte(spiel(1, 141)).status, 2);
}

// Home wins every game until the match is decided; as results and as sets the
// record is the one the engine writes for the same screen.
TEST_F(SpielCli, ResultsAndSetsAreSavedAsTheEngineSavesThem)
{
    neuePaarung();
    // The same fixture is saved twice, first from result strings and then from set scores, and the
    // engine must agree each time.
    for (const bool alsSaetze : {false, true}) {
        wieDieEngine([&](Sitzung& s, MatchEingabe& e) {
            std::string json = "{" + aufstellungJson(s, e.aufstellung) + ",\"Spiele\":[";
            // Home wins all nine games: odd games 3:1 and even games 3:2. With five odd and four
            // even games the sets are 5·3+4·3 = 27 for home and 5·1+4·2 = 13 for the guests, as
            // the checks below expect.
            for (int k = 1; k <= 9; ++k) {
                SpielEingabe& spiel = e.ergebnisse.spiele[static_cast<std::size_t>(k - 1)];
                spiel.ergebnis = k % 2 ? "3:1" : "3:2";
                if (alsSaetze)
                    spiel.saetze = k % 2 ? std::array<std::string, 5>{"+4", "-9", "+7", "+8", ""}
                                         : std::array<std::string, 5>{"-4", "+9", "-7", "+8", "+11"};
                // The JSON uses a sets string for odd games and a mixed array for even ones. The
                // array's unsigned 9 and 11 must save like the engine's "+9" and "+11", or the
                // byte comparison fails.
                const std::string eintrag = !alsSaetze ? "\"Ergebnis\":\"" + spiel.ergebnis + "\""
                                            : k % 2    ? "\"Saetze\":\"+4 -9 +7 +8\""
                                                       : "\"Saetze\":[-4,9,\"-7\",\"+8\",11]";
                json += std::string(k > 1 ? "," : "") + "{" + eintrag + "}";
            }
            return json + "]}";
        });
        // ASSERTs inside wieDieEngine only return from that helper, so the test has to stop here
        // itself.
        if (HasFatalFailure())
            return;
        const auto l = record();
        const PaarungEintrag& p = l->Paarungen[2][kNeueNr];
        EXPECT_EQ(p.Status, 0);
        EXPECT_EQ(p.PunkteHeim, 9);
        EXPECT_EQ(p.PunkteGast, 0);
        EXPECT_EQ(p.SaetzeHeim, 27);
        EXPECT_EQ(p.SaetzeGast, 13);
        // Set 5 of game 2 is stored only when sets were entered. A plain result leaves it 0.
        EXPECT_EQ(p.Saetze[2][5], alsSaetze ? 12 : 0);
    }
    // The table books the match.
    const auto tabelle = starte("table " + liga + " --half 2");
    EXPECT_NE(
        tabelle.aus.find("{\"team\":1,\"Name\":\"DJK St. Ulrich\",\"Spiele\":1,\"PlusPunkte\":2,\"MinusPunkte\":0,"
                         "\"SpieleGewonnen\":9,\"SpieleVerloren\":0"),
        std::string::npos)
        << tabelle.aus;
}

// Walkover, header result and an aborted match, each as the engine saves it.
TEST_F(SpielCli, WalkoverHeaderResultAndAbort)
{
    neuePaarung();
    // The screen stores its flags before the save sequence.
    wieDieEngine([](Sitzung& s, MatchEingabe& e) {
        // The flag is set on the session's league itself, not in the engine input, so that the
        // engine's record matches the command's.
        ligaEinrichten(s).Paarungen[2][kNeueNr].NichtAngetreten = 1;
        e.kampflos = 2;
        return std::string("{\"Kampflos\":2,\"NichtAngetreten\":true}");
    });
    // Each record() call parses the file again.
    EXPECT_EQ(record()->Paarungen[2][kNeueNr].Kampflos, 2);
    EXPECT_EQ(record()->Paarungen[2][kNeueNr].NichtAngetreten, 1);
    wieDieEngine([](Sitzung& s, MatchEingabe& e) {
        ligaEinrichten(s).Paarungen[2][kNeueNr].NichtAngetreten = 0;
        // A header result of 6:3 alone gives Status 5.
        e.meldekopf = std::pair{6, 3};
        return std::string("{\"Kampflos\":0,\"NichtAngetreten\":false,\"Meldekopf\":[6,3]}");
    });
    EXPECT_EQ(record()->Paarungen[2][kNeueNr].Status, 5);
    // Each header digit is limited to 0 to 9.
    abgelehnt(kNeueNr, "{\"Meldekopf\":[10,3]}", 1, "Meldekopf[1]: erlaubt sind 0 bis 9, nicht 10.");
    // Stopped at 5:4: open without the abort box, counted with it.
    for (const bool abbruch : {false, true}) {
        wieDieEngine([&](Sitzung& s, MatchEingabe& e) {
            // "Meldekopf":null clears the header result stored by the previous step. Odd games go
            // 3:0 to home and even games 0:3, so the match stops at 5:4.
            std::string json = "{\"Meldekopf\":null," + aufstellungJson(s, e.aufstellung) + ",\"Spiele\":[";
            for (int k = 1; k <= 9; ++k) {
                e.ergebnisse.spiele[static_cast<std::size_t>(k - 1)].ergebnis = k % 2 ? "3:0" : "0:3";
                json += std::string(k > 1 ? "," : "") + "\"" + (k % 2 ? "3:0" : "0:3") + "\"";
            }
            e.abgebrochen = abbruch;
            return json + "],\"Abgebrochen\":" + (abbruch ? "true" : "false") + "}";
        });
        // Status 0 with the abort box ticked, 2 without, and both saves must equal the engine's.
        EXPECT_EQ(record()->Paarungen[2][kNeueNr].Status, abbruch ? 0 : 2);
    }
}

// What the screen would not take: exit 1, its message, the file unchanged;
// a JSON of the wrong shape: exit 2 with what is wrong and where.
TEST_F(SpielCli, RefusedInputLeavesTheFileUnchanged)
{
    neuePaarung();
    const auto l = record();
    const auto kader
        = [&](int team, std::size_t platz) { return std::to_string(l->Teams[team].Kader[platz].SpielerId); };
    // fremd comes from team 4, which is not in this match. a, b and c are the first three home
    // roster players.
    const std::string fremd = kader(4, 1), a = kader(1, 1), b = kader(1, 2), c = kader(1, 3);
    // Nine home wins with the closing bracket and brace left open, so callers can append further
    // games.
    const std::string neunSiege = R"({"Spiele":["3:0","3:0","3:0","3:0","3:0","3:0","3:0","3:0","3:0",)";
    // Each case makes one rule fail: a player outside the candidates, a duplicate candidate, a
    // player doubled in the doubles, singles out of candidate order or with a gap, too many
    // positions, an id above 350, bad results or sets, a game after the 9:0 decision, game 17,
    // game 1 entered twice, and header fields that do not fit this fixture or league.
    const struct {
        std::string json;
        std::string meldung;
    } abgelehnte[] = {
        {R"({"Aufstellung":{"Heim":{"Einzel":[)" + fremd + "]}}}", "steht nicht in der Kandidatenliste des Heimteams."},
        {R"({"Aufstellung":{"Heim":{"Kandidaten":[)" + a + "," + fremd + "]}}}",
            "gehört nicht zum Kader des Heimteams."},
        {R"({"Aufstellung":{"Heim":{"Kandidaten":[)" + a + "," + a + "]}}}", "steht zweimal in der Kandidatenliste"},
        {R"({"Aufstellung":{"Heim":{"Doppel":[[)" + a + "," + b + "],[" + c + "," + a + "]]}}}",
            "wurde 2 mal im Doppel aufgestellt !"},
        {R"({"Aufstellung":{"Heim":{"Einzel":[)" + b + "," + a + "]}}}",
            "Das Einzel des Heimteams folgt der Kandidatenliste ohne Lücke: auf Position 1 gehört"},
        {R"({"Aufstellung":{"Heim":{"Einzel":[)" + a + ",null," + c + "]}}}", "auf Position 2 gehört"},
        {R"({"Aufstellung":{"Heim":{"Einzel":[1,2,3,4,5,6,7]}}})", "Das Spielsystem hat 6 Einzelpositionen."},
        {R"({"Aufstellung":{"Gast":{"Einzel":[{"platz":40}]}}})", "Auf Platz 40 des Gastteams steht kein Spieler."},
        {R"({"Aufstellung":{"Gast":{"Einzel":[351]}}})", "Aufstellung.Gast.Einzel[1]: erlaubt sind 0 bis 350"},
        {R"({"Spiele":["4:1"]})", "Spiel 1: \"4:1\" ist kein Ergebnis"},
        {R"({"Spiele":[{"Ergebnis":"3:0","Saetze":"+4 -9 +7 +8"}]})", "Spiel 1: die Sätze ergeben 3:1"},
        {R"({"Spiele":[{"Saetze":"+4 +5 +6 +7"}]})", "nach dem entscheidenden Satz folgt kein weiterer."},
        {R"({"Spiele":[{"spiel":3,"Saetze":"+4 x"}]})", "Spiel 3, Satz 2: \"x\" ist kein Satzergebnis"},
        {neunSiege + R"({"spiel":10,"Ergebnis":"0:3"}]})", "Spiel 10 wird nicht mehr gewertet: beim Stand 9:0"},
        {R"({"Spiele":[{"spiel":17,"Ergebnis":"3:0"}]})", "Das Spielsystem hat 16 Spiele"},
        {R"({"Spiele":["3:0",{"spiel":1,"Ergebnis":"0:3"}]})", "Spiel 1 steht zweimal in der Eingabe."},
        {R"({"Heim":{"team":2,"name":"X"}})", "Heim- und Gastteam lassen sich nur bei einer neuen Paarung wählen."},
        {R"({"Zeit":"2:"})", "Die Uhrzeit ist nicht gültig !"},
        {R"({"Datum":"01.01.2030"})", "Das Datum muss zwischen dem 01.01.2025 und dem 31.12.2026 liegen."},
        {R"({"Kampflos":4})", "Kampflos: erlaubt sind 0 bis 3, nicht 4."},
        {R"({"nr":5})", "Die Eingabe gehört zur Paarung Nr. 5."},
        {R"({"System":2})", "Die Liga spielt ein festes System: das Spielsystem einer Paarung lässt sich nicht"},
    };
    // Every case leaves the file unchanged and exits 1.
    for (const auto& f : abgelehnte)
        abgelehnt(kNeueNr, f.json, 1, f.meldung);
    // With free input order the game after the decision counts.
    EXPECT_EQ(eingeben(2, kNeueNr,
                  R"({"freieReihenfolge":true,)" + neunSiege.substr(1) + R"({"spiel":10,"Ergebnis":"0:3"}]})")
                  .status,
        0);
    EXPECT_EQ(record()->Paarungen[2][kNeueNr].Ergebnis[10], 6);

    // One hundred nested arrays trip the depth limit before anything is read.
    const std::string tief = std::string(100, '[') + std::string(100, ']');
    const struct {
        std::string json;
        std::string meldung;
    } fehlerhaft[] = {
        {"{", "Zeile 1, Spalte 2: ungültiges JSON"},
        {"{\"Spiele\":[]}\n x", "Zeile 2, Spalte 2: ungültiges JSON"},
        {"{\"Zeit\":\"19:30}", "ungültiges JSON"},
        {R"({"Kampflos":1,"Kampflos":2})", "der Schlüssel \"Kampflos\" steht zweimal"},
        {R"({"Spiel":[]})", "unbekannter Schlüssel \"Spiel\""},
        {R"({"Abgebrochen":"ja"})", "Abgebrochen: erwartet wird true oder false, hier steht ein Text."},
        {R"({"Kampflos":1.5})", "Kampflos: erwartet wird eine ganze Zahl"},
        {"[1]", "Die Eingabe muss ein JSON-Objekt sein."},
        {R"({"Aufstellung":{"Heim":{"Doppel":[[1]]}}})", "Aufstellung.Heim.Doppel[1]: erwartet wird ein Paar"},
        {R"({"Aufstellung":{"Heim":{"Einzel":[{"spieler":1,"platz":1}]}}})", "erwartet wird {\"spieler\": NR}"},
        {tief, "zu tief verschachtelt"},
    };
    for (const auto& f : fehlerhaft)
        abgelehnt(kNeueNr, f.json, 2, f.meldung);
    // An input file that does not exist is status 1, not a usage error.
    EXPECT_EQ(starte(spiel(2, 1) + " --json " + (tmp / "fehlt.json").string()).status, 1);
}

// Variable choice: an allowed system is stored with the fixture and its line-up is read again from
// the rosters, as on the screen; a system the league does not allow is refused.
TEST_F(SpielCli, VariableSystemwahl)
{
    neuePaarung();
    const AktivesSystem eins = systemWerte(t.sitzung.katalog, 1);
    std::vector<int> andere;
    // Catalogue slots with an empty name are skipped, so only defined systems can be picked.
    for (int n = 2; n <= 20; ++n)
        if (!t.sitzung.katalog.Eintraege[n].Name.leer())
            andere.push_back(n);
    // The chosen system has a different player count from system 1, so re-reading the line-up
    // shows up in the number of singles filled.
    const auto groesser = std::ranges::find_if(
        andere, [&](int n) { return systemWerte(t.sitzung.katalog, n).AnzahlSpieler != eins.AnzahlSpieler; });
    ASSERT_NE(groesser, andere.end());
    const int gewaehlt = *groesser;
    // The blocked system is the first or last of the others, whichever is not the chosen one.
    const int gesperrt = gewaehlt == andere.front() ? andere.back() : andere.front();
    ASSERT_NE(gesperrt, gewaehlt);
    // Only system 1 and the chosen system are allowed for this league.
    const auto o
        = starte("optionen " + liga + " --set SystemVariabel=1 --set VarSysteme=1," + std::to_string(gewaehlt));
    ASSERT_EQ(o.status, 0) << o.fehler;

    abgelehnt(kNeueNr, "{\"System\":" + std::to_string(gesperrt) + "}", 1,
        "System " + std::to_string(gesperrt) + " ist für die Paarungen dieser Liga nicht freigegeben.");
    const auto e = eingeben(2, kNeueNr, "{\"System\":" + std::to_string(gewaehlt) + "}");
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto l = record();
    const PaarungEintrag& p = l->Paarungen[2][kNeueNr];
    EXPECT_EQ(p.System, gewaehlt);
    const AktivesSystem neu = systemWerte(t.sitzung.katalog, gewaehlt);
    const auto besetzt = std::ranges::count_if(p.EinzelHeim, [](Byte id) { return id != 0; });
    // The home singles are filled again from the roster: as many as the smaller of MaxEinzelHeim
    // and AnzahlSpieler.
    EXPECT_EQ(besetzt, std::min<int>(neu.MaxEinzelHeim, neu.AnzahlSpieler)) << "the roster's first players";
    EXPECT_EQ(p.EinzelHeim[1], l->Teams[1].Kader[1].SpielerId);

    const std::string vorher = test::dateiLesen(liga);
    const auto gedruckt = starte(spiel(2, kNeueNr));
    // The fixture's system is included in the printout, so feeding it back changes nothing.
    ASSERT_EQ(eingeben(2, kNeueNr, gedruckt.aus).status, 0);
    EXPECT_TRUE(test::dateiLesen(liga) == vorher) << "fed back unchanged";
}

TEST_F(SpielCli, NewFixtureAndDeletingFixtures)
{
    neuePaarung();
    auto l = record();
    const PaarungEintrag& p = l->Paarungen[2][kNeueNr];
    EXPECT_EQ(p.Heim, 1);
    EXPECT_EQ(p.Gast, 3);
    EXPECT_EQ(p.Datum.text(), "14.03.2026");
    // With no --zeit, the time comes from the home team's entry.
    EXPECT_EQ(p.Zeit.text(), l->Teams[1].Zeit.text()) << "the home team's time";
    EXPECT_EQ(p.Status, 3);
    // The next free slot is 2, which is printed on stdout. "930" is read as 9:30, and the question
    // about adding another fixture goes to stderr.
    const auto neu = starte("spielplan neu " + liga + " --half 2 --heim 3 --gast 1 --datum 1.4.2026 --zeit 930");
    ASSERT_EQ(neu.status, 0) << neu.fehler;
    EXPECT_EQ(neu.aus, "2\n");
    EXPECT_NE(neu.fehler.find("Frage: Der Paarung wurde aufgenommen.\nWollen sie noch eine Paarung hinzufügen ?"),
        std::string::npos);
    EXPECT_EQ(record()->Paarungen[2][2].Zeit.text(), "9:30");

    // Each refused value gives status 1 and leaves the file as it was.
    const struct {
        std::string argumente;
        std::string meldung;
    } neuAbgelehnt[] = {
        {"--heim 1 --gast 1 --datum 1.4.2026", "Heim- und Gastteam müssen verschieden sein."},
        {"--heim 9 --gast 1 --datum 1.4.2026", "Das Team 9 gibt es in dieser Liga nicht."},
        {"--heim 1 --gast 2 --datum 1.4.2026 --zeit 2:", "Die Uhrzeit ist nicht gültig !"},
        {"--heim 1 --gast 2 --datum 1.4.2030", "Das Datum muss zwischen dem 01.01.2025 und dem 31.12.2026 liegen."},
    };
    for (const auto& f : neuAbgelehnt)
        abgelehntBefehl("spielplan neu " + liga + " --half 2 " + f.argumente, f.meldung);
    // A date that cannot be read fails as an argument with status 2, unlike a readable date
    // outside the season.
    EXPECT_EQ(starte("spielplan neu " + liga + " --half 2 --heim 1 --gast 2 --datum morgen").status, 2);

    // Without --ja the delete question is answered Nein, so the call is refused.
    abgelehntBefehl(
        "spielplan loeschen " + liga + " --half 2 --nr 1", "Frage: Soll die Paarung wirklich gelöscht werden ?");
    abgelehntBefehl("spielplan loeschen " + liga + " --half 2 --nr 3 --ja", "Die Rückrunde hat keine Paarung Nr. 3.");
    ASSERT_EQ(starte("spielplan loeschen " + liga + " --half 2 --nr 1 --ja").status, 0);
    l = record();
    // The deleted slot becomes empty with Status 3, like a new fixture. Slot 2 is not moved down.
    EXPECT_EQ(l->Paarungen[2][1].Heim, 0);
    EXPECT_EQ(l->Paarungen[2][1].Status, 3);
    EXPECT_EQ(l->Paarungen[2][2].Heim, 3) << "later fixtures stay in their slots";

    // The Hinrunde count is taken first to prove that clearing the Rückrunde leaves it alone.
    const int hinrunde = std::ranges::count_if(l->Paarungen[1], [](const PaarungEintrag& f) { return f.Heim != 0; });
    abgelehntBefehl("spielplan alle-loeschen " + liga + " --half 2",
        "Sollen wirklich alle Paarungen der Rückrunde gelöscht werden ?");
    ASSERT_EQ(starte("spielplan alle-loeschen " + liga + " --half 2 --ja").status, 0);
    l = record();
    EXPECT_TRUE(std::ranges::none_of(l->Paarungen[2], [](const PaarungEintrag& f) { return f.Heim != 0; }));
    EXPECT_EQ(std::ranges::count_if(l->Paarungen[1], [](const PaarungEintrag& f) { return f.Heim != 0; }), hinrunde);
    // Once the Rückrunde has no fixture, even --ja is refused.
    abgelehntBefehl("spielplan alle-loeschen " + liga + " --half 2 --ja", "Die Rückrunde hat noch keine Paarung.");
    // Delete without --nr is wrong usage.
    EXPECT_EQ(starte("spielplan loeschen " + liga + " --half 2").status, 2);
}

// The tab's other fields for a new fixture: walkover, header result, moved, own number, system.
TEST_F(SpielCli, NeuePaarungMitWertungUndEigenerNummer)
{
    ASSERT_EQ(starte("spielplan alle-loeschen " + liga + " --half 2 --ja").status, 0);
    const std::string neu = "spielplan neu " + liga + " --half 2 --heim 1 --gast 3 --datum 14.03.2026 ";
    // Each "neu" call takes the next free slot: this one lands in 1 and the header result in 2.
    ASSERT_EQ(starte(neu + "--kampflos 2 --verlegt").status, 0);
    ASSERT_EQ(starte(neu + "--meldekopf 9:3").status, 0);
    auto l = record();
    EXPECT_EQ(l->Paarungen[2][1].Kampflos, 2);
    EXPECT_EQ(l->Paarungen[2][1].Verlegt, 1);
    // The header result 9:3 gives Status 5 and sets the match points directly.
    EXPECT_EQ(l->Paarungen[2][2].Status, 5);
    EXPECT_EQ(l->Paarungen[2][2].PunkteHeim, 9);
    EXPECT_EQ(l->Paarungen[2][2].PunkteGast, 3);
    EXPECT_EQ(l->Paarungen[2][2].Verlegt, 0);

    const struct {
        std::string argumente;
        std::string meldung;
    } abgelehnt[] = {
        {"--meldekopf 10:0", "Der Meldekopf nimmt zwei Zahlen von 0 bis 9, etwa 9:3."},
        {"--meldekopf 9", "Der Meldekopf nimmt zwei Zahlen von 0 bis 9"},
        {"--spielnr 12", "Individuelle Spielnummern sind in dieser Liga nicht eingeschaltet."},
        {"--system 3", "Das Spielsystem 3 ist für die Paarungen dieser Liga nicht freigegeben."},
    };
    for (const auto& f : abgelehnt)
        abgelehntBefehl(neu + f.argumente, f.meldung);
    EXPECT_EQ(starte(neu + "--kampflos 4").status, 2);

    ASSERT_EQ(starte("optionen " + liga + " --set SpielNummern=1").status, 0);
    // Once own numbers are switched on, at most 3 characters are allowed. "012" keeps its leading
    // zero and lands in slot 3.
    abgelehntBefehl(neu + "--spielnr 1234", "Die Spielnummer hat höchstens 3 Zeichen.");
    ASSERT_EQ(starte(neu + "--spielnr 012").status, 0);
    EXPECT_EQ(record()->Paarungen[2][3].SpielNr.text(), "012");
}

TEST_F(SpielCli, SortingAndIndividualNumbers)
{
    // Fixture 1 moves to the end of the season; sorting puts it last.
    const auto vorher = record();
    // letzte is the highest used slot of the Hinrunde. vorher keeps the order as it was before
    // sorting.
    const int letzte = hoechstePaarung(*vorher, 1);
    // 30.12.2026 lies inside the allowed range, which ends on 31.12.2026, and puts the fixture
    // after all others.
    ASSERT_EQ(eingeben(1, 1, R"({"Datum":"30.12.2026"})").status, 0);
    abgelehntBefehl(
        "spielplan sortieren " + liga + " --half 1", "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?");
    ASSERT_EQ(starte("spielplan sortieren " + liga + " --half 1 --ja").status, 0);
    auto l = record();
    EXPECT_EQ(l->Paarungen[1][letzte].Heim, vorher->Paarungen[1][1].Heim);
    EXPECT_EQ(l->Paarungen[1][letzte].Datum.text(), "30.12.2026");
    // After sorting, the dates must never decrease from one slot to the next.
    for (int m = 2; m <= letzte; ++m)
        EXPECT_LE(Datum::lesen(l->Paarungen[1][m - 1].Datum.text())->tage,
            Datum::lesen(l->Paarungen[1][m].Datum.text())->tage)
            << m;

    abgelehntBefehl(
        "spielplan nummern " + liga + " --half 1 --startwert 998", "Eigene Spielnummern sind nicht eingeschaltet");
    ASSERT_EQ(starte("optionen " + liga + " --set SpielNummern=1").status, 0);
    // Once own numbers are on, sorting is refused and points to "spielplan nummern".
    abgelehntBefehl("spielplan sortieren " + liga + " --half 1 --ja", "bitte \"spielplan nummern\" verwenden.");
    abgelehntBefehl("spielplan nummern " + liga + " --half 1 --startwert x", "Der Startwert ist keine korrekte Zahl !");
    // Numbers count up from 998 with 3 digits, so slot 3 wraps from 999 to "000".
    ASSERT_EQ(starte("spielplan nummern " + liga + " --half 1 --startwert 998 --stellen 3").status, 0);
    l = record();
    EXPECT_EQ(l->Paarungen[1][1].SpielNr.text(), "998");
    EXPECT_EQ(l->Paarungen[1][2].SpielNr.text(), "999");
    EXPECT_EQ(l->Paarungen[1][3].SpielNr.text(), "000");
    // With start 1 and multiplier 5, slot n gets 1 + (n-1)·5, shown with 2 digits: slot 1 is "01"
    // and slot 3 is "11".
    ASSERT_EQ(starte("spielplan nummern " + liga + " --half 1 --startwert 1 --stellen 2 --multiplikator 5").status, 0);
    l = record();
    EXPECT_EQ(l->Paarungen[1][1].SpielNr.text(), "01");
    EXPECT_EQ(l->Paarungen[1][3].SpielNr.text(), "11");
    // Each of these values is outside the range the option accepts, so the call exits 2.
    for (const char* falsch : {"--stellen 4", "--multiplikator 11", "--startwert 1000"})
        EXPECT_EQ(starte("spielplan nummern " + liga + " --half 1 " + falsch).status, 2) << falsch;
}

TEST_F(SpielCli, PlanImportAsksWithItsPreviewAndReportsUnknownTeams)
{
    const auto l = record();
    // Teams are named as their name followed by their team number, the way the import file lists
    // them.
    const auto team = [&](int nr) { return l->Teams[nr].Name.text() + " " + std::to_string(l->Teams[nr].TeamNr); };
    // Tab-separated lines with CRLF endings. Game 2 names a home team the league does not have.
    test::dateiSchreiben(tmp / "plan.txt", "1\t05.10.2025\t19:30\t" + team(1) + "\t" + team(3) + "\r\n"
                                               + "2\t12.10.2025\t20:00\tNiemand\t" + team(4) + "\r\n"
                                               + "7\t19.10.2025\t18:00\t" + team(2) + "\t" + team(1) + "\r\n");
    const std::string import = "spielplan import " + liga + " " + (tmp / "plan.txt").string() + " --half 1";
    abgelehntBefehl(import, "Frage: Sollen die bisherigen Spiele wirklich überschrieben werden ?");
    const auto e = starte(import + " --ja");
    ASSERT_EQ(e.status, 0) << e.fehler;
    // Before asking, the import shows a preview of what it read, one line per game.
    EXPECT_NE(
        e.fehler.find("Folgende Daten wurden ermittelt :\n\n1 | 05.10.2025 | 19:30 | " + team(1)), std::string::npos)
        << e.fehler;
    EXPECT_NE(e.fehler.find("Sollen die 3 Spiele jetzt aufgenommen werden ?"), std::string::npos);
    // The unknown team is reported with a two-digit game number.
    EXPECT_NE(e.fehler.find("- Spiel 02 - Niemand\n"), std::string::npos) << e.fehler;
    const auto neu = record();
    // The first column picks the slot: game 7 goes to slot 7. Game 2, with its unknown team, stays
    // empty, so 2 of the 3 lines are stored.
    EXPECT_EQ(neu->Paarungen[1][1].Heim, 1);
    EXPECT_EQ(neu->Paarungen[1][1].Gast, 3);
    EXPECT_EQ(neu->Paarungen[1][2].Heim, 0);
    EXPECT_EQ(neu->Paarungen[1][7].Heim, 2);
    EXPECT_EQ(neu->Paarungen[1][7].Datum.text(), "19.10.2025");
    EXPECT_EQ(std::ranges::count_if(neu->Paarungen[1], [](const PaarungEintrag& f) { return f.Heim != 0; }), 2);
    // --spalten and --trenner with these values are wrong usage.
    EXPECT_EQ(starte(import + " --spalten SpielNr,Datum,Zeit,Heim,Gast").status, 2);
    EXPECT_EQ(starte(import + " --trenner ';'").status, 2);
}

// The screen's warnings go to stderr; the match is saved all the same.
TEST_F(SpielCli, WarningsOfTheScreenAreShownAndTheMatchIsSaved)
{
    // A game against a walkover player stays KL whatever the input says.
    const auto [h, m] = finde([](const PaarungEintrag& p) {
        return p.Kampflos == 0 && std::ranges::any_of(p.SpielKampflos, [](Flag f) { return f != 0; });
    });
    ASSERT_NE(h, 0);
    const auto kl = record()->Paarungen[h][m].SpielKampflos;
    // k is the 1-based number of the first game marked as a walkover.
    const int k = static_cast<int>(std::ranges::find(kl, Flag{1}) - kl.begin()) + 1;
    const std::string vorher = test::dateiLesen(liga);
    // The input tries to clear that game's KL mark. The program warns and exits 0, but the mark
    // stays, so the file is unchanged.
    const auto e = eingeben(h, m, R"({"Spiele":[{"spiel":)" + std::to_string(k) + R"(,"KL":false}]})");
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(e.fehler.find("Warnung: Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !"),
        std::string::npos)
        << e.fehler;
    EXPECT_TRUE(test::dateiLesen(liga) == vorher);

    // Doubles 3 better ranked than doubles 2: the order warning, then the save as one edit.
    neuePaarung();
    const auto l = record();
    const auto id = [&](std::size_t platz) { return std::to_string(l->Teams[1].Kader[platz].SpielerId); };
    // Doubles 2 holds places 5+6 = 11 and doubles 3 holds 3+4 = 7, so doubles 3 outranks doubles
    // 2. The order warning appears, yet the line-up is saved.
    const auto d = eingeben(2, kNeueNr,
        R"({"Aufstellung":{"Heim":{"Doppel":[[)" + id(1) + "," + id(2) + "],[" + id(5) + "," + id(6) + "],[" + id(3)
            + "," + id(4) + "]]}}}",
        "--verlauf");
    EXPECT_EQ(d.status, 0) << d.fehler;
    EXPECT_NE(d.fehler.find("Warnung: Achtung ! Die Doppel wurden bei Team\nDJK St. Ulrich falsch aufgestellt :\n\n"
                            "     Doppel 2 :   5 + 6 = 11\n     Doppel 3 :   3 + 4 = 7"),
        std::string::npos)
        << d.fehler;
    // The warning does not split the save: there is exactly one edit line.
    EXPECT_EQ(test::vorkommen(d.fehler, "Bearbeitung:"), 1) << d.fehler;
    EXPECT_EQ(std::to_string(record()->Paarungen[2][kNeueNr].DoppelHeim[2][1]), id(5));

    // Results stay editable while the league is kept online (only rosters are locked).
    std::string bytes = test::dateiLesen(liga);
    // Changes the byte at offsetof(LigaDaten, IstLive) in the raw file. This relies on the file
    // holding the record in the struct's layout.
    bytes[offsetof(LigaDaten, IstLive)] = 1;
    test::dateiSchreiben(liga, bytes);
    // With the flag set, a header result is still accepted and gives Status 5.
    EXPECT_EQ(eingeben(2, kNeueNr, R"({"Meldekopf":[9,2]})").status, 0);
    EXPECT_EQ(record()->Paarungen[2][kNeueNr].Status, 5);
}

}  // namespace
}  // namespace brax
