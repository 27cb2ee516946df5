/*
 * Checks the pairing matrix file: where each size's block and each pairing lie in the fixed-size
 * byte image, and how reading and folder listing treat files. It also checks that the shipped
 * Original.Par passes matrixMangel and spreads home games evenly. Finally, it checks that
 * matrixMangel reports each kind of defect with its exact text, and only for the size it was asked
 * about. Tests that need the shipped file read it through original(), which records a failure and
 * falls back to an empty matrix so the remaining checks still run.
 */
#include "schedule/Paarungsmatrix.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {
namespace {

// BRAX_BUILD_DIR is pasted as a string literal before the relative part, so the whole path is one
// literal.
const std::filesystem::path kOriginal = BRAX_BUILD_DIR "/Files/Original.Par";
// The seven sizes the file holds a block for; matrixMangel answers any other size with a "no
// matrix" message, as the last test shows.
constexpr int kGroessen[] = {4, 6, 8, 10, 12, 14, 16};

// ADD_FAILURE instead of an assertion lets the helper still return a value; the empty matrix then
// makes the caller's own checks fail as well.
Paarungsmatrix original()
{
    auto m = paarungsmatrixLesen(kOriginal);
    if (!m)
        ADD_FAILURE() << kOriginal << " fehlt";
    return m.value_or(Paarungsmatrix{});
}

TEST(Paarungsmatrix, GroessenUndOffsets)
{
    // Each block holds S-1 days of S/2 pairings of two bytes, that is S*(S-1) bytes, so each
    // offset is the sum of the smaller blocks: 0, 0+12 = 12, 12+30 = 42, 42+56 = 98, and so on.
    const std::vector<std::pair<int, std::size_t>> offsets
        = {{4, 0}, {6, 12}, {8, 42}, {10, 98}, {12, 188}, {14, 320}, {16, 502}};
    for (const auto& [S, offset] : offsets)
        EXPECT_EQ(matrixOffset(S), offset) << "S = " << S;
    // The 16-team block, 16*15 = 240 bytes starting at 502, ends at 742, the full file size.
    EXPECT_EQ(matrixOffset(16) + 16 * 15, kMatrixDateiGroesse);

    struct Fall {
        int T, S, D;
    };
    // Odd team counts round up to the next even matrix, and a pass has one day fewer than the
    // matrix size; for 17 teams matrixGroesse returns 0.
    for (const Fall f : {Fall{3, 4, 3}, Fall{4, 4, 3}, Fall{5, 6, 5}, Fall{8, 8, 7}, Fall{9, 10, 9}, Fall{15, 16, 15},
             Fall{16, 16, 15}}) {
        EXPECT_EQ(matrixGroesse(f.T), f.S) << "T = " << f.T;
        EXPECT_EQ(spieltageJeDurchgang(f.T), f.D) << "T = " << f.T;
    }
    EXPECT_EQ(matrixGroesse(17), 0);
}

// Pairing k of matrix day r sits at offset + (r-1)*S + 2(k-1): home, then away.
TEST(Paarungsmatrix, PaarungLiegtAnIhremByte)
{
    Paarungsmatrix m;
    // For S = 8, day 3, pairing 2: 42 + (3-1)*8 + 2*(2-1) = 60 for home and 61 for away.
    m.bytes[42 + 2 * 8 + 2] = 7;
    m.bytes[42 + 2 * 8 + 3] = 3;
    const MatrixPaarung p = m.paarung(8, 3, 2);
    EXPECT_EQ(p.heim, 7);
    EXPECT_EQ(p.gast, 3);

    // For the 16-team block, day 15, pairing 8: 502 + 14*16 + 2*7 = 740.
    m.setzen(16, 15, 8, {16, 9});
    EXPECT_EQ(m.bytes[740], 16);
    EXPECT_EQ(m.bytes[741], 9);
}

TEST(Paarungsmatrix, LesenVerlangtDieGanzeDatei)
{
    test::TempOrdner tmp;
    // A missing file and a file one byte short both give no matrix.
    EXPECT_FALSE(paarungsmatrixLesen(tmp / "Fehlt.Par"));

    test::dateiSchreiben(tmp / "Kurz.Par", std::string(kMatrixDateiGroesse - 1, '\1'));
    EXPECT_FALSE(paarungsmatrixLesen(tmp / "Kurz.Par"));

    // A file of zeros with two set bytes still reads, so reading checks the size and not the
    // content; matrixMangel would reject such bytes.
    std::string inhalt(kMatrixDateiGroesse, '\0');
    inhalt[0] = 4;
    inhalt[741] = 9;
    test::dateiSchreiben(tmp / "Ganz.Par", inhalt);
    const auto m = paarungsmatrixLesen(tmp / "Ganz.Par");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->bytes[0], 4);
    EXPECT_EQ(m->bytes[741], 9);
}

