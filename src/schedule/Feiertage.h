#pragma once

#include "core/Datum.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;

// The states of the generator's list; the last one stands for "all states".
constexpr int kBundeslaender = 17;
constexpr int kFuerAlle = 16;

// "Baden-Württemberg" .. "Thüringen", "Für alle gültig" for 0..16; empty otherwise.
std::string_view bundeslandName(int land);

// Easter Sunday by Gauss's formula for the Gregorian calendar.
std::chrono::year_month_day osternNachGauss(int jahr);

struct Feiertag {
    std::string name;
    Datum von;
    Datum bis;
};

// The holidays of the season saison/saison+1 for a state (index as in
// bundeslandName), in calendar order; equal days keep the order of the list.
// An index outside the list gets only the holidays kept everywhere.
std::vector<Feiertag> feiertageErzeugen(int saison, int land);

// "Feiertage generieren für": asks, then replaces the whole calendar with the
// holidays of the league's season. True when generated.
bool FeiertageGenerieren(Sitzung& sitzung, int land);

}  // namespace brax
