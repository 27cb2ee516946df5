/*
 * Tests the league document. They cover the byte differences behind undo, the edit, undo and redo
 * history with its notices to observers, nested and throwing edits, the history depth, and
 * replacing the league. They also walk a whole season's mixed edits back and forward byte for
 * byte, and check that closing an editing screen writes the autosave copy. The Dokument fixture
 * subscribes a recorder to the document, so each test can check in order the notices that its
 * calls sent.
 */
#include "core/LigaDokument.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"
#include "results/MatchSpeichern.h"
#include "schedule/Spielplanerzeugung.h"
#include "teams/Spieler.h"
#include "teams/TeamAenderungen.h"
#include "teams/Teams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::bytesVon;
using test::ersterUnterschied;

// Wraps the vector as a read-only span without copying, so the vector must stay alive while
// Bytedifferenz::zwischen reads it.
std::span<const std::byte> bytes(const std::vector<std::byte>& v)
{
    return {v.data(), v.size()};
}

// Random changes of a buffer the size of the record: single bytes, runs, both
// ends, ranges just over the merge gap apart. Undo gives the old buffer back
// and redo the new one, byte for byte.
TEST(Bytedifferenz, UndoAndRedoRestoreEveryChangedByte)
{
    // The fixed seed makes every run draw the same bytes, so a failing round can be found again by
    // its number.
    std::mt19937 zufall(7);
    std::vector<std::byte> vorher(kLigaGroesse);
    for (auto& b : vorher)
        b = static_cast<std::byte>(zufall());
    for (int runde = 0; runde < 50; ++runde) {
        std::vector<std::byte> nachher = vorher;
        // Rounds cycle through 1 to 10 random ranges, so differences with few and with many ranges
        // are both built.
        const int aenderungen = runde % 10 + 1;
        for (int a = 0; a < aenderungen; ++a) {
            const std::size_t start = zufall() % kLigaGroesse;
            // The length is clamped to the space left, so a range never runs past the end; a start
            // five bytes before the end gets at most five bytes.
            const std::size_t laenge = std::min<std::size_t>(1 + zufall() % 300, kLigaGroesse - start);
            for (std::size_t i = start; i < start + laenge; ++i)
                nachher[i] = static_cast<std::byte>(zufall());
        }
        // The first and the last byte are flipped, so changes at both ends of the buffer are part
        // of the difference.
        nachher.front() ^= std::byte{1};
        nachher.back() ^= std::byte{0x80};
        // These two flips lie 17 bytes apart, which the test relies on to give two separate ranges
        // rather than one merged one.
        nachher[1000] ^= std::byte{1};
        nachher[1017] ^= std::byte{1};  // 17 bytes on: a range of its own

        const Bytedifferenz d = Bytedifferenz::zwischen(bytes(vorher), bytes(nachher));
        ASSERT_FALSE(d.leer());
        std::vector<std::byte> arbeit = nachher;
        // Undo runs on a copy of the new buffer, and redo then runs on the same copy, so both
        // directions are applied one after the other to one buffer.
        d.rueckgaengig(arbeit);
        ASSERT_TRUE(arbeit == vorher) << "Runde " << runde;
        d.wiederholen(arbeit);
        ASSERT_TRUE(arbeit == nachher) << "Runde " << runde;
        // Each random range is at most 300 bytes, and the bound allows 320 per range plus 200 for
        // the four flips, doubled, plus 1024. With 10 ranges the bound is 2 * (3200 + 200) + 1024
        // = 7824 bytes.
        EXPECT_LT(d.speicher(), 2 * (static_cast<std::size_t>(aenderungen) * 320 + 200) + 1024);
        // The next round starts from this round's result, so the changes pile up over the 50
        // rounds.
        vorher = nachher;
    }
    // Two identical buffers must give an empty difference.
    EXPECT_TRUE(Bytedifferenz::zwischen(bytes(vorher), bytes(vorher)).leer());
}

// Fixture with one document, and with a list of every notice it sends.
class Dokument : public ::testing::Test {
protected:
    LigaDokument dok;
    std::vector<Mitteilung> mitteilungen;
    // Members are set up in declaration order, so abo comes after dok and mitteilungen, which its
    // subscription and its lambda use. Giving abo an empty Abo ends the subscription.
    Abo abo = dok.beobachten([this](const Mitteilung& m) { mitteilungen.push_back(m); });

