/*
 * Tests for creating a new league. They check how a typed name is cleaned and when it is accepted.
 * On success the HTML folder is made from the templates, and a fresh record is written as an .Lga
 * file and counts as saved, with the output preference carried over. The tests also check the two
 * failures, an existing league folder and a missing template, which keep the current league and
 * write no .Lga. The user's messages are checked through the texts the scripted dialogs recorded.
 */
#include "core/NeueLiga.h"
#include "LigaFixtures.h"
#include "core/LigaDatei.h"

#include <gtest/gtest.h>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::TestSitzung;

TEST(NeueLiga, NameRulesOfTheDialog)
{
    // Each case gives the typed text, the cleaned name expected and whether it may be used.
    // Spaces, dots, the listed punctuation, and ü and Ä, Ö, Ü are removed, while ß stays. Names
    // are cut to 20 characters, so the last case ends in "Herre". Two characters are too few,
    // while three ß pass.
    const struct {
        const char* eingabe;
        const char* name;
        bool uebernehmbar;
    } faelle[] = {
        {"Bezirks Liga.2", "BezirksLiga2", true},
        {"Süd-Ost Ä,Ö;Ü", "Sd-Ost", true},
        {"a/b\\c&d%e#f:g\"h", "abcdefgh", true},
        {"Weißenfels", "Weißenfels", true},
        {"ab", "ab", false},
        {"a b.", "ab", false},
        {"ßßß", "ßßß", true},
        {"Kreisliga_Nord_Herren_2026", "Kreisliga_Nord_Herre", true},
    };
    for (const auto& f : faelle) {
        const std::string name = ligaNameBereinigen(f.eingabe);
        EXPECT_EQ(name, f.name) << f.eingabe;
        EXPECT_EQ(ligaNameUebernehmbar(name), f.uebernehmbar) << f.eingabe;
    }
}

TEST(NeueLiga, CreatesTheHtmlFolderAndWritesANewLeague)
{
    TestSitzung t;
    auto& s = t.sitzung;
    // The previous league gets team names, wishes, a signature, a player flag and an output
    // preference, and is marked unsaved. This shows which of its values the new league drops and
    // which it keeps.
    ligaEinrichten(s).Teams[1].Name.setzen("Alte Liga");
    ligaEinrichten(s).Teams[1].Wuensche[2].setzen("Nicht am 1. Mai");
    ligaEinrichten(s).Paarungen[2][5].UnterschriftHeim.setzen("M. Müller");
    ligaEinrichten(s).Spieler[9].HES = 1;
    ligaEinrichten(s).PersHTML = 2;
    s.dokument().ungesichertMarkieren();
    ASSERT_EQ(NeueLigaAnlegen(s, "BezLiga2001"), NeueLigaErgebnis::Angelegt);

    const fs::path ordner = s.ordner.HTMLPfad / "BezLiga2001";
    // These contents come from the template files the test session provides, so they show that the
    // new folder was filled by copying.
    EXPECT_EQ(test::dateiLesen(ordner / "index.htm"), "<html></html>");
    EXPECT_EQ(test::dateiLesen(ordner / "Style.css"), "body {}");
    EXPECT_EQ(s.liga().Kurzname.text(), "BezLiga2001");
    EXPECT_TRUE(s.liga().Teams[1].Name.leer());
    EXPECT_TRUE(s.liga().Teams[1].Wuensche[2].leer()) << "nothing of the previous league's teams stays";
    EXPECT_TRUE(s.liga().Paarungen[2][5].UnterschriftHeim.leer());
    EXPECT_EQ(s.liga().Spieler[9].HES, 0);
    EXPECT_EQ(s.liga().PersHTML, 2) << "the output preference carries over";
    // The new league was written, so it counts as saved, although the previous one was unsaved.
    EXPECT_TRUE(s.dokument().gesichert());
    EXPECT_EQ(s.dokument().LigaPfad, s.ordner.FilesPfad / "BezLiga2001.Lga");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Daten wurden unter \"BezLiga2001.Lga\" gesichert !"});
    // The file holds exactly the bytes of the new record, and it is recognised as a current league
    // file.
    EXPECT_EQ(test::dateiLesen(s.dokument().LigaPfad), test::bytesVon(s.liga()));
    EXPECT_TRUE(istAktuelleLigaDatei(s.dokument().LigaPfad));
}

TEST(NeueLiga, AnExistingLeagueFolderKeepsTheDialogOpen)
{
    TestSitzung t;
    auto& s = t.sitzung;
    // An existing HTML folder with the league's name makes the creation stop with NameVergeben
    // before anything of the league changes.
    fs::create_directories(s.ordner.HTMLPfad / "Vorhanden");
    ligaEinrichten(s).Teams[1].Name.setzen("Bleibt");
    EXPECT_EQ(NeueLigaAnlegen(s, "Vorhanden"), NeueLigaErgebnis::NameVergeben);
    const std::string ordner = (s.ordner.HTMLPfad / "Vorhanden").string();
    // The message uses \r between its lines.
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Verzeichnis \"" + ordner
                                                          + "\" kann nicht angelegt werden!\rEventuell existiert "
                                                            "bereits eine Liga mit diesem Namen !"});
    EXPECT_EQ(s.liga().Teams[1].Name.text(), "Bleibt");
    EXPECT_FALSE(fs::exists(s.ordner.FilesPfad / "Vorhanden.Lga"));
}

TEST(NeueLiga, MissingTemplatesCreateNothing)
{
    TestSitzung t;
    auto& s = t.sitzung;
    // Removing a single template file, Style.css, is enough to make the creation fail.
    fs::remove(s.ordner.HTMLPfad / "Vorlage" / "Style.css");
    ligaEinrichten(s).Kurzname.setzen("Bisher");
    EXPECT_EQ(NeueLigaAnlegen(s, "Neu"), NeueLigaErgebnis::VorlagenFehlen);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Fehler beim Erstellen der HTML-Dateien.\rEventuell "
                                                          "existiert das \"Vorlagen\"-Verzeichniss nicht !"});
    EXPECT_FALSE(fs::exists(s.ordner.HTMLPfad / "Neu")) << "the half-made folder is removed again";
    EXPECT_FALSE(fs::exists(s.ordner.FilesPfad / "Neu.Lga"));
    EXPECT_EQ(s.liga().Kurzname.text(), "Bisher");
}

}  // namespace
}  // namespace brax
