#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace brax {

class Sitzung;

// "Daten-Backup": copies the files of the league folder into a dated folder.
class TBackup : public QDialog {
    Q_OBJECT
public:
    TBackup(Sitzung& sitzung, QWidget* eltern);

    // Starts at the league folder and shows the screen.
    void zeigen();
    // The chosen folder; the target field follows.
    void ordnerSetzen(const QString& ordner);
    QString ziel() const;

public slots:
    void LaufwerkChange(int index);
    void BackupStartenClick();
    void HilfeClick();

private:
    void laufwerkeFuellen();

    Sitzung& sitzung_;
    QComboBox* laufwerke_;
    QFileSystemModel* modell_;
    QTreeView* ordnerListe_;
    QLineEdit* ziel_;
};

}  // namespace brax
