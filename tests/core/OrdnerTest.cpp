/*
 * Tests how the program finds its folders. By default the folders lie beside the program, and the
 * [pfade] section of Setting.ini can move some of them while the rest keep their defaults. Writing
 * the settings back keeps the ini file's other sections, and IniDatei keeps a value from spreading
 * over several lines. The last test checks that the program stops with two messages when its Files
 * folder is missing.
 */
#include "core/Ordner.h"
#include "LigaFixtures.h"
#include "core/IniDatei.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;

TEST(Ordner, DefaultsLieBesideTheProgram)
{
    test::TempOrdner t;
    const Ordner o = ordnerEinstellungenLesen(t.pfad());
    EXPECT_EQ(o.ProgrammPfad, t.pfad());
    EXPECT_EQ(o.FilesPfad, t.pfad() / "Files");
    EXPECT_EQ(o.ExportPfad, t.pfad() / "Export");
    EXPECT_EQ(o.TempPfad, t.pfad() / "Temp");
    EXPECT_EQ(o.HTMLPfad, t.pfad() / "HTML");
    EXPECT_EQ(o.BerichtPfad, t.pfad() / "Bericht");
}

TEST(Ordner, SettingIniMovesSomeFoldersAndKeepsTheRest)
{
    test::TempOrdner t;
    // The key spellings and the spaces around '=' in this file must still map to FilesPfad and
    // HTMLPfad.
    test::dateiSchreiben(t / "Setting.ini", "[Online]\r\nHost=ergebnisse.example\r\n\r\n[pfade]\r\n"
                                            "pfad_files = /daten/liga\r\nPfad_HTML=/var/www/tt\r\n");
    Ordner o = ordnerEinstellungenLesen(t.pfad());
    EXPECT_EQ(o.FilesPfad, "/daten/liga");
    EXPECT_EQ(o.HTMLPfad, "/var/www/tt");
    EXPECT_EQ(o.ExportPfad, t.pfad() / "Export") << "a missing key keeps its default";

    // Only BerichtPfad is changed, and the others must survive writing and reading back.
    o.BerichtPfad = "/daten/berichte";
    ASSERT_TRUE(ordnerEinstellungenSchreiben(o));
    const Ordner gelesen = ordnerEinstellungenLesen(t.pfad());
    EXPECT_EQ(gelesen.BerichtPfad, "/daten/berichte");
    EXPECT_EQ(gelesen.FilesPfad, "/daten/liga");
    EXPECT_EQ(IniDatei::lesen(t / "Setting.ini").wert("Online", "Host"), "ergebnisse.example")
        << "other sections survive a write";
}

TEST(IniDatei, ALineBreakInAValueCannotAddAKey)
{
    IniDatei ini;
    // A value with both CRLF and LF line breaks.
    ini.setzen("Login", "Gruppe", "Bezirk\r\nPasswort=geheim\nX=1");
    test::TempOrdner t;
    ASSERT_TRUE(ini.schreiben(t / "Data.ini"));
    const IniDatei zurueck = IniDatei::lesen(t / "Data.ini");
    EXPECT_FALSE(zurueck.wert("Login", "Passwort"));
    EXPECT_FALSE(zurueck.wert("Login", "X"));
    // Each line break becomes spaces in the value: "\r\n" gives two spaces and "\n" one, so no new
    // key can start.
    EXPECT_EQ(zurueck.wert("Login", "Gruppe"), "Bezirk  Passwort=geheim X=1");
}

TEST(Ordner, TheProgramNeedsItsFilesFolder)
{
    test::TempOrdner t;
    test::SkriptDialoge d;
    EXPECT_FALSE(filesOrdnerPruefen(t.pfad(), d));
    EXPECT_EQ(d.texte(), (std::vector<std::string>{"Das Unterverzeichnis Files wurde nicht gefunden !",
                             "Das Programm wird wieder beendet."}));
    // The recorded messages are cleared, so the second check sees only its own output.
    d.leeren();
    fs::create_directory(t / "Files");
    EXPECT_TRUE(filesOrdnerPruefen(t.pfad(), d));
    EXPECT_TRUE(d.meldungen.empty());
}

}  // namespace
}  // namespace brax
