#pragma once

#include "core/Auswahl.h"

#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;
class Statistik;
struct LigaDaten;

// The three singles rankings the outputs offer.
enum class EinzelVariante {
    Paarkreuz,  // one ranking per pairing cross (four positions shown as two crosses)
    OhnePaarkreuz,  // all positions in one ranking
    Quotient,  // one ranking by the league's quotient
};

struct EinzelBlock {
    int gruppe;  // balance group ranked; 0 for the quotient ranking
    std::string titel;  // empty for the only block of a one-group system
    std::vector<int> spieler;  // player ids in ranking order
};

// Builds the balances of one half
// as the variant needs them and ranks them with the league's minimum, or with
// the given one.
std::vector<EinzelBlock> einzelRangliste(Statistik& stat, Sitzung& sitzung, EinzelVariante variante, Halbserie half,
    std::optional<int> minimumVorgabe = std::nullopt);

// Caption of the block of group g among n groups of the cross ranking.
std::string paarkreuzTitel(int gruppe, int gruppen);

// Minimum matches of a player / a doubles pair for the whole season or one
// half: the manual half values, or half the season's value rounded half to even.
int einzelMinimum(const LigaDaten& liga, Halbserie half);
int doppelMinimum(const LigaDaten& liga, Halbserie half);

// "Es wurden nur Spieler mit mindestens " + n + " Spielteilnahmen gewertet."
// ("Spielteilnahme" for 1); the same with "Doppel".
std::string einzelMinimumSatz(int n);
std::string doppelMinimumSatz(int n);

}  // namespace brax
