/*
 * Drives the command-line program end to end: each test builds a demo league in a temporary folder
 * with the `demo` command, then runs further commands against that file and checks the exit
 * status, standard output and error output. Exit status 0 means success, 1 a refused user request
 * whose message is on the error output, and 2 wrong usage. The fixture provides the temporary
 * folder and the `--basis` option that every league command needs. Several tests read the league
 * file back, as a record or as raw bytes, to prove a command changed it as expected or left every
 * byte alone.
 */
#include "CliLauf.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

namespace brax {
namespace {

// Each test gets a fresh temporary folder, so league files from one test never reach another.
class Cli : public testing::Test {
protected:
    // Runs the CLI with the given argument string; the caller appends `basis` where the command
    // needs it.
    test::CliLauf starte(const std::string& argumente) { return test::starteCli(argumente, tmp); }

    test::TempOrdner tmp;
    // Points the CLI at the build directory, where it finds the files it loads besides the league
    // itself.
    const std::string basis = std::string("--basis ") + BRAX_BUILD_DIR;
};

TEST_F(Cli, DemoThenInfo)
{
    const std::string liga = (tmp / "Kreisliga.Lga").string();
    // Six teams with a fixed seed and season make the demo league, and so every count checked
    // below, repeatable.
    const auto demo = starte("demo " + liga + " --teams 6 --seed 5 --season 2025 " + basis);
    ASSERT_EQ(demo.status, 0) << demo.fehler;

    const auto info = starte("info " + liga + " " + basis);
    ASSERT_EQ(info.status, 0) << info.fehler;
    EXPECT_NE(info.aus.find("\"Kurzname\":\"Kreisliga\""), std::string::npos) << info.aus;
    EXPECT_NE(info.aus.find("\"Saison\":2025"), std::string::npos);
    EXPECT_NE(info.aus.find("\"SpielSystemName\":\"6er - Mod. Paarkreuz (3D,12E,1D)\""), std::string::npos);
    // With six teams each half has 6·5/2 = 15 fixtures, so the value 15 appears once per half and
    // twice in all.
    EXPECT_EQ(test::vorkommen(info.aus, "\"team\":"), 6);
    EXPECT_EQ(test::vorkommen(info.aus, "\"fixtures\":15"), 2) << info.aus;
    EXPECT_EQ(test::vorkommen(info.aus, "\"5\":1"), 1) << "one header result in the season";
    EXPECT_TRUE(info.fehler.empty()) << info.fehler;
}

// Pages that cannot be written do not stop the run; they are reported once at its end, and the run ends as failed.
TEST_F(Cli, HtmlRunWithUnwritablePagesExitsWithOne)
{
    const std::string liga = (tmp / "Kreisliga.Lga").string();
    // Four teams are enough here; the league exists only so the html command has something to
    // write.
    ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 5 --season 2025 " + basis).status, 0);
    const auto html = tmp / "HTML";
    const auto gut = starte("html " + liga + " --kind tabelle --out " + html.string() + " " + basis);
    EXPECT_EQ(gut.status, 0) << gut.fehler;
    // A successful run prints each written page path on its own line; `--kind tabelle` writes only
    // `Tabelle.htm`.
    EXPECT_EQ(gut.aus, (html / "Kreisliga" / "Tabelle.htm").string() + "\n");

    // A plain file named `Team` takes the place of the folder the team pages go into, so every
    // page below it fails to write while pages elsewhere still succeed.
    test::dateiSchreiben(html / "Kreisliga" / "Team", "kein Ordner");
    // `--ja` answers the command's question, so the only failure left is the blocked folder.
    const auto schlecht = starte("html " + liga + " --kind bilanzen --ja --out " + html.string() + " " + basis);
    EXPECT_EQ(schlecht.status, 1);
    EXPECT_NE(schlecht.fehler.find("Fehler"), std::string::npos) << schlecht.fehler;
    // Many pages fail, yet the prefix "Fehler: " appears exactly once, because the failures are
    // collected and reported together at the end.
    EXPECT_EQ(test::vorkommen(schlecht.fehler, "Fehler: "), 1) << schlecht.fehler;
    EXPECT_NE(schlecht.fehler.find("Fehler beim Schreiben in die Datei "
                                   + (html / "Kreisliga" / "Team" / "01.htm").string() + " (kein Ordner)\n"),
        std::string::npos)
        << schlecht.fehler;
    // Standard output still lists the page outside the blocked folder.
    EXPECT_EQ(schlecht.aus, (html / "Kreisliga" / "Vereine.htm").string() + "\n") << "the pages that could be written";
}

// The HTML choices: stored as the screen's check boxes store them (the first box of a table stays), used by the run,
// or used once with --nur-diesmal; a row the kind has no box for is refused and the file keeps every byte.
TEST_F(Cli, HtmlWahlBestimmtDieSeiten)
{
    const std::string liga = (tmp / "Kreisliga.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 5 --season 2025 " + basis).status, 0);
    const auto html = tmp / "HTML";
    const auto seiten = html / "Kreisliga";
    // The base invocation; later calls add `--wahl` forms to it or run it as is to see which pages
    // the stored choices produce.
    const std::string lauf = "html " + liga + " --kind tabelle --out " + html.string() + " " + basis;

