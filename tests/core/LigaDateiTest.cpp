/*
 * Tests loading, saving, temporary files, discarding and fixture reset of league files against a
 * TestSitzung whose dialogs answer from a script. ligaDatei writes a current-format file from a
 * separate session, so the session under test starts from its own state. Each test checks the
 * returned result, the exact dialog texts, the document's saved flag and the bytes on disk.
 * Dateigrenze lowers the process file-size limit so writes fail as on a full disk, to show that a
 * failed save reports the reason and leaves the earlier file unchanged.
 */
#include "core/LigaDatei.h"
#include "LigaFixtures.h"
#include "core/Zuruecksetzen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sys/resource.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;
using test::TestSitzung;

// Same rejection text as the loader shows, \r included.
constexpr const char* kFormatFalsch = "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";

class LigaDateiTest : public testing::Test {
protected:
    // A small current-format league at path.
    void ligaDatei(const fs::path& pfad, const char* teamName = "TTC Grünwald", int saison = 2025)
    {
        // A separate session, so writing the file never changes the league or saved flag of t.
        TestSitzung quelle;
        ligaEinrichten(quelle.sitzung).Saison = saison;
        ligaEinrichten(quelle.sitzung).Teams[1].Name.setzen(teamName);
        // Differs from any file name, so the tests show Kurzname is derived from the path and not
        // taken from the file.
        ligaEinrichten(quelle.sitzung).Kurzname.setzen("Etwas anderes");
        quelle.sitzung.dokument().LigaPfad = pfad;
        // An ASSERT here only returns from the helper; the calling test continues and fails later.
        ASSERT_TRUE(LigaSchreiben(quelle.sitzung, false));
    }
    fs::path files() const { return t.sitzung.ordner.FilesPfad; }
    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }

    TestSitzung t;
};

TEST_F(LigaDateiTest, KurznameFollowsTheFileNameWhateverTheFileHolds)
{
    const struct {
        const char* datei;
        const char* kurzname;
    } faelle[] = {
        {"KreisligaA.Lga", "KreisligaA"},
        {"KreisligaA.Tmp", "KreisligaA"},
        {"Bezirksoberliga-Sued-Herren.Lga", "Bezirksoberliga-Sued"},
        {"Weißenburg.lga", "Weißenburg"},
    };
    for (const auto& f : faelle) {
        ligaDatei(files() / f.datei);
        // Marked unsaved first, so the test shows that a successful load marks the document saved.
        t.sitzung.dokument().ungesichertMarkieren();
        EXPECT_EQ(LigaLaden(t.sitzung, files() / f.datei, true), LadeErgebnis::Geladen) << f.datei;
        EXPECT_EQ(liga().Kurzname.text(), f.kurzname);
        EXPECT_EQ(liga().Teams[1].Name.text(), "TTC Grünwald");
        EXPECT_TRUE(t.sitzung.dokument().gesichert());
        EXPECT_EQ(t.dialoge.texte().back(), "Die Daten wurden geladen !");
    }
    // A name with no extension yields an empty Kurzname.
    EXPECT_EQ(kurznameAusPfad("/x/abc"), "");
}

TEST_F(LigaDateiTest, LoadsWithoutMessageAndIgnoresBytesBeyondTheRecord)
{
    ligaDatei(files() / "Lang.Lga");
    {
        // The scoped ofstream is flushed and closed before the file is loaded.
        std::ofstream(files() / "Lang.Lga", std::ios::app) << "angehaengter Rest";
    }
    // With false no success message is shown, so meldungen must stay empty.
    EXPECT_EQ(LigaLaden(t.sitzung, files() / "Lang.Lga", false), LadeErgebnis::Geladen);
    EXPECT_EQ(liga().Teams[1].Name.text(), "TTC Grünwald");
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

TEST_F(LigaDateiTest, FilesThatAreNoCurrentLeagueEndInTheFormatMessageAndANewLeague)
{
    ligaDatei(files() / "Gut.Lga", "Vorher geladen");
    ASSERT_EQ(LigaLaden(t.sitzung, files() / "Gut.Lga", false), LadeErgebnis::Geladen);

    // Three rejected inputs: season 0, one byte short of kLigaGroesse, and a file that does not
    // exist; all give the same single message.
    ligaDatei(files() / "SaisonNull.Lga", "Saison 0", 0);
    const std::string kurz = test::dateiLesen(files() / "Gut.Lga").substr(0, kLigaGroesse - 1);
    test::dateiSchreiben(files() / "Kurz.Lga", kurz);
    for (const char* datei : {"SaisonNull.Lga", "Kurz.Lga", "Fehlt.Lga"}) {
        // Fields a reset must clear are dirtied before every case.
        liga().Teams[1].Name.setzen("Vorher geladen");
        liga().Teams[1].Wuensche[1].setzen("Heimspiele freitags");
        liga().Paarungen[1][1].HeimrechtGetauscht = 1;
        t.dialoge.leeren();
        t.sitzung.dokument().ungesichertMarkieren();
        EXPECT_EQ(LigaLaden(t.sitzung, files() / datei, true), LadeErgebnis::NichtGeladen) << datei;
        EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{kFormatFalsch}) << datei;
        EXPECT_TRUE(liga().Teams[1].Name.leer()) << datei << ": the record is reset";
        EXPECT_TRUE(liga().Teams[1].Wuensche[1].leer()) << datei << ": nothing of the previous league stays";
        EXPECT_EQ(liga().Paarungen[1][1].HeimrechtGetauscht, 0) << datei;
        EXPECT_EQ(liga().Saison, 2026);
        EXPECT_TRUE(t.sitzung.dokument().gesichert());
    }
    // The short file keeps its bytes after the rejected load.
    EXPECT_EQ(test::dateiLesen(files() / "Kurz.Lga"), kurz) << "a failed load never writes";
}

