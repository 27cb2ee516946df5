/*
 * Tests the roster and contact commands of the CLI on a fresh four-team demo league made in SetUp,
 * where teams 1 and 2 belong to the same club. Each command is run through `starte`, and the
 * league file is read back with `record` to check the stored fields; `abgelehnt` bundles the check
 * for a refused command: exit 1, the expected message on the error output, and the file
 * byte-identical. Labels and receipts are written as Word documents whose main XML part
 * `dokumentXml` extracts for counting. Commands that ask a question are refused without `--ja` and
 * go through with it.
 */
#include "CliLauf.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "output/docx/DocxPaket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace brax {
namespace {

// The demo league with four teams: teams 1 and 2 are the same club.
class KaderCli : public testing::Test {
protected:
    // The fixed seed and season make the team names and rosters the tests rely on repeatable.
    void SetUp() override { ASSERT_EQ(starte("demo " + liga + " --teams 4 --seed 3 --season 2025").status, 0); }
    // Appends `basis` at the end, so a test that changes `basis` changes every later call.
    test::CliLauf starte(const std::string& argumente) { return test::starteCli(argumente + " " + basis, tmp); }
    // Reads the league file anew on each call, so a record taken before a command does not see its
    // changes.
    std::unique_ptr<LigaDaten> record() const { return ligaRecordLesen(liga); }
    // A refused command: exit 1, its message on stderr, the file as it was.
    void abgelehnt(const std::string& argumente, const std::string& meldung)
    {
        // The raw bytes before the command, compared afterwards to prove nothing was written.
        const std::string vorher = test::dateiLesen(liga);
        const auto e = starte(argumente);
        EXPECT_EQ(e.status, 1) << argumente;
        EXPECT_NE(e.fehler.find(meldung), std::string::npos) << argumente << "\n" << e.fehler;
        EXPECT_EQ(test::dateiLesen(liga), vorher) << argumente;
    }
    // Returns the text of `word/document.xml` from the package, or an empty string if there is
    // none, which makes any later count 0.
    static std::string dokumentXml(const std::filesystem::path& docx)
    {
        for (const auto& [name, inhalt] : docxLesen(docx))
            if (name == "word/document.xml")
                return inhalt;
        return {};
    }

