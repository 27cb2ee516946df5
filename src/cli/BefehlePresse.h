#pragma once

#include "cli/Befehle.h"

#include <iosfwd>

namespace brax {

// presse --files DIR --out DIR [--zeitraum saison|hinrunde|rueckrunde | --von D --bis D]
//        [--statistik tabelle,spielplan,einzel,doppel,adressen,aufstellungen] [--darstellung 0..3] [--details 0..2]
// The press reports over the ticked leagues of DIR/Frame.wrk (every league
// file of DIR without it) into the folder --out; prints each document's path.
int befehlPresse(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

// kontrolle --files DIR --out DIR LISTE [--sortierung N] --ja
// LISTE: spieler, adressen, ergebnisse, teamstatistiken, vereinsplaene,
// hallenplaene; over every league file of DIR. --sortierung is the index of
// the sort box (players 0..2, addresses 0..8). Without --ja the question is
// answered "Abbrechen" and no document is made.
int befehlKontrolle(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

}  // namespace brax
