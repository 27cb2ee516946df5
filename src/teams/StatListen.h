#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace brax {

struct LigaDaten;
struct TeamEintrag;

// One line of a statistics list as the check list shows it.
struct StatListenPunkt {
    std::size_t element;  // 1..40 in the stored list
    std::string text;  // "k. " + name + suffixes
    bool angehakt;
};

// The statistics player lists of one team, as their screen edits them: list 1
// "Ges. Saison", list 2 "Hinrunde", list 3 "Rückrunde". Every change goes
// straight into StatListen and StatListeAktiv; there is no cancel.
class StatListenBearbeitung {
public:
    // Opening: drops the elements that name no player of the team's roster and
    // remembers which lists are empty now.
    StatListenBearbeitung(LigaDaten& liga, int team);

    bool aktiv(int liste) const;
    // The enabling box. Enabling a list that was empty at opening fills it
    // from the roster first.
    void aktivieren(int liste, bool an);
    // "Neu einlesen": the roster in roster order, everybody shown; enables the list.
    void neuEinlesen(int liste);

    // The items of an enabled list; none while it is disabled.
    std::vector<StatListenPunkt> anzeige(int liste) const;
    // Ticking item punkt (1-based) rewrites the stored list from the display,
    // so elements that are not shown are dropped.
    void anhaken(int liste, std::size_t punkt, bool an);
    // Swap item punkt with its neighbour; return the item that now holds the
    // moved player (punkt itself at the top or the bottom).
    std::size_t nachOben(int liste, std::size_t punkt);
    std::size_t nachUnten(int liste, std::size_t punkt);

private:
    std::vector<StatListenPunkt> punkte(int liste) const;
    std::string punktText(int liste, std::size_t element) const;
    void fuellen(int liste);
    std::size_t tauschen(int liste, std::size_t punkt, std::size_t mit);

    LigaDaten& liga_;
    TeamEintrag& team_;
    std::array<bool, 3> leerBeimOeffnen_{};
};

// The help text of the lists screen ("?").
std::string statListenHilfe();

}  // namespace brax
