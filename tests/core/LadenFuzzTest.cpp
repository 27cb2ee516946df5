/*
 * Fuzz-tests LigaLaden with generated files: random bytes at sizes around each older format's size
 * window and the current record size, and damaged copies of a real league file. pruefeLaden loads
 * each file in a fresh TestSitzung and checks the rules that must hold for whichever LadeErgebnis
 * came back. setzeSaison plants chosen 4-byte season values at fixed offsets so loaders get past
 * their season check more often. ausgaenge counts outcomes across one test, so the final
 * expectations can demand that each outcome was really reached. A fixed mt19937 seed makes every
 * run produce the same files.
 */
#include "LigaFixtures.h"
#include "core/LigaDatei.h"

#include <gtest/gtest.h>

#include <random>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Size windows of the older formats and where each keeps its season.
struct Fenster {
    // von and bis bound a file size inclusively, record is a size inside that window that is
    // probed together with its two neighbours, and saison is the byte offset setzeSaison writes
    // to.
    std::size_t von, bis, record, saison;
};
constexpr Fenster kFenster[] = {
    {228000, 228999, 228160, 211688},
    {218000, 218099, 218056, 211688},
    {206800, 207799, 206856, 200488},
    {143800, 145799, 144800, 138436},
    {107000, 107999, 107032, 101028},
    {50000, 55999, 54056, 52840},
    {57000, 60999, 59272, 58020},
    {70000, 76999, 76764, 75484},
    {77000, 77999, 77896, 76604},
    {85000, 90999, 89856, 84628},
};

// Must match the loader's text byte for byte, including the \r that separates the two lines.
constexpr const char* kFormatFalsch = "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";

class LadenFuzz : public testing::Test {
protected:
    void setzeSaison(std::string& inhalt, std::size_t offset)
    {
        // Offsets past the end are skipped so short files keep their random bytes, e.g. a
        // 1000-byte file ignores offset 228072.
        if (offset + 4 > inhalt.size())
            return;
        // Zero, plausible years, and out-of-range and negative values, so both the accepting and
        // the rejecting side of a season check run.
        const std::int32_t werte[] = {0, 1995, 2008, 2024, 2499, 2500, 31000, -5};
        const std::int32_t s = werte[zufall() % std::size(werte)];
        // Writes the int32 in host byte order over the four bytes at offset.
        std::memcpy(inhalt.data() + offset, &s, 4);
    }

    std::string zufallsBytes(std::size_t groesse)
    {
        std::string inhalt(groesse, '\0');
        for (auto& c : inhalt)
            c = static_cast<char>(zufall());
        return inhalt;
    }

    // One load: it ends in a league or in the message and a new league, and
    // writes nothing but the loaded file, and that only when it converted.
    void pruefeLaden(const std::string& inhalt, const std::string& fall)
    {
        test::TestSitzung t;
        // About one load in three answers every dialog with Ja and the rest with Nein, so both the
        // accepted and the declined question paths occur.
        if (zufall() % 3 == 0)
            t.dialoge.immer(Antwort::Ja);
        else
            t.dialoge.immer(Antwort::Nein);
        const fs::path datei = t.ordner / "Fuzz.Lga";
        test::dateiSchreiben(datei, inhalt);
        // A recognizable previous league, so a failed load can be shown to reset it rather than
        // keep it.
        ligaEinrichten(t.sitzung).Teams[1].Name.setzen("Vorherige Liga");

        const LadeErgebnis ergebnis = LigaLaden(t.sitzung, datei, true);
        // Indexes ausgaenge by the enum value, which its three slots must cover.
        ++ausgaenge[static_cast<int>(ergebnis)];

        std::vector<std::string> dateien;
        // The whole folder is listed recursively, so any extra backup or temporary file left by
        // the load fails the comparison.
        for (const auto& e : fs::recursive_directory_iterator(t.ordner.pfad()))
            if (e.is_regular_file())
                dateien.push_back(fs::relative(e.path(), t.ordner.pfad()).string());
        std::sort(dateien.begin(), dateien.end());
        EXPECT_EQ(dateien, (std::vector<std::string>{"Fuzz.Lga", "HTML/Vorlage/Style.css", "HTML/Vorlage/index.htm"}))
            << fall;
        const auto& texte = t.dialoge.texte();
        const LigaDaten& liga = t.sitzung.liga();
        switch (ergebnis) {
        case LadeErgebnis::Geladen:
            // A file shorter than kLigaGroesse must never count as a current league, and a plain
            // load leaves the file untouched.
            EXPECT_GE(inhalt.size(), kLigaGroesse) << fall;
            EXPECT_NE(liga.Saison, 0) << fall;
            EXPECT_EQ(test::dateiLesen(datei), inhalt) << fall;
            break;
        // A conversion rewrites the file in place at exactly the current record size.
        case LadeErgebnis::Konvertiert:
            ASSERT_FALSE(texte.empty());
            EXPECT_EQ(texte.back(), "Die Datei wurde erfolgreich konvertiert !") << fall;
            EXPECT_TRUE(istAktuelleLigaDatei(datei)) << fall;
            EXPECT_EQ(fs::file_size(datei), kLigaGroesse) << fall;
            break;
        case LadeErgebnis::NichtGeladen:
            ASSERT_FALSE(texte.empty()) << fall;
            // Either the format was rejected or the Nein answer declined the load; in both cases
            // the file is unchanged and the league holds fresh defaults.
            EXPECT_TRUE(texte.back() == kFormatFalsch || texte.back() == "Die Datei wurde nicht geladen !") << fall;
            EXPECT_EQ(test::dateiLesen(datei), inhalt) << fall;
            EXPECT_TRUE(liga.Teams[1].Name.leer()) << fall;
            EXPECT_EQ(liga.Saison, 2026) << fall;
            EXPECT_EQ(liga.Paarungen[1][1].Heim, 0) << fall;
            EXPECT_EQ(liga.SpielSystem, 1) << fall;
            break;
        }
    }

