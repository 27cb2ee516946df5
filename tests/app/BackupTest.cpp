/*
 * Tests how backupZiel names the target folder and what BackupAusfuehren copies. Only the
 * top-level files of the Files folder are copied, and copies already in the target are kept. A
 * target that cannot be made, or a file that cannot be copied, gives false and the matching
 * message.
 */
#include "app/Backup.h"
#include "LigaFixtures.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::dateiLesen;
using test::dateiSchreiben;

TEST(Backup, TargetNameCarriesTodaysDate)
{
    // The date follows "Backup_" as YYYYMMDD; a trailing slash on the base folder makes no
    // difference.
    EXPECT_EQ(backupZiel("/sicher", Datum::ausTag(2026, 3, 5)), fs::path("/sicher/Backup_20260305"));
    EXPECT_EQ(backupZiel("/sicher/", Datum::ausTag(2026, 12, 13)), fs::path("/sicher/Backup_20261213"));
}

TEST(Backup, SecondRunTheSameDayKeepsTheFirstCopies)
{
    test::TestSitzung t;
    const fs::path files = t.sitzung.ordner.FilesPfad;
    dateiSchreiben(files / "Liga.Lga", "erste Fassung");
    fs::create_directories(files / "Liga");
    dateiSchreiben(files / "Liga" / "Notiz.txt", "im Unterordner");
    // The target lies two levels below a folder that does not exist yet, so the run has to create
    // the folders.
    const fs::path ziel = backupZiel(t.ordner / "USB" / "Sicherung", t.sitzung.jetzt());

    ASSERT_TRUE(BackupAusfuehren(t.sitzung, ziel));
    EXPECT_EQ(dateiLesen(ziel / "Liga.Lga"), "erste Fassung");
    // Sub-folders of Files are not copied.
    EXPECT_FALSE(fs::exists(ziel / "Liga"));

    dateiSchreiben(files / "Liga.Lga", "zweite Fassung");
    dateiSchreiben(files / "Neu.Lga", "neu");
    ASSERT_TRUE(BackupAusfuehren(t.sitzung, ziel));
    // A second run on the same day leaves the existing Liga.Lga as it was but still adds the new
    // file, and both runs report success.
    EXPECT_EQ(dateiLesen(ziel / "Liga.Lga"), "erste Fassung");
    EXPECT_EQ(dateiLesen(ziel / "Neu.Lga"), "neu");
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Das Backup wurde erfolgreich ausgeführt !",
                                     "Das Backup wurde erfolgreich ausgeführt !"}));
}

TEST(Backup, FolderThatCannotBeCreatedCopiesNothing)
{
    test::TestSitzung t;
    dateiSchreiben(t.sitzung.ordner.FilesPfad / "Liga.Lga", "x");
    // A plain file named Datei stands where a folder of the path is needed, so creating the target
    // fails and nothing is copied.
    dateiSchreiben(t.ordner / "Datei", "kein Ordner");
    EXPECT_FALSE(BackupAusfuehren(t.sitzung, t.ordner / "Datei" / "Backup_20261213"));
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !"});
}

TEST(Backup, FileThatCannotBeCopiedIsNotReportedAsSuccess)
{
    test::TestSitzung t;
    dateiSchreiben(t.sitzung.ordner.FilesPfad / "Liga.Lga", "x");
    dateiSchreiben(t.sitzung.ordner.FilesPfad / "Gut.Lga", "y");
    const fs::path ziel = t.ordner / "Backup_20261213";
    fs::create_directories(ziel / "Liga.Lga");  // a folder in the way
    EXPECT_FALSE(BackupAusfuehren(t.sitzung, ziel));
    // The other files are still copied. The single message lists what is missing after a "\r" line
    // break.
    EXPECT_EQ(dateiLesen(ziel / "Gut.Lga"), "y");
    ASSERT_EQ(t.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, "Das Backup ist unvollständig ! Nicht gesichert wurde:\rLiga.Lga");
}

}  // namespace
}  // namespace brax
