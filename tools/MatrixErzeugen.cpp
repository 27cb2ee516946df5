// brax-matrix OUT: builds the standard pairing-matrix file Original.Par with
// the circle method for 4, 6, ..., 16 slots and checks every matrix before
// writing it.

#include "schedule/Paarungsmatrix.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using brax::MatrixPaarung;
using brax::Paarungsmatrix;

// Circle method: slot S stays fixed, slots 1..S-1 turn one step per matrix
// day. Alternating the home right of the fixed slot and of the rings of
// opposite slots gives every slot at most one break (two home or two away
// games in a row), S-2 breaks in all, the fewest a round robin allows.
void kreisVerfahren(Paarungsmatrix& matrix, int S)
{
    const int m = S - 1;
    const auto platz = [m](int i) { return ((i % m) + m) % m + 1; };
    for (int r = 1; r <= m; ++r) {
        const int mitte = r - 1;
        if (mitte % 2 == 0)
            matrix.setzen(S, r, 1, {platz(mitte), S});
        else
            matrix.setzen(S, r, 1, {S, platz(mitte)});
        for (int i = 1; i < S / 2; ++i) {
            const int a = platz(mitte + i);
            const int b = platz(mitte - i);
            matrix.setzen(S, r, i + 1, i % 2 == 1 ? MatrixPaarung{a, b} : MatrixPaarung{b, a});
        }
    }
}

// Home games per slot within floor/ceil of (S-1)/2, at most one break per slot.
std::optional<std::string> heimrechtMangel(const Paarungsmatrix& matrix, int S)
{
    const std::string praefix = "Matrix für " + std::to_string(S) + " Mannschaften: ";
    for (int platz = 1; platz <= S; ++platz) {
        int heimspiele = 0;
        int brueche = 0;
        int vorher = -1;
        for (int r = 1; r <= S - 1; ++r) {
            for (int k = 1; k <= S / 2; ++k) {
                const MatrixPaarung p = matrix.paarung(S, r, k);
                if (p.heim != platz && p.gast != platz)
                    continue;
                const int heim = p.heim == platz ? 1 : 0;
                heimspiele += heim;
                brueche += heim == vorher ? 1 : 0;
                vorher = heim;
            }
        }
        if (heimspiele < (S - 1) / 2 || heimspiele > S / 2)
            return praefix + "Platz " + std::to_string(platz) + " hat " + std::to_string(heimspiele) + " Heimspiele.";
        if (brueche > 1)
            return praefix + "Platz " + std::to_string(platz) + " hat " + std::to_string(brueche)
                   + " Heim- oder Auswärtsserien.";
    }
    return std::nullopt;
}

bool schreiben(const std::filesystem::path& ziel, const Paarungsmatrix& matrix)
{
    const std::filesystem::path temp = ziel.string() + ".tmp";
    {
        std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(matrix.bytes.data()), brax::kMatrixDateiGroesse);
        aus.close();
        if (!aus)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, ziel, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: brax-matrix ZIEL\n";
        return 2;
    }
    Paarungsmatrix matrix;
    for (int S = brax::kKleinsteMatrix; S <= brax::kGroessteMatrix; S += 2)
        kreisVerfahren(matrix, S);

    for (int S = brax::kKleinsteMatrix; S <= brax::kGroessteMatrix; S += 2) {
        auto mangel = brax::matrixMangel(matrix, S);
        if (!mangel)
            mangel = heimrechtMangel(matrix, S);
        if (mangel) {
            std::cerr << "brax-matrix: " << *mangel << "\n";
            return 1;
        }
    }
    if (!schreiben(argv[1], matrix)) {
        std::cerr << "brax-matrix: kann " << argv[1] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}
