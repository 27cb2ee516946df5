#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brax {

class Sitzung;

// "Excel Export": the league's data as a spreadsheet, a database or MySQL
// scripts, for the whole season or one half. The export runs in the
// background; the "Staffel ID" is kept with the league when the screen closes.
class TDatenExport : public QDialog {
    Q_OBJECT
public:
    TDatenExport(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    bool laeuft() const { return laeuft_; }

    // Shows the export folder in the desktop's file browser; tests replace it.
    std::function<bool(const std::filesystem::path&)> ordnerOeffnen;

public slots:
    void ArtClick();
    void StartClick();

protected:
    void done(int ergebnis) override;

private:
    void fertig();

    Sitzung& sitzung_;
    bool laeuft_ = false;
    QRadioButton* excel_;
    QRadioButton* datenbank_;
    QRadioButton* mysql_;
    QLabel* staffelLabel_;
    QLineEdit* staffelId_;
    QComboBox* halbe_;
    QLabel* warten_;
    QPushButton* start_;
};

}  // namespace brax
