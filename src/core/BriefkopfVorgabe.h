#pragma once

namespace brax {

struct LigaDaten;

// Components 1..11 are texts, 12 is the picture.
constexpr int kKopfKomponenten = 12;
constexpr int kKopfBild = 12;

// The default place of a letterhead component; `fett` counts only for 1..3,
// the others keep their bold flag when the defaults are restored.
struct KopfVorgabe {
    int links;
    int oben;
    int breite;
    int groesse;
    int ausrichtung;  // 0 left, 1 centred, 2 right
    bool fett;
};
KopfVorgabe kopfVorgabe(int nr);

// The default places, widths, sizes and alignments; bold for components 1..3
// (the others keep theirs); the visible flags of 1..11 stay; the picture path
// is emptied and the picture hidden.
void kopfStandardwerte(LigaDaten& liga);

}  // namespace brax
