#pragma once

#include "core/Spielsysteme.h"
#include "results/AufstellungKandidaten.h"
#include "results/Eingaben.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace brax {

class Sitzung;
class TDoppelauswahl;
class TSpielerNeu;
class TSpielerSortieren;

// The tab "Aufstellung": per side the candidate list — the selected lines are
// the singles positions from the top — and the doubles boxes; each side's
// options give a new player, a walkover player, a fresh list from the roster
// and the re-sort dialog.
class AufstellungSeite : public QWidget {
    Q_OBJECT
public:
    AufstellungSeite(Sitzung& sitzung, QWidget* eltern);

    void laden(int half, int nummer, const AktivesSystem& system);
    // Another system for the fixture: both lists are read again from the rosters.
    void systemWechseln(const AktivesSystem& system);
    Aufstellung aufstellung() const;
    QListWidget* liste(Seite seite) const { return teil(seite).liste; }
    QComboBox* doppelBox(Seite seite, int paar, int spieler) const
    {
        return teil(seite).doppel[static_cast<std::size_t>((paar - 1) * 2 + spieler - 1)];
    }
    TSpielerSortieren& sortieren() const { return *sortieren_; }
    TDoppelauswahl& doppelauswahl() const { return *doppelauswahl_; }
    // The doubles boxes from a line-up; a player not in the side's list leaves his box as it is.
    void doppelSetzen(const Aufstellung& aufstellung);

signals:
    void geaendert();

private:
    struct Teil {
        QLabel* titel = nullptr;
        QListWidget* liste = nullptr;
        std::array<QComboBox*, 6> doppel{};
        QPushButton* optionen = nullptr;
        QWidget* optionenFeld = nullptr;
        Kandidatenliste kandidaten{};
    };
    QWidget* teilBauen(Seite seite);
    const Teil& teil(Seite seite) const { return seite == Seite::Heim ? heim_ : gast_; }
    Teil& teil(Seite seite) { return seite == Seite::Heim ? heim_ : gast_; }
    void zeigen(Seite seite);
    // The fixture as the tab shows it: the stored one, or after a system change without its line-up.
    PaarungEintrag paarung() const;
    void doppelGeaendert(Seite seite);
    void kandidatenNeu(Seite seite, const Kandidatenliste& liste);

    Sitzung& sitzung_;
    int half_ = 0;
    int nummer_ = 0;
    AktivesSystem system_{};
    Teil heim_, gast_;
    bool fuellt_ = false;
    TSpielerNeu* spielerNeu_;
    TSpielerSortieren* sortieren_;
    TDoppelauswahl* doppelauswahl_;
    Seite sortiertWird_ = Seite::Heim;
    bool systemGewechselt_ = false;
};

}  // namespace brax
