#pragma once

namespace brax {

struct LigaDaten;

// Takes over another league's rules and league manager, as "Daten importieren"
// and the takeover from the results server do: Staffelleiter, Region, Liga,
// Saison, MinEinzel, MinDoppel, the game system choice, the entry defaults,
// Homepage, GebDatPflicht, Paarungsmatrix, PersHTML..TabSort, QuotientBasis,
// SplNummern..SpielNummern, both prefixes and Gebuehr.
void grunddatenUebernehmen(LigaDaten& liga, const LigaDaten& andere);

}  // namespace brax
