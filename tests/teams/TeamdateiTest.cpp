/*
 * Exercises writing one team with its roster players to a file in the temp folder and reading such
 * files back into a league. The file name follows the season and the long team name. Export asks
 * first and writes the raw team record, followed by one player record per roster slot. Import puts
 * the team into the first free team slot and its players into the lowest free player records.
 * Files that cannot be read, duplicates and full leagues are refused. The last test builds a file
 * in the older, shorter layout byte by byte and checks field by field where each value lands.
 */
#include "teams/Teamdatei.h"

#include "LigaFixtures.h"
#include "core/LigaDaten.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace brax {
namespace {

using test::SkriptDialoge;
using test::TestSitzung;

void teamAnlegen(LigaDaten& liga, int slot, const char* name, int nr, const char* lang = "")
{
    liga.Teams[slot].Name.setzen(name);
    // An empty long name falls back to the short name, so the file name and the question use the
    // short name.
    liga.Teams[slot].NameLang.setzen(*lang ? lang : name);
    liga.Teams[slot].TeamNr = static_cast<Byte>(nr);
}

void spielerAnlegen(LigaDaten& liga, int id, const char* vorname, const char* nachname)
{
    liga.Spieler[id].Vorname.setzen(vorname);
    liga.Spieler[id].Nachname.setzen(nachname);
}

void kader(LigaDaten& liga, int team, int platz, int id, int ersatz = 0, const char* position = "")
{
    KaderPlatz& k = liga.Teams[team].Kader[platz];
    k.SpielerId = static_cast<Byte>(id);
    k.Ersatz = static_cast<Byte>(ersatz);
    k.Position.setzen(position);
}

// Fills player records 1..n with placeholder players of no team.
void spielerBelegen(LigaDaten& liga, int n)
{
    for (int id = 1; id <= n; ++id)
        spielerAnlegen(liga, id, "Platz", "Halter");
}

struct DateiNameFall {
    const char* lang;
    int nr;
    int saison;
    const char* datei;
};

class TeamdateiName : public ::testing::TestWithParam<DateiNameFall> { };

TEST_P(TeamdateiName, FolgtDerRegelUndBleibtImTempOrdner)
{
    const DateiNameFall& f = GetParam();
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.Saison = f.saison;
    teamAnlegen(liga, 1, "TSV X", f.nr, f.lang);
    // The name is "season long-name[ number].Team". The number is left out when it is 1.
    EXPECT_EQ(teamDateiName(liga, 1), f.datei);

    // The scripted answer Yes confirms the export question, so the file is written.
    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(TeamExportieren(t.sitzung, 1));
    const auto ziel = t.sitzung.ordner.TempPfad / f.datei;
    ASSERT_TRUE(std::filesystem::exists(ziel));
    // Every exported file has the fixed size kTeamDateiGroesse, whatever the team holds.
    EXPECT_EQ(std::filesystem::file_size(ziel), kTeamDateiGroesse);
    EXPECT_EQ(ziel.parent_path(), t.sitzung.ordner.TempPfad);
    EXPECT_EQ(t.dialoge.texte().back(),
        std::string("Das Team wurde in der Datei \"") + f.datei + "\" gespeichert (BRAX-Temp-Verzeichnis) !");
}

// Slashes and backslashes become underscores, and the first dot of each ".." becomes an
// underscore. For example, ".." with number 1 gives "_." plus ".Team". Single dots, as in "e.V.",
// stay.
INSTANTIATE_TEST_SUITE_P(Faelle, TeamdateiName,
    ::testing::Values(DateiNameFall{"Turn- und Sportverein X", 2, 2011, "2011 Turn- und Sportverein X 2.Team"},
        DateiNameFall{"TTC Nord", 1, 2020, "2020 TTC Nord.Team"},
        DateiNameFall{"TSV 1860 e.V.", 15, 2020, "2020 TSV 1860 e.V. 15.Team"},
        // Names a user could type to write elsewhere.
        DateiNameFall{"../../etc/x", 1, 2011, "2011 _.__._etc_x.Team"},
        DateiNameFall{"a\\..\\b", 2, 2011, "2011 a__._b 2.Team"}, DateiNameFall{"..", 1, 2011, "2011 _..Team"}));

TEST(TeamExport, FragtUndSchreibtTeamUndSpielerJeKaderplatz)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    liga.Saison = 2011;
    teamAnlegen(liga, 1, "TSV X", 2, "Turn- und Sportverein X");
    spielerAnlegen(liga, 5, "Anna", "Alt");
    spielerAnlegen(liga, 9, "Bernd", "Bunt");
    kader(liga, 1, 1, 9);
    kader(liga, 1, 3, 5, 2, "I/4");

