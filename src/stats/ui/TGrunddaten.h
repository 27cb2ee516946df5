#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace brax {

class Sitzung;
class TKalender;
class TVarSystem;

// "Braxmoor - Stammdaten": the league's rules and settings on four tabs. The
// controls are filled from the league when the screen opens and stored as one
// edit when it is left with "Zurück zum Hauptmenü".
class TGrunddaten : public QDialog {
    Q_OBJECT
public:
    TGrunddaten(Sitzung& sitzung, QWidget* eltern);
    ~TGrunddaten() override;

    // Fills every control, shows the tab "Ligadaten" with the focus on the league name.
    void zeigen();

    TKalender& kalender() const { return *kalender_; }
    TVarSystem& varSystem() const { return *varSystem_; }
    // The file dialog of "Daten importieren"; replaceable in tests.
    std::function<std::optional<std::filesystem::path>(QWidget* eltern, const std::filesystem::path& start)> dateiWahl;

signals:
    void geschlossen();

public slots:
    void SaisonRunterClick();
    void SaisonHochClick();
    void QuotientChange();
    void SystemArtClick();
    void SystemeAuswaehlenClick();
    void ListeEditierenClick();
    void ImportierenClick();
    void HilfeClick();
    void ZurueckClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void reject() override;

private:
    QWidget* ligadatenTab();
    QWidget* spielsystemTab();
    QWidget* optionenTab();
    QWidget* staffelleiterTab();
    QLineEdit* textFeld(const char* feld, int zeichen);
    QComboBox* liste(const char* feld, std::initializer_list<const char*> eintraege);
    void fuellen();
    void systemeFuellen();
    void termineZeigen();
    void saisonZeigen();

    Sitzung& sitzung_;
    QTabWidget* tabs_;
    // The controls by the field they edit.
    std::map<std::string, QLineEdit*> texte_;
    std::map<std::string, QComboBox*> listen_;
    int saison_ = 0;
    bool saisonGewarnt_ = false;
    bool systemGewarnt_ = false;
    QLabel* saisonLabel_;
    QToolButton* runter_;
    QToolButton* hoch_;
    QRadioButton* direkt_;
    QRadioButton* variabel_;
    QComboBox* system_;
    QPushButton* systemeAuswaehlen_;
    QWidget* faktoren_;
    QWidget* basis_;
    QLabel* termine_;
    TKalender* kalender_;
    TVarSystem* varSystem_;
};

}  // namespace brax
