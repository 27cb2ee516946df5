#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>

class QLabel;
class QListWidget;

namespace brax {

class Sitzung;
struct AnschriftenQuelle;

// "Verein auswählen": the team of another league file whose contacts and home
// page replace those of the current team.
class TVereinWaehlen : public QDialog {
    Q_OBJECT
public:
    TVereinWaehlen(Sitzung& sitzung, QWidget* eltern);
    ~TVereinWaehlen() override;

    // Reads the file with its messages; false when the import ends there.
    bool zeigen(int team, const std::filesystem::path& datei);

signals:
    // The contacts of the current team were replaced.
    void eingelesen();

public slots:
    void TeamsDblClick();
    void ZurueckClick();

protected:
    void done(int ergebnis) override;

private:
    Sitzung& sitzung_;
    int team_ = 0;
    std::unique_ptr<AnschriftenQuelle> quelle_;
    QLabel* titel_;
    QListWidget* teams_;
};

}  // namespace brax