    void teamName(int team, const char* name, const char* titel = "Team umbenannt")
    {
        // One edit under the given title, reported as a change to that team only.
        dok.bearbeiten(titel, Aenderung::fuerTeam(team), [&](LigaDaten& l) { l.Teams[team].Name.setzen(name); });
    }
};

TEST_F(Dokument, AnEditMarksUnsavedAndTellsWhatChanged)
{
    ASSERT_TRUE(dok.gesichert());
    teamName(3, "TTC Grünwald");

    EXPECT_EQ(dok.liga().Teams[3].Name.text(), "TTC Grünwald");
    EXPECT_FALSE(dok.gesichert());
    ASSERT_EQ(mitteilungen.size(), 1u);
    EXPECT_EQ(mitteilungen[0].anlass, Anlass::Bearbeitung);
    EXPECT_EQ(mitteilungen[0].name, "Team umbenannt");
    EXPECT_EQ(mitteilungen[0].aenderung, Aenderung::fuerTeam(3));
    EXPECT_FALSE(mitteilungen[0].gesichert);
    EXPECT_EQ(dok.rueckgaengigName(), "Team umbenannt");

    // Marking as saved sends a Speicherstand notice of its own, without adding a history step.
    dok.gesichertMarkieren();
    ASSERT_EQ(mitteilungen.size(), 2u);
    EXPECT_EQ(mitteilungen[1].anlass, Anlass::Speicherstand);
    EXPECT_TRUE(mitteilungen[1].gesichert);
}

TEST_F(Dokument, AnEditThatChangesNothingIsNoStep)
{
    // A new league's team names are empty, so setting an empty name changes no byte: there is no
    // step, no notice, and the document stays saved.
    teamName(1, "");
    EXPECT_TRUE(dok.gesichert());
    EXPECT_FALSE(dok.kannRueckgaengig());
    EXPECT_TRUE(mitteilungen.empty());
}

TEST_F(Dokument, NestedEditsAreOneStepUnderTheOutermostName)
{
    // The outer edit wraps two inner ones, one of them through teamName. Only the outermost title
    // becomes a step, and only one notice is sent for all three.
    dok.bearbeiten("Team gelöscht", Aenderung::fuerTeam(2), [&](LigaDaten&) {
        teamName(2, "", "inner");
        dok.bearbeiten(
            "inner", Aenderung::fuerSpieler(2, 40), [](LigaDaten& l) { l.Spieler[40].Nachname.setzen("X"); });
    });
    EXPECT_EQ(dok.verlaufNamen(), std::vector<std::string>{"Team gelöscht"});
    ASSERT_EQ(mitteilungen.size(), 1u);
    // A team and a player record are different sections: the change covers the whole league.
    EXPECT_EQ(mitteilungen[0].aenderung, Aenderung::alles());
    // A single undo reverts everything the inner edits did, here the player's surname.
    dok.rueckgaengig();
    EXPECT_TRUE(dok.liga().Spieler[40].Nachname.leer());
}

TEST_F(Dokument, AnEditThatThrowsLeavesTheLeagueAsItWas)
{
    // A first step, so the history is not empty before the failing edit.
    teamName(1, "Vorher");
    const std::string davor = test::bytesVon(dok.liga());
    // The edit changes two fields and then throws. The exception reaches the caller, the two
    // fields go back to their old bytes, and no step is added.
    EXPECT_THROW(dok.bearbeiten("kaputt", Aenderung::alles(),
                     [](LigaDaten& l) {
                         l.Teams[1].Name.setzen("Halb");
                         l.Saison = 1999;
                         throw std::runtime_error("Abbruch");
                     }),
        std::runtime_error);
    // An empty result from ersterUnterschied means the two byte strings match.
    EXPECT_EQ(ersterUnterschied(test::bytesVon(dok.liga()), davor), "");
    EXPECT_EQ(dok.verlaufNamen(), std::vector<std::string>{"Team umbenannt"});
}

