#pragma once

#include "output/html/HtmlText.h"

#include <functional>
#include <string>
#include <vector>

namespace brax {

struct HtmlKontext;

// One game of a match seen from one side: the opponents' ids, the result code
// from the home side's view and whether this side played at home.
struct AktivesSystem;

struct SeitenSpiel {
    std::vector<int> gegner;
    int code;
    bool heim;
    bool kampflos;
};

// Decides for game k of fixture (half, m), played in `system`, whether the
// page's player or pair played it; fills the game when so.
using SpielFilter = std::function<bool(const AktivesSystem& system, int half, int m, int k, SeitenSpiel& spiel)>;

// The blocks of every match in date order that has a game the filter takes:
// a header row with date and fixture, then one row per game.
void spielBloecke(const HtmlKontext& k, HtmlSeite& s, const SpielFilter& filter);

// "1:0" / "0:1" rows of a balance table: title and won:lost per column.
void bilanzZeile(HtmlSeite& s, const std::string& titel, const std::vector<std::pair<int, int>>& werte);

}  // namespace brax
