/*
 * Builds the scratch installation the GUI tests run against, and drives program start-up. The
 * constructor copies the game-system catalogue from the build tree and the HTML templates from the
 * source tree into the temporary folder. starten creates the program with that folder, the
 * arguments and a clock that reads the fixture's heute, then waits until it is ready. The
 * destructor drops the program before the folder member goes.
 */
#include "GuiFixture.h"

#include "app/ui/TIntro.h"

#include <QApplication>

namespace brax::test {

namespace fs = std::filesystem;

GuiInstallation::GuiInstallation()
{
    fs::create_directories(files());
    fs::copy_file(fs::path(BRAX_BUILD_DIR) / "Files" / "SplSystem.ssy", files() / "SplSystem.ssy");
    fs::create_directories(ordner / "HTML" / "Vorlage");
    for (const char* datei : {"index.htm", "Style.css"})
        fs::copy_file(
            fs::path(BRAX_SOURCE_DIR) / "data" / "HTML" / "Vorlage" / datei, ordner / "HTML" / "Vorlage" / datei);
}

GuiInstallation::~GuiInstallation()
{
    // Resetting here, rather than at member destruction, lets the queued events run while the
    // folder and the dialogs still exist.
    programm.reset();
    // Let deferred deletes run before the folder goes.
    QApplication::processEvents();
}

fs::path GuiInstallation::liga(const std::string& name) const
{
    const fs::path ziel = files() / name;
    // overwrite_existing lets a test ask for the same name twice.
    fs::copy_file(fs::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga", ziel, fs::copy_options::overwrite_existing);
    return ziel;
}

bool GuiInstallation::starten(std::vector<std::string> argumente)
{
    // The clock lambda reads heute on each call, so a test can change the day after start.
    programm = Programm::erstellen({ordner.pfad(), std::move(argumente), [this] { return heute; }}, dialoge);
    if (!programm)
        return false;
    QSignalSpy bereit(programm.get(), &Programm::bereit);
    programm->starten();
    // Ready means either that bereit fired or that the intro appeared. qWaitFor gives up after
    // 3000 ms and then returns false.
    return QTest::qWaitFor([&] { return bereit.count() > 0 || programm->intro() != nullptr; }, 3000);
}

bool GuiInstallation::introWegklicken()
{
    QSignalSpy bereit(programm.get(), &Programm::bereit);
    // The click lands at an inner point of the intro, and the wait then needs a fresh bereit.
    QTest::mouseClick(programm->intro(), Qt::LeftButton, {}, QPoint(180, 120));
    return QTest::qWaitFor([&] { return bereit.count() > 0; }, 3000);
}

}  // namespace brax::test