    // Rows 2 and 4 of the tabelle kind are chosen for this run only, so their pages appear and the
    // file's row 2 stays 0.
    const auto einmal = starte(lauf + " --wahl tabelle:2,4 --nur-diesmal");
    ASSERT_EQ(einmal.status, 0) << einmal.fehler;
    EXPECT_TRUE(std::filesystem::exists(seiten / "TabelleHe.htm"));
    EXPECT_TRUE(std::filesystem::exists(seiten / "TabelleHi.htm"));
    const auto unveraendert = ligaRecordLesen(liga);
    EXPECT_EQ(unveraendert->HTMLAuswahl[1][2], 0) << "--nur-diesmal leaves the league as it was";

    // The output folder is removed so the existence checks below see only what the next run
    // writes.
    std::filesystem::remove_all(html);
    // Two `--wahl` options in one call: tabelle keeps row 7, and `sonstiges:` with an empty list
    // clears every box of that kind.
    const auto gemerkt = starte("html " + liga + " --wahl tabelle:7 --wahl sonstiges: " + basis);
    ASSERT_EQ(gemerkt.status, 0) << gemerkt.fehler;
    const auto l = ligaRecordLesen(liga);
    // Rows 1 to 12 of kind 1: row 1 stays set as the screen's first box does, row 7 is set, and
    // every other row, including rows 2 and 4 from the one-time run, is 0.
    for (std::size_t z = 1; z <= 12; ++z)
        EXPECT_EQ(l->HTMLAuswahl[1][z], z == 1 || z == 7 ? 1 : 0) << z;
    for (std::size_t z = 1; z <= 12; ++z)
        EXPECT_EQ(l->HTMLAuswahl[6][z], 0) << "Sonstiges has no mandatory box";
    EXPECT_FALSE(std::filesystem::exists(html)) << "without --out nothing is written";
    // Run without `--wahl`, the stored choices apply: the row 7 page is written and the row 2 page
    // is not.
    ASSERT_EQ(starte(lauf).status, 0);
    EXPECT_TRUE(std::filesystem::exists(seiten / "TabelleRu.htm"));
    EXPECT_FALSE(std::filesystem::exists(seiten / "TabelleHe.htm"));

