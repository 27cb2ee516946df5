/*
 * Drives the command-line program as a separate process against a demo league file in a temporary
 * folder, and checks the settings command "optionen" and the calendar command "kalender". The
 * fixture builds the league in SetUp, so each test starts from the same seeded six-team 2025
 * season. starte appends the build folder as --basis to every call, and wert pulls single values
 * out of the JSON printed on stdout. Checks compare the exit status (0 success, 1 refused value or
 * declined question, 2 wrong usage), the stderr text and, for refusals, the file's bytes before
 * and after the call.
 */
#include "CliLauf.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

class OptionenCli : public testing::Test {
protected:
    // ASSERT inside SetUp ends the test when the demo command fails, so no test body runs against
    // a league file that was never written.
    void SetUp() override { ASSERT_EQ(starte("demo " + liga + " --teams 6 --seed 4 --season 2025").status, 0); }
    test::CliLauf starte(const std::string& argumente)
    {
        // The build directory is always the last option, so the program reads its catalogue files
        // from there whatever command comes first.
        return test::starteCli(argumente + " --basis " + BRAX_BUILD_DIR, tmp);
    }
    // The whole league file as one string, used to prove byte for byte that a refused command
    // wrote nothing.
    std::string bytes() const { return test::dateiLesen(liga); }
    // The value behind "name": in a JSON answer, up to the next comma or brace.
    static std::string wert(const std::string& json, const std::string& name)
    {
        // The key includes both quotes and the colon, so "Farben[1].Platz1" matches only that
        // exact key and not a longer name that merely ends the same way.
        const std::string schluessel = "\"" + name + "\":";
        const auto anfang = json.find(schluessel);
        // The marker "<fehlt>" cannot be a real JSON value, so a test can expect a key to be
        // absent, as the Platz2 check does.
        if (anfang == std::string::npos)
            return "<fehlt>";
        const auto von = anfang + schluessel.size();
        // A string value keeps its quotes, as the Staffelleiter.Name check expects. When no comma
        // or brace follows, find_first_of returns npos and substr takes the rest of the text.
        return json.substr(von, json.find_first_of(",}", von) - von);
    }

    test::TempOrdner tmp;
    // Declared after tmp on purpose: members initialise in declaration order, so the folder exists
    // before this path is built from it.
    const std::string liga = (tmp / "Kreisliga.Lga").string();
};

TEST_F(OptionenCli, PrintsAndChangesTheSettingsWithTheRecordsNames)
{
    const auto vorher = starte("optionen " + liga);
    ASSERT_EQ(vorher.status, 0) << vorher.fehler;
    EXPECT_EQ(wert(vorher.aus, "Punkte"), "1");
    EXPECT_EQ(wert(vorher.aus, "Saison"), "2025");
    EXPECT_EQ(wert(vorher.aus, "QuotErfolg"), "2.4");
    EXPECT_EQ(wert(vorher.aus, "Farben[1].Platz1"), "1");
    EXPECT_EQ(wert(vorher.aus, "Farben[1].Platz2"), "<fehlt>") << "the champion's mark has one place";
    // Taken from the first "PlusPunkte" key in the table output, so the test compares the same
    // team's points before and after the change.
    const std::string punkteVorher = wert(starte("table " + liga).aus, "PlusPunkte");

    // Several --set options in one call are applied together. "2,5" uses a decimal comma and is
    // printed back as 2.5. The name with umlauts and a hyphen is quoted for the shell.
    const auto gesetzt
        = starte("optionen " + liga
                 + " --set Punkte=2 --set \"Staffelleiter.Name=Müller-Lüdenscheidt\" --set ExtraQuotient=11"
                   " --set QuotErfolg=2,5 --set SystemVariabel=1 --set VarSysteme=2 --verlauf");
    ASSERT_EQ(gesetzt.status, 0) << gesetzt.fehler;
    // --verlauf reports edits on stderr, and the whole call must produce exactly this single line.
    EXPECT_EQ(gesetzt.fehler, "Bearbeitung: Stammdaten geändert\n") << "one edit for all fields";
    EXPECT_EQ(wert(gesetzt.aus, "Staffelleiter.Name"), "\"Müller-Lüdenscheidt\"");
    EXPECT_EQ(wert(gesetzt.aus, "QuotErfolg"), "2.5");
    // Only VarSysteme=2 is given, yet the stored list is [1,2].
    EXPECT_NE(gesetzt.aus.find("\"VarSysteme\":[1,2]"), std::string::npos) << "the master system stays allowed";

    // The stored scheme counts: a win gives three points instead of two.
    const std::string punkteNachher = wert(starte("table " + liga).aus, "PlusPunkte");
    // Only inequality is checked; the exact numbers depend on the seeded season.
    EXPECT_NE(punkteNachher, punkteVorher);
    // A fresh "optionen" run reads the file again, so this shows the value was stored and not just
    // echoed.
    EXPECT_EQ(wert(starte("optionen " + liga).aus, "Punkte"), "2") << "written to the file";
}

