/*
 * Runs a job on a worker thread against a copy of the session, while a window-modal progress
 * dialog stays on the GUI thread. `starten` creates the run, shows the dialog and starts the
 * thread running `arbeiten`. Each progress call is queued to the GUI, and after a cancel the next
 * progress call throws `LaufAbgebrochen`. At the end `abschliessen` hides the dialog, runs the
 * job's follow-up unless the run was cancelled, emits `beendet` and deletes the run. The engine's
 * dialogs go through `GuiDialoge`, which blocks the worker until the GUI has answered.
 */
#include "ui/Hintergrundlauf.h"

#include "core/Dialoge.h"
#include "core/LaufAbgebrochen.h"
#include "core/Sitzung.h"

#include <QProgressDialog>
#include <QThread>

#include <exception>
#include <string>

namespace brax {

namespace {

// The engine's dialogs from the worker thread, answered on the GUI thread by the session's own ones.
class GuiDialoge : public Dialoge {
public:
    GuiDialoge(Dialoge& ziel, QObject* gui)
        : ziel_(ziel)
        , gui_(gui)
    {
    }
    void fehler(std::string_view text) override
    {
        aufGui([&] { ziel_.fehler(text); });
    }
    void warnung(std::string_view text) override
    {
        aufGui([&] { ziel_.warnung(text); });
    }
    void information(std::string_view text) override
    {
        aufGui([&] { ziel_.information(text); });
    }
    bool frageJaNein(std::string_view text) override
    {
        bool a = false;
        aufGui([&] { a = ziel_.frageJaNein(text); });
        return a;
    }
    bool frageOkAbbrechen(std::string_view text) override
    {
        bool a = false;
        aufGui([&] { a = ziel_.frageOkAbbrechen(text); });
        return a;
    }
    Antwort frageJaNeinAbbrechen(std::string_view text) override
    {
        Antwort a = Antwort::Abbrechen;
        aufGui([&] { a = ziel_.frageJaNeinAbbrechen(text); });
        return a;
    }
    Antwort frageJaNeinAlle(std::string_view text) override
    {
        Antwort a = Antwort::Nein;
        aufGui([&] { a = ziel_.frageJaNeinAlle(text); });
        return a;
    }

private:
    template <typename F>
    void aufGui(F&& f)
    {
        // The worker waits until `f` has run on `gui_`'s thread, so the captured references to
        // `text` and the answer stay valid. This must only be called from a thread other than
        // `gui_`'s.
        QMetaObject::invokeMethod(gui_, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
    Dialoge& ziel_;
    QObject* gui_;
};

}  // namespace

// The worker's own session: the league as it was when the run started.
struct Hintergrundlauf::Kopie {
    // `dialoge` is declared before `sitzung`, so it is initialised first, before the session takes
    // a reference to it. The clock captures `original` by reference, so the original session must
    // outlive the copy.
    Kopie(Sitzung& original, QObject* gui)
        : dialoge(original.dialoge(), gui)
        , sitzung(original.ordner, dialoge, [&original] { return original.jetzt(); })
    {
        sitzung.katalog = original.katalog;
        sitzung.aktiv = original.aktiv;
        // The copy starts with a copy of the original league, so the job never touches the
        // original's data.
        sitzung.dokument().neuBeginnen([&](LigaDaten& liga) { liga = original.liga(); });
    }
    GuiDialoge dialoge;
    Sitzung sitzung;
};

Hintergrundlauf::Hintergrundlauf(Sitzung& sitzung, QWidget* eltern, const QString& text)
    : QObject(eltern)
    , kopie_(std::make_unique<Kopie>(sitzung, this))
    , dialog_(new QProgressDialog(text, QStringLiteral("Abbrechen"), 0, 0, eltern))
{
    dialog_->setObjectName(QStringLiteral("Fortschritt"));
    dialog_->setWindowTitle(QStringLiteral("Braxmoor"));
    dialog_->setWindowModality(Qt::WindowModal);
    // With no auto-close or auto-reset, reaching the maximum leaves the dialog open. Only
    // `abschliessen` hides it, and a minimum duration of 0 shows it at once.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // Cancelling only sets the flag. The worker stops at its next progress call.
    connect(dialog_, &QProgressDialog::canceled, this, [this] {
        abbrechen_ = true;
        dialog_->setLabelText(QStringLiteral("Der Lauf wird abgebrochen …"));
    });
}

Hintergrundlauf::~Hintergrundlauf() = default;

Hintergrundlauf* Hintergrundlauf::starten(Sitzung& sitzung, QWidget* eltern, const QString& text, Arbeit arbeit)
{
    auto* lauf = new Hintergrundlauf(sitzung, eltern, text);
    lauf->dialog_->show();
    // The thread deletes itself when it finishes. The run deletes itself in `abschliessen`.
    QThread* faden = QThread::create([lauf, arbeit = std::move(arbeit)] { lauf->arbeiten(arbeit); });
    connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    faden->start();
    return lauf;
}

// On the worker thread; the rest happens on the GUI thread.
void Hintergrundlauf::arbeiten(const Arbeit& arbeit)
{
    // The job stops by the exception thrown here. A job that never reports progress cannot be
    // cancelled.
    const Fortschritt fortschritt = [this](int position, int maximum) {
        if (abbrechen_)
            throw LaufAbgebrochen{};
        QMetaObject::invokeMethod(
            this, [this, position, maximum] { fortschrittZeigen(position, maximum); }, Qt::QueuedConnection);
    };
    std::function<void()> danach;
    bool abgebrochen = false;
    try {
        // The job returns a follow-up function, which runs later on the GUI thread.
        danach = arbeit(kopie_->sitzung, fortschritt);
    } catch (const LaufAbgebrochen&) {
        abgebrochen = true;
    } catch (const std::exception& e) {
        // Other errors are shown through the blocking GUI dialog. `danach` stays empty, so
        // `abschliessen` only closes the run.
        kopie_->dialoge.fehler(std::string("Es trat ein Fehler auf  : \r") + e.what());
    }
    QMetaObject::invokeMethod(
        this, [this, danach, abgebrochen] { abschliessen(danach, abgebrochen); }, Qt::QueuedConnection);
}

void Hintergrundlauf::fortschrittZeigen(int position, int maximum)
{
    // After a cancel, late updates are dropped so the cancel text stays visible.
    if (abbrechen_)
        return;
    dialog_->setMaximum(maximum);
    dialog_->setValue(position);
}

void Hintergrundlauf::abschliessen(const std::function<void()>& danach, bool abgebrochen)
{
    dialog_->hide();
    dialog_->deleteLater();
    // The follow-up runs on the GUI thread, where it may change the original session.
    if (danach && !abgebrochen)
        danach();
    emit beendet(abgebrochen);
    // `deleteLater` comes after the signal, so receivers can still use the run while handling
    // `beendet`.
    deleteLater();
}

}  // namespace brax
