#pragma once

#include <QDialog>

namespace brax {

// The about screen "Credits".
class TCredits : public QDialog {
    Q_OBJECT
public:
    explicit TCredits(QWidget* eltern);

    // Shows the screen over whichever screen opened it.
    void zeigenUeber(QWidget* oeffner);
};

}  // namespace brax