// A value the screen would not take ends with 1 and its reason; an unknown
// field is wrong usage. Either way the file keeps every byte, also when an
// earlier --set of the same call was fine.
TEST_F(OptionenCli, RefusedValuesLeaveTheFileUnchanged)
{
    // Each case holds the --set arguments, the expected exit status and a fragment that must
    // appear on stderr.
    const struct {
        std::string setzen;
        int status;
        std::string grund;
    } faelle[] = {
        {"--set TabSort=3 --set Punkte=5", 1, "Punkte: erlaubt sind die Werte 1 bis 4."},
        {"--set QuotientBasis=100", 1, "Die Basispunkte gelten nur für die Quotientensysteme 2 bis 12."},
        {"--set ExtraQuotient=11 --set QuotientBasis=100", 1, "Beim Quotientensystem 11 gelten die Faktoren"},
        {"--set QuotSieg=0,1", 1, "nur für das Quotientensystem 11"},
        {"--set ExtraQuotient=3 --set QuotientBasis=123456789", 1, "QuotientBasis: erlaubt sind die Werte 0 bis"},
        {"--set Saison=2099", 1, "Saison: erlaubt sind die Jahre 2001 bis 2098."},
        {"--set Liga=" + std::string(61, 'x'), 1, "Liga: höchstens 60 Zeichen."},
        {"--set SpielNrPrefix=ABCDE", 1, "SpielNrPrefix: höchstens 4 Zeichen."},
        {"--set SpielSystem=20", 1, "Das Spielsystem 20 ist im Katalog nicht belegt."},
        {"--set VarSysteme=1", 1, "nur bei \"Variabel\""},
        {"--set MinEinzelH=2", 1, "nur bei \"Manuell einstellen\""},
        {"--set Farben[2].Platz1=7", 1, "Die Platzliste hat nur \"-\" (0) und 6 Plätze."},
        {"--set HTMLLinkAdresse=example.org", 1, "HTMLLink=1"},
        {"--set TabSort=x", 1, "TabSort: \"x\" ist keine ganze Zahl."},
        {"--set Tabellenfarbe=1", 2, "Unbekanntes Feld: Tabellenfarbe"},
        {"--set TabSort", 2, "Unbekanntes Feld: TabSort"},
    };
    // System 0 is set first so that QuotientBasis=100 on its own hits the "systems 2 to 12" rule.
    // The byte snapshot is taken only after this setup write.
    ASSERT_EQ(starte("optionen " + liga + " --set ExtraQuotient=0").status, 0);
    const std::string vorher = bytes();
    for (const auto& fall : faelle) {
        // Failures inside the loop are labelled with the arguments of the case that caused them.
        SCOPED_TRACE(fall.setzen);
        const auto lauf = starte("optionen " + liga + " " + fall.setzen);
        EXPECT_EQ(lauf.status, fall.status);
        EXPECT_NE(lauf.fehler.find(fall.grund), std::string::npos) << lauf.fehler;
        // A refused run prints nothing on stdout, not even part of the settings.
        EXPECT_TRUE(lauf.aus.empty());
        // EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print the whole binary file.
        EXPECT_TRUE(bytes() == vorher);
    }
}

