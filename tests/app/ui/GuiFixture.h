#pragma once

#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "app/ui/Programm.h"
#include "core/Datum.h"

#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brax::test {

// A scratch installation (catalogue, HTML templates) and the program started on it,
// with scripted dialogs and a clock the test sets.
struct GuiInstallation {
    TempOrdner ordner;
    SkriptDialoge dialoge;
    Datum heute = Datum::ausTag(2026, 6, 1);
    std::unique_ptr<Programm> programm;

    GuiInstallation();
    ~GuiInstallation();

    std::filesystem::path files() const { return ordner / "Files"; }
    // A copy of the demo league under this name in Files.
    std::filesystem::path liga(const std::string& name) const;
    // Creates the program and runs its start timer; waits for the first screen
    // or the intro. False when the program would not start.
    bool starten(std::vector<std::string> argumente = {});
    // Clicks the intro away and waits for the file screen.
    bool introWegklicken();
};

}  // namespace brax::test
