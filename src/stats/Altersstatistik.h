#pragma once

#include "core/Feld.h"
#include "core/LigaDaten.h"

#include <vector>

namespace brax {

class Dialoge;
class Sitzung;

// Ages of one team's players with a valid birth date, in whole months.
struct TeamAlter {
    int Juengster = 0;
    int Aeltester = 0;
    int Anzahl = 0;  // players counted; the other values mean nothing while 0
    double Schnitt = 0.0;
};

// Per team with a name: own players (and substitute places whose position
// text starts with "J"), walkover pseudo-players left out, aged up to today.
Feld<TeamAlter, kTeams> teamAgeStatistics(const Sitzung& sitzung);

// A player's birth date; jahr 0 when the date text is not a valid date.
struct Geburtstag {
    int spieler;
    int jahr;
    int monat;
    int tag;
};

// Every named player other than a walkover pseudo-player, in player order.
// Invalid dates are reported in one message.
std::vector<Geburtstag> collectBirthDates(const LigaDaten& liga, Dialoge& dialoge);

// Players with a year, oldest first; ties by the lower player number.
std::vector<Geburtstag> sortByAge(std::vector<Geburtstag> liste);
// Players with a year by day of the year; ties by the lower player number.
std::vector<Geburtstag> sortByBirthday(std::vector<Geburtstag> liste);

}  // namespace brax
