#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;

namespace brax {

class Sitzung;

// "Allgemeine Einstellungen": the five folders. The back button takes the
// fields as they are and writes Setting.ini.
class TEinstellungen : public QDialog {
    Q_OBJECT
public:
    TEinstellungen(Sitzung& sitzung, QWidget* eltern);

    // Fills the fields from the folder settings and shows the screen.
    void zeigen();
    QLineEdit* feld(int nr) const { return felder_[nr]; }

    // The folder list behind "Durchsuchen"; replaceable in tests.
    std::function<std::optional<QString>(QWidget* eltern, const QString& start)> ordnerWahl;

public slots:
    void DurchsuchenClick(int nr);
    void ZurueckClick();

private:
    Sitzung& sitzung_;
    QLineEdit* felder_[5];
};

}  // namespace brax
