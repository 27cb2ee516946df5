/*
 * GUI tests of the file screen after a start without a league. They cover the tooltips and the
 * cross-league windows, the name dialog's filtering and minimum length, and a new league with its
 * HTML folder and file. They also cover the refusal of an existing folder, the question before
 * unsaved data is dropped, a failed load, and saving under the short name. Each test gets a fresh
 * DateiScreen, and questions are answered through g.dialoge.
 */
#include "GuiFixture.h"
#include "LigaFixtures.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TProjektname.h"
#include "app/ui/TStaffeluebergreifend.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/ui/TFramework.h"
#include "output/ui/TKontrolle.h"
#include "output/ui/TPresse.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::GuiInstallation;

// Started without a league: the file screen is up.
struct DateiScreen : ::testing::Test {
    GuiInstallation g;
    TDateiVerwaltung* datei = nullptr;
    TProjektname* name = nullptr;
    QLineEdit* feld = nullptr;
    QPushButton* uebernehmen = nullptr;

    // Starts without a league, clicks the intro away and clears the messages it left, so each test
    // sees only its own. The widgets are found by object name, so renaming one breaks these
    // lookups.
    void SetUp() override
    {
        ASSERT_TRUE(g.starten());
        ASSERT_TRUE(g.introWegklicken());
        g.dialoge.leeren();
        datei = &g.programm->hauptmenue().dateiVerwaltung();
        name = &datei->projektname();
        feld = name->findChild<QLineEdit*>("Name");
        uebernehmen = name->findChild<QPushButton*>("Uebernehmen");
    }
    void klick(const char* knopf) { QTest::mouseClick(datei->findChild<QToolButton*>(knopf), Qt::LeftButton); }
    Sitzung& sitzung() { return g.programm->sitzung(); }
};

TEST_F(DateiScreen, ButtonsAndHints)
{
    // The tooltip texts are compared exactly, spelling and double space included.
    const std::pair<const char*, const char*> hinweise[] = {
        {"NeueLiga", "Hier klicken, um eine neue Liga zu verwalten"},
        {"LigaLaden", "Hier klicken, um gespeicherte Daten zu laden"},
        {"LigaSpeichern", "Eingegebene Daten speichern"},
        {"Staffeluebergreifend", "Framework für die Zusammenfassung  meherer Staffeln"},
        {"Backup", "Sicherheitskopie der Daten machen"},
        {"Einstellungen", "Allgemeine Einstellungen"},
        {"Beenden", "Das Programm beenden"},
    };
    for (const auto& [knopf, hinweis] : hinweise)
        EXPECT_EQ(datei->findChild<QToolButton*>(knopf)->toolTip(), QString::fromUtf8(hinweis)) << knopf;
    // FTPUpload stays disabled, and its tooltip says it comes in a later version.
    auto* ftp = datei->findChild<QToolButton*>("FTPUpload");
    EXPECT_FALSE(ftp->isEnabled());
    EXPECT_TRUE(ftp->toolTip().contains("Folgt in einer späteren Version"));
    // Each button of the cross-league screen opens its own window: framework, press reports and
    // overview exports. Each window is hidden before the next click.
    klick("Staffeluebergreifend");
    auto& staffel = datei->staffeluebergreifend();
    EXPECT_TRUE(staffel.isVisible());
    QTest::mouseClick(staffel.findChild<QPushButton*>("HTMLFramework"), Qt::LeftButton);
    EXPECT_TRUE(staffel.framework().isVisible());
    staffel.framework().hide();
    QTest::mouseClick(staffel.findChild<QPushButton*>("Presseberichte"), Qt::LeftButton);
    EXPECT_TRUE(staffel.presse().isVisible());
    staffel.presse().hide();
    QTest::mouseClick(staffel.findChild<QPushButton*>("Uebersichtsexporte"), Qt::LeftButton);
    EXPECT_TRUE(staffel.kontrolle().isVisible());
}