    // Answering No writes nothing and does not even create the temp folder.
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_FALSE(TeamExportieren(t.sitzung, 1));
    EXPECT_EQ(
        t.dialoge.texte(), std::vector<std::string>{"Soll das Team Turn- und Sportverein X 2 exportiert werden ?"});
    EXPECT_FALSE(std::filesystem::exists(t.sitzung.ordner.TempPfad));

    const std::string bytes = teamDateiBauen(liga, 1);
    ASSERT_EQ(bytes.size(), kTeamDateiGroesse);
    EXPECT_EQ(std::memcmp(bytes.data(), &liga.Teams[1], sizeof(TeamEintrag)), 0);
    // Player records follow at byte 3168, 96 bytes per roster slot. Slot k starts at 3168 + (k -
    // 1) * 96.
    auto spielerBytes = [&](int k) { return bytes.substr(3168 + (k - 1) * 96, 96); };
    EXPECT_EQ(spielerBytes(1), std::string(reinterpret_cast<const char*>(&liga.Spieler[9]), 96));
    // Roster slot 2 is empty and is written as 96 zero bytes, so later slots keep their positions.
    EXPECT_EQ(spielerBytes(2), std::string(96, '\0'));
    EXPECT_EQ(spielerBytes(3), std::string(reinterpret_cast<const char*>(&liga.Spieler[5]), 96));
}

TEST(TeamExport, SchreibfehlerMeldetNurFehlerBeimSpeichern)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    teamAnlegen(liga, 1, "TSV X", 1);
    // A file where the folder should be: the folder cannot be made.
    t.sitzung.ordner.TempPfad = t.ordner / "belegt";
    test::dateiSchreiben(t.sitzung.ordner.TempPfad, "x");
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(TeamExportieren(t.sitzung, 1));
    // The first message is the export question. The second is the error, with no success message
    // after it.
    ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(t.dialoge.meldungen[1].art, SkriptDialoge::Art::Fehler);
    EXPECT_EQ(t.dialoge.meldungen[1].text, "FEHLER BEIM SPEICHERN");
}

// A file exported from a league where the team is number 2 of "TSV X" with a
// gap in its roster, a substitute entry and a walkover player.
class TeamImport : public ::testing::Test {
protected:
    // The source session only produces the file. Its own league is separate from the one the
    // import writes into.
    TestSitzung quelle;
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    std::filesystem::path datei;

    TeamImport()
    {
        LigaDaten& q = ligaEinrichten(quelle.sitzung);
        q.Saison = 2011;
        teamAnlegen(q, 1, "TSV X", 1);
        teamAnlegen(q, 2, "TSV X", 2, "Turn- und Sportverein X");
        q.Teams[2].Anschriften[1].Name.setzen("Kapitän");
        spielerAnlegen(q, 20, "Anna", "Alt");
        spielerAnlegen(q, 21, "Bernd", "Bunt");
        spielerAnlegen(q, 22, "22", "Kampflos");
        spielerAnlegen(q, 23, "Carl", "Crem");
        q.Spieler[21].VereinsWechsel = 23;
        kader(q, 2, 1, 20);
        kader(q, 2, 2, 21, 1, "II/9");
        kader(q, 2, 4, 23, 2, "I/1");
        // Slot 3 stays empty, and slot 5 holds the walkover player, whose first name is its own
        // id.
        kader(q, 2, 5, 22);
        quelle.dialoge.antworte(Antwort::Ja);
        EXPECT_TRUE(TeamExportieren(quelle.sitzung, 2));
        // The file name follows the naming rule with the long name and number 2.
        datei = quelle.sitzung.ordner.TempPfad / "2011 Turn- und Sportverein X 2.Team";

        liga.Nummerierung = 0;
        teamAnlegen(liga, 1, "TSV X", 1);
        // Records 1 to 3 are taken here, so imported players start at id 4.
        spielerBelegen(liga, 3);
        kader(liga, 1, 1, 1);
    }
};

