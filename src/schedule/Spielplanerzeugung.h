#pragma once

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "schedule/Paarungsliste.h"
#include "schedule/Paarungsmatrix.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

constexpr int kSpieltageMax = 16;

// Everything the two generation dialogs collect.
struct SpielplanEinstellung {
    int half = 1;
    // Two team slots that meet on the first match day, or 0, 0.
    std::array<int, 2> derby{0, 0};
    Paarungsmatrix matrix{};
    // Team slot on matrix slot p (index p - 1); only the first T entries count.
    std::array<int, kTeams> reihenfolge{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The date picked for match day n (index n - 1).
    std::array<Datum, kSpieltageMax> spieltage{};
    bool doppelrunde = false;
    // Used while the league has SpielNummern.
    Nummerierung nummern{};
};

// Used team slots (contiguous from slot 1).
int teamAnzahl(const LigaDaten& liga);
// "Doppelrunde" is offered only below 8 match days per pass.
bool doppelrundeMoeglich(int teams);

// The first matrix day on which the two slots meet, either way round; 0 if none.
int derbyMatrixTag(const Paarungsmatrix& matrix, int S, int slotA, int slotB);
// The matrix day that becomes match day 1: the derby's, else 1.
int startMatrixTag(const SpielplanEinstellung& einstellung, int teams);

// The pairings of match day n (1..D, or 1..2D with "Doppelrunde") as the
// generation will lay them out.
struct VorschauPaarung {
    int heim;  // team slots
    int gast;
};
std::vector<VorschauPaarung> spieltagVorschau(const SpielplanEinstellung& einstellung, int teams, int n);

// "Startwoche der Runde": 15.9. of the season, 15.1. of the next year for the Rückrunde.
Datum standardStartwoche(int saison, int half);
// Match day n at start + 7(n - 1), kept within 1.1. of the season .. 31.12. of the next year.
std::array<Datum, kSpieltageMax> standardSpieltage(Datum start, int saison);

// The league's matrix (Paarungsmatrix + ".par" in the data folder, any letter
// case). Reports a missing or short file and returns nothing. A longer file is
// read by its first 742 bytes.
std::optional<Paarungsmatrix> ligaMatrixLesen(Sitzung& sitzung);
// The matrix chosen in the settings dialog: stores its name in Paarungsmatrix, then reads it.
std::optional<Paarungsmatrix> matrixWaehlen(Sitzung& sitzung, std::string_view name);
// The matrix the settings dialog preselects: the one named like Paarungsmatrix, else the first.
int matrixVorauswahl(const std::vector<std::string>& namen, const LigaDaten& liga);

// A team in the derby pickers: Name + " " + numeral, without one for team number 1.
std::string derbyTeamName(const LigaDaten& liga, int team);
// The pairings the generation will create with these settings.
int geplantePaarungen(const SpielplanEinstellung& einstellung, int teams);

// The matrix files of the data folder; reports when there is none.
std::vector<std::string> MatrixDateienSuchen(Sitzung& sitzung);
// OK of "Grundeinstellungen für die Erstellung": with a derby both teams must
// be picked and differ, with SpielNummern the start value must be a number;
// then the chosen matrix is stored and read into the settings. False when
// refused; `schliessen` tells whether the dialog is to close all the same
// (the matrix could not be read).
bool GrundeinstellungUebernehmen(
    Sitzung& sitzung, SpielplanEinstellung& einstellung, bool mitDerby, std::string_view matrixName, bool& schliessen);

// "Plan automatisch generieren" up to the dialogs: at least 3 teams, and the
// question before a half with fixtures is replaced. False stops.
bool SpielplanVorbereiten(Sitzung& sitzung, int half);

// The generation itself: checks the settings and the matrix, then empties the
// half and fills it, numbers it and sets PaarungenJeRunde in the Hinrunde.
// Nothing is deleted when a check fails. True when the plan was made.
bool SpielplanGenerieren(Sitzung& sitzung, const SpielplanEinstellung& einstellung);

// Both of the above, as one call.
bool SpielplanErzeugen(Sitzung& sitzung, const SpielplanEinstellung& einstellung);

}  // namespace brax