TEST_F(DateiScreen, NameDialogFiltersAndNeedsThreeCharacters)
{
    klick("NeueLiga");
    ASSERT_TRUE(name->isVisible());
    EXPECT_EQ(name->windowTitle(), "Projektname definieren");
    // Spaces and dots are dropped as they are typed, so "Bezirks Liga.2" becomes "BezirksLiga2".
    QTest::keyClicks(feld, "Bezirks Liga.2");
    EXPECT_EQ(feld->text(), "BezirksLiga2");
    EXPECT_TRUE(uebernehmen->isEnabled());

    feld->selectAll();
    QTest::keyClicks(feld, "a b");
    EXPECT_EQ(feld->text(), "ab");
    // Two characters are too few: the button is disabled, Return does nothing and no HTML folder
    // is made.
    EXPECT_FALSE(uebernehmen->isEnabled());
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_TRUE(name->isVisible());
    EXPECT_FALSE(fs::exists(g.ordner / "HTML" / "ab"));

    // Hilfe shows the naming rule, the only message of this test; Abbrechen closes the dialog and
    // leaves the file screen up.
    QTest::mouseClick(name->findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
    QTest::mouseClick(name->findChild<QPushButton*>("Abbrechen"), Qt::LeftButton);
    EXPECT_FALSE(name->isVisible());
    EXPECT_TRUE(datei->isVisible());
    EXPECT_EQ(g.dialoge.texte(), std::vector<std::string>{"Unter diesem Namen werden die Daten abgespeichert.\r"
                                                          "Wegen des Exports zum HTML Format darf der Projektname\r"
                                                          "keine Leerzeichen und sonstige Umlaute enthalten."});
}

TEST_F(DateiScreen, NewLeagueIsCreatedAndTheFileScreenClosesAfter200ms)
{
    // A team name is set beforehand to show that the new league starts empty.
    ligaEinrichten(sitzung()).Teams[1].Name.setzen("Vorige Liga");
    klick("NeueLiga");
    QTest::keyClicks(feld, "Bezirks Liga.2");
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(name->isVisible());

    const fs::path html = g.ordner / "HTML" / "BezirksLiga2";
    // The new HTML folder gets copies of index.htm and Style.css from Vorlage, and the league file
    // has the full kLigaGroesse bytes.
    EXPECT_EQ(test::dateiLesen(html / "index.htm"), test::dateiLesen(g.ordner / "HTML" / "Vorlage" / "index.htm"));
    EXPECT_EQ(test::dateiLesen(html / "Style.css"), test::dateiLesen(g.ordner / "HTML" / "Vorlage" / "Style.css"));
    EXPECT_EQ(fs::file_size(g.files() / "BezirksLiga2.Lga"), kLigaGroesse);
    EXPECT_EQ(g.dialoge.texte(), std::vector<std::string>{"Die Daten wurden unter \"BezirksLiga2.Lga\" gesichert !"});
    EXPECT_EQ(sitzung().liga().Kurzname.text(), "BezirksLiga2");
    EXPECT_EQ(sitzung().liga().Teams[1].Name.text(), "");
    EXPECT_EQ(g.programm->hauptmenue().ligaBeschriftung(), "BezirksLiga2");

    // The name dialog closes at once, but the file screen only closes on a timer about 200 ms
    // later; qWaitFor gives it up to 2 s.
    EXPECT_TRUE(datei->isVisible());  // not yet: the close follows 200 ms later
    ASSERT_TRUE(QTest::qWaitFor([&] { return !datei->isVisible(); }, 2000));
    EXPECT_TRUE(g.programm->hauptmenue().isVisible());
    EXPECT_TRUE(sitzung().dokument().gesichert());
}

TEST_F(DateiScreen, ExistingFolderWarnsAndKeepsTheDialogOpen)
{
    // An HTML folder of this name exists already, so the name is refused. The dialog stays open
    // with the text, no league file is written, and the message names the full folder path.
    fs::create_directories(g.ordner / "HTML" / "Vorhanden");
    klick("NeueLiga");
    QTest::keyClicks(feld, "Vorhanden");
    QTest::mouseClick(uebernehmen, Qt::LeftButton);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(feld->text(), "Vorhanden");
    EXPECT_FALSE(fs::exists(g.files() / "Vorhanden.Lga"));
    const std::string ordner = (g.ordner / "HTML" / "Vorhanden").string();
    EXPECT_EQ(
        g.dialoge.texte(), std::vector<std::string>{"Verzeichnis \"" + ordner
                                                    + "\" kann nicht angelegt werden!\r"
                                                      "Eventuell existiert bereits eine Liga mit diesem Namen !"});
}

TEST_F(DateiScreen, UnsavedDataIsOnlyDiscardedAfterJa)
{
    const fs::path liga = g.liga("KreisligaA.Lga");
    int gefragt = 0;
    // dateiWahl stands in for the file-open dialog. The counter shows it is not reached while the
    // user declines, and the check shows it starts in the Files folder.
    datei->dateiWahl = [&](QWidget*, const QString& start) {
        ++gefragt;
        EXPECT_EQ(start.toStdString(), g.files().string());
        return QString::fromStdString(liga.string());
    };
    sitzung().dokument().ungesichertMarkieren();
    // One Nein per click: declining keeps the unsaved data and opens neither the file chooser nor
    // the name dialog.
    g.dialoge.antworte(Antwort::Nein);
    klick("LigaLaden");
    g.dialoge.antworte(Antwort::Nein);
    klick("NeueLiga");
    EXPECT_EQ(gefragt, 0);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(sitzung().liga().Kurzname.text(), "");

    // After Ja the chosen file is loaded, the label updated and the file screen closed for the
    // main menu, with the load message last.
    g.dialoge.antworte(Antwort::Ja);
    klick("LigaLaden");
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(sitzung().liga().Kurzname.text(), "KreisligaA");
    EXPECT_EQ(g.programm->hauptmenue().ligaBeschriftung(), "KreisligaA");
    EXPECT_TRUE(sitzung().dokument().gesichert());
    EXPECT_FALSE(datei->isVisible());
    EXPECT_TRUE(g.programm->hauptmenue().isVisible());
    EXPECT_EQ(g.dialoge.texte().back(), "Die Daten wurden geladen !");
}

TEST_F(DateiScreen, FailedLoadKeepsTheFileScreenWithoutWayBack)
{
    // A file shorter than a league cannot be loaded. The file screen stays with its Zurueck button
    // hidden, so there is no way back, yet the label already shows "Kaputt" and the document
    // counts as saved.
    test::dateiSchreiben(g.files() / "Kaputt.Lga", "zu kurz");
    datei->dateiWahl
        = [&](QWidget*, const QString&) { return QString::fromStdString((g.files() / "Kaputt.Lga").string()); };
    g.programm->hauptmenue().DateiClick();
    EXPECT_FALSE(datei->findChild<QToolButton*>("Zurueck")->isHidden());
    klick("LigaLaden");
    EXPECT_TRUE(datei->isVisible());
    EXPECT_TRUE(datei->findChild<QToolButton*>("Zurueck")->isHidden());
    EXPECT_EQ(g.programm->hauptmenue().ligaBeschriftung(), "Kaputt");
    EXPECT_TRUE(sitzung().dokument().gesichert());
    EXPECT_EQ(g.dialoge.texte(), std::vector<std::string>{"Leider konnte die Datei nicht geladen werden.\r"
                                                          "Das Format ist nicht korrekt."});
}

TEST_F(DateiScreen, SaveWritesTheLeagueUnderItsShortName)
{
    // Loading Kreis.Lga first makes Kreis the short name; a team is then changed and the data
    // marked unsaved.
    datei->dateiWahl = [&](QWidget*, const QString&) { return QString::fromStdString(g.liga("Kreis.Lga").string()); };
    klick("LigaLaden");
    ligaEinrichten(sitzung()).Teams[2].Name.setzen("TTC Neu");
    sitzung().dokument().ungesichertMarkieren();
    // Opened from the main menu, the file screen shows Zurueck, which is used at the end.
    g.programm->hauptmenue().DateiClick();
    ASSERT_TRUE(datei->findChild<QToolButton*>("LigaSpeichern")->isEnabled());
    g.dialoge.leeren();
    // Saving asks first; Ja writes the file and brings the success message.
    g.dialoge.antworte(Antwort::Ja);
    klick("LigaSpeichern");
    EXPECT_EQ(g.dialoge.texte(), (std::vector<std::string>{"Liga-Daten unter \"Kreis\" speichern ?",
                                     "Die Daten wurden unter \"Kreis.Lga\" gesichert !"}));
    EXPECT_TRUE(sitzung().dokument().gesichert());
    const std::string gespeichert = test::dateiLesen(g.files() / "Kreis.Lga");
    ASSERT_EQ(gespeichert.size(), kLigaGroesse);
    // The file is read back as raw LigaDaten bytes, so its size must be exactly kLigaGroesse
    // before the memcpy.
    auto gelesen = std::make_unique<LigaDaten>();
    std::memcpy(gelesen.get(), gespeichert.data(), kLigaGroesse);
    EXPECT_EQ(gelesen->Teams[2].Name.text(), "TTC Neu");

    // Zurueck closes the file screen and brings back the main menu.
    klick("Zurueck");
    EXPECT_FALSE(datei->isVisible());
    EXPECT_TRUE(g.programm->hauptmenue().isVisible());
}

}  // namespace
}  // namespace brax