TEST_F(TeamImport, NeuerPlatzNeueSpielerIdsLueckenBleiben)
{
    // The return value is the team slot used, here the first free one.
    EXPECT_EQ(TeamImportieren(t.sitzung, datei), 2);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Mannschaft wurde erfolgreich importiert"});
    const TeamEintrag& neu = liga.Teams[2];
    EXPECT_EQ(neu.Name.text(), "TSV X");
    EXPECT_EQ(neu.TeamNr, 2);
    EXPECT_EQ(neu.Anschriften[1].Name.text(), "Kapitän");
    // Slot k keeps slot k; ids are this league's lowest free records.
    const int ids[] = {4, 5, 0, 6, 7};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(neu.Kader[k].SpielerId, ids[k - 1]) << k;
    EXPECT_EQ(neu.Kader[2].Ersatz, 1);
    EXPECT_EQ(neu.Kader[2].Position.text(), "II/9");
    EXPECT_EQ(neu.Kader[4].Ersatz, 2);
    EXPECT_EQ(neu.Kader[4].Position.text(), "I/1");
    EXPECT_EQ(liga.Spieler[4].Nachname.text(), "Alt");
    // VereinsWechsel keeps the source value 23 even though the player ids changed.
    EXPECT_EQ(liga.Spieler[5].VereinsWechsel, 23);  // carried as the file has it
    EXPECT_EQ(liga.Spieler[6].Nachname.text(), "Crem");
    // The walkover player names its new id.
    EXPECT_EQ(liga.Spieler[7].Nachname.text(), "Kampflos");
    EXPECT_EQ(liga.Spieler[7].Vorname.text(), "7");
    EXPECT_TRUE(liga.Spieler[8].Nachname.leer());
}

TEST_F(TeamImport, GleicherNameUndNummerWirdAbgelehnt)
{
    teamAnlegen(liga, 2, "TSV X", 2);
    const std::string vorher = test::bytesVon(liga);
    EXPECT_EQ(TeamImportieren(t.sitzung, datei), 0);
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Es gibt bereits ein Team TSV X (II) !\rDer Import wurde abgebrochen !"});
    // An empty ersterUnterschied means the league bytes are unchanged, so no partial import is
    // left behind.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

TEST_F(TeamImport, KeinFreierTeamplatz)
{
    // Fills every remaining team slot so no slot is free.
    for (int s = 2; s <= kTeams; ++s)
        teamAnlegen(liga, s, "Verein", s - 1);
    const std::string vorher = test::bytesVon(liga);
    EXPECT_EQ(TeamImportieren(t.sitzung, datei), 0);
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Es trat ein Fehler auf ! Die maximale Zahl für Teams wurde überschritten !"});
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "");
}

// Roster places hold ids up to 255: the records above count as taken.
TEST_F(TeamImport, SpielergrenzeUnterwegsBehaeltTeamUndBisherigeSpieler)
{
    // Only record 255 is left free. Anna takes it, and the next player finds no id that fits a
    // roster place.
    spielerBelegen(liga, 254);
    // The team stays imported in slot 2 even though the player limit stops the import.
    EXPECT_EQ(TeamImportieren(t.sitzung, datei), 2);
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Es trat ein Fehler auf ! Die maximale Anzahl von Spielern wurde erreicht !"});
    const auto& k = liga.Teams[2].Kader;
    EXPECT_EQ(k[1].SpielerId, 255);
    for (int s = 2; s <= kKaderPlaetze; ++s)
        EXPECT_EQ(k[s].SpielerId, 0) << s;
    EXPECT_EQ(liga.Spieler[255].Nachname.text(), "Alt");
    // Records above 255 are never used, because a roster place cannot hold a larger id.
    for (int id = 256; id <= kSpieler; ++id)
        EXPECT_TRUE(liga.Spieler[id].Nachname.leer()) << id;
}

