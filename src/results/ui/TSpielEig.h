/*
 * Declares the dialog that edits one fixture of a half on tabbed pages: match data, line-up,
 * results and report. oeffnen loads an existing slot and neuOeffnen starts a new one in a half.
 * The click slots then act on the screen and its system box. The line-up and result pages each sit
 * in a stacked widget with a title and a text label.
 */
#pragma once

#include "core/Spielsysteme.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace brax {

class AufstellungSeite;
class ErgebnisSeite;
class Sitzung;
class SpieldatenSeite;
struct MatchEingabe;
struct PaarungEintrag;

// The match screen: "Spieldaten", "Aufstellung", "Ergebnisse" and "Bericht"
// of one fixture. Saving stores the whole screen as one edit of the league.
class TSpielEig : public QDialog {
    Q_OBJECT
public:
    TSpielEig(Sitzung& sitzung, QWidget* eltern);

    void oeffnen(int half, int nummer);
    void neuOeffnen(int half);

    int half() const { return half_; }
    int nummer() const { return nummer_; }
    // These accessors dereference their page pointer without a check, so they are only usable once
    // the pages have been created.
    SpieldatenSeite& spieldaten() const { return *spieldaten_; }
    AufstellungSeite& aufstellung() const { return *aufstellung_; }
    ErgebnisSeite& ergebnisse() const { return *ergebnisse_; }
    QTabWidget& reiter() const { return *reiter_; }
    MatchEingabe eingabe() const;

signals:
    // After a fixture was stored (new or changed), with its slot.
    void gespeichert(int half, int nummer);

public slots:
    void SpeichernClick();
    void HeimrechtClick();
    void SpielLoeschenClick();
    void BerichtSpeichernClick();
    void BerichtLoeschenClick();
    void SystemChange();

protected:
    // Overrides QDialog's cancel path, which Escape and QDialog's close handling both go through.
    void reject() override;

private:
    QWidget* berichtSeite();
    // The stack and label pointers are taken by reference, so one call can set the caller's own
    // pointer fields. The nullptr defaults below stay until such a call has set them.
    QWidget* abgedeckt(QWidget* seite, QStackedWidget*& stapel, QLabel*& titel, QLabel*& text);
    void reiterGewechselt(int index);
    void abdeckungZeigen();
    void ergebnisBeschriften();
    void systemListeFuellen(const PaarungEintrag& paarung);
    // The entry of the system box in variable choice, else 0.
    int gewaehltesSystem() const;

    Sitzung& sitzung_;
    // Before any fixture is loaded the dialog holds half 1 and slot 0.
    int half_ = 1;
    int nummer_ = 0;
    bool ohneSpieler_ = false;
    bool geaendert_ = false;
    int letzterReiter_ = 0;
    AktivesSystem system_{};
    QLabel* kopf_;
    QLabel* systemLabel_;
    QComboBox* systemBox_;
    QTabWidget* reiter_;
    SpieldatenSeite* spieldaten_;
    AufstellungSeite* aufstellung_;
    ErgebnisSeite* ergebnisse_;
    QStackedWidget* aufstellungStapel_ = nullptr;
    QStackedWidget* ergebnisStapel_ = nullptr;
    QLabel* aufstellungTitel_ = nullptr;
    QLabel* aufstellungText_ = nullptr;
    QLabel* ergebnisTitel_ = nullptr;
    QLabel* ergebnisText_ = nullptr;
    QPlainTextEdit* bericht_ = nullptr;
    QPushButton* berichtLoeschen_ = nullptr;
    QPushButton* speichern_;
    QPushButton* spielLoeschen_;
};

}  // namespace brax