    test::TempOrdner tmp;
    const std::string liga = (tmp / "Kader.Lga").string();
    // Not const: TeamNotesAreWrittenAndRead replaces it with its own folder.
    std::string basis = std::string("--basis ") + BRAX_BUILD_DIR;
};

TEST_F(KaderCli, BlockedListAddsListsAndDeletesAfterItsQuestion)
{
    ASSERT_EQ(starte("team sperrliste " + liga + " 1 --name \"Max Muster\" --nr II/6").status, 0);
    ASSERT_EQ(starte("team sperrliste " + liga + " 1 --name \"Eva Ernst\"").status, 0);
    EXPECT_EQ(starte("team sperrliste " + liga + " 1").aus,
        "[{\"eintrag\":1,\"Name\":\"Max Muster\",\"TeamNr\":\"II/6\"},{\"eintrag\":2,\"Name\":\"Eva "
        "Ernst\",\"TeamNr\":\"\"}]\n");
    // An empty name is refused, and deleting without `--ja` stops at the question.
    abgelehnt("team sperrliste " + liga + " 1 --name \"\"", "Bitte geben Sie einen Namen an !");
    abgelehnt("team sperrliste " + liga + " 1 --loeschen 1", "Den Spieler \"Max Muster\" wirklich löschen ?");
    // Entry 3 does not exist, so the request is refused with exit 1.
    abgelehnt("team sperrliste " + liga + " 1 --loeschen 3 --ja", "Die Sperrliste hat keinen Eintrag 3.");
    ASSERT_EQ(starte("team sperrliste " + liga + " 1 --loeschen 1 --ja").status, 0);
    const auto l = record();
    // Deleting entry 1 moves Eva Ernst up to entry 1 and leaves entry 2 empty.
    EXPECT_EQ(l->Teams[1].Sperrliste[1].text(), "Eva Ernst");
    EXPECT_TRUE(l->Teams[1].Sperrliste[2].leer());
    // Entry 11 is wrong usage (exit 2), not a refused request like entry 3.
    EXPECT_EQ(starte("team sperrliste " + liga + " 1 --loeschen 11 --ja").status, 2);
}

TEST_F(KaderCli, SubstitutesFromTheClubByTypedPositionAndTheWalkoverPlayer)
{
    // List C of team 1: the players of the club's second team.
    const auto liste = starte("team ersatz " + liga + " 1");
    ASSERT_EQ(liste.status, 0) << liste.fehler;
    ASSERT_EQ(liste.aus.rfind("[{\"spieler\":", 0), 0u) << liste.aus;
    // `[{"spieler":` is 12 characters long, so `stoi` reads the id of the first listed player.
    const int zweiter = std::stoi(liste.aus.substr(12));
    // Every listed player carries the second team's tag, so both counts must match.
    EXPECT_EQ(test::vorkommen(liste.aus, "\"spieler\":"), test::vorkommen(liste.aus, "(DJK St. Ulrich II)\"}"))
        << liste.aus;
    const auto vorher = record();
    const auto& heim = vorher->Teams[2].Kader;
    const auto heimPlatz = std::ranges::find_if(heim, [&](const KaderPlatz& k) { return k.SpielerId == zweiter; });
    ASSERT_NE(heimPlatz, heim.end());

    const auto c = starte("team ersatz " + liga + " 1 --spieler " + std::to_string(zweiter));
    ASSERT_EQ(c.status, 0) << c.fehler;
    auto l = record();
    // Places fill from 1 without gaps, so after the add the number of filled places is the index
    // of the new last place.
    const int platz = std::ranges::count_if(l->Teams[1].Kader, [](const KaderPlatz& k) { return k.SpielerId != 0; });
    EXPECT_EQ(l->Teams[1].Kader[platz].SpielerId, zweiter);
    EXPECT_EQ(l->Teams[1].Kader[platz].Ersatz, 2);
    // The position is built from team 2's number and the player's place there: place 3 in team 2
    // gives "II/3".
    EXPECT_EQ(l->Teams[1].Kader[platz].Position.text(), "II/" + std::to_string(heimPlatz - heim.begin() + 1));
    // A player of another club is not on list C.
    abgelehnt("team ersatz " + liga + " 1 --spieler " + std::to_string(l->Teams[3].Kader[1].SpielerId),
        "Es steht kein Spieler zur Verfügung !");

    // A new player created from scratch as a substitute, with a typed position and a flag; the
    // command prints the new player's id.
    const auto a = starte(
        "team ersatz " + liga + " 1 --vorname Piotr --nachname Ostrowski --geb 3.4.2008 --position III/4 --mit jes");
    ASSERT_EQ(a.status, 0) << a.fehler;
    l = record();
    const int id = std::stoi(a.aus);
    EXPECT_EQ(l->Spieler[id].Nachname.text(), "Ostrowski");
    EXPECT_EQ(l->Spieler[id].JES, 1);
    const int neu
        = std::ranges::find_if(l->Teams[1].Kader, [&](const KaderPlatz& k) { return k.SpielerId == id; })->Ersatz;
    EXPECT_EQ(neu, 1);

    const auto k = starte("team kampflos " + liga + " 4");
    ASSERT_EQ(k.status, 0) << k.fehler;
    // The walkover command prints the id of the player it adds, whose surname is Kampflos.
    EXPECT_EQ(record()->Spieler[std::stoi(k.aus)].Nachname.text(), "Kampflos");

    // A position without a player, a player id together with a new name, an unknown flag, and
    // player 351 are all wrong usage.
    for (const char* falsch : {" 1 --position III/4", " 1 --spieler 3 --nachname A --position I/1",
             " 1 --nachname A --position I/1 --mit gesperrt", " 1 --spieler 351"})
        EXPECT_EQ(starte("team ersatz " + liga + falsch).status, 2) << falsch;
    abgelehnt("team kampflos " + liga + " 9", "Das Team 9 gibt es in dieser Liga nicht.");
}

TEST_F(KaderCli, PlayerFlagsClubChangeAndRosterOrder)
{
    // `--mit` sets three flags, `--ohne` clears one, and `--position` gives the place a typed
    // position and substitute flag 1.
    ASSERT_EQ(starte("player flags " + liga + " 1 2 --mit ses,gesperrt,hes --ohne jugend --position IV/2").status, 0);
    auto l = record();
    const int id = l->Teams[1].Kader[2].SpielerId;
    EXPECT_EQ(l->Spieler[id].SES, 1);
    EXPECT_EQ(l->Spieler[id].Gesperrt, 1);
    EXPECT_EQ(l->Spieler[id].HES, 1);
    EXPECT_EQ(l->Teams[1].Kader[2].Ersatz, 1);
    EXPECT_EQ(l->Teams[1].Kader[2].Position.text(), "IV/2");
    // Without changes the command lists the player's flags as JSON.
    EXPECT_NE(starte("player flags " + liga + " 1 2").aus.find("\"ses\":true,\"weiblich\":false"), std::string::npos);
    EXPECT_EQ(starte("player flags " + liga + " 1 2 --mit fliegen").status, 2);

    // The roster arrows: the entry and the one above change places.
    const int oben = l->Teams[1].Kader[1].SpielerId;
    // Moving up swaps places 2 and 1; the new place, 1, is printed.
    const auto hoch = starte("player sortieren " + liga + " 1 2 --to up");
    ASSERT_EQ(hoch.status, 0) << hoch.fehler;
    EXPECT_EQ(hoch.aus, "1\n");
    l = record();
    EXPECT_EQ(l->Teams[1].Kader[1].SpielerId, id);
    EXPECT_EQ(l->Teams[1].Kader[2].SpielerId, oben);
    abgelehnt("player sortieren " + liga + " 1 39 --to up", "Auf Platz 39 steht kein Spieler.");
    // Re-sorted as a whole: the places named first, the others behind them in their order.
    const int dritter = l->Teams[1].Kader[3].SpielerId, vierter = l->Teams[1].Kader[4].SpielerId;
    // Before: 1 id, 2 oben, 3 dritter, 4 vierter. Order "4,3" puts vierter and dritter first, then
    // id and oben in their former order.
    const auto global = starte("player sortieren " + liga + " 1 --reihenfolge 4,3");
    ASSERT_EQ(global.status, 0) << global.fehler;
    EXPECT_NE(global.fehler.find("Die Einstellung wurde global übernommen !"), std::string::npos);
    l = record();
    EXPECT_EQ(l->Teams[1].Kader[1].SpielerId, vierter);
    EXPECT_EQ(l->Teams[1].Kader[2].SpielerId, dritter);
    EXPECT_EQ(l->Teams[1].Kader[3].SpielerId, id);
    EXPECT_EQ(l->Teams[1].Kader[4].SpielerId, oben);
    abgelehnt("player sortieren " + liga + " 1 --reihenfolge 2,39", "Auf Platz 39 steht kein Spieler.");
    // A place named twice is wrong usage.
    EXPECT_EQ(starte("player sortieren " + liga + " 1 --reihenfolge 2,2").status, 2);

    // The club change: the teams to choose, the question, then both records linked.
    EXPECT_NE(starte("player vereinswechsel " + liga + " 1 2").aus.find("{\"team\":3,\"text\":\"MTV Wiesental\"}"),
        std::string::npos);
    abgelehnt("player vereinswechsel " + liga + " 1 2 --to 3", "Soll der Spieler wirklich die Mannschaft wechseln ?");
    ASSERT_EQ(starte("player vereinswechsel " + liga + " 1 2 --to 3 --ja").status, 0);
    l = record();
    // The original record points to its copy with a positive id, and the copy points back with the
    // negative id of the original.
    const int kopie = l->Spieler[dritter].VereinsWechsel;
    ASSERT_GT(kopie, 0);
    EXPECT_EQ(l->Spieler[kopie].VereinsWechsel, -dritter);
    EXPECT_TRUE(std::ranges::any_of(l->Teams[3].Kader, [&](const KaderPlatz& k) { return k.SpielerId == kopie; }));
    // A player who already changed clubs is refused a second change.
    abgelehnt("player vereinswechsel " + liga + " 1 2 --to 4 --ja", "Der Spieler hat den Verein gewechselt");
}

TEST_F(KaderCli, StatisticsListsAreEditedAsOnTheirScreen)
{
    const std::string vorher = test::dateiLesen(liga);
    EXPECT_EQ(starte("statlisten " + liga + " 1").aus,
        "{\"listen\":[{\"liste\":1,\"aktiv\":false,\"punkte\":[]},{\"liste\":2,\"aktiv\":false,\"punkte\":[]},"
        "{\"liste\":3,\"aktiv\":false,\"punkte\":[]}]}\n");
    // The file bytes are compared, so even a listing must not rewrite the file.
    EXPECT_EQ(test::dateiLesen(liga), vorher) << "a listing writes nothing";

    // Enabling the empty list fills it from the roster, everybody shown.
    ASSERT_EQ(starte("statlisten " + liga + " 1 --liste 2 --aktiv 1").status, 0);
    auto l = record();
    const TeamEintrag& t = l->Teams[1];
    EXPECT_EQ(t.StatListeAktiv[2], 1);
    // Enabling list 2 copies the roster in its order, so list place 3 holds roster place 3,
    // ticked.
    EXPECT_EQ(t.StatListen[2][3].SpielerId, t.Kader[3].SpielerId);
    EXPECT_EQ(t.StatListen[2][3].Angehakt, 1);
    // Unticked and moved down: list 2 only.
    const auto geaendert = starte("statlisten " + liga + " 1 --liste 2 --abhaken 1 --runter 1");
    ASSERT_EQ(geaendert.status, 0) << geaendert.fehler;
    l = record();
    EXPECT_EQ(l->Teams[1].StatListen[2][1].SpielerId, l->Teams[1].Kader[2].SpielerId);
    EXPECT_EQ(l->Teams[1].StatListen[2][2].SpielerId, l->Teams[1].Kader[1].SpielerId);
    EXPECT_EQ(l->Teams[1].StatListen[2][2].Angehakt, 0);
    EXPECT_EQ(l->Teams[1].StatListeAktiv[1], 0);
    EXPECT_NE(geaendert.aus.find("{\"element\":2,\"text\":\"2. "), std::string::npos) << geaendert.aus;

    // Element 40 does not exist in list 2, so the request is refused.
    abgelehnt("statlisten " + liga + " 1 --liste 2 --hoch 40", "Die Liste 2 zeigt keinen Spieler 40.");
    // No list, list 4, no change for list 1, and `--aktiv 2` are each wrong usage.
    for (const char* falsch : {" 1 --aktiv 1", " 1 --liste 4 --aktiv 1", " 1 --liste 1", " 1 --liste 1 --aktiv 2"})
        EXPECT_EQ(starte("statlisten " + liga + falsch).status, 2) << falsch;
}

TEST_F(KaderCli, LabelsAndReceiptsAreWrittenNeverOpened)
{
    const auto etiketten
        = starte("etiketten " + liga + " --arten 1,2 --team 1 --anzahl 4 --out " + tmp.pfad().string());
    ASSERT_EQ(etiketten.status, 0) << etiketten.fehler;
    // The output is the document path plus a newline; the newline is cut off before the path is
    // opened.
    const std::string xml = dokumentXml(etiketten.aus.substr(0, etiketten.aus.size() - 1));
    EXPECT_EQ(test::vorkommen(xml, "<w:tbl>"), 4) << "two pairs for each of the two kinds";
    EXPECT_NE(xml.find("(DJK Sankt Ulrich e.V.)"), std::string::npos);
    // Only team 1 was chosen, so no label names the other club.
    EXPECT_EQ(test::vorkommen(xml, "(MTV"), 0) << "one team only";
    abgelehnt("etiketten " + liga + " --arten 1 --team 7", "Das Team 7 gibt es in dieser Liga nicht.");
    // No kinds, kind 7, and the counts 3 and 52 are each wrong usage.
    for (const char* falsch : {"", " --arten 7", " --arten 1 --anzahl 3", " --arten 1 --anzahl 52"})
        EXPECT_EQ(starte("etiketten " + liga + falsch).status, 2) << falsch;

    const auto quittungen = starte(
        "quittungen " + liga + " --euro 180 --cent 00 --ort Mühlbach --datum 1.9.2025 --out " + tmp.pfad().string());
    ASSERT_EQ(quittungen.status, 0) << quittungen.fehler;
    const std::string beleg = dokumentXml(quittungen.aus.substr(0, quittungen.aus.size() - 1));
    // Four teams give four receipts, each with the amount 180.
    EXPECT_EQ(test::vorkommen(beleg, ">Dankend erhalten<"), 4) << "one receipt per team";
    EXPECT_EQ(test::vorkommen(beleg, ">180<"), 4);
    // The date given as 1.9.2025 appears as 01.09.2025 after the place.
    EXPECT_NE(beleg.find("Mühlbach, 01.09.2025"), std::string::npos);
    // Closing the dialog keeps the fields.
    const auto l = record();
    EXPECT_EQ(l->QuittungEuro.text(), "180");
    EXPECT_EQ(l->QuittungText2.text(), "Mühlbach");
    // Four digits of euros and a non-numeric cent value are each refused with their own message.
    abgelehnt("quittungen " + liga + " --euro 1800 --out " + tmp.pfad().string(),
        "Der Eurobetrag muss eine ganze Zahl mit höchstens 3 Ziffern sein.");
    abgelehnt("quittungen " + liga + " --cent 5x --out " + tmp.pfad().string(),
        "Der Centbetrag muss eine ganze Zahl mit höchstens 2 Ziffern sein.");
}

// Without --ja nothing is stored; with it the nearest letters, never "?".
TEST_F(KaderCli, NamesTheLeagueFileCannotHoldAreStoredOnlyAsAgreed)
{
    // The list mixes letters the file can hold, such as ë, with ones it cannot, such as Ş, Đ and
    // ć.
    test::dateiSchreiben(tmp / "liste.txt", "Zoë\tŞen\t01.01.1990\nAnna\tBerg\t05.03.1976\nĐuro\tKrstić\t02.02.1992\n");
    struct Fall {
        std::string form;
        std::string frage;
    };
    const Fall faelle[] = {
        {"player add " + liga + " 1 --vorname Łukasz --nachname Yılmaz-Şahin --geb 1.1.1990",
            "Frage: Die Zeichen „Ł ı Ş“ kann die Ligadatei nicht speichern.\n"
            "Soll der Name als „Lukasz Yilmaz-Sahin“ gespeichert werden ?\nAntwort: Nein"},
        {"player edit " + liga + " 1 1 --nachname Dvořák",
            "Das Zeichen „ř“ kann die Ligadatei nicht speichern.\nSoll der Name als „Jan Dvorák“ gespeichert werden ?"},
        {"team add " + liga + " --name \"KS Kraśnik\" --lang \"KS Kraśnik 1921\"",
            "Das Zeichen „ś“ kann die Ligadatei nicht speichern.\n"
            "Sollen die Namen als „KS Krasnik“, „KS Krasnik 1921“ gespeichert werden ?"},
        {"team rename " + liga + " 3 --name \"Łódź Sport\"", "Die Zeichen „Ł ź“"},
        // The new team's empty roster: no question before the list's own.
        {"players import " + liga + " 5 --file " + (tmp / "liste.txt").string(),
            "Die Zeichen „Ş Đ ć“ kann die Ligadatei nicht speichern.\nSollen die Namen als „Zoë Sen“, „Duro Krstic“"},
    };
    // The new team 5 has an empty roster, so importing into it asks only about the characters.
    ASSERT_EQ(starte("team add " + liga + " --name \"SV Leer\"").aus, "5\n");
    // Every case is first refused without `--ja`, then run again with it.
    for (const Fall& f : faelle)
        abgelehnt(f.form, f.frage);
    for (const Fall& f : faelle)
        ASSERT_EQ(starte(f.form + " --ja").status, 0) << f.form;

    const auto l = record();
    const auto heisst = [&](const std::string& vorname, const std::string& nachname) {
        return std::ranges::any_of(l->Spieler,
            [&](const SpielerEintrag& s) { return s.Vorname.text() == vorname && s.Nachname.text() == nachname; });
    };
    EXPECT_TRUE(heisst("Lukasz", "Yilmaz-Sahin"));
    EXPECT_EQ(l->Spieler[l->Teams[1].Kader[1].SpielerId].Nachname.text(), "Dvorák");
    // Only the letters the file cannot hold are replaced: "Zoë" stays and "Şen" becomes "Sen".
    EXPECT_TRUE(heisst("Zoë", "Sen"));
    EXPECT_TRUE(heisst("Duro", "Krstic"));
    EXPECT_EQ(l->Teams[6].Name.text(), "KS Krasnik");
    EXPECT_EQ(l->Teams[6].NameLang.text(), "KS Krasnik 1921");
    // In "Łódź Sport" Ł and ź are replaced while ó is kept, giving "Lódz Sport".
    EXPECT_EQ(l->Teams[3].Name.text(), "Lódz Sport");
}

TEST_F(KaderCli, ContactsAreEditedFieldByFieldAndCopied)
{
    const auto liste = starte("kontakt " + liga + " 1");
    ASSERT_EQ(liste.status, 0) << liste.fehler;
    EXPECT_NE(
        liste.aus.find("{\"art\":2,\"Adressart\":\"Halle\",\"Name\":\"Pfarrhalle St. Ulrich\""), std::string::npos)
        << liste.aus;

    const std::string name = record()->Teams[1].Anschriften[1].Name.text();
    // Only telephone and website are given; the other fields of contact 1 must keep their values.
    ASSERT_EQ(starte("kontakt " + liga + " 1 --art 1 --telefon \"0711 1234\" --internet www.djk.example").status, 0);
    auto l = record();
    EXPECT_EQ(l->Teams[1].Anschriften[1].Telefon.text(), "0711 1234");
    EXPECT_EQ(l->Teams[1].Anschriften[1].Name.text(), name) << "the fields not given stay";
    EXPECT_EQ(l->Teams[1].Internet.text(), "www.djk.example");

    // Kind 2 blocks fax, mobile, email and service fields.
    abgelehnt(
        "kontakt " + liga + " 1 --art 2 --fax 123", "Fax, Mobil, Email und Dienst sind für die Adressart 2 gesperrt.");
    abgelehnt("kontakt " + liga + " 1 --art 5 --name A", "Die Adressart 5 gibt es nicht.");
    // Copying asks a question, so without `--ja` nothing changes.
    abgelehnt("kontakt " + liga + " 1 --art 3 --kopieren-von 1", "Sollen die Adressdaten kopiert werden ??");
    ASSERT_EQ(starte("kontakt " + liga + " 1 --art 3 --kopieren-von 1 --ja").status, 0);
    l = record();
    EXPECT_EQ(l->Teams[1].Anschriften[3].Name.text(), name);
    EXPECT_EQ(l->Teams[1].Anschriften[3].Telefon.text(), "0711 1234");
    // No kind, no fields, fields together with a copy, and kind 7 are each wrong usage.
    for (const char* falsch :
        {" 1 --name A", " 1 --art 1", " 1 --art 1 --name A --kopieren-von 2", " 1 --art 7 --name A"})
        EXPECT_EQ(starte("kontakt " + liga + falsch).status, 2) << falsch;
}

TEST_F(KaderCli, AddressKindsAreAddedRenamedAndDeletedWithTheirContacts)
{
    // Three new kinds take places 4 to 6; a seventh is refused at the limit of six.
    for (const char* art : {"Jugendwart", "Kassenwart", "Presse"})
        ASSERT_EQ(starte("kontakt arten " + liga + " --name " + art).status, 0) << art;
    abgelehnt("kontakt arten " + liga + " --name Schriftführer",
        "Es kann keine weitere Adressart aufgenommen werden (max.6) !");
    // Kinds 1 to 3 can be neither renamed nor deleted.
    abgelehnt("kontakt arten " + liga + " --art 2 --name Sporthalle",
        "Die Adressarten 1 bis 3 können nicht geändert werden.");
    abgelehnt("kontakt arten " + liga + " --loeschen 1 --ja", "Die Adressarten 1 bis 3 können nicht gelöscht werden.");
    // Kind 5, "Kassenwart", is renamed and the command prints its number.
    ASSERT_EQ(starte("kontakt arten " + liga + " --art 5 --name Kassierer").aus, "5\n");
    ASSERT_EQ(starte("kontakt " + liga + " 2 --art 5 --name \"Karl Kasse\"").status, 0);

    // Kind 4 goes: kind 5 and every team's contact 5 move down, the last kind is empty.
    abgelehnt("kontakt arten " + liga + " --loeschen 4", "Soll dieser Adresstyp wirklich gelöscht werden ?");
    // Deleting kind 4 moves kinds 5 and 6 down to 4 and 5, and team 2's contact of kind 5 moves to
    // 4 with them.
    ASSERT_EQ(starte("kontakt arten " + liga + " --loeschen 4 --ja").status, 0);
    const auto l = record();
    EXPECT_EQ(l->AnschriftArten[4].text(), "Kassierer");
    EXPECT_EQ(l->AnschriftArten[5].text(), "Presse");
    EXPECT_TRUE(l->AnschriftArten[6].leer());
    EXPECT_EQ(l->Teams[2].Anschriften[4].Name.text(), "Karl Kasse");
    const std::string arten = starte("kontakt arten " + liga).aus;
    EXPECT_NE(arten.find("{\"art\":4,\"Bezeichnung\":\"Kassierer\",\"aenderbar\":true}"), std::string::npos) << arten;
    EXPECT_EQ(arten.find("\"art\":6"), std::string::npos) << arten;
}

// Notes live beside the league files: a folder of their own for this test.
TEST_F(KaderCli, TeamNotesAreWrittenAndRead)
{
    // Notes are written below the `--basis` folder, so it points to the temporary folder, and
    // `--katalog` still names the game system file in the build directory.
    basis = "--basis " + tmp.pfad().string() + " --katalog " + BRAX_BUILD_DIR + "/Files/SplSystem.ssy";
    const auto schreiben
        = starte("team notiz " + liga + " 2 --intern \"Halle ab Januar zu\" --offiziell \"Neue Halle\"");
    ASSERT_EQ(schreiben.status, 0) << schreiben.fehler;
    EXPECT_NE(schreiben.fehler.find("Der Vermerk wurde gespeichert !"), std::string::npos);
    // The internal note of team 2 is written to its own text file under Files/Kader.
    EXPECT_EQ(test::dateiLesen(tmp / "Files" / "Kader" / "Verein_2_Int.txt"), "Halle ab Januar zu");
    // An empty official note clears only that note; the internal one stays, as the listing shows.
    ASSERT_EQ(starte("team notiz " + liga + " 2 --offiziell \"\"").status, 0);
    EXPECT_EQ(starte("team notiz " + liga + " 2").aus, "{\"intern\":\"Halle ab Januar zu\",\"offiziell\":\"\"}\n");
}

}  // namespace
}  // namespace brax
