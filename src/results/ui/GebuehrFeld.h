#pragma once

#include <QGroupBox>

#include <filesystem>
#include <functional>

class QComboBox;
class QLineEdit;

namespace brax {

class Sitzung;

// "Gebühr für Verlegung einfordern": the amount and the addressee, then the
// letter to the home or the away team, opened with the desktop's word processor.
class GebuehrFeld : public QGroupBox {
    Q_OBJECT
public:
    GebuehrFeld(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int half, int nummer);

    // Tests replace it.
    std::function<bool(const std::filesystem::path&)> dokumentOeffnen;

private:
    void betragSpeichern();
    void einfordern(int seite);

    Sitzung& sitzung_;
    int half_ = 0;
    int nummer_ = 0;
    QLineEdit* betrag_;
    QComboBox* adressat_;
};

}  // namespace brax
