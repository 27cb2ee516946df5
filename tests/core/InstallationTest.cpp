/*
 * Tests arbeitsordner, which picks the folder the program works in and returns it as an Ergebnis
 * with a reason on failure. A program outside a bin folder that has share/brax beside it keeps its
 * own folder. An installed program gets a user data folder under XDG_DATA_HOME or HOME, and files
 * missing there are copied from share/brax. The fixture builds such an installation in a temporary
 * folder and answers variable lookups from a map.
 */
#include "core/Installation.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <map>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::dateiLesen;

void dateiSchreiben(const fs::path& pfad, const std::string& inhalt)
{
    // Creates the parent folders first, so files can go deep into the fresh temporary tree.
    fs::create_directories(pfad.parent_path());
    test::dateiSchreiben(pfad, inhalt);
}

// usr/bin holds the program and usr/share/brax holds three shared files that a new data folder is
// expected to receive.
struct Installiert : ::testing::Test {
    test::TempOrdner t;
    fs::path bin = t / "usr" / "bin";
    fs::path geteilt = t / "usr" / "share" / "brax";
    // The environment seen by arbeitsordner. Names missing from the map read as unset.
    std::map<std::string, std::string> variablen;

    Installiert()
    {
        fs::create_directories(bin);
        dateiSchreiben(geteilt / "Files" / "SplSystem.ssy", "Katalog");
        dateiSchreiben(geteilt / "Files" / "Test.Lga", "Demoliga");
        dateiSchreiben(geteilt / "HTML" / "Vorlage" / "Style.css", "body {}");
    }

    Ergebnis<fs::path> ort(const fs::path& programm)
    {
        // Lookups answer only from variablen, so the process's real HOME never changes a result.
        return arbeitsordner(programm, [this](const char* name) -> std::optional<std::string> {
            const auto it = variablen.find(name);
            return it == variablen.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }
};

// Beside its build or in an unpacked folder the program keeps everything beside
// itself; a folder named bin without share/brax beside it is no installation.
TEST_F(Installiert, AProgramOutsideAnInstallationKeepsItsFoldersBesideItself)
{
    variablen["HOME"] = (t / "heim").string();
    for (const fs::path& ordner : {t / "build", t / "entpackt" / "bin"}) {
        fs::create_directories(ordner);
        const auto o = ort(ordner);
        ASSERT_TRUE(o);
        EXPECT_EQ(*o, ordner);
    }
    // No data folder was made under HOME, because neither folder counts as an installation.
    EXPECT_FALSE(fs::exists(t / "heim"));
}

TEST_F(Installiert, TheUsersDataFolderGetsWhatItLacksAndKeepsWhatItHas)
{
    variablen["HOME"] = (t / "heim").string();
    const fs::path daten = t / "heim" / ".local" / "share" / "brax";
    dateiSchreiben(daten / "Files" / "Test.Lga", "meine Liga");

    const auto o = ort(bin);
    // On failure grund() gives the reason, printed to explain the assertion.
    ASSERT_TRUE(o) << o.grund();
    EXPECT_EQ(*o, daten);
    EXPECT_EQ(dateiLesen(daten / "Files" / "SplSystem.ssy"), "Katalog");
    EXPECT_EQ(dateiLesen(daten / "HTML" / "Vorlage" / "Style.css"), "body {}");
    // The user's own league file is kept, not replaced by the shared demo file.
    EXPECT_EQ(dateiLesen(daten / "Files" / "Test.Lga"), "meine Liga");
}

TEST_F(Installiert, XdgDataHomeWinsWhenItIsAnAbsolutePath)
{
    variablen["HOME"] = (t / "heim").string();
    variablen["XDG_DATA_HOME"] = (t / "xdg").string();
    EXPECT_EQ(*ort(bin), t / "xdg" / "brax");
    variablen["XDG_DATA_HOME"] = "relativ";
    // A relative XDG_DATA_HOME is ignored, and HOME/.local/share is used instead.
    EXPECT_EQ(*ort(bin), t / "heim" / ".local" / "share" / "brax");
}

TEST_F(Installiert, NoHomeAndAFolderThatCannotBeMadeAreReported)
{
    const auto ohne = ort(bin);
    ASSERT_FALSE(ohne);
    EXPECT_EQ(ohne.grund(), "Weder XDG_DATA_HOME noch HOME nennen einen Ordner für die Daten von BRAX.");

    // HOME names a regular file, so no data folder can be made below it.
    dateiSchreiben(t / "datei", "kein Ordner");
    variablen["HOME"] = (t / "datei").string();
    const auto blockiert = ort(bin);
    ASSERT_FALSE(blockiert);
    EXPECT_NE(blockiert.grund().find("kann nicht angelegt werden"), std::string::npos) << blockiert.grund();
}

}  // namespace
}  // namespace brax
