#pragma once

#include "results/AufstellungVorschlag.h"
#include "results/Eingaben.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace brax {

class Sitzung;

// "Doppelauswahl": the doubles each team played in its earlier matches, stepped
// through per side; taking them over fills the doubles boxes of the line-up.
class TDoppelauswahl : public QDialog {
    Q_OBJECT
public:
    TDoppelauswahl(Sitzung& sitzung, QWidget* eltern);

    void zeigen(const PaarungEintrag& paarung, int anzahlDoppel, const Aufstellung& aufstellung);
    const Aufstellung& ergebnis() const { return aufstellung_; }

signals:
    void uebernommen(const Aufstellung& aufstellung);

private:
    QWidget* seiteBauen(Seite seite);
    void anzeigen();

    Sitzung& sitzung_;
    std::unique_ptr<Doppelauswahl> auswahl_;
    Aufstellung aufstellung_{};
    QLabel* titel_[2]{};
    QLabel* nummer_[2]{};
    QLabel* paare_[2]{};
};

}  // namespace brax
