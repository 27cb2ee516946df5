#pragma once

#include <string>

namespace brax {

struct LigaDaten;
struct PaarungEintrag;
struct TeamBilanzEintrag;

// One fixture seen from team `sicht`: the other side's points and walkover swap.
PaarungEintrag ausSicht(const PaarungEintrag& p, int sicht);

// A cell of a cross table: what the row team holds against the column team.
struct KreuzZelle {
    enum class Stand { KeinSpiel, Offen, Ergebnis };
    Stand stand = Stand::KeinSpiel;
    std::string text;  // the compact result from the row team's side ("9:3", "9:0*")
    bool kampflos = false;  // the result holds a walkover
    int half = 0;  // the fixture of a single meeting; 0 for the sum of both
    int nummer = 0;
};

// The meeting of `team` and `gegner` in `half`; with nurHeim only the one at
// `team`'s home.
KreuzZelle kreuzSpiel(const LigaDaten& liga, int half, int team, int gegner, bool nurHeim, int kampflosPunkte);

// `team`'s home game against `gegner`, from whichever half holds it.
KreuzZelle kreuzHeimspiel(const LigaDaten& liga, int team, int gegner, int kampflosPunkte);

// Both meetings with their points added; "*" when a walkover is among them.
KreuzZelle kreuzZusammen(const LigaDaten& liga, int team, int gegner, int kampflosPunkte);

// The cell as the documents print it: empty, "-:-" while not played, or the result.
std::string kreuzText(const KreuzZelle& z);

// A team's totals at the end of its row: games "won:lost", points
// "plus:minus" (plus alone when the league counts no minus points).
struct KreuzSummen {
    std::string spiele;
    std::string punkte;
};
KreuzSummen kreuzSummen(const LigaDaten& liga, const TeamBilanzEintrag& b);

}  // namespace brax
