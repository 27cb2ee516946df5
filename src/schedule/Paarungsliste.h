#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;
struct LigaDaten;

// "Hinrunde" for half 1, "Rückrunde" for half 2.
std::string_view rundenName(int half);

// True when a slot of the half has a home team.
bool hatPaarungen(const LigaDaten& liga, int half);
// How many slots of the half are used.
int belegtePaarungen(const LigaDaten& liga, int half);
// The highest used slot of the half, 0 if none.
int hoechstePaarung(const LigaDaten& liga, int half);

// Deletes one fixture; the slots after it do not move.
void PaarungLoeschen(Sitzung& sitzung, int half, int nummer);
// Deletes all 140 fixtures of the half, without asking.
void AllePaarungenLoeschen(Sitzung& sitzung, int half);
std::string alleLoeschenFrage(int half);
// The overview's "Alle Paarungen löschen": asks when the half holds a fixture.
// True when the half was emptied.
bool AllePaarungenLoeschenNachFrage(Sitzung& sitzung, int half);

// Used fixtures to slots 1..k by date, then time text; equal ones keep their
// order, free slots follow. Report files stay with the slot numbers.
void PaarungenSortieren(LigaDaten& liga, int half);

// "Paarungen neu numerieren" while SpielNummern is 0: asks, in the Rückrunde
// offers to align PaarungenJeRunde with the Hinrunde, sorts. True when sorted.
bool PaarungenNeuNumerieren(Sitzung& sitzung, int half);

// The values of the numbering dialog.
struct Nummerierung {
    std::string startwert = "1";
    int stellen = 0;  // "Stellenzahl": 0 for "-", else 1..3
    int multiplikator = 1;  // 1..10
};

// The start value as an integer, nothing when it is none.
std::optional<int> startwertLesen(std::string_view text);

// The number text of the i-th fixture: N = multiplikator * (i - 1) + start,
// zero-filled to 2 digits for Stellenzahl 2 and to 3 for 3, cut to its last 3 characters.
std::string spielNummerText(int start, int stellen, int multiplikator, int i);

// OK of the numbering dialog ("Spielplan neu nummerieren"): checks the start
// value, sorts the half and numbers every used fixture. False when refused or
// the half is empty.
bool SpielplanNummerieren(Sitzung& sitzung, int half, const Nummerierung& nummerierung);

// The fixture number the screens show for slot nummer of the half.
std::string angezeigteSpielNummer(const LigaDaten& liga, int half, int nummer);

// Every used fixture of both halves without a valid date gets "1.1.2000",
// after a message each. Returns how many were repaired.
int ungueltigeDatenReparieren(Sitzung& sitzung);

}  // namespace brax
