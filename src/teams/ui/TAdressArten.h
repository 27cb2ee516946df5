#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace brax {

class Sitzung;

// "Adressen organisieren": the captions of the address kinds, common to all
// teams; kinds 4 to 6 can be named, renamed and deleted.
class TAdressArten : public QDialog {
    Q_OBJECT
public:
    TAdressArten(Sitzung& sitzung, QWidget* eltern);

    void zeigen();

signals:
    void geschlossen();

public slots:
    void ArtenClick();
    void NeueAdressartClick();
    void UebernehmenClick();
    void LoeschenClick();

protected:
    void done(int ergebnis) override;

private:
    // The kind list from the league, then `art` selected (0: none).
    void fuellen(int art);
    // The kind of the selected row, 0 when none is selected.
    int gewaehlteArt() const;

    Sitzung& sitzung_;
    QListWidget* arten_;
    QLineEdit* bezeichnung_;
    QPushButton* uebernehmen_;
    QPushButton* loeschen_;
};

}  // namespace brax
