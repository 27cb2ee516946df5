#pragma once

#include "results/Uebersicht.h"

#include <QAbstractTableModel>

#include <vector>

namespace brax {

class Sitzung;

// The rows of one half of the fixture overview as the engine builds them;
// in the editor mode the fixture cells take their edits, each one edit of
// the league.
class UebersichtModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Nummer, Wochentag, Datum, Zeit, Heim, Gast, Ergebnis, Spalten };
    // The fixture slot of a row (0 for a calendar row), for tests and the screen.
    static constexpr int NummerRolle = Qt::UserRole + 1;

    UebersichtModell(Sitzung& sitzung, QObject* eltern);

    void setzen(int half, Sortierung sortierung, bool editor);
    // Builds the rows anew from the league.
    void neuLaden();
    int half() const { return half_; }
    Sortierung sortierung() const { return sortierung_; }
    bool editor() const { return editor_; }
    // The fixture slot of a row; 0 for a calendar row.
    int nummer(int zeile) const;
    // The row of a fixture slot, -1 when it is not listed.
    int zeileVon(int nummer) const;
    bool leer() const { return zeilen_.empty(); }
    // True while an edit of a cell is written: the rows must not be rebuilt under it.
    bool schreibt() const { return schreibt_; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;

private:
    QVariant anzeige(const UebersichtZeile& z, int spalte) const;
    QVariant bearbeitung(int nummer, int spalte) const;
    bool schreiben(int nummer, int spalte, const QVariant& wert);

    Sitzung& sitzung_;
    int half_ = 1;
    Sortierung sortierung_ = Sortierung::Datum;
    bool editor_ = false;
    bool schreibt_ = false;
    std::vector<UebersichtZeile> zeilen_;
};

}  // namespace brax