TEST_F(Dokument, HistoryKeepsTheLastHundredStepsAndANewStepDropsRedo)
{
    // 120 steps set Saison from 2001 to 2120. The history keeps only the newest kVerlaufTiefe, so
    // the first 20 steps are dropped.
    for (int i = 1; i <= static_cast<int>(LigaDokument::kVerlaufTiefe) + 20; ++i)
        dok.bearbeiten("Saison " + std::to_string(i), Aenderung::von(Ligateil::Grunddaten),
            [i](LigaDaten& l) { l.Saison = 2000 + i; });
    EXPECT_EQ(dok.verlaufNamen().size(), LigaDokument::kVerlaufTiefe);
    int rueck = 0;
    while (dok.rueckgaengig())
        ++rueck;
    EXPECT_EQ(rueck, 100);
    // After 100 undos the league is in the state reached by step 20, so the next redo is "Saison
    // 21".
    EXPECT_EQ(dok.liga().Saison, 2020);  // the state before the oldest step kept
    EXPECT_EQ(dok.wiederholenName(), "Saison 21");
    ASSERT_TRUE(dok.wiederholen());
    EXPECT_EQ(dok.liga().Saison, 2021);
    // A new edit after an undo drops the 99 steps that redo could still bring back.
    teamName(1, "Neu");
    EXPECT_FALSE(dok.kannWiederholen());
}

TEST_F(Dokument, UndoAndRedoAreToldWithTheStepsName)
{
    teamName(5, "A");
    // Clearing the list counts only what follows: the save mark gives notice 0, the undo notice 1
    // and the redo notice 2. The failed third redo sends nothing.
    mitteilungen.clear();
    dok.gesichertMarkieren();
    ASSERT_TRUE(dok.rueckgaengig());
    ASSERT_TRUE(dok.wiederholen());
    EXPECT_FALSE(dok.wiederholen());
    ASSERT_EQ(mitteilungen.size(), 3u);
    EXPECT_EQ(mitteilungen[1].anlass, Anlass::Rueckgaengig);
    EXPECT_EQ(mitteilungen[1].name, "Team umbenannt");
    EXPECT_EQ(mitteilungen[1].aenderung, Aenderung::fuerTeam(5));
    EXPECT_EQ(mitteilungen[2].anlass, Anlass::Wiederholung);
    // Although the undo and redo end on the bytes that were marked as saved, the document still
    // reports unsaved.
    EXPECT_FALSE(dok.gesichert());
}

TEST_F(Dokument, ReplacingTheLeagueStartsANewHistoryAndAnObserverCanLeave)
{
    teamName(1, "Alt");
    // Replacing the league through neuBeginnen clears the history and sends a NeueDaten notice.
    dok.neuBeginnen([](LigaDaten& l) { l = LigaDaten{}; });
    EXPECT_FALSE(dok.kannRueckgaengig());
    EXPECT_EQ(mitteilungen.back().anlass, Anlass::NeueDaten);
    const std::size_t bisher = mitteilungen.size();
    // The empty Abo ends the subscription, so the next edit adds no notice.
    abo = Abo{};
    teamName(1, "Neu");
    EXPECT_EQ(mitteilungen.size(), bisher);
}

