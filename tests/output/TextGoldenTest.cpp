/*
 * Renders each statistic of the GoldenLiga league and compares it line by line with a reference
 * file under tests/output/golden. Every paragraph is written as font family, size, bold or
 * regular, centred or left, then the text and a closing bar. The cases in kFaelle run as one
 * parameterised suite named after the files. Each case also fails when rendering raised any dialog
 * message.
 */
#include "output/text/TextAuswahl.h"

#include "GoldenLiga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brax::test {
namespace {

// One line per paragraph: "[family size b|r L|C] text|"; the closing bar keeps
// trailing blanks visible and safe from editors.
std::vector<std::string> goldenZeilen(const std::vector<TextZeile>& zeilen)
{
    // A bold, centred Arial paragraph of size 12 reads "[Arial 12 b C] text|"; any alignment other
    // than Mitte is written as L.
    std::vector<std::string> ergebnis;
    for (const TextZeile& z : zeilen) {
        const Schrift& s = z.schrift;
        ergebnis.push_back("[" + s.familie + " " + std::to_string(s.groesse) + (s.fett ? " b" : " r")
                           + (s.ausrichtung == Ausrichtung::Mitte ? " C" : " L") + "] " + z.text + "|");
    }
    return ergebnis;
}

std::vector<std::string> dateiZeilen(const std::filesystem::path& pfad)
{
    // A missing file yields no lines, which the test reports as missing or empty.
    std::ifstream ein(pfad);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(ein, z);)
        zeilen.push_back(z);
    return zeilen;
}

// The first line that differs, with both versions; empty when equal.
std::string ersteAbweichung(const std::vector<std::string>& soll, const std::vector<std::string>& ist)
{
    // Runs to the longer of the two lists, so an extra or missing line shows up against the
    // placeholder "<keine Zeile>".
    for (std::size_t i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        const std::string s = i < soll.size() ? soll[i] : "<keine Zeile>";
        const std::string t = i < ist.size() ? ist[i] : "<keine Zeile>";
        if (s != t) {
            std::ostringstream o;
            o << "line " << i + 1 << " of " << soll.size() << " expected / " << ist.size() << " rendered\n"
              << "  expected: " << s << "\n  rendered: " << t;
            return o.str();
        }
    }
    return {};
}

struct GoldenFall {
    Statistikart art;
    int zeile;
    const char* datei;
};

class TextGolden : public ::testing::TestWithParam<GoldenFall> { };

TEST_P(TextGolden, WieVonHandGerechnet)
{
    const GoldenFall& f = GetParam();
    const auto pfad = std::filesystem::path(BRAX_SOURCE_DIR) / "tests" / "output" / "golden" / f.datei;
    const std::vector<std::string> soll = dateiZeilen(pfad);
    ASSERT_FALSE(soll.empty()) << "missing or empty: " << pfad;

    GoldenLiga liga;
    // Messages are cleared first, so the later check sees only what textStatistik raised.
    liga.t.dialoge.leeren();
    const auto zeilen = textStatistik(liga.t.sitzung, f.art, f.zeile);
    ASSERT_TRUE(zeilen);
    // Only the first differing line is reported, with both versions and the line counts.
    const std::string abweichung = ersteAbweichung(soll, goldenZeilen(*zeilen));
    if (!abweichung.empty())
        ADD_FAILURE() << pfad.filename().string() << ", " << abweichung;
    EXPECT_TRUE(liga.t.dialoge.meldungen.empty()) << liga.t.dialoge.texte().front();
}

const GoldenFall kFaelle[] = {
    {Statistikart::Tabelle, 1, "tabelle_1.txt"},
    {Statistikart::Tabelle, 4, "tabelle_4.txt"},
    {Statistikart::Tabelle, 7, "tabelle_7.txt"},
    {Statistikart::Tabelle, 10, "tabelle_10.txt"},
    {Statistikart::Tabelle, 11, "tabelle_11.txt"},
    {Statistikart::Spielplan, 1, "spielplan_1.txt"},
    {Statistikart::Spielplan, 2, "spielplan_2.txt"},
    {Statistikart::Spielplan, 4, "spielplan_4.txt"},
    {Statistikart::Spielplan, 7, "spielplan_7.txt"},
    {Statistikart::Einzel, 1, "einzel_1.txt"},
    {Statistikart::Einzel, 2, "einzel_2.txt"},
    {Statistikart::Einzel, 4, "einzel_4.txt"},
    {Statistikart::Einzel, 7, "einzel_7.txt"},
    {Statistikart::Doppel, 1, "doppel_1.txt"},
    {Statistikart::Doppel, 2, "doppel_2.txt"},
    {Statistikart::Bilanzen, 1, "bilanzen_1.txt"},
    {Statistikart::Bilanzen, 2, "bilanzen_2.txt"},
    {Statistikart::Bilanzen, 3, "bilanzen_3.txt"},
    {Statistikart::Bilanzen, 4, "bilanzen_4.txt"},
    {Statistikart::Bilanzen, 5, "bilanzen_5.txt"},
    {Statistikart::Bilanzen, 6, "bilanzen_6.txt"},
    {Statistikart::Bilanzen, 7, "bilanzen_7.txt"},
    {Statistikart::Anschriften, 1, "anschriften_1.txt"},
    {Statistikart::Anschriften, 3, "anschriften_3.txt"},
    {Statistikart::Sonstiges, 1, "sonstiges_1.txt"},
    {Statistikart::Sonstiges, 2, "sonstiges_2.txt"},
    {Statistikart::Sonstiges, 3, "sonstiges_3.txt"},
    {Statistikart::Sonstiges, 4, "sonstiges_4.txt"},
    {Statistikart::Sonstiges, 5, "sonstiges_5.txt"},
    {Statistikart::Sonstiges, 6, "sonstiges_6.txt"},
    {Statistikart::Sonstiges, 7, "sonstiges_7.txt"},
    {Statistikart::Sonstiges, 8, "sonstiges_8.txt"},
    {Statistikart::Sonstiges, 9, "sonstiges_9.txt"},
};

// Names each instance after its file name without the extension, e.g. "tabelle_10"; GoogleTest
// needs these names to be unique, so the file names must differ before the first dot.
INSTANTIATE_TEST_SUITE_P(
    Statistiken, TextGolden, ::testing::ValuesIn(kFaelle), [](const ::testing::TestParamInfo<GoldenFall>& fall) {
        std::string name = fall.param.datei;
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace brax::test