    // The raw bytes before the refused call, compared byte for byte afterwards.
    const std::string vorher = test::dateiLesen(liga);
    const auto falsch = starte("html " + liga + " --wahl tabelle:10 " + basis);
    EXPECT_EQ(falsch.status, 1);
    EXPECT_NE(falsch.fehler.find("Die Seitenart tabelle hat kein Auswahlfeld in Zeile 10."), std::string::npos)
        << falsch.fehler;
    EXPECT_TRUE(test::dateiLesen(liga) == vorher);
    // A missing row, row 13, an unknown kind, and this `--nur-diesmal` form all count as wrong
    // usage (exit 2), not as a refused request.
    for (const char* form :
        {"--wahl tabelle", "--wahl tabelle:13", "--wahl nichts:1", "--wahl tabelle:1 --nur-diesmal"})
        EXPECT_EQ(starte("html " + liga + " " + form + " " + basis).status, 2) << form;
}

TEST_F(Cli, TableStatusAndScheduleOfTheDemoLeague)
{
    const std::string liga = (tmp / "Bezirk.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 8 --seed 2 --season 2025 " + basis).status, 0);

    // A full table lists all eight teams.
    const auto tabelle = starte("table " + liga + " " + basis);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    EXPECT_EQ(test::vorkommen(tabelle.aus, "\"team\":"), 8);
    // Eight teams in a double round robin: 7 matches per half, 14 in all, for every team.
    EXPECT_EQ(test::vorkommen(tabelle.aus, "\"Spiele\":14"), 8) << "every team played both halves: " << tabelle.aus;
    // `--four best` limits the table to four teams.
    const auto vier = starte("table " + liga + " --four best " + basis);
    EXPECT_EQ(test::vorkommen(vier.aus, "\"team\":"), 4);
    // Half, kind and cut-off date combined still list all eight teams.
    const auto hin = starte("table " + liga + " --half 1 --kind 1 --until 31.12.2025 " + basis);
    ASSERT_EQ(hin.status, 0);
    EXPECT_EQ(test::vorkommen(hin.aus, "\"team\":"), 8);

    const auto status = starte("status " + liga + " " + basis);
    ASSERT_EQ(status.status, 0) << status.fehler;
    // Eight teams give 8·7/2 = 28 fixtures per half, 56 over both halves, one "number" each.
    EXPECT_EQ(test::vorkommen(status.aus, "\"number\":"), 56);
    EXPECT_EQ(test::vorkommen(status.aus, "\"Status\":5"), 1) << "the header result";

    // a new second half: the question is answered "Nein" without --ja, so nothing changes
    const auto vorher = test::dateiLesen(liga);
    // Creating the second half asks a question; without `--ja` it is answered "Nein", the command
    // exits with 1 and the file is untouched.
    const auto nein = starte("schedule " + liga + " --half 2 --start 09.01.2026 " + basis);
    EXPECT_EQ(nein.status, 1);
    EXPECT_NE(nein.fehler.find("Antwort: Nein"), std::string::npos);
    EXPECT_EQ(test::dateiLesen(liga), vorher);
    // `--verlauf` writes each named edit to the error output, which is where the "Bearbeitung:"
    // line is found.
    const auto ja = starte("schedule " + liga + " --half 2 --start 09.01.2026 --derby 1,2 --ja --verlauf " + basis);
    ASSERT_EQ(ja.status, 0) << ja.fehler;
    EXPECT_NE(ja.fehler.find("Bearbeitung: Spielplan Rückrunde erzeugt\n"), std::string::npos) << ja.fehler;
    const auto neu = starte("status " + liga + " " + basis);
    // The new second half holds 28 fixtures again, each tagged with half 2.
    EXPECT_EQ(test::vorkommen(neu.aus, "\"half\":2"), 28);
    // Only fixture 1 of the new half carries status 3.
    EXPECT_EQ(test::vorkommen(neu.aus, "\"half\":2,\"number\":1,\"Status\":3"), 1) << neu.aus;
}

