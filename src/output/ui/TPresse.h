#pragma once

#include "output/framework/FrameworkZeilen.h"
#include "output/presse/Presseberichte.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace brax {

class Sitzung;

// "Word Presseberichte": chosen statistics of the ticked leagues of the Files
// folder as documents for the papers. The rows and their order are those of
// the frame settings; changed ticks or order go back there on closing.
class TPresse : public QDialog {
    Q_OBJECT
public:
    TPresse(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    // Between the start of a run and its end.
    bool laeuft() const { return laeuft_; }

    // Hands a written document to the desktop's default application; tests replace it.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

public slots:
    void StartClick();
    void ResetClick();
    void ReihenfolgeClick();

protected:
    void done(int ergebnis) override;

private:
    QWidget* optionenBauen();
    QWidget* statistikenBauen();
    void zeilenLesen();
    void zeilenZeigen();
    // The ticks of the list into the rows.
    void hakenUebernehmen();
    PresseAuftrag auftrag();

    Sitzung& sitzung_;
    FrameworkStand stand_;
    std::vector<PresseZeitraum> zeitraeume_;
    bool geaendert_ = false;
    bool laeuft_ = false;
    QListWidget* ligen_;
    QComboBox* darstellung_;
    QComboBox* zeitraum_;
    QComboBox* details_;
    std::array<QCheckBox*, 6> statistiken_{};
    QPushButton* start_;
};

}  // namespace brax
