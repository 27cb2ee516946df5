// Measures the time from process start to the first paint of the main window
// with a league loaded. Usage: brax_startzeit LIGA.Lga [PROGRAMMORDNER]
#include "app/ui/Programm.h"
#include "app/ui/THauptmenue.h"
#include "core/Dialoge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Seconds since the process was started, from /proc (10 ms resolution).
double sekundenSeitProzessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string zeile;
    std::getline(stat, zeile);
    // The process name in field 2 may hold spaces and parentheses, so parsing starts two
    // characters after the last closing parenthesis, which is at field 3.
    std::istringstream felder(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    // The empty loop reads fields 3 to 22 and leaves field 22, the start time in clock ticks since
    // boot, in feld.
    for (int nr = 3; nr <= 22 && felder >> feld; ++nr) { }
    timespec jetzt{};
    // CLOCK_BOOTTIME counts from the same boot as the start time, so the difference is the age of
    // the process.
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    // Dividing by the ticks per second turns ticks into seconds: for example, 12345 ticks at 100
    // per second gives 123.45 s.
    const double start = std::stod(feld) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(jetzt.tv_sec) + static_cast<double>(jetzt.tv_nsec) / 1e9 - start;
}

// Answers everything without a window.
class StilleDialoge : public brax::Dialoge {
public:
    // The length is passed to printf, because a string_view need not end in a null.
    void fehler(std::string_view t) override { std::fprintf(stderr, "%.*s\n", int(t.size()), t.data()); }
    void warnung(std::string_view t) override { fehler(t); }
    void information(std::string_view) override { }
    // Each question gets the positive answer, so start-up never stops to ask.
    bool frageJaNein(std::string_view) override { return true; }
    bool frageOkAbbrechen(std::string_view) override { return true; }
    brax::Antwort frageJaNeinAbbrechen(std::string_view) override { return brax::Antwort::Ja; }
    brax::Antwort frageJaNeinAlle(std::string_view) override { return brax::Antwort::Ja; }
};

// An event filter that, on the first paint it sees, schedules a report of both times and then
// quits the application.
struct ErsterPaint : QObject {
    QElapsedTimer seitMain;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // Once this paint has been handled.
            QTimer::singleShot(0, [this] {
                std::printf("Prozessstart bis erster Paint: %.0f ms (ab main: %lld ms)\n",
                    sekundenSeitProzessStart() * 1000, static_cast<long long>(seitMain.elapsed()));
                QApplication::exit(0);
            });
            qApp->removeEventFilter(this);
        }
        // Returning false lets the paint go on to the widget.
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ErsterPaint messung;
    messung.seitMain.start();
    // The offscreen platform is used unless the caller has set one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: brax_startzeit LIGA.Lga [PROGRAMMORDNER]\n");
        return 2;
    }
    StilleDialoge dialoge;
    // Without a second argument, the program folder is the executable's folder.
    const std::filesystem::path ordner = argc > 2 ? argv[2] : QApplication::applicationDirPath().toStdString();
    auto programm = brax::Programm::erstellen({ordner, {argv[1]}}, dialoge);
    if (!programm)
        return 1;
    // The filter is installed before starten, so the first paint cannot be missed.
    programm->hauptmenue().installEventFilter(&messung);
    programm->starten();
    return QApplication::exec();
}
