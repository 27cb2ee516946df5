/*
 * Tests StammdatenImportieren, which asks a yes/no question, passes the session's files folder to
 * a file chooser, loads the chosen league file and copies its rules into the session's league. The
 * fixture's chooser records the start folder it was given and returns a fixed path, so no real
 * dialog opens. The first test fills both records with different byte patterns, so every region
 * can be checked as either taken over or kept. The second test shows that answering Nein stops
 * before the chooser, and that a file which fails to load changes nothing.
 */
#include "stats/Stammdaten.h"
#include "LigaFixtures.h"
#include "core/DateiSchreiben.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace brax {
namespace {

namespace fs = std::filesystem;

// The confirmation text; each call shows it first, so both tests expect it at the head of the
// dialog texts.
constexpr const char* kFrage = "Wollen Sie die Stammdaten aus einer\randeren Liga importieren ?";

// Turns n raw bytes into a string, so that EXPECT_EQ can compare memory regions and print the
// difference.
std::string bytesVon(const void* anfang, std::size_t n)
{
    return {static_cast<const char*>(anfang), n};
}

struct StammdatenImport : ::testing::Test {
    test::TestSitzung t;
    // Stays empty until the chooser runs, which lets a test tell whether the import got past the
    // question.
    fs::path gewaehlt;

    LigaDateiWahl waehle(const fs::path& datei)
    {
        // Simulates the user picking datei, whatever folder the chooser was opened in.
        return [this, datei](const fs::path& start) -> std::optional<fs::path> {
            gewaehlt = start;
            return datei;
        };
    }
};

// Every byte of the other league differs from ours: what was taken over and
// what stayed can be told apart byte by byte.
TEST_F(StammdatenImport, TakesTheRulesAndKeepsTeamsPlayersFixturesAndCalendar)
{
    LigaDaten& liga = t.liga();
    std::memset(&liga, 0x11, sizeof(LigaDaten));
    auto andere = std::make_unique<LigaDaten>();
    std::memset(andere.get(), 0x22, sizeof(LigaDaten));
    // Readable values for a few rule fields, so that these can be checked by value rather than by
    // pattern.
    andere->Punkte = 3;
    andere->SpielSystem = 2;
    andere->Staffelleiter.Name.setzen("Brunner");
    const fs::path datei = t.ordner / "Andere.Lga";
    // Stores exactly kLigaGroesse bytes of the record as the other league's file.
    ASSERT_TRUE(writeFileAtomically(datei, {reinterpret_cast<const std::byte*>(andere.get()), kLigaGroesse}));
    // Copy taken before the import, to check the parts that must stay unchanged.
    const auto vorher = std::make_unique<LigaDaten>(liga);

    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(StammdatenImportieren(t.sitzung, waehle(datei)));
    EXPECT_EQ(gewaehlt, t.sitzung.ordner.FilesPfad);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{kFrage, "Die Daten wurden erfolgreich importiert !"}));
    const LigaDaten& jetzt = t.sitzung.liga();

    EXPECT_EQ(jetzt.Punkte, 3);
    EXPECT_EQ(jetzt.SpielSystem, 2);
    EXPECT_EQ(jetzt.Staffelleiter.Name.text(), "Brunner");
    EXPECT_EQ(bytesVon(&jetzt.PersHTML, 7), bytesVon(&andere->PersHTML, 7));
    // Still the other league's fill byte, so these bytes were copied over.
    EXPECT_EQ(bytesVon(&jetzt.SplNummern, 5), std::string(5, '\x22'));
    EXPECT_EQ(jetzt.Gebuehr.roh(), andere->Gebuehr.roh());
    EXPECT_EQ(jetzt.Paarungsmatrix.roh(), andere->Paarungsmatrix.roh());

    // Up to the league manager the record is the league's own; so are the calendar,
    // the per-half minimums, the entry mode, the substitute rule, the factors and the owner.
    EXPECT_EQ(bytesVon(&jetzt, offsetof(LigaDaten, Staffelleiter)),
        bytesVon(vorher.get(), offsetof(LigaDaten, Staffelleiter)));
    EXPECT_TRUE(std::memcmp(&jetzt.Termine, &vorher->Termine, sizeof(jetzt.Termine)) == 0);
    // The five bytes from MinEinzelH onward are compared as one block.
    EXPECT_TRUE(std::memcmp(&jetzt.MinEinzelH, &vorher->MinEinzelH, 5) == 0) << "MinEinzelH..MinManuell";
    EXPECT_EQ(jetzt.ErsatzPktNichtWerten, vorher->ErsatzPktNichtWerten);
    EXPECT_EQ(jetzt.ErgebEingabeSaetze, vorher->ErgebEingabeSaetze);
    EXPECT_TRUE(std::memcmp(&jetzt.QuotErfolg, &vorher->QuotErfolg, 3 * sizeof(double)) == 0);
    EXPECT_EQ(jetzt.Inhaber.roh(), vorher->Inhaber.roh());
    EXPECT_EQ(jetzt.Kurzname.roh(), vorher->Kurzname.roh());
    EXPECT_TRUE(t.sitzung.dokument().kannRueckgaengig()) << "one undoable edit";
}

TEST_F(StammdatenImport, AnUnreadableFileOrNoChangesNothing)
{
    t.liga().Punkte = 2;
    const std::string vorher = test::bytesVon(t.sitzung.liga());
    // A 1000-byte file that the import must fail to load.
    test::dateiSchreiben(t.ordner / "Kurz.Lga", std::string(1000, 'x'));

    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(StammdatenImportieren(t.sitzung, waehle(t.ordner / "Kurz.Lga")));
    EXPECT_TRUE(gewaehlt.empty()) << "no file dialog after Nein";
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(StammdatenImportieren(t.sitzung, waehle(t.ordner / "Kurz.Lga")));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{kFrage, kFrage, "Die Datei konnte nicht geladen werden !"}));
    // An empty result means no byte of the league differs from before.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(t.sitzung.liga())), "");
}

}  // namespace
}  // namespace brax
