#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace brax {

class Sitzung;
class TPDFConfigForm;

// "Statistik Optionen": the ranking minimums and the output options of the
// HTML, Word and PDF documents. Filled when opened, stored as one edit when
// left; the letterhead choice is stored at once.
class TStatistikOptionen : public QDialog {
    Q_OBJECT
public:
    TStatistikOptionen(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    // The letterhead designer once it was opened.
    TPDFConfigForm* designer() const { return designer_; }

    // The file dialog of the template's browse button; replaceable in tests.
    std::function<std::optional<std::filesystem::path>(QWidget* eltern, const std::filesystem::path& start)> dateiWahl;

signals:
    void geschlossen();

public slots:
    void MinArtClick();
    void LinkClick();
    void ScriptClick();
    void TemplateClick();
    void DurchsuchenClick();
    void KopfClick();
    void KonfigurierenClick();
    void HilfeClick();
    void ZurueckClick();

protected:
    void reject() override;

private:
    QWidget* allgemeinTab();
    QWidget* html1Tab();
    QWidget* html2Tab();
    QWidget* wordTab();
    QWidget* pdfTab();
    QComboBox* minimumBox(const char* feld, int bis);
    void hinweisZeigen();

    Sitzung& sitzung_;
    QTabWidget* tabs_;
    std::map<std::string, QComboBox*> boxen_;
    std::map<std::string, QCheckBox*> haken_;
    std::map<std::string, QLineEdit*> texte_;
    QRadioButton* automatisch_;
    QRadioButton* manuell_;
    QPlainTextEdit* script_;
    QLabel* fehltHinweis_;
    QPushButton* briefkopfWord_;
    QRadioButton* standardKopf_;
    QRadioButton* eigenerKopf_;
    QPushButton* konfigurieren_;
    TPDFConfigForm* designer_ = nullptr;
};

}  // namespace brax
