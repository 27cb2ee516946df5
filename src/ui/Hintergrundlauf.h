#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace brax {

class Sitzung;

// Long work on a copy of the session in a worker thread, so the windows stay
// responsive. A window-modal progress dialog shows how far it is and offers
// "Abbrechen"; the engine's messages and questions are asked on the GUI
// thread meanwhile. The work hands back what is to happen on the GUI thread
// once it has ended; a cancelled run hands back nothing.
class Hintergrundlauf : public QObject {
    Q_OBJECT
public:
    // Reports progress; throws LaufAbgebrochen once the user has cancelled.
    using Fortschritt = std::function<void(int position, int maximum)>;
    using Arbeit = std::function<std::function<void()>(Sitzung& kopie, const Fortschritt& fortschritt)>;

    // Starts at once and returns; the object deletes itself after `beendet`.
    static Hintergrundlauf* starten(Sitzung& sitzung, QWidget* eltern, const QString& text, Arbeit arbeit);
    ~Hintergrundlauf() override;

    QProgressDialog& fortschrittsDialog() const { return *dialog_; }

signals:
    void beendet(bool abgebrochen);

private:
    struct Kopie;
    Hintergrundlauf(Sitzung& sitzung, QWidget* eltern, const QString& text);
    void arbeiten(const Arbeit& arbeit);
    void fortschrittZeigen(int position, int maximum);
    void abschliessen(const std::function<void()>& danach, bool abgebrochen);

    std::unique_ptr<Kopie> kopie_;
    QProgressDialog* dialog_;
    std::atomic<bool> abbrechen_{false};
};

}  // namespace brax