// Files that are no team file end with the error and leave the league as it was.
TEST_F(TeamImport, UnlesbareDateienAendernNichts)
{
    const std::string echt = test::dateiLesen(datei);
    // A fixed seed makes the noise the same on every run.
    std::mt19937 zufall(20260);
    std::string rauschen(kTeamDateiGroesse, '\0');
    for (char& c : rauschen)
        c = static_cast<char>(zufall());
    // These two copies differ from the real file only at bytes 0 and 57, which the case names give
    // as the team name and the team number.
    std::string ohneName = echt;
    ohneName[0] = 0;
    std::string nummerNull = echt;
    nummerNull[57] = 0;

    const std::pair<const char*, std::string> faelle[] = {
        {"leer", ""},
        {"abgeschnitten", echt.substr(0, kTeamDateiGroesse - 1)},
        {"rauschen", rauschen},
        {"ohne Namen", ohneName},
        {"Nummer 0", nummerNull},
        {"alt, nur Nullen", std::string(kAlteTeamDateiGroesse, '\0')},
    };
    const std::string vorher = test::bytesVon(liga);
    for (const auto& [name, inhalt] : faelle) {
        const auto pfad = t.ordner / (std::string(name) + ".Team");
        test::dateiSchreiben(pfad, inhalt);
        t.dialoge.leeren();
        EXPECT_EQ(TeamImportieren(t.sitzung, pfad), 0) << name;
        EXPECT_EQ(t.dialoge.texte(),
            std::vector<std::string>{"Es trat ein Fehler auf ! Das Team konnte nicht importiert werden !"})
            << name;
        EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga)), "") << name;
    }
    t.dialoge.leeren();
    // A missing file also ends the import with one message and slot 0.
    EXPECT_EQ(TeamImportieren(t.sitzung, t.ordner / "fehlt.Team"), 0);
    EXPECT_EQ(t.dialoge.texte().size(), 1u);
}

// --- the older 4132-byte layout, built byte by byte

void altText(std::string& d, std::size_t off, std::string_view cp1252)
{
    // Writes a length byte and then the text. The text must fit the field, because nothing checks
    // its length.
    d[off] = static_cast<char>(cp1252.size());
    d.replace(off + 1, cp1252.size(), cp1252);
}

std::string alteDatei()
{
    // The older layout is built as exactly kAlteTeamDateiGroesse zero bytes, so any field left
    // unset reads as zero or empty.
    std::string d(kAlteTeamDateiGroesse, '\0');
    altText(d, 0, "Altverein");
    altText(d, 21, "Altverein von 1900");
    d[57] = 3;
    d[58] = 7, d[59] = 1, altText(d, 60, "II/3");  // roster slot 1
    // Roster slots are 9 bytes apart, so slot 30 starts at 58 + 29 * 9.
    d[58 + 29 * 9] = 9;  // roster slot 30
    d[328] = 7, d[329] = 1;  // list 1, element 1
    // List elements are 2 bytes each (id, shown flag), so element 30's flag is at 328 + 29 * 2 +
    // 1.
    d[328 + 59] = 1;  // list 1, element 30 shown, id 0
    d[508] = 1;
    altText(d, 511, "Meier");
    altText(d, 756, "Sparkasse");
    altText(d, 782, "Halle Nord");
    altText(d, 934, "halle@alt.de");
    altText(d, 1053, std::string(30, 'N'));
    altText(d, 1084, "Hallenweg 1");
    altText(d, 1136, "0123");
    altText(d, 1152, "19:30");
    d[1158] = 4;
    d[1439] = 1;
    altText(d, 1440, "X-12");
    altText(d, 1451, std::string(40, 'w'));
    auto spieler = [&](int k, const char* geb, const char* nach, const char* vor, std::int16_t wechsel) {
        // Player records are 88 bytes each from byte 1492. They follow the roster slots, so slot
        // 30's record starts at 1492 + 29 * 88.
        const std::size_t off = 1492 + static_cast<std::size_t>(k - 1) * 88;
        altText(d, off, geb);
        altText(d, off + 11, nach);
        altText(d, off + 37, vor);
        altText(d, off + 63, "N-1");
        d[off + 79] = 1;  // Jugend
        d[off + 84] = 1;  // Gesperrt
        // The change value is copied as two bytes in the machine's byte order.
        std::memcpy(d.data() + off + 86, &wechsel, 2);
    };
    // The negative change value checks that it is read as a signed 16-bit number.
    spieler(1, "01.02.1990", "Erster", "Egon", -5);
    spieler(30, "03.04.1991", "Letzter", "Lutz", 0);
    return d;
}

