/*
 * Drives the data export screen through its named controls. Each test picks an option, clicks
 * Start and waits for the background run to end. It then checks the dialog texts, the folder-open
 * requests and the written files against the engine's own export.
 */
#include "exchange/ui/TDatenExport.h"

#include "../ExportDemo.h"
#include "Finden.h"
#include "Zugaenglichkeit.h"
#include "core/Sitzung.h"
#include "exchange/SqliteExport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh window whose ordnerOeffnen only records the path and reports success, so
// nothing is opened on the desktop.
struct DatenExportScreen : ::testing::Test {
    test::ExportDemo demo{"Demo", 6};
    std::unique_ptr<TDatenExport> fenster;
    std::vector<fs::path> geoeffnet;

    void SetUp() override
    {
        demo.t.dialoge.leeren();
        fenster = std::make_unique<TDatenExport>(demo.t.sitzung, nullptr);
        fenster->ordnerOeffnen = [this](const fs::path& p) {
            geoeffnet.push_back(p);
            return true;
        };
        fenster->zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(*fenster, name);
    }
    Sitzung& sitzung() { return demo.t.sitzung; }
    // The first check proves the run was started in the background, and the second waits up to 60
    // seconds for it to end. A failed ASSERT here only leaves this helper, not the test.
    void starten()
    {
        QTest::mouseClick(finde<QPushButton>("Start"), Qt::LeftButton);
        ASSERT_TRUE(fenster->laeuft());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 60000));
    }
};

// The export runs in the background and writes what the engine writes; then it offers to open the export folder.
TEST_F(DatenExportScreen, DatenbankExportWieImKern)
{
    finde<QRadioButton>("Access")->setChecked(true);
    finde<QComboBox>("Halbserie")->setCurrentIndex(1);
    // The scripted Ja answers the closing question, which makes the screen request the export
    // folder.
    demo.t.dialoge.antworte(Antwort::Ja);
    starten();
    EXPECT_EQ(demo.t.dialoge.texte().back(),
        "Die Export wurde erfolgreich abgeschlossen. Soll das Export Verzeichnis geöffnet werden ?");
    ASSERT_EQ(geoeffnet, std::vector<fs::path>{sitzung().ordner.ExportPfad});
    const fs::path datei = sitzung().ordner.ExportPfad / "Demo_Hinrunde_20261213.db";
    ASSERT_TRUE(fs::exists(datei));
    const std::string vomSchirm = test::dateiLesen(datei);
    // Removing the screen's file and exporting again with the engine for the same second combo
    // entry lets the two files be compared byte for byte.
    fs::remove(datei);
    ASSERT_EQ(AccessExport(sitzung(), 1), datei);
    EXPECT_TRUE(test::dateiLesen(datei) == vomSchirm);
    EXPECT_TRUE(fenster->isEnabled());
}

// "Staffel ID" only for MySQL, and kept with the league when the screen closes; the spreadsheet goes to its file.
TEST_F(DatenExportScreen, StaffelIdUndTabellenkalkulation)
{
    auto* staffel = finde<QLineEdit>("StaffelId");
    // The field is shown for only one database option; switching back hides it again.
    EXPECT_FALSE(staffel->isVisible()) << "Excel is chosen first";
    finde<QRadioButton>("MySQL")->setChecked(true);
    EXPECT_TRUE(staffel->isVisible());
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{});
    staffel->setText(QStringLiteral("BK-17"));
    finde<QRadioButton>("Excel")->setChecked(true);
    // Nein declines opening the folder, so no path is recorded.
    demo.t.dialoge.antworte(Antwort::Nein);
    starten();
    EXPECT_TRUE(fs::exists(sitzung().ordner.ExportPfad / "Demo_20261213.xlsx"));
    EXPECT_TRUE(geoeffnet.empty());
    QTest::mouseClick(finde<QPushButton>("Zurueck"), Qt::LeftButton);
    // Closing the screen stores the entered value in the league as one undoable step.
    EXPECT_EQ(sitzung().liga().MySQLStaffelId.text(), "BK-17");
    EXPECT_EQ(sitzung().dokument().rueckgaengigName(), "Staffel ID");
}

}  // namespace
}  // namespace brax