// A season's work on the demo league: teams, players, a result, the schedule.
// Undo walks back through every state byte for byte, redo forward again.
TEST(DokumentSaison, UndoAndRedoRestoreTheRecordOverMixedEdits)
{
    test::TestSitzung t;
    ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 10, 3, 2026));
    Sitzung& s = t.sitzung;
    LigaDokument& dok = s.dokument();
    // A neuBeginnen that changes nothing clears the history, so the undo walk below stops at the
    // loaded demo state.
    dok.neuBeginnen([](LigaDaten&) {});  // the demo's own steps are not part of this
    // staende[0] is the start state, and each merken after an edit appends, so staende[i] is the
    // state after step i.
    std::vector<std::string> staende{bytesVon(s.liga())};
    const auto merken = [&] { staende.push_back(bytesVon(s.liga())); };

    ASSERT_TRUE(TeamUmbenennen(s, 2, {"TTC Neustadt", "1", "TTC Neustadt 1952", ""}));
    merken();
    SpielerAngaben neu;
    neu.vorname = "Ida";
    neu.nachname = "Brandt";
    neu.gebDatum = "14.03.1991";
    // Answers are queued for the questions that the next edit function asks, in the order it asks
    // them.
    t.dialoge.antworte(Antwort::Nein);  // no further player
    ASSERT_TRUE(SpielerHinzufuegen(s, 3, neu).gespeichert);
    merken();
    MatchEingabe eingabe;
    eingabe.meldekopf = std::pair{9, 4};
    MatchSpeichern(s, 1, 1, eingabe);
    merken();
    t.dialoge.antworte(Antwort::Ja);  // delete the fixtures
    ZurueckgezogenSetzen(s, 4, true);
    merken();
    SpielplanEinstellung e;
    e.half = 2;
    // The pairing matrix is read from the session's Files folder, so the template has to be copied
    // there first.
    std::filesystem::copy_file(
        fs::path(BRAX_BUILD_DIR) / "Files" / "Original.Par", s.ordner.FilesPfad / "Original.Par");
    e.matrix = ligaMatrixLesen(s).value();
    e.spieltage = standardSpieltage(standardStartwoche(2027, 2), 2027);
    // Two Ja answers are queued for the two questions that generating the schedule asks.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);  // number the new fixtures after the Hinrunde
    ASSERT_TRUE(SpielplanGenerieren(s, e));
    merken();

    // The history names are listed newest first.
    EXPECT_EQ(dok.verlaufNamen(), (std::vector<std::string>{"Spielplan Rückrunde erzeugt", "Team zurückgezogen",
                                      "Ergebnis Hinrunde Nr. 1", "Spieler angelegt", "Team umbenannt"}));
    // Each undo from step i must bring back the exact bytes of staende[i - 1], down to the start
    // state.
    for (std::size_t i = staende.size() - 1; i > 0; --i) {
        ASSERT_TRUE(dok.rueckgaengig());
        ASSERT_EQ(ersterUnterschied(bytesVon(s.liga()), staende[i - 1]), "") << "undo to state " << i - 1;
    }
    EXPECT_FALSE(dok.rueckgaengig());
    // Redo walks forward again, and each step must match the state that was recorded after it.
    for (std::size_t i = 1; i < staende.size(); ++i) {
        ASSERT_TRUE(dok.wiederholen());
        ASSERT_EQ(ersterUnterschied(bytesVon(s.liga()), staende[i]), "") << "redo to state " << i;
    }
    // Every step together holds far less than one record per step.
    EXPECT_LT(dok.verlaufSpeicher(), 5 * kLigaGroesse);
}

// The autosave copy is written when the base-data, teams or results screen
// closes, not for the statistics screen; opening any of them counts as a change.
TEST(DokumentZwischenspeicher, ClosingAnEditingScreenWritesTheTmpCopy)
{
    test::TestSitzung t;
    ligaEinrichten(t.sitzung).Kurzname.setzen("Kreisliga");
    ligaEinrichten(t.sitzung).Saison = 2026;
    LigaDokument& dok = t.sitzung.dokument();
    // The autosave copy is named after the Kurzname, with the Tmp extension.
    const fs::path tmp = t.sitzung.ordner.FilesPfad / "Kreisliga.Tmp";

    // Opening the statistics screen marks the league as unsaved, yet closing it writes no copy.
    dok.bildschirmGeoeffnet(Bildschirm::Statistik);
    EXPECT_FALSE(dok.gesichert());
    EXPECT_TRUE(dok.bildschirmGeschlossen(Bildschirm::Statistik));
    EXPECT_FALSE(fs::exists(tmp));

    for (Bildschirm b : {Bildschirm::Grunddaten, Bildschirm::Teams, Bildschirm::Ergebnisse}) {
        // For each editing screen the old copy is removed and the document is marked saved, so
        // each pass checks a fresh write and a fresh change of state.
        fs::remove(tmp);
        dok.gesichertMarkieren();
        dok.bildschirmGeoeffnet(b);
        EXPECT_FALSE(dok.gesichert());
        // A different team name for each screen, so the copy read back must be the one this pass
        // wrote.
        ligaEinrichten(t.sitzung).Teams[1].Name.setzen("Stand " + std::to_string(static_cast<int>(b)));
        ASSERT_TRUE(dok.bildschirmGeschlossen(b));
        const auto kopie = ligaRecordLesen(tmp);
        ASSERT_TRUE(kopie) << static_cast<int>(b);
        EXPECT_EQ(ersterUnterschied(bytesVon(*kopie), bytesVon(t.sitzung.liga())), "");
        // The copy is no save: leaving would still ask.
        EXPECT_FALSE(dok.gesichert());
        // After the copy is written, the document's file name is the Tmp name.
        EXPECT_EQ(dok.LigaDateiName, "Kreisliga.Tmp");
    }
}

}  // namespace
}  // namespace brax
