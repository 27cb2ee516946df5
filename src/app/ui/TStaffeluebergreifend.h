#pragma once

#include <QDialog>

namespace brax {

// The cross-league menu "Staffelübergreifend".
class TStaffeluebergreifend : public QDialog {
    Q_OBJECT
public:
    explicit TStaffeluebergreifend(QWidget* eltern);
};

}  // namespace brax
