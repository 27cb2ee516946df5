#pragma once

#include "core/LigaDokument.h"
#include "results/Uebersicht.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;

namespace brax {

class Sitzung;
class TSpielEig;
class TTeamcheck;
class UebersichtListe;
class UebersichtModell;

// "Braxmoor - Spielergebnisse eingeben und bearbeiten": the fixtures of one
// half with their results and the calendar between them, the plan view and
// the editor mode. It opens no match screen itself: it asks for one by signal.
class TErgebnisse : public QDialog {
    Q_OBJECT
public:
    TErgebnisse(Sitzung& sitzung, QWidget* eltern);
    ~TErgebnisse() override;

    // Repairs dates, classifies all fixtures and shows the half (1, 2; 0 keeps
    // the one shown last).
    void zeigen(int half = 0);
    int half() const { return half_; }
    Sortierung sortierung() const { return sortierung_; }
    bool editormodus() const { return editor_; }
    void halbWaehlen(int half);
    void sortieren(Sortierung sortierung);
    void editorSetzen(bool editor);
    // A click on a row: a fixture of a withdrawn team asks first.
    void openFixtureFromList(int zeile);

    UebersichtListe& liste() const { return *liste_; }
    UebersichtModell& modell() const { return *modell_; }
    TTeamcheck& teamcheck();
    // The match screen the list opens.
    TSpielEig& spiel() const { return *spiel_; }

signals:
    // The match screen is to open this fixture, or a new one of the half.
    void paarungOeffnen(int half, int nummer);
    void neuePaarung(int half);
    void planGenerieren(int half);
    void planImportieren(int half);
    // Renumbering while the league keeps individual numbers: the numbering dialog.
    void spielplanNummerieren(int half);
    void geschlossen();

public slots:
    void HinrundeClick();
    void RueckrundeClick();
    void PlanansichtClick();
    void EditormodusClick();
    void NeuePaarungClick();
    void PlanGenerierenClick();
    void AlleLoeschenClick();
    void NeuNumerierenClick();
    void ImportierenClick();
    void TeamcheckClick();
    void HilfeClick();
    void ZurueckClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void reject() override;

private:
    QWidget* kopfBauen();
    QWidget* fussBauen();
    QPushButton* knopf(const QString& text, const char* name, void (TErgebnisse::*slot)());
    void listeEinrichten();
    void planDialogeEinrichten();
    // The rows from the league; the current fixture stays current.
    void auffrischen();
    void spaltenEinrichten();

    Sitzung& sitzung_;
    Abo abo_;
    int half_ = 1;
    Sortierung sortierung_ = Sortierung::Datum;
    bool editor_ = false;
    bool auffrischenAusstehend_ = false;
    QElapsedTimer letzterKlick_;
    UebersichtModell* modell_;
    UebersichtListe* liste_;
    QLabel* leerHinweis_ = nullptr;
    QPushButton* hinrunde_ = nullptr;
    QPushButton* rueckrunde_ = nullptr;
    QPushButton* planansicht_ = nullptr;
    QPushButton* editormodus_ = nullptr;
    QPushButton* alleLoeschen_ = nullptr;
    QPushButton* neuNumerieren_ = nullptr;
    TTeamcheck* teamcheck_ = nullptr;
    TSpielEig* spiel_;
};

}  // namespace brax