TEST_F(Cli, RankingsAndTeamCheck)
{
    const std::string liga = (tmp / "Rang.Lga").string();
    // No `--season` is given here; the checks below depend only on the six-player system, not on
    // the year.
    ASSERT_EQ(starte("demo " + liga + " --teams 6 --seed 4 " + basis).status, 0);

    const auto kreuze = starte("singles " + liga + " " + basis);
    ASSERT_EQ(kreuze.status, 0) << kreuze.fehler;
    EXPECT_EQ(test::vorkommen(kreuze.aus, "\"group\":"), 3) << "three pairing crosses in the six-player system";
    EXPECT_NE(kreuze.aus.find("\"caption\":\"Mittleres Paarkreuz\""), std::string::npos);
    // `nogroup` puts all players in a single group, and `--min 0` drops the minimum number of
    // matches.
    const auto alle = starte("singles " + liga + " --variant nogroup --min 0 " + basis);
    EXPECT_EQ(test::vorkommen(alle.aus, "\"group\":"), 1);
    const auto quotient = starte("singles " + liga + " --variant quotient --half 1 " + basis);
    EXPECT_NE(quotient.aus.find("Darstellung nach Bilanzpunkten"), std::string::npos);

    const auto doppel = starte("doubles " + liga + " " + basis);
    ASSERT_EQ(doppel.status, 0) << doppel.fehler;
    EXPECT_EQ(test::vorkommen(doppel.aus, "\"number\":"), 3);
    // `--number 0` is accepted and gives exactly one entry numbered 0.
    EXPECT_EQ(test::vorkommen(starte("doubles " + liga + " --number 0 " + basis).aus, "\"number\":0"), 1);

    const auto check = starte("teamcheck " + liga + " --half 1 --min-stamm 2 " + basis);
    ASSERT_EQ(check.status, 0) << check.fehler;
    // `rfind(..., 0) == 0` checks that the output starts with this heading.
    EXPECT_EQ(check.aus.rfind("Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :\n", 0), 0u);
    EXPECT_NE(check.aus.find(" Spiele pro Team :"), std::string::npos);
    // An unknown variant, half 4 and a negative minimum are each wrong usage.
    for (const char* falsch : {"--variant zickzack", "--half 4", "--min -1"})
        EXPECT_EQ(starte("singles " + liga + " " + falsch + " " + basis).status, 2) << falsch;
    EXPECT_EQ(starte("teamcheck " + liga + " " + basis).status, 2) << "the half is required";
}