TEST_F(LigaDateiTest, SingleDayCalendarEntriesAreRepairedOnLoad)
{
    liga().Saison = 2025;
    // Art 0, 1 and 2 go into Termine[1..3], each spanning 3 to 9 October; after reloading, Art 0
    // and 2 end on their first day while Art 1 keeps 9 October.
    for (int art = 0; art <= 2; ++art) {
        auto& termin = liga().Termine[art + 1];
        termin.Art = static_cast<Byte>(art);
        termin.Bezeichnung.setzen("Termin");
        termin.Von = Datum::ausTag(2025, 10, 3);
        termin.Bis = Datum::ausTag(2025, 10, 9);
    }
    t.sitzung.dokument().LigaPfad = files() / "Termine.Lga";
    ASSERT_TRUE(LigaSchreiben(t.sitzung, false));
    ASSERT_EQ(LigaLaden(t.sitzung, t.sitzung.dokument().LigaPfad, false), LadeErgebnis::Geladen);
    EXPECT_EQ(liga().Termine[1].Bis, Datum::ausTag(2025, 10, 3));
    EXPECT_EQ(liga().Termine[2].Bis, Datum::ausTag(2025, 10, 9)) << "school holidays keep their end";
    EXPECT_EQ(liga().Termine[3].Bis, Datum::ausTag(2025, 10, 3));
}

TEST_F(LigaDateiTest, SaveAsksAndWritesTheLeagueFileNamedAfterKurzname)
{
    liga().Kurzname.setzen("KreisligaA");
    t.sitzung.dokument().ungesichertMarkieren();
    // Declining the question writes nothing and leaves the document unsaved.
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(LigaSpeichern(t.sitzung));
    EXPECT_FALSE(fs::exists(files() / "KreisligaA.Lga"));
    EXPECT_FALSE(t.sitzung.dokument().gesichert());

    // Zwischenspeichern puts KreisligaA.Tmp beside the league file.
    ASSERT_TRUE(Zwischenspeichern(t.sitzung));
    EXPECT_TRUE(fs::exists(files() / "KreisligaA.Tmp"));
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_TRUE(LigaSpeichern(t.sitzung));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Liga-Daten unter \"KreisligaA\" speichern ?",
                                     "Die Daten wurden unter \"KreisligaA.Lga\" gesichert !"}));
    EXPECT_EQ(t.sitzung.dokument().LigaPfad, files() / "KreisligaA.Lga");
    // The saved file holds exactly the in-memory league's bytes.
    EXPECT_EQ(test::dateiLesen(files() / "KreisligaA.Lga"), test::bytesVon(liga()));
    EXPECT_TRUE(t.sitzung.dokument().gesichert());
}

