#pragma once

namespace brax {

class Sitzung;
struct LigaDaten;

// On every activation of the roster screen: entries of free player records
// are dropped and every roster closes its gaps.
void KaderAktivieren(LigaDaten& liga);

// On opening and closing: named players on some roster lose control
// characters from their names (with a message per player); named players on
// no roster are freed; free team slots lose their blocked lists.
void SpielerBereinigen(Sitzung& sitzung);

// On opening the roster screen.
void KaderOeffnen(Sitzung& sitzung);

// On closing: birth dates (with GebDatPflicht), statistics lists, player
// cleanup, substitute position texts, then the autosave copy.
void KaderSchliessen(Sitzung& sitzung);

// The position text of every substitute entry (Ersatz 2) from the player's
// home entry.
void ErsatzPositionenErneuern(LigaDaten& liga);

}  // namespace brax
