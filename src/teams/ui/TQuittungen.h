#pragma once

#include "output/docx/WordQuittungen.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QDateEdit;
class QLineEdit;

namespace brax {

class Sitzung;

// "Team Quittungen": one receipt per team for a fee, as a Word document. The
// settings are stored on closing.
class TQuittungen : public QDialog {
    Q_OBJECT
public:
    TQuittungen(Sitzung& sitzung, QWidget* eltern);

    void zeigen();

    // Opens the written document; the desktop's default application for .docx.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

signals:
    void geschlossen();

public slots:
    void ErstellenClick();
    void HilfeClick();

protected:
    void done(int ergebnis) override;

private:
    QLineEdit* betragEingabe(const char* name, int laenge, bool cent);
    QuittungEingabe eingabe() const;

    Sitzung& sitzung_;
    QuittungEingabe geoeffnet_;
    QLineEdit* art_;
    QLineEdit* euro_;
    QLineEdit* cent_;
    QLineEdit* ort_;
    QDateEdit* datum_;
};

}  // namespace brax
