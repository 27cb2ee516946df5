/*
 * Reads and checks pairing-matrix files, a flat 742-byte array holding the matrices for 4 to 16
 * slots back to back. paarungsOffset turns size, day and pairing into a byte position through
 * matrixOffset, and paarung and setzen read or write the two bytes there. matrixMangel checks a
 * matrix day by day and then across days, returning a German message for the first problem found.
 * matrixGroesse and spieltageJeDurchgang map a team count to a matrix size and a number of match
 * days, and matrixDateien lists the candidate files.
 */
#include "schedule/Paarungsmatrix.h"

#include "core/Text.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <fstream>

namespace brax {

namespace {

std::size_t paarungsOffset(int S, int r, int k)
{
    assert(matrixGroesseGueltig(S));
    assert(r >= 1 && r <= S - 1);
    assert(k >= 1 && k <= S / 2);
    // Day r starts (r-1)*S bytes into its matrix, since S/2 pairings take two bytes each. For
    // example, S 6, day 2, pairing 3 gives 12 + 6 + 4 = 22.
    return matrixOffset(S) + static_cast<std::size_t>((r - 1) * S + 2 * (k - 1));
}

std::string praefix(int S)
{
    return "Matrix für " + std::to_string(S) + " Mannschaften: ";
}

std::string ort(int r, int k)
{
    return "Spieltag " + std::to_string(r) + ", Paarung " + std::to_string(k);
}

// Slots of one matrix day: each within 1..S and none twice.
std::optional<std::string> spieltagMangel(const Paarungsmatrix& matrix, int S, int r)
{
    // Indexed by slot number, so the checks for 0 and for slots above S must come before the
    // lookup.
    std::vector<bool> gesehen(static_cast<std::size_t>(S) + 1, false);
    for (int k = 1; k <= S / 2; ++k) {
        const MatrixPaarung p = matrix.paarung(S, r, k);
        for (const int platz : {p.heim, p.gast}) {
            if (platz == 0)
                return praefix(S) + ort(r, k) + " enthält eine 0.";
            if (platz > S)
                return praefix(S) + ort(r, k) + " enthält Platz " + std::to_string(platz) + ", es gibt nur "
                       + std::to_string(S) + " Plätze.";
            if (gesehen[static_cast<std::size_t>(platz)])
                return praefix(S) + "Spieltag " + std::to_string(r) + " enthält Platz " + std::to_string(platz)
                       + " zweimal.";
            gesehen[static_cast<std::size_t>(platz)] = true;
        }
    }
    return std::nullopt;
}

bool endetAufPar(const std::string& name)
{
    // The length test keeps a bare extension from giving an empty name.
    return name.size() > 4 && endetAuf(name, ".par");  // ".Par" alone names nothing
}

}  // namespace

MatrixPaarung Paarungsmatrix::paarung(int S, int r, int k) const
{
    const std::size_t o = paarungsOffset(S, r, k);
    return {bytes[o], bytes[o + 1]};
}

void Paarungsmatrix::setzen(int S, int r, int k, MatrixPaarung p)
{
    const std::size_t o = paarungsOffset(S, r, k);
    bytes[o] = static_cast<std::uint8_t>(p.heim);
    bytes[o + 1] = static_cast<std::uint8_t>(p.gast);
}

bool matrixGroesseGueltig(int S)
{
    return S >= kKleinsteMatrix && S <= kGroessteMatrix && S % 2 == 0;
}

std::size_t matrixOffset(int S)
{
    assert(matrixGroesseGueltig(S));
    std::size_t offset = 0;
    // Sums the sizes s(s-1) of all smaller matrices: matrixOffset(8) = 12 + 30 = 42. All seven
    // matrices together make up the 742 bytes of the file.
    for (int s = kKleinsteMatrix; s < S; s += 2)
        offset += static_cast<std::size_t>(s * (s - 1));
    return offset;
}

int matrixGroesse(int T)
{
    for (int S = kKleinsteMatrix; S <= kGroessteMatrix; S += 2)
        if (S >= T)
            return S;
    return 0;
}

int spieltageJeDurchgang(int T)
{
    // With an odd count each team sits out once. For example, 7 teams need 7 days and 8 teams need
    // 7.
    return T % 2 == 1 ? T : T - 1;
}

std::optional<Paarungsmatrix> paarungsmatrixLesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return std::nullopt;
    Paarungsmatrix matrix;
    // Exactly kMatrixDateiGroesse bytes are read, so a longer file is accepted and the rest is
    // ignored.
    ein.read(reinterpret_cast<char*>(matrix.bytes.data()), kMatrixDateiGroesse);
    if (static_cast<std::size_t>(ein.gcount()) != kMatrixDateiGroesse)
        return std::nullopt;
    return matrix;
}

std::optional<std::string> matrixMangel(const Paarungsmatrix& matrix, int S)
{
    if (!matrixGroesseGueltig(S))
        return "Für " + std::to_string(S) + " Mannschaften gibt es keine Matrix.";

    for (int r = 1; r <= S - 1; ++r)
        if (auto mangel = spieltagMangel(matrix, S, r))
            return mangel;

    // With every slot once per day, S-1 days hold exactly S(S-1)/2 pairings:
    // no pair twice means every pair once.
    std::vector<int> tagDesPaars(static_cast<std::size_t>((S + 1) * (S + 1)), 0);
    // Each unordered pair is stored under (smaller, larger) with the day it was seen. Days start
    // at 1, so 0 marks a pair not yet seen. The per-day check has already ruled out a slot meeting
    // itself.
    for (int r = 1; r <= S - 1; ++r) {
        for (int k = 1; k <= S / 2; ++k) {
            const MatrixPaarung p = matrix.paarung(S, r, k);
            const int a = std::min(p.heim, p.gast);
            const int b = std::max(p.heim, p.gast);
            int& tag = tagDesPaars[static_cast<std::size_t>(a * (S + 1) + b)];
            if (tag != 0)
                return praefix(S) + "Die Paarung " + std::to_string(a) + "-" + std::to_string(b) + " kommt an Spieltag "
                       + std::to_string(tag) + " und Spieltag " + std::to_string(r) + " vor.";
            tag = r;
        }
    }
    return std::nullopt;
}

std::vector<std::string> matrixDateien(const std::filesystem::path& ordner)
{
    std::vector<std::string> namen;
    std::error_code ec;
    // The error_code overloads end the listing at the first error without throwing, returning the
    // names gathered so far.
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (endetAufPar(name) && it->is_regular_file(ec))
            namen.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace brax
