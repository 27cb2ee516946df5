/*
 * Copies another record's rules and league manager into this one. Separate fields are assigned one
 * by one. Two runs of neighbouring fields are copied as raw bytes between two member pointers. The
 * static_asserts fix the byte distance of each run, so a change to the LigaDaten layout inside a
 * run stops compilation instead of copying the wrong bytes.
 */
#include "core/Grunddaten.h"

#include "core/LigaDaten.h"

#include <cstddef>
#include <cstring>

namespace brax {

namespace {

// The record's neighbouring fields first..last (inclusive) copied as bytes.
template <class A, class B>
void bereichKopieren(LigaDaten& ziel, const LigaDaten& quelle, A LigaDaten::*erstes, B LigaDaten::*letztes)
{
    // The span runs from the first member's address to the end of the last one and includes
    // everything lying between them. It requires the first member to precede the last one in the
    // layout.
    const auto* von = reinterpret_cast<const std::byte*>(&(quelle.*erstes));
    const auto* bis = reinterpret_cast<const std::byte*>(&(quelle.*letztes)) + sizeof(B);
    std::memcpy(&(ziel.*erstes), von, static_cast<std::size_t>(bis - von));
}

// The seven bytes PersHTML..TabSort and the five flags SplNummern..SpielNummern.
static_assert(offsetof(LigaDaten, TabSort) - offsetof(LigaDaten, PersHTML) == 6);
static_assert(offsetof(LigaDaten, SpielNummern) - offsetof(LigaDaten, SplNummern) == 4);

}  // namespace

void grunddatenUebernehmen(LigaDaten& liga, const LigaDaten& andere)
{
    liga.Staffelleiter = andere.Staffelleiter;
    liga.Region = andere.Region;
    liga.Liga = andere.Liga;
    liga.Saison = andere.Saison;
    liga.MinEinzel = andere.MinEinzel;
    liga.MinDoppel = andere.MinDoppel;
    liga.SpielSystem = andere.SpielSystem;
    liga.LigaByte228079 = andere.LigaByte228079;
    liga.SystemVariabel = andere.SystemVariabel;
    liga.VarSysteme = andere.VarSysteme;
    liga.AutoVollStandard = andere.AutoVollStandard;
    liga.FreiReihenfolgeStandard = andere.FreiReihenfolgeStandard;
    liga.Homepage = andere.Homepage;
    liga.GebDatPflicht = andere.GebDatPflicht;
    liga.Paarungsmatrix = andere.Paarungsmatrix;
    // Every byte from PersHTML to the end of TabSort is copied, including the fields between them
    // that are not named here.
    bereichKopieren(liga, andere, &LigaDaten::PersHTML, &LigaDaten::TabSort);
    liga.QuotientBasis = andere.QuotientBasis;
    // Likewise every flag from SplNummern through SpielNummern is copied as bytes.
    bereichKopieren(liga, andere, &LigaDaten::SplNummern, &LigaDaten::SpielNummern);
    liga.SplNummerPrefix = andere.SplNummerPrefix;
    liga.SpielNrPrefix = andere.SpielNrPrefix;
    liga.Gebuehr = andere.Gebuehr;
}

}  // namespace brax