TEST(Paarungsmatrix, DateienDesOrdners)
{
    test::TempOrdner tmp;
    for (const char* name : {"Original.Par", "eigen.par", "Bezirk.PAR", "notiz.txt", "Par", "alt.Par.bak"})
        test::dateiSchreiben(tmp / name, "x");
    std::filesystem::create_directory(tmp / "Ordner.Par");

    // Files count by a .par extension in any case and are returned without it, sorted byte-wise,
    // so uppercase "Bezirk" and "Original" precede "eigen". A folder named Ordner.Par, a bare
    // "Par" and alt.Par.bak are left out, and a missing folder gives an empty list.
    EXPECT_EQ(matrixDateien(tmp.pfad()), (std::vector<std::string>{"Bezirk", "Original", "eigen"}));
    EXPECT_TRUE(matrixDateien(tmp / "fehlt").empty());
}

// ---- the shipped Original.Par

TEST(Paarungsmatrix, OriginalIstGanzUndBrauchbar)
{
    ASSERT_EQ(std::filesystem::file_size(kOriginal), kMatrixDateiGroesse);
    const Paarungsmatrix m = original();
    for (const int S : kGroessen)
        EXPECT_EQ(matrixMangel(m, S), std::nullopt);
}

// Every slot gets (S-1)/2 rounded down or up home games and, as the circle
// method allows, at most one pair of home or away games in a row.
TEST(Paarungsmatrix, OriginalVerteiltDasHeimrecht)
{
    const Paarungsmatrix m = original();
    // For each slot, heim records in matrix order whether the slot is at home in each of its S-1
    // games. For S = 8 that is 7 games, of which 3 or 4 may be at home; serien counts neighbouring
    // games at the same venue.
    for (const int S : kGroessen) {
        for (int platz = 1; platz <= S; ++platz) {
            SCOPED_TRACE("S = " + std::to_string(S) + ", Platz " + std::to_string(platz));
            std::vector<bool> heim;
            for (int r = 1; r <= S - 1; ++r)
                for (int k = 1; k <= S / 2; ++k) {
                    const MatrixPaarung p = m.paarung(S, r, k);
                    if (p.heim == platz || p.gast == platz)
                        heim.push_back(p.heim == platz);
                }
            ASSERT_EQ(heim.size(), static_cast<std::size_t>(S - 1));
            const auto heimspiele = std::count(heim.begin(), heim.end(), true);
            EXPECT_GE(heimspiele, (S - 1) / 2);
            EXPECT_LE(heimspiele, S / 2);
            int serien = 0;
            for (std::size_t i = 1; i < heim.size(); ++i)
                serien += heim[i] == heim[i - 1] ? 1 : 0;
            EXPECT_LE(serien, 1);
        }
    }
}

// ---- the validator

struct Defekt {
    const char* name;
    int S;
    // anwenden damages a copy of the good matrix in place; erwartet builds the expected message
    // from the unchanged matrix, because some messages name the slot that was there before.
    void (*anwenden)(Paarungsmatrix&);
    std::string (*erwartet)(const Paarungsmatrix& vorher);
};

