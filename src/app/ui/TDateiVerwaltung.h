#pragma once

#include <QDialog>

#include <functional>

class QToolButton;

namespace brax {

class Sitzung;
class TBackup;
class TEinstellungen;
class THauptmenue;
class TProjektname;
class TStaffeluebergreifend;

// The file screen "Braxmoor - Datei Verwaltung": new, load, save, backup,
// settings and the way out of the program.
class TDateiVerwaltung : public QDialog {
    Q_OBJECT
public:
    TDateiVerwaltung(Sitzung& sitzung, THauptmenue& hauptmenue);

    // At start-up without a league: no way back, nothing to save yet.
    void startAnsicht();
    // From the main menu's file button.
    void menueAnsicht();
    // Hides the screen, checks the league's game system and returns to the main window.
    void schliessen();

    TProjektname& projektname() const { return *projektname_; }
    TEinstellungen& einstellungen() const { return *einstellungen_; }
    TBackup& backup() const { return *backup_; }
    TStaffeluebergreifend& staffeluebergreifend() const { return *staffel_; }

    // The open-file dialog of "Liga laden"; replaceable in tests. Empty: cancelled.
    std::function<QString(QWidget* eltern, const QString& startOrdner)> dateiWahl;

public slots:
    void NeueLigaClick();
    void LigaLadenClick();
    void LigaSpeichernClick();
    void StaffelClick();
    void BackupClick();
    void EinstellungenClick();
    void CreditsClick();
    void BeendenClick();
    void ZurueckClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void ProjektnameAccepted();

private:
    QToolButton* knopf(const QString& bild, const QString& text, const QString& name, const QString& hinweis);

    Sitzung& sitzung_;
    THauptmenue& haupt_;
    TProjektname* projektname_;
    TEinstellungen* einstellungen_;
    TBackup* backup_;
    TStaffeluebergreifend* staffel_;
    QToolButton* speichern_ = nullptr;
    QToolButton* backupKnopf_ = nullptr;
    QToolButton* zurueck_ = nullptr;
};

}  // namespace brax
