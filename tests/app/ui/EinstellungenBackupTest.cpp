/*
 * Drives the settings and backup dialogs reached from the file screen of a program started with a
 * demo league, and checks what they show, what they write and which messages they raise. The
 * fixture starts the program, clears the messages from start-up and opens the file screen, so each
 * test begins there. klick presses a tool button on that screen by its object name. Folder choice
 * runs through a lambda put into ordnerWahl, and messages go to the fixture's scripted dialogs, so
 * no window blocks the test.
 */
#include "GuiFixture.h"
#include "app/ui/TBackup.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/TEinstellungen.h"
#include "app/ui/THauptmenue.h"
#include "core/Ordner.h"
#include "core/Sitzung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::GuiInstallation;

struct AusDateiVerwaltung : ::testing::Test {
    GuiInstallation g;
    TDateiVerwaltung* datei = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(g.starten({g.liga("Demo.Lga").string()}));
        // Start-up messages such as the load notice are cleared, so each test sees only the
        // messages its own steps raise.
        g.dialoge.leeren();
        g.programm->hauptmenue().DateiClick();
        datei = &g.programm->hauptmenue().dateiVerwaltung();
    }
    // The name must match a tool button's object name on the file screen.
    void klick(const char* knopf) { QTest::mouseClick(datei->findChild<QToolButton*>(knopf), Qt::LeftButton); }
};

TEST_F(AusDateiVerwaltung, SettingsAreWrittenOnLeavingAndReadBack)
{
    klick("Einstellungen");
    TEinstellungen& e = datei->einstellungen();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle(), "Allgemeine Einstellungen");
    // Field 0 must show the Files folder and field 3 the HTML folder of the scratch installation.
    EXPECT_EQ(e.feld(0)->text().toStdString(), g.files().string());
    EXPECT_EQ(e.feld(3)->text().toStdString(), (g.ordner / "HTML").string());

    QString gefragtBei;
    // The lambda replaces the folder dialog: it records where the dialog would open and returns a
    // fixed choice.
    e.ordnerWahl = [&](QWidget*, const QString& start) -> std::optional<QString> {
        gefragtBei = start;
        return QString::fromStdString((g.ordner / "Web Seiten").string());
    };
    QTest::mouseClick(e.findChild<QPushButton*>("Durchsuchen3"), Qt::LeftButton);
    // Durchsuchen3 opens the chooser at field 3's current text, which is the HTML folder.
    EXPECT_EQ(gefragtBei.toStdString(), (g.ordner / "HTML").string());
    EXPECT_EQ(e.feld(3)->text().toStdString(), (g.ordner / "Web Seiten").string());
    // Returning nullopt acts as a cancelled choice, so field 1 must keep its earlier value, the
    // Export folder.
    e.ordnerWahl = [](QWidget*, const QString&) -> std::optional<QString> { return std::nullopt; };
    QTest::mouseClick(e.findChild<QPushButton*>("Durchsuchen1"), Qt::LeftButton);
    EXPECT_EQ(e.feld(1)->text().toStdString(), (g.ordner / "Export").string());
    e.feld(4)->setText("/irgendwo/Berichte");  // taken without a check

    // Leaving through Zurueck writes the settings. They are then read back from the installation
    // folder, and the session's own Ordner must hold the new HTML path as well.
    QTest::mouseClick(e.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
    const Ordner gelesen = ordnerEinstellungenLesen(g.ordner.pfad());
    EXPECT_EQ(gelesen.HTMLPfad, g.ordner / "Web Seiten");
    EXPECT_EQ(gelesen.BerichtPfad, fs::path("/irgendwo/Berichte"));
    EXPECT_EQ(gelesen.FilesPfad, g.files());
    EXPECT_EQ(g.programm->sitzung().ordner.HTMLPfad, g.ordner / "Web Seiten");
    EXPECT_TRUE(g.dialoge.texte().empty());

    // Shown again, the fields hold what was taken.
    klick("Einstellungen");
    // Field 4 was changed only by setText, without the chooser, and the new text still comes back.
    EXPECT_EQ(e.feld(4)->text(), "/irgendwo/Berichte");
}

// The backup target is the chosen folder plus Backup_ and the day from the fixture clock. A second
// backup on the same day into the same target keeps the Notiz.txt from the first run, and both
// runs still report success.
TEST_F(AusDateiVerwaltung, BackupTwiceTheSameDayKeepsTheFirstCopies)
{
    test::dateiSchreiben(g.files() / "Notiz.txt", "erste");
    klick("Backup");
    TBackup& b = datei->backup();
    ASSERT_TRUE(b.isVisible());
    EXPECT_EQ(b.windowTitle(), "Daten-Backup");
    // Before a folder is set, the target lies inside Files.
    EXPECT_EQ(b.ziel().toStdString(), (g.files() / "Backup_20260601").string());

    const fs::path sicherung = g.ordner / "Stick";
    // ordnerSetzen replaces the base folder, and the dated subfolder name is appended to it.
    b.ordnerSetzen(QString::fromStdString(sicherung.string()));
    const fs::path ziel = sicherung / "Backup_20260601";
    EXPECT_EQ(b.ziel().toStdString(), ziel.string());
    QTest::mouseClick(b.findChild<QPushButton*>("BackupStarten"), Qt::LeftButton);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(test::dateiLesen(ziel / "Notiz.txt"), "erste");
    // The loaded league file is copied too, and the copy must read the same as the source.
    EXPECT_EQ(test::dateiLesen(ziel / "Demo.Lga"), test::dateiLesen(g.files() / "Demo.Lga"));

    test::dateiSchreiben(g.files() / "Notiz.txt", "zweite");
    klick("Backup");
    b.ordnerSetzen(QString::fromStdString(sicherung.string()));
    QTest::mouseClick(b.findChild<QPushButton*>("BackupStarten"), Qt::LeftButton);
    // The first run's copy stays, although the source now says zweite.
    EXPECT_EQ(test::dateiLesen(ziel / "Notiz.txt"), "erste");
    EXPECT_EQ(g.dialoge.texte(), (std::vector<std::string>{"Das Backup wurde erfolgreich ausgeführt !",
                                     "Das Backup wurde erfolgreich ausgeführt !"}));
}

TEST_F(AusDateiVerwaltung, BackupIntoAFolderThatCannotBeMadeStaysOpen)
{
    // A plain file at the chosen path stops the dated folder from being made beneath it. The
    // dialog therefore stays open and gives exactly one error message.
    test::dateiSchreiben(g.ordner / "Datei", "kein Ordner");
    klick("Backup");
    TBackup& b = datei->backup();
    b.ordnerSetzen(QString::fromStdString((g.ordner / "Datei").string()));
    QTest::mouseClick(b.findChild<QPushButton*>("BackupStarten"), Qt::LeftButton);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(g.dialoge.texte(),
        std::vector<std::string>{"Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !"});
}

}  // namespace
}  // namespace brax
