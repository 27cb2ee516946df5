#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace brax {

class Sitzung;

// "Adressetiketten drucken": labels of the team contacts as a Word document.
class TEtiketten : public QDialog {
    Q_OBJECT
public:
    TEtiketten(Sitzung& sitzung, QWidget* eltern);

    void zeigen();

    // Opens the written document; the desktop's default application for .docx.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

signals:
    void geschlossen();

public slots:
    void DruckenClick();

protected:
    void done(int ergebnis) override;

private:
    void druckenFreigeben();

    Sitzung& sitzung_;
    QComboBox* vonWem_;
    QListWidget* arten_;
    QSpinBox* anzahl_;
    QCheckBox* wordZeigen_;
    QPushButton* drucken_;
};

}  // namespace brax