TEST_F(Cli, TeamsAndPlayersAreKeptInTheLeagueFile)
{
    const std::string liga = (tmp / "Kader.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 5 --seed 3 --season 2025 " + basis).status, 0);

    const auto neu = starte("team add " + liga + " --name \"TSV Neustadt\" --lang \"TSV Neustadt 1899\" " + basis);
    ASSERT_EQ(neu.status, 0) << neu.fehler;
    // Five demo teams exist, so the added team gets number 6, printed on standard output.
    EXPECT_EQ(neu.aus, "6\n");
    const auto doppelt = starte("team add " + liga + " --name \"TSV Neustadt\" " + basis);
    // Adding the same name again without a different team number is refused with exit 1.
    EXPECT_EQ(doppelt.status, 1) << "the same name and number twice";

    const auto spieler
        = starte("player add " + liga + " 6 --vorname Jana --nachname Sommerfeld --geb 12.04.1990 --verlauf " + basis);
    ASSERT_EQ(spieler.status, 0) << spieler.fehler;
    // The command works through the league document: one named edit.
    EXPECT_TRUE(spieler.fehler.ends_with("\nBearbeitung: Spieler angelegt\n")) << spieler.fehler;
    EXPECT_EQ(test::vorkommen(spieler.fehler, "Bearbeitung:"), 1);
    EXPECT_EQ(starte("player edit " + liga + " 6 1 --vorname Johanna " + basis).status, 0);
    const auto info = starte("info " + liga + " " + basis);
    // The renamed first name keeps the roster at one player, and the team is the first with its
    // name, hence TeamNr 1.
    EXPECT_NE(info.aus.find("\"Name\":\"TSV Neustadt\",\"NameLang\":\"TSV Neustadt 1899\",\"TeamNr\":1,\"Kader\":1"),
        std::string::npos)
        << info.aus;
    // The surname Kampflos is refused even with a valid birth date, because that name is reserved.
    EXPECT_EQ(starte("player add " + liga + " 6 --nachname Kampflos --geb 1.1.1990 " + basis).status, 1)
        << "the name is reserved";

    // the team travels by team file into another league
    const std::string andere = (tmp / "Andere.Lga").string();
    ASSERT_EQ(starte("demo " + andere + " --teams 3 --seed 9 --season 2025 " + basis).status, 0);
    // `--ja` answers the export question; the team file goes into the temporary folder.
    ASSERT_EQ(starte("team export " + liga + " 6 --out " + tmp.pfad().string() + " --ja " + basis).status, 0);
    // The team file name is built from the season and the long name: 2025 and "TSV Neustadt 1899".
    const std::string teamdatei = (tmp / "2025 TSV Neustadt 1899.Team").string();
    ASSERT_TRUE(std::filesystem::exists(teamdatei));
    const auto import = starte("team import " + andere + " \"" + teamdatei + "\" " + basis);
    ASSERT_EQ(import.status, 0) << import.fehler;
    // The other league had three teams, so the imported one becomes team 4.
    EXPECT_NE(
        starte("info " + andere + " " + basis).aus.find("\"team\":4,\"Name\":\"TSV Neustadt\""), std::string::npos);

    // a pasted list replaces the roster
    test::dateiSchreiben(tmp / "liste.txt", "Dudiviv\tZurezu\t01.01.1970\nAnna\tBerg\t05.03.1976\n");
    const auto liste
        = starte("players import " + liga + " 6 --file " + (tmp / "liste.txt").string() + " --ja " + basis);
    ASSERT_EQ(liste.status, 0) << liste.fehler;
    // The two lines of the list replace the single player added before, so the roster counts 2.
    EXPECT_NE(starte("info " + liga + " " + basis).aus.find("\"TeamNr\":1,\"Kader\":2"), std::string::npos);

    // Team data with the screen's rules; a refused time leaves the file as it was.
    ASSERT_EQ(
        starte("team zeiten " + liga + " 2 --tag 4 --zeit 2000 --ballfarbe Orange --befreit 1 " + basis).status, 0);
    {
        const auto l = ligaRecordLesen(liga);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Teams[2].Spieltag, 4);
        EXPECT_EQ(l->Teams[2].Zeit.text(), "20:00");
        EXPECT_EQ(l->Teams[2].Ballfarbe.text(), "Orange");
        EXPECT_EQ(l->Teams[2].VerlegBefreit, 1);
    }
    const std::string vorZeit = test::dateiLesen(liga);
    // "20:5" is not a valid time; this call and the `--tag 7` call both exit 1 and leave the file
    // byte-identical.
    const auto falscheZeit = starte("team zeiten " + liga + " 2 --zeit 20:5 " + basis);
    EXPECT_EQ(falscheZeit.status, 1);
    EXPECT_NE(falscheZeit.fehler.find("Die Uhrzeit ist nicht gültig !"), std::string::npos);
    EXPECT_EQ(starte("team zeiten " + liga + " 2 --tag 7 " + basis).status, 1);
    EXPECT_EQ(test::dateiLesen(liga), vorZeit);
    // Withdrawn, the fixtures kept (--nein), then back in play.
    ASSERT_EQ(starte("team zurueckziehen " + liga + " 2 --nein " + basis).status, 0);
    EXPECT_EQ(ligaRecordLesen(liga)->Teams[2].Zurueckgezogen, 1);
    // Striking a withdrawn team clears Zurueckgezogen and sets Gestrichen; `--aus` then clears
    // Gestrichen again.
    ASSERT_EQ(starte("team streichen " + liga + " 2 --nein " + basis).status, 0);
    EXPECT_EQ(ligaRecordLesen(liga)->Teams[2].Zurueckgezogen, 0);
    EXPECT_EQ(ligaRecordLesen(liga)->Teams[2].Gestrichen, 1);
    ASSERT_EQ(starte("team streichen " + liga + " 2 --aus " + basis).status, 0);
    EXPECT_EQ(ligaRecordLesen(liga)->Teams[2].Gestrichen, 0);

    // Deleting team 6 brings the league back to five teams.
    EXPECT_EQ(starte("team delete " + liga + " 6 --ja " + basis).status, 0);
    EXPECT_EQ(test::vorkommen(starte("info " + liga + " " + basis).aus, "\"team\":"), 5);
    // Missing file or team, a team number past the league, missing options, and unknown
    // subcommands are all wrong usage, checked before any file is read.
    for (const char* falsch : {"team add", "team rename x.Lga 17 --name A", "player edit x.Lga 1", "team move x.Lga 1",
             "players import x.Lga 1", "team fly x.Lga 1"})
        EXPECT_EQ(starte(std::string(falsch) + " " + basis).status, 2) << falsch;
}

