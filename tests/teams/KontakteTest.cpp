/*
 * Tests the teams' contact data: spelling amounts out in words, the league-wide list of up to six
 * address kinds with each team's six addresses, copying and saving one address, and importing
 * addresses from another league file. The Adressarten fixture names five kinds and fills all six
 * addresses of teams 1 and 16 with markers that tell which kind each came from, so shifts after a
 * delete can be traced. AnschriftenImport writes a second league file into a temporary folder.
 * anschriftenQuelleLaden reads that file into a team list, and anschriftenUebernehmen copies one
 * team's contacts into the current league.
 */
#include "teams/Kontakte.h"

#include "LigaFixtures.h"
#include "core/LigaDaten.h"
#include "teams/Betrag.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brax {
namespace {

using test::TestSitzung;

TEST(BetragInWorten, Tabelle)
{
    // Compound numbers join their parts with "Und", as in 256. Amounts from 0 to 999 are spelt
    // out; -1 and 1000 give only the two dashes.
    const std::pair<int, const char*> faelle[] = {
        {0, "-Null-"},
        {1, "-Eins-"},
        {7, "-Sieben-"},
        {10, "-Zehn-"},
        {12, "-Zwölf-"},
        {17, "-Siebzehn-"},
        {20, "-Zwanzig-"},
        {21, "-EinUndZwanzig-"},
        {30, "-Dreißig-"},
        {80, "-Achtzig-"},
        {88, "-AchtUndAchtzig-"},
        {99, "-NeunUndNeunzig-"},
        {100, "-Einhundert-"},
        {101, "-EinhundertUndEins-"},
        {111, "-EinhundertUndElf-"},
        {180, "-EinhundertUndAchtzig-"},
        {256, "-ZweihundertUndSechsUndFünfzig-"},
        {700, "-Siebenhundert-"},
        {999, "-NeunhundertUndNeunUndNeunzig-"},
        {-1, "--"},
        {1000, "--"},
    };
    for (const auto& [betrag, worte] : faelle)
        EXPECT_EQ(betragInWorten(betrag), worte) << betrag;
}

// Five kinds in use; teams 1 and 16 have contacts 4, 5 and 6 filled.
class Adressarten : public ::testing::Test {
protected:
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);

    Adressarten()
    {
        // The sixth kind is left empty, so there is room to add one more.
        const char* arten[] = {"Mannschaftsführer", "Halle", "Abteilungsleiter", "Kassenwart", "Jugendwart", ""};
        for (int k = 1; k <= 6; ++k)
            liga.AnschriftArten[k].setzen(arten[k - 1]);
        for (int team : {1, 16})
            for (int k = 1; k <= 6; ++k) {
                Anschrift& a = liga.Teams[team].Anschriften[k];
                a.Name.setzen("Name" + std::to_string(team) + "_" + std::to_string(k));
                a.Vorname.setzen("Vor" + std::to_string(k));
                a.BLZ.setzen("BLZ" + std::to_string(k));
            }
    }
};

TEST_F(Adressarten, LoeschenVonArt4Aus5RueckenArtUndKontakteNach)
{
    t.dialoge.antworte(Antwort::Ja);
    // Deleting kind 4 returns 3. Kinds 5 and 6 move down one place, and in every filled team,
    // addresses 5 and 6 move to 4 and 5 with address 6 cleared in every field.
    EXPECT_EQ(adressArtLoeschen(t.sitzung, 4), 3);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Soll dieser Adresstyp wirklich gelöscht werden ?\r"
                                                          "Alle zugehörigen Adressen werden auch gelöscht !"});
    EXPECT_EQ(liga.AnschriftArten[3].text(), "Abteilungsleiter");
    EXPECT_EQ(liga.AnschriftArten[4].text(), "Jugendwart");
    EXPECT_TRUE(liga.AnschriftArten[5].leer());
    for (int team : {1, 16}) {
        const auto& a = liga.Teams[team].Anschriften;
        EXPECT_EQ(a[3].Name.text(), "Name" + std::to_string(team) + "_3");
        EXPECT_EQ(a[4].Name.text(), "Name" + std::to_string(team) + "_5");
        EXPECT_EQ(a[4].BLZ.text(), "BLZ5");
        EXPECT_EQ(a[5].Name.text(), "Name" + std::to_string(team) + "_6");
        EXPECT_TRUE(a[6].Name.leer());
        EXPECT_TRUE(a[6].Vorname.leer());
        EXPECT_TRUE(a[6].BLZ.leer());
    }
}