TEST_F(OptionenCli, SeasonAndSystemWarnAsTheScreenDoes)
{
    // Both changes are warned about on stderr, yet the run exits 0 and the new season is stored.
    const auto lauf = starte("optionen " + liga + " --set Saison=2026 --set SpielSystem=2");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Achtung ! Durch das Ändern des Saisonjahres müssen sie auch"), std::string::npos);
    EXPECT_NE(
        lauf.fehler.find("Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen Paarungen !"),
        std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(wert(lauf.aus, "Saison"), "2026");
}

TEST_F(OptionenCli, CalendarIsGeneratedEditedAndImported)
{
    // Deleting with --all and --ja empties the calendar, and the program prints the remaining list
    // as "[]".
    const auto leer = starte("kalender delete " + liga + " --all --ja");
    ASSERT_EQ(leer.status, 0) << leer.fehler;
    EXPECT_EQ(leer.aus, "[]\n");

    // Saxony: the 33 holidays of every state, Buß- und Bettag, Fronleichnam and Reformationstag.
    EXPECT_EQ(starte("kalender generate " + liga + " --land 12 --nein").status, 1) << "the question answered no";
    EXPECT_EQ(starte("kalender generate " + liga + " --land 12 --saison 2024 --ja").status, 1) << "another season";
    const auto sachsen = starte("kalender generate " + liga + " --land 12 --ja");
    ASSERT_EQ(sachsen.status, 0) << sachsen.fehler;
    // Entries are numbered from 1, so the generated list ends at Nr 36 and Nr 37 does not exist
    // yet.
    EXPECT_NE(sachsen.aus.find("\"Nr\":36,"), std::string::npos);
    EXPECT_EQ(sachsen.aus.find("\"Nr\":37,"), std::string::npos);
    EXPECT_NE(sachsen.aus.find("\"Von\":\"19.11.2025\",\"Bis\":\"19.11.2025\",\"Bezeichnung\":\"Buß- und Bettag\""),
        std::string::npos)
        << sachsen.aus;

    // Holidays of several days keep their end; the list stays in date order.
    const auto ferien
        = starte("kalender add " + liga + " --name Herbstferien --art 1 --von 20.10.2025 --bis 31.10.2025");
    ASSERT_EQ(ferien.status, 0) << ferien.fehler;
    EXPECT_NE(ferien.aus.find("{\"Nr\":1,\"Art\":0,\"Von\":\"08.09.2025\""), std::string::npos) << ferien.aus;
    EXPECT_NE(
        ferien.aus.find("\"Art\":1,\"Von\":\"20.10.2025\",\"Bis\":\"31.10.2025\",\"Bezeichnung\":\"Herbstferien\""),
        std::string::npos);
    // A two-character name is refused as a value (status 1), not as wrong usage.
    EXPECT_EQ(starte("kalender add " + liga + " --name Ab --von 01.11.2025").status, 1) << "a name of 2 characters";
    // With 37 entries, number 38 passes the argument check but names no entry, so the status is 1.
    EXPECT_EQ(starte("kalender delete " + liga + " 38").status, 1) << "37 entries";
    // Deleting entry 1 needs --ja. Entry 1 held "Mariä Geburt", and after renumbering the last
    // entry is Nr 36 again.
    const auto geloescht = starte("kalender delete " + liga + " 1 --ja");
    ASSERT_EQ(geloescht.status, 0);
    EXPECT_EQ(geloescht.aus.find("Mariä Geburt"), std::string::npos);
    EXPECT_NE(geloescht.aus.find("\"Nr\":36,"), std::string::npos);

    const std::string andere = (tmp / "Andere.Lga").string();
    // A second league with its own generated calendar serves as the import source.
    ASSERT_EQ(starte("demo " + andere + " --teams 4 --seed 1 --season 2025").status, 0);
    const auto import = starte("kalender import " + andere + " " + liga + " --ja");
    ASSERT_EQ(import.status, 0) << import.fehler;
    // The import prints the target's full calendar afterwards, which must match a plain listing of
    // it.
    EXPECT_EQ(import.aus, starte("kalender " + liga).aus) << "the whole calendar taken over";
    // A target league file that does not exist ends with status 1.
    EXPECT_EQ(starte("kalender import " + andere + " " + (tmp / "fehlt.Lga").string() + " --ja").status, 1);
    // Each of these lacks a required argument. They return 2 even though x.Lga does not exist, so
    // usage is checked before any file is opened.
    for (const char* falsch : {"kalender", "kalender add x.Lga", "kalender delete x.Lga 0", "kalender generate x.Lga"})
        EXPECT_EQ(starte(std::string(falsch)).status, 2) << falsch;
}

}  // namespace
}  // namespace brax
