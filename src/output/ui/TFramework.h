#pragma once

#include "output/framework/FrameworkZeilen.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace brax {

class Sitzung;
struct FrameworkErgebnis;

// "HTML Framework": one frameset over several league files of the Files
// folder. The settings live in Frame.wrk and are stored again on closing.
class TFramework : public QDialog {
    Q_OBJECT
public:
    TFramework(Sitzung& sitzung, QWidget* eltern);

    // Reads Frame.wrk and the league files afresh, then shows the dialog.
    void zeigen();
    // Between the start of a run and its end.
    bool laeuft() const { return laeuft_; }
    // The rows as they stand in the controls, in their order.
    std::vector<FrameworkZeile> zeilen() const;

    // Hands the written frameset to the desktop's browser; tests replace it.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

    void done(int ergebnis) override;

public slots:
    void FrameworkDoButClick();
    void BitBtn1Click();
    void Button1Click();
    void SpeedButton1Click();

private:
    struct Zeile {
        QCheckBox* nehmen = nullptr;
        QLabel* name = nullptr;
        QLineEdit* link = nullptr;
        QComboBox* gruppe = nullptr;
    };
    QWidget* zeilenBereich();
    QWidget* einstellungenBereich();
    QWidget* knopfLeiste();
    void zeilenAufbauen(const std::vector<FrameworkZeile>& zeilen);
    void einstellungenZeigen();
    // The controls into the record and Frame.wrk; false when that failed.
    bool speichern();
    void lauffertig(const FrameworkErgebnis& ergebnis, const std::filesystem::path& offen);

    Sitzung& sitzung_;
    FrameworkStand stand_;
    std::vector<Zeile> zeilen_;
    std::vector<std::filesystem::path> dateien_;  // of the shown rows
    bool laeuft_ = false;
    QGridLayout* raster_ = nullptr;
    QLineEdit* titel_ = nullptr;
    QCheckBox* wochen_ = nullptr;
    QCheckBox* jeGruppe_ = nullptr;
    QDateEdit* startDat_ = nullptr;
    QDateEdit* endeDat_ = nullptr;
    QCheckBox* homeAn_ = nullptr;
    QLineEdit* homeAdresse_ = nullptr;
    QLineEdit* homeTitel_ = nullptr;
    QCheckBox* emailAn_ = nullptr;
    QLineEdit* emailAdresse_ = nullptr;
    QLineEdit* emailTitel_ = nullptr;
    QPlainTextEdit* script_ = nullptr;
    QCheckBox* alle_ = nullptr;
    QPushButton* erstellen_ = nullptr;
};

}  // namespace brax
