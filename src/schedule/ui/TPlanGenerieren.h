#pragma once

#include "schedule/Spielplanerzeugung.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QTableWidget;
class QTabWidget;

namespace brax {

class Sitzung;

// "Automatisch Paarungen erstellen": one date per match day, the order of the
// teams on the matrix slots and the pairings of each match day before the
// half is filled.
class TPlanGenerieren : public QDialog {
    Q_OBJECT
public:
    TPlanGenerieren(Sitzung& sitzung, QWidget* eltern);

    // The settings of the first dialog; the pickers start at the first week.
    void zeigen(const SpielplanEinstellung& einstellung, const QDate& startwoche);
    const SpielplanEinstellung& einstellung() const { return einstellung_; }
    int spieltag() const { return spieltag_; }

signals:
    void erzeugt();

public slots:
    void DoppelrundeClick();
    void HochClick();
    void RunterClick();
    void VorherClick();
    void NaechsterClick();
    void OkClick();
    void HilfeClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* datenBauen();
    QWidget* reihenfolgeBauen();
    QWidget* vorschauBauen();
    int spieltage() const;
    void datenZeigen();
    void reihenfolgeZeigen(int zeile);
    void vorschauZeigen();
    void zusammenfassungZeigen();
    void verschieben(bool hoch);

    Sitzung& sitzung_;
    SpielplanEinstellung einstellung_;
    int teams_ = 0;
    int spieltag_ = 1;
    std::array<QDateEdit*, kSpieltageMax> daten_{};
    std::array<QLabel*, kSpieltageMax> datenLabel_{};
    QCheckBox* doppelrunde_;
    QTabWidget* seiten_;
    QListWidget* reihenfolge_;
    QLabel* spieltagTitel_;
    QTableWidget* vorschau_;
    QLabel* zusammenfassung_;
};

}  // namespace brax
