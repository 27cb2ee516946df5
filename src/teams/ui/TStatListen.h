#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace brax {

class Sitzung;
class StatListenBearbeitung;

// "Spieler für Hin- und Rückrunde": the three statistics player lists of the
// current team. Every tick, arrow and refill is one edit of the league at once.
class TStatListen : public QDialog {
    Q_OBJECT
public:
    TStatListen(Sitzung& sitzung, QWidget* eltern);
    ~TStatListen() override;

    void zeigen(int team);

public slots:
    void HilfeClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Spalte {
        QCheckBox* aktiv = nullptr;
        QPushButton* neuEinlesen = nullptr;
        QListWidget* liste = nullptr;
        QToolButton* hoch = nullptr;
        QToolButton* runter = nullptr;
    };
    QWidget* spalteBauen(int liste, const QString& titel);
    // The list's items from the league; `auswahl` is the item to select (1-based).
    void zeigenListe(int liste, int auswahl = 1);
    void aktivieren(int liste, bool an);
    void neuEinlesen(int liste);
    void angehakt(int liste, QListWidgetItem* punkt);
    void verschieben(int liste, bool hoch);
    template <class F>
    void aendern(const char* name, F&& f);

    Sitzung& sitzung_;
    int team_ = 0;
    bool fuellt_ = false;
    std::unique_ptr<StatListenBearbeitung> bearbeitung_;
    std::array<Spalte, 3> spalten_;
};

}  // namespace brax