// A league kept online: what the roster screen disables is refused with the player dialog's
// message and leaves the file as it was; the team data, open on the screen, still changes.
TEST_F(Cli, OnlineLeagueRefusesTheLockedEdits)
{
    const std::string liga = (tmp / "Online.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 3 --season 2025 " + basis).status, 0);
    // The file's bytes are patched at the offset of IstLive inside LigaDaten, treating the file as
    // that record's raw image, so the league is marked online without any command doing it.
    std::string bytes = test::dateiLesen(liga);
    bytes[offsetof(LigaDaten, IstLive)] = 1;
    test::dateiSchreiben(liga, bytes);
    test::dateiSchreiben(tmp / "liste.txt", "Anna\tBerg\t05.03.1976\n");

    // Every edit the roster screen disables, including an import from a team file that does not
    // exist; each must fail on the online lock alone.
    for (const std::string& form : {"team add " + liga + " --name \"TSV Neustadt\"",
             "team import " + liga + " " + (tmp / "x.Team").string(), "team rename " + liga + " 2 --name Umbenannt",
             "team delete " + liga + " 2 --ja", "player add " + liga + " 1 --nachname Berg",
             "player edit " + liga + " 1 1 --vorname Jo", "player delete " + liga + " 1 1 --ja",
             "players import " + liga + " 1 --file " + (tmp / "liste.txt").string() + " --ja",
             "team sperrliste " + liga + " 1 --name Muster", "team ersatz " + liga + " 1 --spieler 10",
             "player flags " + liga + " 1 1 --mit ses", "player vereinswechsel " + liga + " 1 1 --to 3 --ja",
             "player sortieren " + liga + " 1 2 --to up", "kontakt " + liga + " 1 --art 1 --name Muster",
             "kontakt arten " + liga + " --name Jugendwart"}) {
        const auto e = starte(form + " " + basis);
        EXPECT_EQ(e.status, 1) << form;
        // The lock message comes even where the command would fail for another reason, so the lock
        // is checked first.
        EXPECT_NE(e.fehler.find("Fehler: Änderungen nur über RereRudod möglich!"), std::string::npos) << form << "\n"
                                                                                                      << e.fehler;
        EXPECT_EQ(test::dateiLesen(liga), bytes) << form;
    }
    // Team times stay editable on an online league.
    ASSERT_EQ(starte("team zeiten " + liga + " 1 --zeit 1930 " + basis).status, 0);
    EXPECT_EQ(ligaRecordLesen(liga)->Teams[1].Zeit.text(), "19:30");
    EXPECT_EQ(starte("team kampflos " + liga + " 1 " + basis).status, 0) << "the walkover button stays enabled";
}