TEST(TeamImportAlt, FeldFuerFeld)
{
    TestSitzung t;
    LigaDaten& liga = ligaEinrichten(t.sitzung);
    // What the free slot and free records still hold from earlier use.
    TeamEintrag& frei = liga.Teams[1];
    // These leftovers show which fields the older import overwrites and which it leaves as they
    // were.
    frei.Ballfarbe.setzen("Gelb");
    frei.Anschriften[4].Name.setzen("Altlast");
    frei.Anschriften[2].Vorname.setzen("Altlast");
    frei.Kader[35].SpielerId = 99;
    liga.Spieler[1].JES = 1;
    liga.Spieler[1].HES = 1;
    const auto pfad = t.ordner / "alt.Team";
    test::dateiSchreiben(pfad, alteDatei());

    // The team goes into slot 1, the first free slot, and its two players into records 1 and 2.
    ASSERT_EQ(TeamImportieren(t.sitzung, pfad), 1);
    const TeamEintrag& n = liga.Teams[1];
    EXPECT_EQ(n.Name.text(), "Altverein");
    EXPECT_EQ(n.NameLang.text(), "Altverein von 1900");
    EXPECT_EQ(n.TeamNr, 3);
    EXPECT_EQ(n.Kader[1].SpielerId, 1);
    EXPECT_EQ(n.Kader[1].Ersatz, 1);
    EXPECT_EQ(n.Kader[1].Position.text(), "II/3");
    // Slot 30 gets the next free record, 2, so the empty slots between take no id.
    EXPECT_EQ(n.Kader[30].SpielerId, 2);
    for (int k = 31; k <= kKaderPlaetze; ++k)
        EXPECT_EQ(n.Kader[k].SpielerId, 0) << k;
    EXPECT_EQ(n.StatListen[1][1].SpielerId, 7);
    EXPECT_EQ(n.StatListen[1][1].Angehakt, 1);
    EXPECT_EQ(n.StatListen[1][30].Angehakt, 1);
    // The old lists have 30 elements; nothing of the next list or the flags leaks in.
    EXPECT_EQ(n.StatListen[1][31].SpielerId, 0);
    EXPECT_EQ(n.StatListen[3][31].SpielerId, 0);
    EXPECT_EQ(n.StatListeAktiv[1], 1);
    EXPECT_EQ(n.StatListeAktiv[2], 0);
    EXPECT_EQ(n.Anschriften[1].Name.text(), "Meier");
    EXPECT_EQ(n.Anschriften[1].Bank.text(), "Sparkasse");
    EXPECT_EQ(n.Anschriften[3].Name.text(), "Halle Nord");
    EXPECT_EQ(n.Anschriften[3].Email.text(), "halle@alt.de");
    // The 30-character name is cut to 25 characters when stored.
    EXPECT_EQ(n.Anschriften[2].Name.text(), std::string(25, 'N'));
    EXPECT_EQ(n.Anschriften[2].Strasse.text(), "Hallenweg 1");
    EXPECT_EQ(n.Anschriften[2].Telefon.text(), "0123");
    EXPECT_TRUE(n.Anschriften[2].Vorname.leer());
    EXPECT_TRUE(n.Anschriften[4].Name.leer());
    EXPECT_EQ(n.Zeit.text(), "19:30");
    EXPECT_EQ(n.Spieltag, 4);
    EXPECT_EQ(n.Zurueckgezogen, 1);
    EXPECT_EQ(n.IndividNr.text(), "X-12");
    EXPECT_EQ(n.Internet.text(), std::string(40, 'w'));
    // The old layout has no ball colour, so the leftover value stays.
    EXPECT_EQ(n.Ballfarbe.text(), "Gelb");

    const SpielerEintrag& s = liga.Spieler[1];
    EXPECT_EQ(s.GebDatum.text(), "01.02.1990");
    EXPECT_EQ(s.Nachname.text(), "Erster");
    EXPECT_EQ(s.Vorname.text(), "Egon");
    EXPECT_EQ(s.SpielerNr.text(), "N-1");
    EXPECT_EQ(s.Jugend, 1);
    EXPECT_EQ(s.Gesperrt, 1);
    EXPECT_EQ(s.Reserve, 0);
    EXPECT_EQ(s.VereinsWechsel, -5);
    // The flags the old record does not carry are cleared rather than kept from earlier use.
    EXPECT_EQ(s.JES, 0);
    EXPECT_EQ(s.HES, 0);
    EXPECT_EQ(liga.Spieler[2].Nachname.text(), "Letzter");
    EXPECT_EQ(t.dialoge.texte().back(), "Die Mannschaft wurde erfolgreich importiert");
}

}  // namespace
}  // namespace brax
