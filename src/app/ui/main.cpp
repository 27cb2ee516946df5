/*
 * Starts the graphical program. It sets up the QApplication with name, icon, style and, where
 * installed, German Qt translations. It then finds the working folder beside the executable and
 * passes the command-line arguments, minus the program name, to Programm::erstellen. The event
 * loop ends only through Programm::beendet, which is connected to quit.
 */
#include "app/ui/Programm.h"
#include "core/Installation.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/QtDialoge.h"
#include "ui/Stil.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// German texts for Qt's own dialogs (file and folder pickers), when installed.
void deutscheTexteLaden(QApplication& app, QTranslator& uebersetzung)
{
    // When the translation file is missing, load fails and Qt's dialogs keep their built-in texts;
    // the program starts either way.
    if (uebersetzung.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&uebersetzung);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Braxmoor"));
    QApplication::setDesktopFileName(QStringLiteral("brax"));
    QApplication::setWindowIcon(brax::programmSymbol());
    brax::stilAnwenden(app);
    // The exit sequence alone ends the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    // The translator lives in main because installTranslator keeps only a pointer, so it must
    // outlive the event loop.
    QTranslator uebersetzung;
    deutscheTexteLaden(app, uebersetzung);

    brax::QtDialoge dialoge;
    const auto ort = brax::arbeitsordner(brax::pfad(QApplication::applicationDirPath()));
    if (!ort) {
        dialoge.fehler(ort.grund());
        // Without a working folder the reason is shown in an error dialog and the program ends
        // before any window opens.
        return 1;
    }
    std::vector<std::string> argumente;
    const QStringList aufruf = QApplication::arguments();
    // The loop starts at 1 to skip the program's own name.
    for (qsizetype nr = 1; nr < aufruf.size(); ++nr)
        argumente.push_back(aufruf[nr].toStdString());
    auto programm = brax::Programm::erstellen({*ort, std::move(argumente)}, dialoge);
    if (!programm)
        return 1;
    // The queued connection delivers quit through the event loop. Even a beendet emitted inside
    // starten, before exec runs, still ends the loop instead of being lost.
    QObject::connect(programm.get(), &brax::Programm::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    programm->starten();
    return QApplication::exec();
}
