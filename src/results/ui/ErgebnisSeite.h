#pragma once

#include "core/Spielsysteme.h"
#include "results/Eingaben.h"

#include <QWidget>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brax {

class Sitzung;

// The tab "Ergebnisse": one row per game in report-sheet order — result field,
// "KL", "Agg", five set boxes, the game's label — and the final score. Every
// keystroke goes through the entry rules; Tab, Enter and a blank between sets
// move on, so a whole match is typed without the mouse.
class ErgebnisSeite : public QWidget {
    Q_OBJECT
public:
    ErgebnisSeite(Sitzung& sitzung, QWidget* eltern);

    // The stored results of the fixture in its system; the boxes from the league's defaults.
    void laden(const PaarungEintrag& paarung, const AktivesSystem& system);
    // The captions of the games from the line-up on the other tab.
    void beschriftungenSetzen(const Aufstellung& aufstellung);

    ErgebnisEingabe eingabe() const;
    bool abgebrochen() const;
    void abgebrochenSetzen(bool an);
    bool saetzeSichtbar() const { return saetzeSichtbar_; }
    void ergebnisLoeschen();

    // The result field and the set boxes of game k (1-based), for tests and focus.
    QComboBox* ergebnisFeld(int k) const { return zeilen_[static_cast<std::size_t>(k - 1)].ergebnis; }
    QLineEdit* satzFeld(int k, int satz) const
    {
        return zeilen_[static_cast<std::size_t>(k - 1)].saetze[static_cast<std::size_t>(satz - 1)];
    }

signals:
    void geaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Zeile {
        QLabel* nummer = nullptr;
        QLabel* heim = nullptr;
        QLabel* gast = nullptr;
        QComboBox* ergebnis = nullptr;
        QCheckBox* kl = nullptr;
        QCheckBox* agg = nullptr;
        std::array<QLineEdit*, 5> saetze{};
        QLabel* label = nullptr;
        QString vorher;
        std::array<QString, 5> satzVorher;
        bool kampflos = false;
    };
    QWidget* optionen();
    void zeileBauen(QGridLayout* gitter, int k);
    void ergebnisGetippt(int k, const QString& text);
    void satzGetippt(int k, int satz, const QString& text);
    void satzZeileZeigen(int k);
    bool satzFelderFreigeben(int k, std::string& ergebnis);
    bool eingabeFeld(const QWidget* w) const;
    void klGeklickt(int k, bool an);
    void zusammenfassen();
    void saetzeZeigen(bool sichtbar);
    void weiter(QWidget* von);

    Sitzung& sitzung_;
    AktivesSystem system_{};
    std::array<Zeile, 20> zeilen_;
    QLabel* saetzeKopf_;
    QLabel* endergebnis_;
    QPushButton* umschalten_;
    QPushButton* optionenKnopf_;
    QWidget* optionenFeld_;
    QCheckBox* auto_;
    QCheckBox* frei_;
    QCheckBox* abbruch_;
    bool saetzeSichtbar_ = false;
    bool fuellt_ = false;
};

}  // namespace brax
