#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace brax {

class Sitzung;
class SpielerFelder;
class TVereinswechsel;

// "Spieler editieren": the player's data and the page "Vermerk zum Spieler";
// from here the player changes club.
class TSpielerEdit : public QDialog {
    Q_OBJECT
public:
    TSpielerEdit(Sitzung& sitzung, QWidget* eltern);

    // For roster place (team, platz), after the checks before the dialog;
    // false when it does not open.
    bool zeigen(int team, int platz);
    TVereinswechsel& vereinswechsel() const { return *wechsel_; }

signals:
    void gespeichert();

public slots:
    void SpeichernClick();
    void VereinswechselClick();

private:
    Sitzung& sitzung_;
    int team_ = 0;
    int platz_ = 0;
    QTabWidget* seiten_;
    SpielerFelder* felder_;
    QPlainTextEdit* vermerk_;
    QLabel* vermerkHinweis_;
    QLabel* gewechselt_;
    QLabel* online_;
    QPushButton* wechselKnopf_;
    TVereinswechsel* wechsel_;
};

// "Vereinswechsel": the team the player moves to.
class TVereinswechsel : public QDialog {
    Q_OBJECT
public:
    TVereinswechsel(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team, int platz);

signals:
    // The player now plays for another team; the edit dialog closes too.
    void gewechselt();

public slots:
    void OkClick();

private:
    Sitzung& sitzung_;
    int team_ = 0;
    int platz_ = 0;
    QLabel* titel_;
    QListWidget* teams_;
};

}  // namespace brax
