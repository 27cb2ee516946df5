#pragma once

#include "core/LigaDaten.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QToolButton;

namespace brax {

class Sitzung;

// "Spieler neu sortieren": the candidate list of one side of a fixture in a
// new order; on request the team's roster follows it.
class TSpielerSortieren : public QDialog {
    Q_OBJECT
public:
    TSpielerSortieren(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team, const Feld<Byte, 40>& liste);
    const Feld<Byte, 40>& liste() const { return liste_; }

signals:
    // On closing, with the list in its new order.
    void sortiert(const Feld<Byte, 40>& liste);

public slots:
    void HochClick();
    void RunterClick();

protected:
    void done(int ergebnis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuellen(int auswahl);
    void tauschen(int von, int nach);

    Sitzung& sitzung_;
    int team_ = 0;
    Feld<Byte, 40> liste_{};
    QListWidget* anzeige_;
    QCheckBox* global_;
};

}  // namespace brax
