#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace brax {

class Sitzung;
struct TerminEingabe;

// "Feiertage, Ferien und andere Termine": the league's calendar, entered by
// hand, generated for a state or taken from another league. Every button is
// one edit of the league.
class TKalender : public QDialog {
    Q_OBJECT
public:
    TKalender(Sitzung& sitzung, QWidget* eltern);

    // Fills the list and starts a new entry.
    void zeigen();

    // The file dialog of "Importieren"; replaceable in tests.
    std::function<std::optional<std::filesystem::path>(QWidget* eltern, const std::filesystem::path& start)> dateiWahl;

public slots:
    void ListeClick();
    void ArtClick();
    void VonChange();
    void BisChange();
    void NameChange();
    void SpeichernClick();
    void LoeschenClick();
    void NeuClick();
    void AlleLoeschenClick();
    void GenerierenClick();
    void ImportierenClick();

private:
    void listeFuellen(int auswahl);
    void eingabeZeigen(const TerminEingabe& eingabe);
    TerminEingabe eingabe() const;
    void knoepfeSetzen(bool geaendert);

    Sitzung& sitzung_;
    int index_ = 0;  // the entry in the edit area; 0 = a new one
    bool fuellt_ = false;  // the edit area is being filled, not edited
    QListWidget* liste_;
    QLineEdit* name_;
    QRadioButton* arten_[3];
    QDateEdit* von_;
    QDateEdit* bis_;
    QLabel* bisLabel_;
    QPushButton* speichern_;
    QPushButton* loeschen_;
    QPushButton* neu_;
    QComboBox* land_;
};

}  // namespace brax
