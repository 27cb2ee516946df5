#pragma once

#include "teams/ListeB.h"
#include "teams/Spieler.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;
class QRadioButton;

namespace brax {

class Sitzung;
class SpielerFelder;

// "Neuen Spieler hinzufügen": a new player (A), one taken from another league
// of the data folder (B) or a player of another team of the same club as
// substitute (C).
class TSpielerNeu : public QDialog {
    Q_OBJECT
public:
    TSpielerNeu(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team);

signals:
    // The roster place of the player just stored.
    void gespeichert(int platz);

public slots:
    void ArtClick();
    void ListeBClick();
    void ListeBHilfeClick();
    void SpeichernClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Sitzung& sitzung_;
    int team_ = 0;
    std::optional<ListeB> listeB_;  // read once per program run
    std::vector<ListeCEintrag> listeC_;
    QRadioButton* neu_;
    QRadioButton* andereLiga_;
    QRadioButton* ersatz_;
    SpielerFelder* felder_;
    QListWidget* listeBBox_;
    QListWidget* listeCBox_;
};

}  // namespace brax
