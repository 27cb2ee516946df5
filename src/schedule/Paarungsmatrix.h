#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

// A pairing-matrix file (*.Par): seven matrices for S = 4, 6, ..., 16 slots,
// one after another. Matrix day r (1..S-1) holds S/2 pairings of two bytes:
// home slot, away slot.
constexpr std::size_t kMatrixDateiGroesse = 742;
constexpr int kKleinsteMatrix = 4;
constexpr int kGroessteMatrix = 16;

struct MatrixPaarung {
    int heim = 0;
    int gast = 0;
};

struct Paarungsmatrix {
    std::array<std::uint8_t, kMatrixDateiGroesse> bytes{};

    // Pairing k (1..S/2) of matrix day r (1..S-1) of the matrix for S slots.
    MatrixPaarung paarung(int S, int r, int k) const;
    void setzen(int S, int r, int k, MatrixPaarung p);
};

// True for the sizes the file holds: 4, 6, ..., 16.
bool matrixGroesseGueltig(int S);
// Byte offset of the matrix for S slots; it is S * (S - 1) bytes long.
std::size_t matrixOffset(int S);

// The matrix size for T teams: the smallest of 4, 6, ..., 16 that is at least
// T; 0 when T is above 16. With T odd, slot S is the bye.
int matrixGroesse(int T);
// Match days of one pass through all pairings of T teams.
int spieltageJeDurchgang(int T);

// The first 742 bytes of the file; nothing when it is missing or shorter.
std::optional<Paarungsmatrix> paarungsmatrixLesen(const std::filesystem::path& datei);

// Why the matrix for S slots cannot be used (German, for the user), or nothing
// when every matrix day holds every slot once and every pair meets exactly once.
std::optional<std::string> matrixMangel(const Paarungsmatrix& matrix, int S);

// The matrix files of a folder ("*.Par" in any letter case): names without
// extension, sorted.
std::vector<std::string> matrixDateien(const std::filesystem::path& ordner);

}  // namespace brax
