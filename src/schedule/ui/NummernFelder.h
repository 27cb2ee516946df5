#pragma once

#include "schedule/Paarungsliste.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace brax {

// "Startwert", "Stellenzahl" and "Multiplikator" of individual game numbers,
// with the league's prefix before the start value and the first numbers they give.
class NummernFelder : public QWidget {
    Q_OBJECT
public:
    explicit NummernFelder(QWidget* eltern);

    void setzen(const Nummerierung& nummerierung, const QString& prefix);
    Nummerierung wert() const;
    // Grey and empty while the league has no individual numbers.
    void freigeben(bool frei);

    QLineEdit* startwert() const { return startwert_; }

private:
    void beispielZeigen();

    QLabel* prefix_;
    QLineEdit* startwert_;
    QComboBox* stellen_;
    QComboBox* multiplikator_;
    QLabel* beispiel_;
};

}  // namespace brax
