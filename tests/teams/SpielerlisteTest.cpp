/*
 * Tests reading a pasted player list. Birth dates are parsed against a fixed day, lines are split
 * into first name, surname and birth date by a configurable role order and two separators, and
 * found rows are shown in a numbered preview. The full import then replaces a team's roster. The
 * SpielerlisteImport fixture builds three teams with own players, substitutes, a statistics list,
 * fixtures and a note file. Queued dialog answers decide whether SpielerlisteImportieren
 * overwrites the roster, and refused runs are checked by byte snapshot.
 */
#include "teams/Spielerliste.h"

#include "LigaFixtures.h"
#include "core/LigaDaten.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brax {
namespace {

using test::TestSitzung;

// Fixed reference day for every case, so two-digit years resolve the same way on each run.
const Datum kHeute = Datum::ausTag(2026, 12, 13);

struct DatumFall {
    const char* text;
    const char* erwartet;
};

class GebDatum : public ::testing::TestWithParam<DatumFall> { };

// Returns the normalised text, or an empty string on failure. A two-digit year goes to the century
// that keeps the date not later than kHeute: 13.12.26 stays in 2026, but 14.12.26 becomes 1926. A
// four-digit future year such as 2050 is also moved back a century.
TEST_P(GebDatum, WirdGelesen)
{
    EXPECT_EQ(gebDatumLesen(GetParam().text, kHeute), GetParam().erwartet) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Faelle, GebDatum,
    ::testing::Values(DatumFall{"01.01.30", "01.01.1930"}, DatumFall{"1.1.05", "01.01.2005"},
        DatumFall{"13.12.26", "13.12.2026"},  // today is not later than today
        DatumFall{"14.12.26", "14.12.1926"}, DatumFall{"05.03.1976", "05.03.1976"},
        DatumFall{"01.01.2050", "01.01.1950"}, DatumFall{"31.02.1980", ""}, DatumFall{"1.1", ""},
        DatumFall{"1..1980", ""}, DatumFall{"a.b.c", ""}, DatumFall{"01.13.1980", ""}, DatumFall{"", ""}));

// The format aggregate holds the roles of three fields followed by the first and second separator.
// As the cases show, an empty {} splits at tabs in first-name, surname order.
struct ListenFall {
    const char* name;
    std::string text;
    SpielerlistenFormat format;
    std::vector<std::vector<std::string>> zeilen;  // vorname, nachname, gebDatum
};

using R = ListenRolle;

class Listenzeilen : public ::testing::TestWithParam<ListenFall> { };

TEST_P(Listenzeilen, WerdenZerlegt)
{
    const ListenFall& f = GetParam();
    // gefunden is expected to be true exactly when at least one row was recognised.
    const GeleseneListe l = spielerlisteLesen(listenZeilen(f.text), f.format, kHeute);
    std::vector<std::vector<std::string>> ist;
    for (const auto& z : l.zeilen)
        ist.push_back({z.vorname, z.nachname, z.gebDatum});
    EXPECT_EQ(ist, f.zeilen);
    EXPECT_EQ(l.gefunden, !f.zeilen.empty());
}

// Lines without the separator, such as a heading, are dropped, and fields are trimmed. A Keine
// role discards its field, control characters are removed from names, and space-only text gives no
// rows.
INSTANTIATE_TEST_SUITE_P(Faelle, Listenzeilen,
    ::testing::Values(ListenFall{"Hilfebeispiel_Blank", "05.03.1976 Vadide Ridu",
                          {R::GebDatum, R::Vorname, R::Nachname, ' ', ' '}, {{"Vadide", "Ridu", "05.03.1976"}}},
        ListenFall{"Hilfebeispiel_Komma", "Dudiviv, Zurezu, 01.01.1970",
            {R::Vorname, R::Nachname, R::GebDatum, ',', ','}, {{"Dudiviv", "Zurezu", "01.01.1970"}}},
        ListenFall{"Tab_CRLF_und_Zeile_ohne_Trenner", "Hans\tMeier\t1.2.80\r\nÜberschrift\r\n Eva \t Ernst \r\n", {},
            {{"Hans", "Meier", "01.02.1980"}, {"Eva", "Ernst", ""}}},
        // No second separator: the second field runs to the end of the line.
        ListenFall{"Ohne_zweiten_Trenner", "Hans\tMeier Junior", {}, {{"Hans", "Meier Junior", ""}}},
        ListenFall{
            "Feld_verworfen", "x#Meier#Hans", {R::Keine, R::Nachname, R::Vorname, '#', '#'}, {{"Hans", "Meier", ""}}},
        ListenFall{"Trenner_verschieden", "Meier-Hans.01.01.30", {R::Nachname, R::Vorname, R::GebDatum, '-', '.'},
            {{"Hans", "Meier", "01.01.1930"}}},
        ListenFall{"Steuerzeichen_im_Namen", "Ha\x01ns\tMe\x02ier", {}, {{"Hans", "Meier", ""}}},
        ListenFall{"Kein_Trenner", "Hans Meier\nEva Ernst", {}, {}}),
    [](const ::testing::TestParamInfo<ListenFall>& p) { return std::string(p.param.name); });

TEST(Spielerliste, VorschauNummeriertZeilenMitNamen)
{
    // A row with neither name is skipped but keeps its number, so Ernst is printed as "3.". An
    // empty first name leaves two spaces, and an empty date prints as "()".
    const std::vector<ListenSpieler> z = {{"Hans", "Meier", "01.02.1980"}, {"", "", "01.01.1990"}, {"", "Ernst", ""}};
    EXPECT_EQ(spielerlisteVorschau(z), "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r"
                                       "1. Hans Meier (01.02.1980)\r3.  Ernst ()\r"
                                       "\rSollen die Spieler jetzt aufgenommen werden ?");
}

// Team 1 has own players 1 and 2 and player 3 of team 2 as substitute;
// player 1 is also a substitute in team 2 and played there.
class SpielerlisteImport : public ::testing::Test {
protected:
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // Path of player 1's note file, created in the constructor so that the import can be checked
    // for deleting it.
    std::filesystem::path notiz1;

