#pragma once

// League files of older program versions: how each is recognised and, for the
// three newest, where their fields lie in the old record.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brax {

// A run of bytes taken from an old record into the current one, repeated
// `anzahl` times with a stride on each side (address blocks, lists, entries).
struct Bereich {
    std::size_t alt;
    std::size_t neu;
    std::size_t laenge;
    std::size_t anzahl = 1;
    std::size_t schrittAlt = 0;
    std::size_t schrittNeu = 0;
};

// Sections shared by the 6.0, 7.0/8.00 and 8.0 formats.
constexpr std::size_t kAltTeamGroesse = 3024;
constexpr std::size_t kAltSpielerGroesse = 96;
constexpr std::size_t kAltSpieler = 250;
constexpr std::size_t kAltSpielerBeginn = 48384;
constexpr std::size_t kAltPaarungenBeginn = 72384;
constexpr std::size_t kAltBasisGroesse = 6792;
constexpr std::size_t kAltKaderPlaetze = 30;
constexpr std::size_t kAltKandidaten = 30;
constexpr std::size_t kAltTeamName = 0;

// The field layout of an old format that can be converted. Team and player
// offsets are relative to the element, base-data offsets to the old base data,
// `neu` always relative to the current element (or to LigaDaten for base data).
struct AltLayout {
    std::size_t paarungGroesse;
    std::size_t basisBeginn;
    std::span<const Bereich> teamFelder;
    std::span<const Bereich> spielerFelder;
    std::span<const Bereich> paarungFelder;
    std::span<const Bereich> basisFelder;
    bool hatHES;
    bool hatUnterschriftSR;
};

// One known older format, as the dispatcher tries them.
struct AltFormat {
    std::string_view frageZeile;  // first line of the question, ends in "\r"
    std::uintmax_t groesseVon;  // file sizes accepted, both included
    std::uintmax_t groesseBis;
    std::size_t satzGroesse;  // bytes of the one record read
    std::size_t saisonOffset;  // int
    std::size_t teamGroesse;
    std::size_t spielerGroesse;
    std::size_t paarungGroesse;
    std::size_t basisBeginn;
    const AltLayout* layout;  // null: fields not known, never converted
};

// The ten formats in the order the dispatcher tries them.
std::span<const AltFormat> alteFormate();

// Copies the ranges from an old element starting at altBeginn into the bytes
// of a current object. Every range is proved to fit at compile time.
void copyRanges(std::span<const std::uint8_t> alt, std::size_t altBeginn, void* neu, std::span<const Bereich> felder);

}  // namespace brax
