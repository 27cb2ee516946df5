/*
 * Tests the program start. It checks which command-line argument counts as a league, how a
 * league's label comes from its file name, and that the start ends with messages when the Files
 * folder or the game system catalogue is missing. It also checks that settings and catalogue are
 * read, and that startLigaLaden either loads a named league or resets to an empty, saved one.
 */
#include "app/Startablauf.h"
#include "LigaFixtures.h"
#include "TestKatalog.h"
#include "core/IniDatei.h"
#include "core/LigaDatei.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;
using test::TempOrdner;

// Writes a catalogue as the raw bytes of a SystemKatalog with one filled entry at index 1; the
// start test places it as Files/SplSystem.ssy.
void katalogSchreiben(const fs::path& datei)
{
    SystemKatalog katalog{};
    katalog.Eintraege[1] = test::testSystem("Sechser", {16, 6, 3, 9, 0, 0}, {11, 12}, {12, 11});
    test::dateiSchreiben(datei, {reinterpret_cast<const char*>(&katalog), sizeof katalog});
}

TEST(Startablauf, OnlyAnExistingLgaFileInAnyCaseIsLoaded)
{
    TempOrdner t;
    // The ".lga" extension matches in any case. A ".txt" file, a missing file, a folder named
    // Ordner.lga and a name "Lga" with no dot do not count.
    for (const char* name : {"Liga.LGA", "liga.lga", "Kreis.Lga", "Liga.txt", "Lga"})
        test::dateiSchreiben(t / name, "x");
    fs::create_directories(t / "Ordner.lga");
    const struct {
        std::string argument;
        bool geladen;
    } faelle[] = {
        {(t / "Liga.LGA").string(), true},
        {(t / "liga.lga").string(), true},
        {(t / "Kreis.Lga").string(), true},
        {(t / "Liga.txt").string(), false},
        {(t / "Fehlt.Lga").string(), false},
        {(t / "Ordner.lga").string(), false},
        {(t / "Lga").string(), false},
        {"", false},
    };
    // A second argument is passed each time and does not change the outcome; an empty argument
    // list gives no league either.
    for (const auto& f : faelle)
        EXPECT_EQ(startLiga({f.argument, "zweites.Lga"}).has_value(), f.geladen) << f.argument;
    EXPECT_FALSE(startLiga({}).has_value());
}

TEST(Startablauf, LeagueLabelDropsTheExtensionByCharacters)
{
    // The extension is cut by characters, so UTF-8 letters such as "ü" in the name or in the
    // extension come through whole. A name without a dot gives an empty label.
    EXPECT_EQ(ligaBeschriftung("/daten/KreisligaA.Lga"), "KreisligaA");
    EXPECT_EQ(ligaBeschriftung("/daten/Bezirksliga Süd.tmp"), "Bezirksliga Süd");
    EXPECT_EQ(ligaBeschriftung("Süd.äöü"), "Süd");
    // The label is not cut to the 20 characters of Kurzname.
    EXPECT_EQ(ligaBeschriftung("Verbandsoberliga_Nord_Herren.Lga"), "Verbandsoberliga_Nord_Herren");
    EXPECT_EQ(ligaBeschriftung("abc"), "");
}

TEST(Startablauf, EndsWithoutFilesFolderOrCatalogue)
{
    TempOrdner t;
    SkriptDialoge dialoge;
    // Each missing piece is reported with its own message followed by the closing message, and no
    // session is made.
    EXPECT_EQ(sitzungStarten(t.pfad(), dialoge), nullptr);
    EXPECT_EQ(dialoge.texte(), (std::vector<std::string>{"Das Unterverzeichnis Files wurde nicht gefunden !",
                                   "Das Programm wird wieder beendet."}));
    dialoge.leeren();
    fs::create_directories(t / "Files");
    EXPECT_EQ(sitzungStarten(t.pfad(), dialoge), nullptr);
    EXPECT_EQ(dialoge.texte(), (std::vector<std::string>{"Die Spielsystemedatei konnte nicht gefunden werden !",
                                   "Das Programm wird wieder beendet."}));
}

TEST(Startablauf, StartsWithSettingsAndCatalogue)
{
    TempOrdner t;
    SkriptDialoge dialoge;
    fs::create_directories(t / "Files");
    katalogSchreiben(t / "Files" / "SplSystem.ssy");
    IniDatei ini;
    // The HTML path comes from the Pfade section of Setting.ini, while the Files path is the Files
    // folder below the given program folder.
    ini.setzen("Pfade", "Pfad_HTML", (t / "Web").string());
    ASSERT_TRUE(ini.schreiben(t / "Setting.ini"));

    const auto sitzung = sitzungStarten(t.pfad(), dialoge);
    ASSERT_NE(sitzung, nullptr);
    EXPECT_TRUE(dialoge.texte().empty());
    EXPECT_EQ(sitzung->ordner.HTMLPfad, t / "Web");
    EXPECT_EQ(sitzung->ordner.FilesPfad, t / "Files");
    EXPECT_EQ(sitzung->katalog.Eintraege[1].Name.text(), "Sechser");
    // A fresh session starts with nothing unsaved and no exit confirmed.
    EXPECT_TRUE(sitzung->dokument().gesichert());
    EXPECT_FALSE(sitzung->BeendenBestaetigt);
}

TEST(Startablauf, TimerLoadsTheNamedLeagueOrResets)
{
    test::TestSitzung t;
    auto& s = t.sitzung;
    ligaEinrichten(s).Teams[1].Name.setzen("TTC Musterstadt");
    s.dokument().LigaPfad = t.ordner / "Files" / "KreisligaA.LGA";
    ASSERT_TRUE(LigaSchreiben(s, false));

    // The league in memory is then changed and marked unsaved, so the load below has to replace it
    // from the file.
    ligaEinrichten(s).Teams[1].Name.setzen("");
    s.dokument().ungesichertMarkieren();
    // Loading sets Kurzname from the file name, brings back the saved team, marks the document
    // saved and leads to the main menu.
    EXPECT_EQ(startLigaLaden(s, t.ordner / "Files" / "KreisligaA.LGA"), StartAnzeige::Hauptmenue);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    EXPECT_EQ(s.liga().Kurzname.text(), "KreisligaA");
    EXPECT_EQ(s.liga().Teams[1].Name.text(), "TTC Musterstadt");
    EXPECT_TRUE(s.dokument().gesichert());

    s.dokument().ungesichertMarkieren();
    // With no league named, the data is reset to an empty league and marked saved, and the file
    // screen comes up.
    EXPECT_EQ(startLigaLaden(s, std::nullopt), StartAnzeige::DateiVerwaltung);
    EXPECT_EQ(s.liga().Kurzname.text(), "");
    EXPECT_EQ(s.liga().Teams[1].Name.text(), "");
    EXPECT_TRUE(s.dokument().gesichert());
}

}  // namespace
}  // namespace brax
