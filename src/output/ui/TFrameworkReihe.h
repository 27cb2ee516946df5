#pragma once

#include "output/framework/FrameworkZeilen.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace brax {

// "Reihenfolge ändern": the framework's rows moved up and down; the new order
// counts only when confirmed.
class TFrameworkReihe : public QDialog {
    Q_OBJECT
public:
    TFrameworkReihe(std::vector<FrameworkZeile> zeilen, QWidget* eltern);

    const std::vector<FrameworkZeile>& zeilen() const { return zeilen_; }

public slots:
    void HochClick();
    void RunterClick();

private:
    void listeFuellen(int auswahl);

    std::vector<FrameworkZeile> zeilen_;
    QListWidget* liste_;
};

}  // namespace brax