TEST(Paarungsmatrix, PruefungFindetDefekte)
{
    const std::vector<Defekt> defekte = {
        {"0-Byte", 8,
            [](Paarungsmatrix& m) {
                // Clears the home byte of day 3, pairing 2 in the 8-team block.
                m.setzen(8, 3, 2, {0, m.paarung(8, 3, 2).gast});
            },
            [](const Paarungsmatrix&) {
                return std::string("Matrix für 8 Mannschaften: Spieltag 3, Paarung 2 enthält eine 0.");
            }},
        {"Platz über S", 4,
            [](Paarungsmatrix& m) {
                m.setzen(4, 2, 1, {m.paarung(4, 2, 1).heim, 5});
            },
            [](const Paarungsmatrix&) {
                return std::string("Matrix für 4 Mannschaften: Spieltag 2, Paarung 1 enthält Platz 5, es gibt nur 4 "
                                   "Plätze.");
            }},
        {"Platz zweimal am Spieltag", 10,
            [](Paarungsmatrix& m) {
                // Puts pairing 1's home slot in as the away team of pairing 5, so day 9 holds that
                // slot twice.
                m.setzen(10, 9, 5, {m.paarung(10, 9, 5).heim, m.paarung(10, 9, 1).heim});
            },
            [](const Paarungsmatrix& v) {
                return "Matrix für 10 Mannschaften: Spieltag 9 enthält Platz "
                       + std::to_string(v.paarung(10, 9, 1).heim) + " zweimal.";
            }},
        {"Heim gegen sich selbst", 6,
            [](Paarungsmatrix& m) {
                // A slot paired with itself is reported with the same "twice on a day" message,
                // not a message of its own.
                m.setzen(6, 1, 3, {m.paarung(6, 1, 3).heim, m.paarung(6, 1, 3).heim});
            },
            [](const Paarungsmatrix& v) {
                return "Matrix für 6 Mannschaften: Spieltag 1 enthält Platz " + std::to_string(v.paarung(6, 1, 3).heim)
                       + " zweimal.";
            }},
        // Day 4 repeats day 2: every slot still once per day, but every pair twice.
        {"Paarung zweimal", 16,
            [](Paarungsmatrix& m) {
                for (int k = 1; k <= 8; ++k)
                    m.setzen(16, 4, k, m.paarung(16, 2, k));
            },
            [](const Paarungsmatrix& v) {
                // The message names the pair with the lower slot first, then the first day and the
                // later day it appears on.
                const MatrixPaarung p = v.paarung(16, 2, 1);
                return "Matrix für 16 Mannschaften: Die Paarung " + std::to_string(std::min(p.heim, p.gast)) + "-"
                       + std::to_string(std::max(p.heim, p.gast)) + " kommt an Spieltag 2 und Spieltag 4 vor.";
            }},
    };
    const Paarungsmatrix gut = original();
    for (const Defekt& d : defekte) {
        SCOPED_TRACE(d.name);
        Paarungsmatrix m = gut;
        d.anwenden(m);
        // Besides the expected message for the damaged size, every other size must still pass, so
        // the check looks only at the block of the size it is given.
        EXPECT_EQ(matrixMangel(m, d.S), d.erwartet(gut));
        for (const int S : kGroessen) {
            if (S != d.S) {
                EXPECT_EQ(matrixMangel(m, S), std::nullopt) << "S = " << S;
            }
        }
    }
}

TEST(Paarungsmatrix, PruefungKenntNurDieSiebenGroessen)
{
    const Paarungsmatrix m = original();
    // An odd size and a size above 16 both get this message, even though the matrix itself is
    // valid.
    EXPECT_EQ(matrixMangel(m, 5), "Für 5 Mannschaften gibt es keine Matrix.");
    EXPECT_EQ(matrixMangel(m, 18), "Für 18 Mannschaften gibt es keine Matrix.");
}

}  // namespace
}  // namespace brax
