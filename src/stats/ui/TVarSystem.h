#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;

namespace brax {

class Sitzung;

// "Variable Spielsystemauswahl": the master system and the systems a fixture
// may be played in. The master is always ticked; leaving stores both.
class TVarSystem : public QDialog {
    Q_OBJECT
public:
    TVarSystem(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    QComboBox* masterBox() const { return master_; }
    QListWidget* auswahlBox() const { return auswahl_; }

signals:
    // The master system's list position after leaving.
    void gespeichert(int masterPosition);

public slots:
    void MasterChange();
    void HilfeClick();
    void ZurueckClick();

private:
    Sitzung& sitzung_;
    QComboBox* master_;
    QListWidget* auswahl_;
};

}  // namespace brax