    SpielerlisteImport()
    {
        liga.Kurzname.setzen("Liga");
        // All three teams share team number 1.
        for (int s = 1; s <= 3; ++s) {
            liga.Teams[s].Name.setzen("Team " + std::to_string(s));
            liga.Teams[s].TeamNr = 1;
        }
        spieler(1, "Alt", "Eins");
        spieler(2, "Alt", "Zwei");
        spieler(3, "Gast", "Drei");
        spieler(4, "Team", "Zwei");
        kader(1, 1, 1);
        kader(1, 2, 2);
        kader(1, 3, 3, 2);
        kader(2, 1, 3);
        kader(2, 2, 1, 2);
        kader(2, 3, 4);
        // Team 2's first statistics list holds player 1 and then player 4, both ticked.
        liga.Teams[2].StatListeAktiv[1] = 1;
        liga.Teams[2].StatListen[1][1] = {1, 1};
        liga.Teams[2].StatListen[1][2] = {4, 1};
        // Fixture 1/1 puts players 1 and 2 in team 1's home singles. Fixture 2/5 has player 1
        // among team 2's guest candidates, singles and doubles. Fixture 1/2 is between teams 2 and
        // 3.
        PaarungEintrag& f1 = liga.Paarungen[1][1];
        f1.Heim = 1, f1.Gast = 2, f1.Status = 0;
        f1.EinzelHeim[1] = 1, f1.EinzelHeim[2] = 2;
        PaarungEintrag& f2 = liga.Paarungen[2][5];
        f2.Heim = 3, f2.Gast = 2, f2.Status = 0;
        f2.KandidatenGast[1] = 1, f2.KandidatenGast[2] = 4;
        f2.EinzelGast[1] = 1, f2.EinzelGast[2] = 4;
        f2.DoppelGast[1][1] = 4, f2.DoppelGast[1][2] = 1;
        liga.Paarungen[1][2].Heim = 2, liga.Paarungen[1][2].Gast = 3, liga.Paarungen[1][2].Status = 0;
        notiz1 = t.sitzung.ordner.FilesPfad / "Liga" / "Spieler_1.txt";
        std::filesystem::create_directories(notiz1.parent_path());
        test::dateiSchreiben(notiz1, "alt");
    }