TEST_F(Adressarten, LoeschenNurFuerArten4Bis6UndNachJa)
{
    const std::string vorher = test::bytesVon(liga);
    // Kinds 0, 1, 3 and 7 are refused without a question. Kind 5 asks once, and the answer No
    // leaves the league byte-identical.
    for (int art : {0, 1, 3, 7})
        EXPECT_EQ(adressArtLoeschen(t.sitzung, art), 0) << art;
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_EQ(adressArtLoeschen(t.sitzung, 5), 0);
    EXPECT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

TEST_F(Adressarten, Uebernehmen)
{
    // Number 0 adds a new kind in the first free slot, giving 6 here with the text cut to 30
    // characters. Empty text, or renaming kind 2, returns 0 and changes nothing, while renaming
    // kind 4 returns 4. A seventh kind is refused with a message.
    EXPECT_EQ(adressArtUebernehmen(liga, 0, ""), 0);
    EXPECT_EQ(adressArtUebernehmen(liga, 2, "Spielort"), 0);
    EXPECT_EQ(liga.AnschriftArten[2].text(), "Halle");
    EXPECT_EQ(adressArtUebernehmen(liga, 4, "Kasse"), 4);
    EXPECT_EQ(liga.AnschriftArten[4].text(), "Kasse");
    EXPECT_TRUE(neueAdressArtMoeglich(t.sitzung));
    const std::string lang(40, 'x');
    EXPECT_EQ(adressArtUebernehmen(liga, 0, lang), 6);
    EXPECT_EQ(liga.AnschriftArten[6].text(), std::string(30, 'x'));
    EXPECT_EQ(adressArtUebernehmen(liga, 0, "Siebte"), 0);
    EXPECT_FALSE(neueAdressArtMoeglich(t.sitzung));
    EXPECT_EQ(
        t.dialoge.texte(), std::vector<std::string>{"Es kann keine weitere Adressart aufgenommen werden (max.6) !"});
}

TEST_F(Adressarten, KopierenUndKontaktZeilen)
{
    // Answers are queued in order: the first copy is declined and the second is accepted. Each
    // copy writes address 5 over address 2.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    EXPECT_FALSE(adresseKopieren(t.sitzung, 1, 5, 2));
    EXPECT_EQ(liga.Teams[1].Anschriften[2].Name.text(), "Name1_2");
    EXPECT_TRUE(adresseKopieren(t.sitzung, 1, 5, 2));
    EXPECT_EQ(liga.Teams[1].Anschriften[2].Name.text(), "Name1_5");
    EXPECT_EQ(liga.Teams[1].Anschriften[2].BLZ.text(), "BLZ5");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>(2, "Sollen die Adressdaten kopiert werden ??"));

    // Kind 3 now has no caption and kind 6 never had one, so only kinds 1, 2, 4 and 5 produce
    // lines.
    liga.AnschriftArten[3].leeren();  // a kind without caption gives no line
    EXPECT_EQ(
        kontaktZeilen(liga, 16), (std::vector<std::string>{"Mannschaftsführer: Vor1 Name16_1", "Halle: Vor2 Name16_2",
                                     "Kassenwart: Vor4 Name16_4", "Jugendwart: Vor5 Name16_5"}));
}

TEST_F(Adressarten, AnschriftSpeichernKuerztUndLaesstVornameUndBank)
{
    const std::string vorname = liga.Teams[1].Anschriften[3].Vorname.text();
    AnschriftFelder f = anschriftFelder(liga.Teams[1].Anschriften[3]);
    // Saving unchanged fields returns false and records no change.
    EXPECT_FALSE(AnschriftSpeichern(t.sitzung, 1, 3, f));
    // Name and sonst are cut to 25 characters and mobil to 15. The sonst field is stored in Bank,
    // while Vorname and BLZ keep their old values.
    f.name = std::string(30, 'N');
    f.sonst = std::string(30, 'S');
    f.mobil = "0171 1234567890123";
    ASSERT_TRUE(AnschriftSpeichern(t.sitzung, 1, 3, f));
    const Anschrift& a = liga.Teams[1].Anschriften[3];
    EXPECT_EQ(a.Name.text(), std::string(25, 'N'));
    EXPECT_EQ(a.Bank.text(), std::string(25, 'S'));
    EXPECT_EQ(a.Mobil.text(), "0171 1234567890");
    EXPECT_EQ(a.Vorname.text(), vorname);
    EXPECT_EQ(a.BLZ.text(), "BLZ3");
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Anschrift geändert");

    // InternetSetzen returns true only when the value actually changes, so setting it a second
    // time returns false.
    EXPECT_TRUE(InternetSetzen(t.sitzung, 1, "www.tt-braxmoor.de"));
    EXPECT_FALSE(InternetSetzen(t.sitzung, 1, "www.tt-braxmoor.de"));
    EXPECT_EQ(liga.Teams[1].Internet.text(), "www.tt-braxmoor.de");
}

