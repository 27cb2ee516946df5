#pragma once

#include "schedule/Kalender.h"

namespace brax {

class Sitzung;

// "Daten importieren" of the base-data screen: asks, lets the user pick another
// league file (starting in the folder of the league files) and takes over its
// rules and league manager: Staffelleiter, Region, Liga, Saison, MinEinzel,
// MinDoppel, the game system choice, the entry defaults, Homepage,
// GebDatPflicht, Paarungsmatrix, PersHTML..TabSort, QuotientBasis,
// SplNummern..SpielNummern, both prefixes and Gebuehr. Teams, players,
// fixtures, the calendar, the per-half minimums, ErsatzPktNichtWerten,
// ErgebEingabeSaetze, the quotient factors and Inhaber stay. True when imported.
bool StammdatenImportieren(Sitzung& sitzung, const LigaDateiWahl& dateiWaehlen);

}  // namespace brax
