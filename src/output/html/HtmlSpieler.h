#pragma once

namespace brax {

struct HtmlKontext;

// Asks "Es werden jetzt m Spielerseiten generiert !" (OK / Abbrechen) when m,
// the number of occupied player slots, is above zero; false when the user aborted.
bool spielerSeitenFreigeben(HtmlKontext& k);

// Spieler/nnn.htm for every player in a roster whose VereinsWechsel is not
// negative; a player in no roster gets a message instead of a page. One
// progress step per player.
void htmlSpielerSeiten(HtmlKontext& k);

// Doppel/nnn.htm for every pair the doubles statistics know, one progress
// step per pair.
void htmlDoppelSeiten(HtmlKontext& k);

}  // namespace brax