class AnschriftenImport : public ::testing::Test {
protected:
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    test::TempOrdner andere;

    std::filesystem::path fremdeLiga(int saison)
    {
        // The other league is built in its own session, so the league under test is not touched.
        TestSitzung q;
        LigaDaten& f = ligaEinrichten(q.sitzung);
        f.Saison = saison;
        // With Nummerierung set, a team with TeamNr 2 is labelled with "(2)", while TeamNr 1 shows
        // no number.
        f.Nummerierung = 1;
        f.Teams[1].Name.setzen("TTC Nord");
        f.Teams[1].TeamNr = 1;
        f.Teams[3].Name.setzen("SV Süd");
        f.Teams[3].TeamNr = 2;
        for (int k = 1; k <= 6; ++k)
            f.Teams[3].Anschriften[k].Name.setzen("Süd" + std::to_string(k));
        f.Teams[3].Anschriften[6].Vorname.setzen("Sechs");
        f.Teams[3].Internet.setzen("www.sued.de");
        const auto pfad = andere / "Kreisliga Nord Herren 2020.Lga";
        test::dateiSchreiben(pfad, test::bytesVon(f));
        return pfad;
    }
};

TEST_F(AnschriftenImport, UebernimmtAlleSechsKontakteUndHomepage)
{
    liga.Teams[2].Name.setzen("Hier");
    liga.Teams[2].Anschriften[4].Name.setzen("Überschrieben");
    auto quelle = anschriftenQuelleLaden(t.sitzung, fremdeLiga(2020));
    ASSERT_TRUE(quelle);
    EXPECT_EQ(quelle->titel, "Staffel Kreisliga Nord Herre");
    ASSERT_EQ(quelle->teams.size(), 2u);
    EXPECT_EQ(quelle->teams[0].slot, 1);
    EXPECT_EQ(quelle->teams[0].label, "TTC Nord");
    EXPECT_EQ(quelle->teams[1].slot, 3);
    EXPECT_EQ(quelle->teams[1].label, "SV Süd (2)");

    // Copies all six addresses and the homepage of source slot 3 into team 2, overwriting its
    // address 4 and keeping its name.
    anschriftenUebernehmen(t.sitzung, 2, *quelle, 3);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(liga.Teams[2].Anschriften[k].Name.text(), "Süd" + std::to_string(k));
    EXPECT_EQ(liga.Teams[2].Anschriften[6].Vorname.text(), "Sechs");
    EXPECT_EQ(liga.Teams[2].Internet.text(), "www.sued.de");
    EXPECT_EQ(liga.Teams[2].Name.text(), "Hier");
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Die Daten wurden geladen !", "Die Anschriften wurden eingelesen !"}));
}

TEST_F(AnschriftenImport, UnlesbareDateienBrechenAb)
{
    const auto kurz = andere / "kurz.Lga";
    // 1000 bytes of filler form a file that cannot be read as a league.
    test::dateiSchreiben(kurz, std::string(1000, 'x'));
    const std::string ladeFehler = "!! FEHLER BEIM LADEN DER DATEI !!\rMöglichweise sind dies Daten für eine\r"
                                   "ältere Programmversion. Nutzen Sie\rden Konverter zum Anpassen der Datei.";
    const std::string nichtLesbar = "Die Datei konnte nicht eingelesen werden !";
    const std::pair<std::filesystem::path, std::string> faelle[] = {
        {andere / "fehlt.Lga", ladeFehler},
        {kurz, nichtLesbar},
        {fremdeLiga(0), nichtLesbar},
    };
    const std::string vorher = test::bytesVon(liga);
    for (const auto& [pfad, meldung] : faelle) {
        t.dialoge.leeren();
        EXPECT_FALSE(anschriftenQuelleLaden(t.sitzung, pfad)) << pfad;
        EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{meldung, "Der Import wird abgebrochen"})) << pfad;
    }
    // No failed import changes a byte of the current league.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

}  // namespace
}  // namespace brax