// Lets every write beyond `grenze` bytes fail for the lifetime of the object,
// as a full disk would.
class Dateigrenze {
public:
    // Exceeding RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with EFBIG instead.
    explicit Dateigrenze(rlim_t grenze)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        // Restores the limit first, then the previous handler, so no later write in the process is
        // hit.
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    // alt_ holds the limits from before construction and signal_ the previous SIGXFSZ handler.
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

TEST_F(LigaDateiTest, AFailedWriteReportsAndLeavesThePreviousFileIntact)
{
    liga().Kurzname.setzen("Voll");
    liga().Teams[1].Name.setzen("Erste Fassung");
    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(LigaSpeichern(t.sitzung));
    const std::string vorher = test::dateiLesen(files() / "Voll.Lga");

    liga().Teams[1].Name.setzen("Zweite Fassung");
    t.sitzung.dokument().ungesichertMarkieren();
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    {
        // Scoped so the limit is lifted again before the assertions read files.
        Dateigrenze grenze(100000);
        EXPECT_FALSE(LigaSpeichern(t.sitzung));
    }
    // The message names the system's reason.
    EXPECT_EQ(t.dialoge.texte().back(), "FEHLER BEIM SPEICHERN\r(Datei zu groß)");
    EXPECT_FALSE(t.sitzung.dokument().gesichert()) << "unsaved data stays marked unsaved";
    // The old file keeps its bytes, so the failed save did not truncate it.
    EXPECT_EQ(test::dateiLesen(files() / "Voll.Lga"), vorher);
    EXPECT_EQ(liga().Teams[1].Name.text(), "Zweite Fassung");

    t.dialoge.leeren();
    {
        Dateigrenze grenze(100000);
        // Fails under the same limit and still reports, although it otherwise shows no message.
        EXPECT_FALSE(Zwischenspeichern(t.sitzung));
    }
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"FEHLER BEIM SPEICHERN\r(Datei zu groß)"})
        << "also without message";
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(files()))
        dateien.push_back(e.path().filename().string());
    // Only the earlier league file remains, so no partial file from the failed writes stays
    // behind.
    EXPECT_EQ(dateien, std::vector<std::string>{"Voll.Lga"}) << "no temporary file is left behind";
}

TEST_F(LigaDateiTest, DiscardQuestionOnlyWhenUnsaved)
{
    // A saved document confirms at once, with no question.
    EXPECT_TRUE(DatenVerwerfenBestaetigt(t.sitzung));
    EXPECT_TRUE(t.dialoge.meldungen.empty());
    t.sitzung.dokument().ungesichertMarkieren();
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(DatenVerwerfenBestaetigt(t.sitzung));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Sollen die aktuellen Daten verworfen werden ?"});
    EXPECT_FALSE(t.sitzung.dokument().gesichert());
}

TEST_F(LigaDateiTest, TempFilesAreDeletedAtTheEnd)
{
    // .Tmp in any letter case is deleted; other extensions and a folder named with .tmp stay.
    for (const char* datei : {"A.Tmp", "B.tmp", "C.TMP", "A.Lga", "Notiz.txt"})
        test::dateiSchreiben(files() / datei, "x");
    fs::create_directory(files() / "Ordner.tmp");
    TempDateienLoeschen(t.sitzung);
    std::set<std::string> rest;
    for (const auto& e : fs::directory_iterator(files()))
        rest.insert(e.path().filename().string());
    EXPECT_EQ(rest, (std::set<std::string>{"A.Lga", "Notiz.txt", "Ordner.tmp"}));
}

TEST_F(LigaDateiTest, ClearingAFixtureDeletesItsReportFile)
{
    liga().Kurzname.setzen("Liga");
    // Every field is set so the reset can be checked field by field.
    auto& p = liga().Paarungen[2][7];
    p.Heim = 3;
    p.Gast = 4;
    p.Status = 0;
    p.System = 0;
    p.Ergebnis[1] = 2;
    p.Saetze[1][1] = -11;
    p.HeimrechtGetauscht = 1;
    const fs::path ordner = t.sitzung.ordner.BerichtPfad / "Liga";
    fs::create_directories(ordner);
    test::dateiSchreiben(ordner / "2_7.txt", "Bericht");
    test::dateiSchreiben(ordner / "2_8.txt", "anderer Bericht");
    // Resets the fixture to its defaults, Status 3 and System 1, and deletes the report file named
    // after both indices in the league's report folder.
    LeerePaarung(t.sitzung, 2, 7);
    EXPECT_EQ(p.Heim, 0);
    EXPECT_EQ(p.Status, 3);
    EXPECT_EQ(p.System, 1);
    EXPECT_EQ(p.Ergebnis[1], 0);
    EXPECT_EQ(p.Saetze[1][1], 0);
    EXPECT_EQ(p.HeimrechtGetauscht, 1) << "not part of the fixture reset";
    EXPECT_FALSE(fs::exists(ordner / "2_7.txt"));
    EXPECT_TRUE(fs::exists(ordner / "2_8.txt"));
    // No report file for this fixture, so no message is expected.
    LeerePaarung(t.sitzung, 2, 9);  // no report file: nothing to say
    EXPECT_TRUE(t.dialoge.meldungen.empty());
}

}  // namespace
}  // namespace brax