TEST_F(Cli, TextStatistics)
{
    const std::string liga = (tmp / "Text.Lga").string();
    ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 5 " + basis).status, 0);
    const auto tabelle = starte("text " + liga + " tabelle 1 " + basis);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    const auto json = starte("table " + liga + " " + basis);
    // the text table lists the teams in the engine's order
    std::size_t vorher = 0;
    for (std::size_t pos = json.aus.find("\"Name\":\""); pos != std::string::npos;
         pos = json.aus.find("\"Name\":\"", pos + 1)) {
        // `"Name":"` is 8 characters, so `anfang` is the first character of the name and `ende`
        // its closing quote.
        const std::size_t anfang = pos + 8, ende = json.aus.find('"', anfang);
        const std::string name = json.aus.substr(anfang, ende - anfang);
        // Only the first ten characters of each name are searched for.
        const std::size_t stelle = tabelle.aus.find(name.substr(0, 10), vorher);
        ASSERT_NE(stelle, std::string::npos) << name << "\n" << tabelle.aus;
        vorher = stelle;
    }
    EXPECT_EQ(starte("text " + liga + " spielplan 1 " + basis).status, 0);
    // An unknown statistic name is wrong usage.
    EXPECT_EQ(starte("text " + liga + " nirgends 1 " + basis).status, 2);
}

TEST_F(Cli, Holidays)
{
    // Season 2011 with state 16 lists 33 named entries, and the season reaches into 2012, as the
    // Easter Monday entry shows.
    const auto e = starte("holidays --season 2011 --state 16");
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(test::vorkommen(e.aus, "\"name\":"), 33);
    EXPECT_NE(
        e.aus.find("{\"name\":\"Ostermontag\",\"von\":\"09.04.2012\",\"bis\":\"09.04.2012\"}"), std::string::npos);
    // Without `--state`, or with state 17, the command is wrong usage.
    EXPECT_EQ(starte("holidays --season 2011").status, 2);
    EXPECT_EQ(starte("holidays --season 2011 --state 17").status, 2);
}

TEST_F(Cli, WrongUsageExitsWithTwo)
{
    // Empty input, an unknown command, a missing file, an unknown option, a missing or non-numeric
    // value, contradictory `--ja --nein`, half 3, an unknown `--four` mode, an impossible date, a
    // schedule without start, and a derby pairing a team with itself.
    for (const char* argumente : {"", "zaubern", "info", "info a.Lga --gibtsnicht", "demo x.Lga --teams",
             "demo x.Lga --teams acht", "info a.Lga --ja --nein", "table a.Lga --half 3", "table a.Lga --four middle",
             "table a.Lga --until 32.01.2026", "schedule a.Lga --half 1",
             "schedule a.Lga --half 1 --start 1.1.2026 --derby 3,3"}) {
        const auto e = starte(std::string(argumente) + " " + basis);
        EXPECT_EQ(e.status, 2) << argumente;
        // Every usage error also prints the usage text.
        EXPECT_NE(e.fehler.find("Aufruf: brax-cli"), std::string::npos) << argumente;
    }
}

TEST_F(Cli, UserErrorsExitWithOneAndTheirMessage)
{
    // A file that does not exist gets the same message as one in the wrong format.
    auto e = starte("info " + (tmp / "fehlt.Lga").string() + " " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Leider konnte die Datei nicht geladen werden.\nDas Format ist nicht korrekt."),
        std::string::npos)
        << e.fehler;

    // Seventeen teams lie outside the range named in the message, so the demo is refused with exit
    // 1.
    e = starte("demo " + (tmp / "x.Lga").string() + " --teams 17 " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("3 bis 16 Mannschaften"), std::string::npos) << e.fehler;

    // The missing catalog is reported even though x.Lga does not exist either, so the catalog is
    // loaded before the league.
    e = starte("info x.Lga --katalog " + (tmp / "kein.ssy").string() + " " + basis);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Die Spielsystemedatei konnte nicht gefunden werden !"), std::string::npos) << e.fehler;
}

}  // namespace
}  // namespace brax
