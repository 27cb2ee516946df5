#pragma once

#include "teams/Spieler.h"

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QLineEdit;

namespace brax {

struct LigaDaten;

// The fields and flag boxes of a player, shared by the new-player and the edit
// dialog; the edit dialog also shows "Gesperrt" and "HES".
class SpielerFelder : public QWidget {
    Q_OBJECT
public:
    SpielerFelder(bool bearbeiten, QWidget* eltern);

    // Empties everything; the birth date and the number follow the league's options.
    void leeren(const LigaDaten& liga);
    void setzen(const LigaDaten& liga, const SpielerAngaben& angaben);
    SpielerAngaben angaben() const;
    QLineEdit* vorname() const { return vorname_; }
    QLineEdit* nachname() const { return nachname_; }
    QLineEdit* ersatz() const { return ersatz_; }
    // The last box: Enter there saves.
    QCheckBox* letzterHaken() const { return letzter_; }

private:
    void optionenAnwenden(const LigaDaten& liga);

    QLineEdit* vorname_;
    QLineEdit* nachname_;
    QLineEdit* gebDatum_;
    QLineEdit* ersatz_;
    QLineEdit* spielerNr_;
    std::map<std::string, QCheckBox*> haken_;
    QCheckBox* letzter_ = nullptr;
};

}  // namespace brax
