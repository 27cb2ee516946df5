#pragma once

#include "output/presse/Kontrollexport.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace brax {

class Sitzung;

// "Kontrollexport": checking and overview lists across the ticked league
// files of the Files folder, each list a document of its own.
class TKontrolle : public QDialog {
    Q_OBJECT
public:
    TKontrolle(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    // Between the start of a list and its end.
    bool laeuft() const { return laeuft_; }

    // Hands a written document to the desktop's default application; tests replace it.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

public slots:
    void ListeClick(KontrollListe liste);

private:
    QWidget* optionenBauen();
    QWidget* listenBauen();
    KontrollAuftrag auftrag() const;

    Sitzung& sitzung_;
    std::vector<std::filesystem::path> dateien_;
    bool laeuft_ = false;
    QListWidget* ligen_;
    QComboBox* spielerSort_;
    QComboBox* adressSort_;
    QCheckBox* wordZeigen_;
    std::vector<QPushButton*> knoepfe_;
};

}  // namespace brax
