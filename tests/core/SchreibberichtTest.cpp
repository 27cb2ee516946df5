/*
 * Tests how write failures reach the user. Error codes are turned into short reasons in the user's
 * words. A failed atomic write returns such a reason and leaves no temporary file behind.
 * Schreibbericht collects the failed files into one message that names the first ones and counts
 * the rest.
 */
#include "core/Schreibbericht.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "core/DateiSchreiben.h"
#include "core/Systemgrund.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace brax {
namespace {

namespace fs = std::filesystem;

TEST(Systemgrund, TheCommonReasonsInTheUsersWords)
{
    const struct {
        int fehler;
        const char* grund;
    } faelle[] = {
        {ENOSPC, "Datenträger voll"},
        {EDQUOT, "Datenträger voll"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {EROFS, "Datenträger schreibgeschützt"},
        {EFBIG, "Datei zu groß"},
        {EISDIR, "ein Ordner dieses Namens ist im Weg"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(systemGrund(f.fehler), f.grund) << f.fehler;
        // The int overload and the std::error_code overload must give the same text.
        EXPECT_EQ(systemGrund(std::error_code(f.fehler, std::system_category())), f.grund) << f.fehler;
    }
    // A code not in the table still gets a text that is not empty.
    EXPECT_FALSE(systemGrund(EXDEV).empty());
}

TEST(DateiSchreiben, AFailedWriteGivesTheReasonAndLeavesNoTemporaryFile)
{
    test::TempOrdner t;
    // A folder at the target's name makes the write fail with the EISDIR reason.
    fs::create_directories(t / "Seite.htm" / "drin");
    const std::string text = "<html></html>";
    const Ergebnis<void> r = writeFileAtomically(t / "Seite.htm", std::as_bytes(std::span(text)));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.grund(), "ein Ordner dieses Namens ist im Weg");
    // Only the blocking folder is left in the directory, so no temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.pfad()), fs::directory_iterator()), 1);

    const Ergebnis<void> fehltOrdner = writeFileAtomically(t / "fehlt" / "x.htm", std::as_bytes(std::span(text)));
    ASSERT_FALSE(fehltOrdner);
    EXPECT_EQ(fehltOrdner.grund(), "Ordner nicht vorhanden");
}

TEST(Schreibbericht, NamesEachFileWithItsReasonAndCountsTheRest)
{
    Schreibbericht bericht;
    test::SkriptDialoge dialoge;
    // An empty report shows nothing, and melden returns true.
    EXPECT_TRUE(bericht.melden(dialoge));
    EXPECT_TRUE(dialoge.meldungen.empty());

    for (int i = 1; i <= 12; ++i)
        bericht.fehlschlag("/site/Team/" + std::to_string(i) + ".htm", "Datenträger voll");
    // meldung(2) names the first two failures and sums up the other 12 - 2 = 10 in one line.
    const std::string text = bericht.meldung(2);
    EXPECT_EQ(text, "Fehler beim Schreiben in die Datei /site/Team/1.htm (Datenträger voll)\r"
                    "Fehler beim Schreiben in die Datei /site/Team/2.htm (Datenträger voll)\r"
                    "... und 10 weitere Dateien");
    // With failures, melden returns false and shows them all in one message.
    EXPECT_FALSE(bericht.melden(dialoge));
    ASSERT_EQ(dialoge.meldungen.size(), 1u) << "one message for all";
}

}  // namespace
}  // namespace brax
