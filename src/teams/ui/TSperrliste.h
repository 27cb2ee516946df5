#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace brax {

class Sitzung;

// "Gesperrte Spieler Liste": up to ten players blocked for one team, as free text.
class TSperrliste : public QDialog {
    Q_OBJECT
public:
    TSperrliste(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team);

public slots:
    void HinzufuegenClick();
    void LoeschenClick();
    void HilfeClick();

private:
    void fuellen();

    Sitzung& sitzung_;
    int team_ = 0;
    QListWidget* liste_;
    QLineEdit* name_;
    QLineEdit* teamNr_;
    QPushButton* loeschen_;
};

}  // namespace brax