    // Every record starts with Reserve set, so the import test can check that reuse clears it.
    void spieler(int id, const char* vor, const char* nach)
    {
        liga.Spieler[id].Vorname.setzen(vor);
        liga.Spieler[id].Nachname.setzen(nach);
        liga.Spieler[id].Reserve = 1;
    }
    void kader(int team, int platz, int id, int ersatz = 0)
    {
        liga.Teams[team].Kader[platz].SpielerId = static_cast<Byte>(id);
        liga.Teams[team].Kader[platz].Ersatz = static_cast<Byte>(ersatz);
    }
};

TEST_F(SpielerlisteImport, ErsetztKaderUndRaeumtAlteSpielerUeberall)
{
    // The first Ja confirms overwriting the existing roster, and the second accepts the preview.
    // "nur Text" has no tab and is dropped, while "Nurvorname" has an empty surname but still gets
    // preview row 3.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    const std::string text = "Neu\tAnna\t01.01.30\nnur Text\nNeu\tBert\nNurvorname\t\n";
    ASSERT_TRUE(SpielerlisteImportieren(t.sitzung, 1, text, {}));
    ASSERT_EQ(t.dialoge.texte().size(), 2u);
    EXPECT_EQ(t.dialoge.texte()[0], "Sollen die bisherigen Spieldaten wirklich überschrieben werden ?");
    EXPECT_EQ(t.dialoge.texte()[1], "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r"
                                    "1. Neu Anna (01.01.1930)\r2. Neu Bert ()\r3. Nurvorname  ()\r"
                                    "\rSollen die Spieler jetzt aufgenommen werden ?");
    // The freed records 1 and 2 go to the new players, cleared of old flags.
    const auto& k = liga.Teams[1].Kader;
    EXPECT_EQ(k[1].SpielerId, 1);
    EXPECT_EQ(k[2].SpielerId, 2);
    EXPECT_EQ(k[3].SpielerId, 0);  // a row without surname would be a free record
    EXPECT_EQ(liga.Spieler[1].Nachname.text(), "Anna");
    EXPECT_EQ(liga.Spieler[1].Vorname.text(), "Neu");
    EXPECT_EQ(liga.Spieler[1].GebDatum.text(), "01.01.1930");
    EXPECT_EQ(liga.Spieler[1].Reserve, 0);
    EXPECT_EQ(liga.Spieler[2].Nachname.text(), "Bert");
    // The substitute only left this roster.
    EXPECT_EQ(liga.Spieler[3].Nachname.text(), "Drei");
    EXPECT_EQ(liga.Teams[2].Kader[1].SpielerId, 3);
    // Old player 1 is gone from team 2's roster, list and line-ups.
    EXPECT_EQ(liga.Teams[2].Kader[2].SpielerId, 4);
    EXPECT_EQ(liga.Teams[2].Kader[3].SpielerId, 0);
    EXPECT_EQ(liga.Teams[2].StatListen[1][1].SpielerId, 4);
    EXPECT_EQ(liga.Teams[2].StatListen[1][2].SpielerId, 0);
    const PaarungEintrag& f2 = liga.Paarungen[2][5];
    EXPECT_EQ(f2.KandidatenGast[1], 4);
    EXPECT_EQ(f2.KandidatenGast[2], 0);
    EXPECT_EQ(f2.EinzelGast[1], 0);
    EXPECT_EQ(f2.EinzelGast[2], 4);
    EXPECT_EQ(f2.DoppelGast[1][1], 4);
    EXPECT_EQ(f2.DoppelGast[1][2], 0);
    EXPECT_EQ(f2.Status, 1);
    // Every fixture of the team is reset, the others are not.
    EXPECT_EQ(liga.Paarungen[1][1].Status, 3);
    EXPECT_EQ(liga.Paarungen[1][1].EinzelHeim[1], 0);
    EXPECT_EQ(liga.Paarungen[1][2].Status, 0);
    // Player 1's note file is removed together with the old record.
    EXPECT_FALSE(std::filesystem::exists(notiz1));
}

TEST_F(SpielerlisteImport, AbbruecheLassenLigaUnveraendert)
{
    std::string zuViele;
    // Builds 41 rows, one more than the limit named in the message.
    for (int i = 0; i < 41; ++i)
        zuViele += "A\tB\n";
    struct Fall {
        const char* name;
        std::string text;
        std::vector<Antwort> antworten;
        std::vector<std::string> meldungen;
    };
    const std::string frage = "Sollen die bisherigen Spieldaten wirklich überschrieben werden ?";
    const Fall faelle[] = {
        {"mehr als 40", zuViele, {}, {"Es können maximal 40 Spieler aufgenommen werden !"}},
        {"leer", "", {}, {}},
        {"ueberschreiben nein", "A\tB", {Antwort::Nein}, {frage}},
        {"kein Trenner", "A B\nC D", {Antwort::Ja}, {frage, "Es wurde kein Spieler zum Importieren gefunden."}},
        {"Steuerzeichen", "\x01\x02\x03\n\x1b", {Antwort::Ja},
            {frage, "Es wurde kein Spieler zum Importieren gefunden."}},
        {"Vorschau nein", "A\tB", {Antwort::Ja, Antwort::Nein}, {}},
    };
    const std::string vorher = test::bytesVon(liga);
    for (const Fall& f : faelle) {
        t.dialoge.leeren();
        for (Antwort a : f.antworten)
            t.dialoge.antworte(a);
        EXPECT_FALSE(SpielerlisteImportieren(t.sitzung, 1, f.text, {})) << f.name;
        // An empty message list means the messages are not compared, as in the empty-text and
        // declined-preview cases.
        if (!f.meldungen.empty()) {
            EXPECT_EQ(t.dialoge.texte(), f.meldungen) << f.name;
        }
        // Each queued answer must have been consumed, so a question skipped by an early return is
        // caught here.
        EXPECT_TRUE(t.dialoge.antworten.empty()) << f.name;
        EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "") << f.name;
    }
    EXPECT_TRUE(std::filesystem::exists(notiz1));
}

TEST_F(SpielerlisteImport, SpielergrenzeBeendetDenImport)
{
    // Fills records 5 to 254. The first imported row then takes record 255, and the second stops
    // the import with the limit message, although the call still returns true.
    for (int id = 5; id <= 254; ++id)
        spieler(id, "Platz", "Halter");
    // Team 3 is empty: no question before the preview. Record 255 is the last
    // a roster place can hold.
    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(SpielerlisteImportieren(t.sitzung, 3, "A\tB\nC\tD\n", {}));
    EXPECT_EQ(t.dialoge.texte().back(), "Die maximale Anzahl für Spieler (350) wurde erreicht !");
    EXPECT_EQ(liga.Teams[3].Kader[1].SpielerId, 255);
    EXPECT_EQ(liga.Teams[3].Kader[2].SpielerId, 0);
    EXPECT_TRUE(liga.Spieler[256].Nachname.leer());
}

}  // namespace
}  // namespace brax