    // Fixed seed: a failing case can be reproduced from the size and round in its message.
    std::mt19937 zufall{20261213};
    // How the loads ended, by LadeErgebnis: the fuzzing must reach every outcome.
    int ausgaenge[3] = {};
};

TEST_F(LadenFuzz, RandomFilesAroundEverySizeWindow)
{
    // For the first window this adds 227999, 228000, 228159, 228160, 228161, 228999 and 229000.
    std::vector<std::size_t> groessen = {0, 1, 4, kLigaGroesse - 1, kLigaGroesse, kLigaGroesse + 1};
    for (const auto& f : kFenster)
        for (std::size_t g : {f.von - 1, f.von, f.record - 1, f.record, f.record + 1, f.bis, f.bis + 1})
            groessen.push_back(g);
    for (std::size_t groesse : groessen)
        for (int runde = 0; runde < 20; ++runde) {
            std::string inhalt = zufallsBytes(groesse);
            for (const auto& f : kFenster)
                if (groesse >= f.von && groesse <= f.bis && runde % 4 != 3)
                    setzeSaison(inhalt, f.saison);
            // Applied to every size, but only files of at least 228076 bytes are changed.
            setzeSaison(inhalt, 228072);
            pruefeLaden(inhalt, "Größe " + std::to_string(groesse) + " Runde " + std::to_string(runde));
            // Stops at the first failing file so one fault does not flood the output.
            if (HasFailure())
                return;
        }
    EXPECT_GT(ausgaenge[static_cast<int>(LadeErgebnis::Konvertiert)], 20);
    EXPECT_GT(ausgaenge[static_cast<int>(LadeErgebnis::NichtGeladen)], 100);
}

TEST_F(LadenFuzz, MutatedLeagueFiles)
{
    // A real current-format league from the build folder, used as the base for every mutation.
    const std::string demo = test::dateiLesen(fs::path(BRAX_BUILD_DIR) / "Files" / "Test.Lga");
    ASSERT_EQ(demo.size(), kLigaGroesse);
    for (int runde = 0; runde < 600; ++runde) {
        std::string inhalt = demo;
        // Between 1 and 2000 random bytes are overwritten, so some files stay nearly valid.
        const int aenderungen = 1 + static_cast<int>(zufall() % 2000);
        for (int i = 0; i < aenderungen; ++i)
            inhalt[zufall() % inhalt.size()] = static_cast<char>(zufall());
        // Rounds cycle through: 0 only mutated, 1 truncated to a random shorter length (possibly
        // 0), 2 extended by up to 4999 random bytes, 3 given a season value at 228072.
        switch (runde % 4) {
        case 1: inhalt.resize(zufall() % inhalt.size()); break;
        case 2: inhalt += zufallsBytes(zufall() % 5000); break;
        case 3: setzeSaison(inhalt, 228072); break;
        }
        pruefeLaden(inhalt, "Mutation " + std::to_string(runde));
        if (HasFailure())
            return;
    }
    // Over 100 Geladen shows that lightly mutated full-size files still load.
    EXPECT_GT(ausgaenge[static_cast<int>(LadeErgebnis::Geladen)], 100);
    EXPECT_GT(ausgaenge[static_cast<int>(LadeErgebnis::NichtGeladen)], 100);
}

}  // namespace
}  // namespace brax
