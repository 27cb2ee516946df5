/*
 * Keeps the default letterhead placement of the twelve components and writes it into a league.
 * kopfVorgabe gives one row, and kopfStandardwerte copies the rows into PDFKopf and then hides the
 * picture.
 */
#include "core/BriefkopfVorgabe.h"

#include "core/LigaDaten.h"

#include <array>
#include <cstddef>

namespace brax {

namespace {

constexpr std::array<KopfVorgabe, kKopfKomponenten> kVorgaben = {{
    {50, 30, 500, 20, 1, true},
    {50, 50, 500, 16, 1, true},
    {60, 70, 200, 11, 0, true},
    {60, 82, 200, 11, 0, false},
    {60, 94, 200, 11, 0, false},
    {200, 70, 150, 11, 0, false},
    {200, 82, 150, 11, 0, false},
    {200, 94, 150, 11, 0, false},
    {350, 70, 300, 11, 0, false},
    {350, 82, 300, 11, 0, false},
    {350, 94, 300, 11, 0, false},
    {450, 15, 0, 0, 0, false},
}};

}  // namespace

KopfVorgabe kopfVorgabe(int nr)
{
    const bool gueltig = nr >= 1 && nr <= kKopfKomponenten;
    // Numbers outside 1..12 give an all-zero KopfVorgabe.
    return gueltig ? kVorgaben[static_cast<std::size_t>(nr - 1)] : KopfVorgabe{};
}

void kopfStandardwerte(LigaDaten& liga)
{
    for (int nr = 1; nr <= kKopfBild; ++nr) {
        const KopfVorgabe v = kopfVorgabe(nr);
        PDFKopfElement& e = liga.PDFKopf[static_cast<std::size_t>(nr)];
        e.Links = v.links;
        e.Oben = v.oben;
        // The picture takes only its position; its zero width and size are not written.
        if (nr == kKopfBild)
            break;
        e.Breite = v.breite;
        e.Schriftgroesse = static_cast<Byte>(v.groesse);
        e.Ausrichtung = static_cast<Byte>(v.ausrichtung);
        // Bold is only ever set here, never cleared, so components 4 to 11 keep their flag.
        if (v.fett)
            e.Fett = 1;
    }
    liga.PDFKopf[kKopfBild].Sichtbar = 0;
    liga.PDFKopf2.leeren();
}

}  // namespace brax
