/*
 * Tests the results overview. It checks how a fixture row is built: game number, date with flag
 * marks, team names and result column. It checks how rows sort by game, date, home or guest, and
 * how calendar entries are mixed in when sorted by date. It also covers the repair done on
 * opening, handling of withdrawn or struck clubs, and the editing of date, time, game number and
 * teams. The Ergebnisliste fixture builds on ErgebnisLiga with fixture 1/1 played 9:3, and every
 * edit goes through t.sitzung so each leaves one undo step.
 */
#include "results/Uebersicht.h"
#include "results/UebersichtAktionen.h"

#include "results/SpieldatenBericht.h"

#include "core/Paarungsstatus.h"

#include "ErgebnisLiga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brax {
namespace {

class Ergebnisliste : public test::ErgebnisLiga {
protected:
    Ergebnisliste()
    {
        liga.Kurzname.setzen("Testliga");
        // Fixture 1/1 played 9:3.
        f().PunkteHeim = 9;
        f().PunkteGast = 3;
        f().Status = Vollstaendig;
    }

    // Puts teams heim and gast with a date text into a slot with status OhneErgebnis and returns
    // it for further changes.
    PaarungEintrag& paarung(std::size_t half, std::size_t nummer, int heim, int gast, const char* datum)
    {
        PaarungEintrag& p = f(half, nummer);
        p.Heim = static_cast<Byte>(heim);
        p.Gast = static_cast<Byte>(gast);
        p.Datum.setzen(datum);
        p.Status = OhneErgebnis;
        return p;
    }

    // Fills calendar entry i; the date-sorted list shows Art 0, 1 and 2 as FT, Fe and Ve.
    void termin(std::size_t i, Byte art, Datum von, Datum bis, const char* name)
    {
        liga.Termine[i].Art = art;
        liga.Termine[i].Von = von;
        liga.Termine[i].Bis = bis;
        liga.Termine[i].Bezeichnung.setzen(name);
    }

    // "spiel datum" of every row, e.g. "Fe 20.12.26".
    std::vector<std::string> spalten(int half, Sortierung s = Sortierung::Datum)
    {
        std::vector<std::string> z;
        for (const UebersichtZeile& zeile : uebersichtZeilen(t.sitzung, half, s))
            z.push_back(zeile.spiel + " " + zeile.datum);
        return z;
    }
};

// A second-half fixture is numbered PaarungenJeRunde plus its slot, 56 + 3 = 59. With SpielNummern
// on, an empty individual number shows the computed one with a star, and a set one shows behind
// the league's prefix.
TEST_F(Ergebnisliste, Spielnummer)
{
    struct Fall {
        int half, nummer, jeRunde, spielNummern;
        const char* spielNr;
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {2, 3, 56, 0, "", "59"},
        {2, 3, 56, 0, "17", "59"},  // individual numbers only while switched on
        {1, 4, 56, 1, "", "4*"},
        {2, 3, 56, 1, "", "59*"},
        {2, 3, 56, 1, "17", "S-17"},
    };
    liga.SpielNrPrefix.setzen("S-");
    for (const Fall& fall : faelle) {
        // Every case rewrites its slot, so an individual number from an earlier case does not
        // carry over.
        paarung(static_cast<std::size_t>(fall.half), static_cast<std::size_t>(fall.nummer), 1, 2, "10.10.2026")
            .SpielNr.setzen(fall.spielNr);
        liga.PaarungenJeRunde = static_cast<Byte>(fall.jeRunde);
        liga.SpielNummern = static_cast<Flag>(fall.spielNummern);
        EXPECT_EQ(paarungsZeile(t.sitzung, fall.half, fall.nummer).spiel, fall.erwartet) << fall.spielNr;
    }
}

TEST_F(Ergebnisliste, DatumMitMarkenUndTeams)
{
    PaarungEintrag& p = paarung(1, 2, 3, 1, "3.10.2026");
    p.Zeit.setzen("19:30");
    UebersichtZeile z = paarungsZeile(t.sitzung, 1, 2);
    // 3.10.2026 is a Saturday; the date column shows a two-digit year.
    EXPECT_EQ(z.wochentag, "Samstag");
    EXPECT_EQ(z.datum, "03.10.26");
    EXPECT_EQ(z.zeit, "19:30");
    EXPECT_EQ(z.heim, "TTC Nord (II)");
    EXPECT_EQ(z.gast, "-    TTC Nord");

    // Each set flag appends its mark in fixed order v, u, h, t, na, uw; clearing three of them
    // leaves u t na.
    p.Verlegt = p.VerlegtOhneDatum = p.HalleGewechselt = p.HeimrechtGetauscht = p.NichtAngetreten = p.Umgewertet = 1;
    EXPECT_EQ(paarungsZeile(t.sitzung, 1, 2).datum, "03.10.26 v u h t na uw");
    p.Verlegt = p.HalleGewechselt = p.Umgewertet = 0;
    EXPECT_EQ(paarungsZeile(t.sitzung, 1, 2).datum, "03.10.26 u t na");
}

// Status 0 shows the points, and 5 adds MK. Statuses 1, 2 and 4 show an error text, and 3 shows
// nothing. Kampflos overrides status with 9 : 0, 0 : 9 or 0 : 0 plus KL, using the winning score
// of the system in force, 16 under kAlleSpiele. Marks follow in order KL, B for a saved report,
// then Zrk and Gst. Without a result, a withdrawn or struck team is written out instead.
TEST_F(Ergebnisliste, Ergebnisspalte)
{
    struct Fall {
        const char* name;
        std::function<void()> aendern;
        std::string erwartet;
    };
    const auto status = [this](int s) { return [=, this] { f().Status = static_cast<Byte>(s); }; };
    const auto kampflos = [this](int k, int s) {
        return [=, this] {
            f().Kampflos = static_cast<Byte>(k);
            f().Status = static_cast<Byte>(s);
        };
    };
    // Saving a report is what makes the B mark appear.
    const auto bericht = [this] { ASSERT_TRUE(saveReport(t.sitzung, 1, 1, {"Bericht"})); };
    const std::vector<Fall> faelle = {
        {"komplett", status(0), "9 : 3"},
        {"Meldekopf", status(5), "9 : 3 MK"},
        {"Aufstellung", status(1), "Teamfehler"},
        {"Ergebnis", status(2), "Erg.fehler"},
        {"ohne Ergebnis", status(3), ""},
        {"Datum", status(4), "Datum !"},
        {"kampflos gegen Gast, Status egal", kampflos(2, 2), "9 : 0 KL"},
        {"kampflos gegen Heim", kampflos(1, 3), "0 : 9 KL"},
        {"kampflos beide", kampflos(3, 0), "0 : 0 KL"},
        {"variabel: System der Paarung",
            [this] {
                liga.SystemVariabel = 1;
                f().System = test::kAlleSpiele;
                f().Kampflos = 2;
            },
            "16 : 0 KL"},
        {"Bericht", bericht, "9 : 3 B"},
        {"Gast gestrichen ohne Ergebnis",
            [this] {
                f().Status = OhneErgebnis;
                liga.Teams[2].Gestrichen = 1;
            },
            "-Gestri-"},
        {"Heim zurueckgezogen mit Ergebnis", [this] { liga.Teams[1].Zurueckgezogen = 1; }, "9 : 3 Zrk"},
        {"zurueckgezogen und gestrichen ohne Ergebnis",
            [this] {
                f().Status = OhneErgebnis;
                liga.Teams[1].Zurueckgezogen = 1;
                liga.Teams[2].Gestrichen = 1;
            },
            "-Zurück- Gst"},
        {"alles der Reihe nach",
            [&, this] {
                f().Kampflos = 2;
                bericht();
                liga.Teams[2].Zurueckgezogen = 1;
                liga.Teams[2].Gestrichen = 1;
            },
            "9 : 0 KL B Zrk Gst"},
    };
    const LigaDaten anfang = liga;
    for (const Fall& fall : faelle) {
        liga = anfang;
        // League and report folder are reset per case, so a report or team flag from one case
        // cannot show in the next.
        std::filesystem::remove_all(t.sitzung.ordner.BerichtPfad / "Testliga");
        fall.aendern();
        EXPECT_EQ(paarungsZeile(t.sitzung, 1, 1).ergebnis, fall.erwartet) << fall.name;
    }
}

TEST_F(Ergebnisliste, Sortierungen)
{
    // Slot 1: team 1 - 2 on 10.10.; ties in every order go to the lower slot.
    paarung(1, 3, 3, 1, "3.10.2026");
    paarung(1, 5, 2, 1, "10.10.2026");
    paarung(1, 7, 1, 3, "kein Datum");
    paarung(1, 9, 2, 3, "1.10.2026");
    f(1, 8).Datum.setzen("1.1.2026");  // a free slot is never listed
    struct Fall {
        Sortierung sortierung;
        std::vector<int> erwartet;
    };
    // Date order leaves out slot 7, whose date cannot be read. Home and guest order sort by team
    // number and break ties by slot, so home teams 1, 1, 2, 2, 3 give slots 1, 7, 5, 9, 3.
    const std::vector<Fall> faelle = {
        {Sortierung::Spiel, {1, 3, 5, 7, 9}},
        {Sortierung::Datum, {9, 3, 1, 5}},
        {Sortierung::Heim, {1, 7, 5, 9, 3}},
        {Sortierung::Gast, {3, 5, 1, 7, 9}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(paarungsReihenfolge(liga, 1, fall.sortierung), fall.erwartet) << static_cast<int>(fall.sortierung);
    // A half without used slots gives an empty order.
    EXPECT_TRUE(paarungsReihenfolge(liga, 2, Sortierung::Datum).empty());
}

// Calendar entries only appear when sorted by date. Each is placed before the first fixture on or
// after its start, so Ve on 10.01. comes before fixture 2 of that day. Art 1 shows its end date in
// brackets, and an entry after the last fixture is dropped.
TEST_F(Ergebnisliste, KalenderNurNachDatum)
{
    f().Datum.setzen("15.12.2026");
    paarung(1, 2, 2, 1, "10.1.2027");
    termin(1, 0, Datum::ausTag(2026, 10, 3), Datum::ausTag(2026, 10, 3), "Tag der deutschen Einheit");
    termin(2, 1, Datum::ausTag(2026, 12, 20), Datum::ausTag(2027, 1, 6), "Weihnachtsferien");
    termin(3, 2, Datum::ausTag(2027, 1, 10), Datum::ausTag(2027, 1, 10), "Kreismeisterschaft");
    termin(4, 0, Datum::ausTag(2027, 5, 1), Datum::ausTag(2027, 5, 1), "Maifeiertag");  // after the last fixture

    const auto zeilen = uebersichtZeilen(t.sitzung, 1, Sortierung::Datum);
    // Rows are FT, fixture 1, Fe, Ve and fixture 2; the entry on 1.5.2027 lies after the last
    // fixture.
    ASSERT_EQ(zeilen.size(), 5U);
    EXPECT_EQ(zeilen[2].spiel, "Fe");
    EXPECT_EQ(zeilen[2].wochentag, "Sonntag");
    EXPECT_EQ(zeilen[2].datum, "20.12.26");
    EXPECT_EQ(zeilen[2].zeit, "Weihnachtsferien (06.01.2027)");
    EXPECT_TRUE(zeilen[2].kalender());
    EXPECT_FALSE(zeilen[1].kalender());
    EXPECT_EQ(spalten(1),
        (std::vector<std::string>{"FT 03.10.26", "1 15.12.26", "Fe 20.12.26", "Ve 10.01.27", "2 10.01.27"}));
    EXPECT_EQ(zeilen[0].zeit, "Tag der deutschen Einheit");  // a holiday shows no end date
    EXPECT_EQ(spalten(1, Sortierung::Spiel), (std::vector<std::string>{"1 15.12.26", "2 10.01.27"}));
}

TEST_F(Ergebnisliste, KalenderJedenEintragEinmalUndWeiterNachDemLetzten)
{
    paarung(1, 1, 1, 2, "3.10.2026");
    paarung(1, 2, 2, 1, "10.10.2026");
    // Out of order: after the entry of 1.10. the search goes on behind it, so 5.10. never comes.
    termin(1, 2, Datum::ausTag(2026, 10, 5), Datum::ausTag(2026, 10, 5), "Später");
    termin(2, 2, Datum::ausTag(2026, 10, 1), Datum::ausTag(2026, 10, 1), "Früher");
    // The start lies 0.75 of a day into 3.10. and Bis is empty; it is still listed before the
    // fixture of that day.
    termin(3, 2, Datum{Datum::ausTag(2026, 10, 3).tage + 0.75}, Datum{}, "Am Spieltag");
    EXPECT_EQ(spalten(1), (std::vector<std::string>{"Ve 01.10.26", "Ve 03.10.26", "1 03.10.26", "2 10.10.26"}));
}

// In the second half, an entry starting before 1.1.2027 is left out even when it runs into the new
// year, while New Year's Day itself is listed.
TEST_F(Ergebnisliste, RueckrundeOhneTermineVorNeujahr)
{
    paarung(2, 1, 1, 2, "9.1.2027");
    termin(1, 1, Datum::ausTag(2026, 12, 20), Datum::ausTag(2027, 1, 6), "Weihnachtsferien");
    termin(2, 0, Datum::ausTag(2027, 1, 1), Datum::ausTag(2027, 1, 1), "Neujahr");
    EXPECT_EQ(spalten(2), (std::vector<std::string>{"FT 01.01.27", "1 09.01.27"}));
}

// Opening sets the unreadable date of a used fixture (31.02. does not exist) to 1.1.2000 with one
// message and leaves free slots alone. It then judges fixtures anew: the repaired one shows the
// date error, and 1/1 is complete again.
TEST_F(Ergebnisliste, OeffnenRepariertDatenUndStuftEin)
{
    paarung(2, 4, 2, 1, "31.02.2027");
    f(2, 6).Datum.setzen("Unsinn");  // a free slot stays as it is
    f().Status = OhneErgebnis;  // the played fixture 1/1 is judged anew
    uebersichtOeffnen(t.sitzung);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Spiel Nr. 4 (Rückrunde) hat kein gültiges Datum.\r"
                                                           "Das Datum wird auf den 1.1.2000 gesetzt."}));
    const LigaDaten& l = t.sitzung.liga();
    EXPECT_EQ(l.Paarungen[2][4].Datum.text(), "1.1.2000");
    EXPECT_EQ(l.Paarungen[2][6].Datum.text(), "Unsinn");
    EXPECT_EQ(paarungsZeile(t.sitzung, 2, 4).ergebnis, "Datum !");
    EXPECT_EQ(paarungsZeile(t.sitzung, 1, 1).ergebnis, "9 : 3");
}

// Team 2 is withdrawn and plays in fixtures 1/1 and 1/2 of the first half and 2/1 of the second;
// fixture 1/2 has a saved report.
class Ausgeschieden : public Ergebnisliste {
protected:
    void SetUp() override
    {
        liga.Teams[2].Zurueckgezogen = 1;
        paarung(1, 2, 3, 2, "17.10.2026");
        paarung(1, 3, 1, 3, "24.10.2026");
        paarung(2, 1, 2, 1, "9.1.2027");
        ASSERT_TRUE(saveReport(t.sitzung, 1, 2, {"Bericht"}));
        // Clears the message from saving the report, so tests see only their own dialogs.
        t.dialoge.leeren();
    }
};

// Ja deletes every first-half fixture of the withdrawn club together with its reports. It returns
// false, so no fixture is opened, and records the whole deletion as a single undo step.
TEST_F(Ausgeschieden, JaLoeschtAlleSpieleDesVereinsDerRunde)
{
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_FALSE(PaarungAusListeOeffnen(t.sitzung, 1, 2));
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Der Verein SV Süd wurde vom Spielberieb zurückgezogen.\r"
                                                           "Sollen alle Spiele des Vereins gelöscht werden ?"}));
    const LigaDaten& l = t.sitzung.liga();
    EXPECT_EQ(l.Paarungen[1][1].Heim, 0);
    EXPECT_EQ(l.Paarungen[1][2].Heim, 0);
    EXPECT_EQ(l.Paarungen[1][2].Status, OhneErgebnis);
    EXPECT_FALSE(berichtLesen(t.sitzung, 1, 2));
    EXPECT_EQ(l.Paarungen[1][3].Heim, 1);  // another club's fixture
    EXPECT_EQ(l.Paarungen[2][1].Heim, 2);  // the other half
    // One step takes it all back.
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Spiele von SV Süd gelöscht");
    ASSERT_TRUE(t.sitzung.dokument().rueckgaengig());
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].PunkteHeim, 9);
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][2].Heim, 3);
}

// Nein opens the fixture and changes no byte.
TEST_F(Ausgeschieden, NeinOeffnetOhneAenderung)
{
    const std::string vorher = test::bytesVon(t.sitzung.liga());
    t.dialoge.antworte(Antwort::Nein);
    EXPECT_TRUE(PaarungAusListeOeffnen(t.sitzung, 1, 2));
    EXPECT_EQ(test::bytesVon(t.sitzung.liga()), vorher);
    EXPECT_EQ(t.dialoge.texte().size(), 1U);

    // Fixture 1/3 does not involve team 2, so it opens without a question.
    EXPECT_TRUE(PaarungAusListeOeffnen(t.sitzung, 1, 3));  // no question for unaffected teams
    EXPECT_EQ(t.dialoge.texte().size(), 1U);
}

// When both teams are out, the home team is named; otherwise the affected team; 0 where no team of
// the slot is out.
TEST_F(Ausgeschieden, GestrichenerHeimvereinWirdGenannt)
{
    liga.Teams[3].Gestrichen = 1;
    EXPECT_EQ(ausgeschiedenesTeam(liga, 1, 2), 3);
    EXPECT_EQ(ausgeschiedenesTeam(liga, 1, 1), 2);
    EXPECT_EQ(ausgeschiedenesTeam(liga, 2, 5), 0);
}

// Each edit is one undo step named after the field, half and number. The game number keeps only
// three characters, so 1234 becomes 123. The points are not touched.
TEST_F(Ergebnisliste, EditorFelderJeEinSchritt)
{
    PaarungDatumAendern(t.sitzung, 1, 1, Datum::ausTag(2026, 10, 24));
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].Datum.text(), "24.10.2026");
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Datum Hinrunde Nr. 1");
    PaarungZeitAendern(t.sitzung, 1, 1, "20:00");
    SpielNrAendern(t.sitzung, 1, 1, "1234");
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].Zeit.text(), "20:00");
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].SpielNr.text(), "123");
    EXPECT_EQ(t.sitzung.dokument().verlaufNamen().size(), 3U);
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].PunkteHeim, 9);
}

// Changing a team of a fixture with a result asks first. Abbrechen changes nothing. Ok sets the
// new team, clears line-up, result and walkover fields and sets status OhneErgebnis.
TEST_F(Ergebnisliste, TeamwechselLoeschtDasErgebnisNachFrage)
{
    f().Ergebnis[1] = 1;
    f().Kampflos = 2;
    f().DoppelKampflos = 1;
    const std::string vorher = test::bytesVon(t.sitzung.liga());

    t.dialoge.antworte(Antwort::Abbrechen);
    EXPECT_FALSE(PaarungTeamAendern(t.sitzung, 1, 1, false, 3));
    EXPECT_EQ(test::bytesVon(t.sitzung.liga()), vorher);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Achtung ! Das Spielergebnis wird gelöscht !"}));

    t.dialoge.antworte(Antwort::Ok);
    EXPECT_TRUE(PaarungTeamAendern(t.sitzung, 1, 1, false, 3));
    const PaarungEintrag& p = t.sitzung.liga().Paarungen[1][1];
    EXPECT_EQ(p.Heim, 1);
    EXPECT_EQ(p.Gast, 3);
    EXPECT_EQ(p.Status, OhneErgebnis);
    EXPECT_EQ(p.KandidatenHeim[1], 0);
    EXPECT_EQ(p.EinzelGast[6], 0);
    EXPECT_EQ(p.DoppelHeim[3][2], 0);
    EXPECT_EQ(p.Ergebnis[1], 0);
    EXPECT_EQ(p.Kampflos, 0);
    EXPECT_EQ(p.DoppelKampflos, 0);
    EXPECT_EQ(p.PunkteHeim, 9);  // the points stay, out of every count
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Gastteam Hinrunde Nr. 1");

    // Without a result there is nothing to lose and nothing to ask.
    t.dialoge.leeren();
    // Changing the home team of a fixture that now has no result asks nothing.
    EXPECT_TRUE(PaarungTeamAendern(t.sitzung, 1, 1, true, 2));
    EXPECT_EQ(t.sitzung.liga().Paarungen[1][1].Heim, 2);
    EXPECT_TRUE(t.dialoge.texte().empty());
}

// None of these four calls may change a byte or show a dialog. The team list offers only the used
// team slots 1 to 3, with their names.
TEST_F(Ergebnisliste, TeamwechselOhneWirkung)
{
    f().Status = DatumAusserhalb;
    const std::string vorher = test::bytesVon(t.sitzung.liga());
    EXPECT_FALSE(PaarungTeamAendern(t.sitzung, 1, 1, true, 1));  // the same team
    EXPECT_FALSE(PaarungTeamAendern(t.sitzung, 1, 1, true, 2));  // the guest team
    EXPECT_FALSE(PaarungTeamAendern(t.sitzung, 1, 1, true, 9));  // a free slot
    EXPECT_FALSE(PaarungTeamAendern(t.sitzung, 1, 2, true, 3));  // no fixture
    EXPECT_EQ(test::bytesVon(t.sitzung.liga()), vorher);
    EXPECT_TRUE(t.dialoge.texte().empty());
    EXPECT_EQ(teamAuswahl(liga),
        (std::vector<std::pair<int, std::string>>{{1, "TTC Nord"}, {2, "SV Süd"}, {3, "TTC Nord (II)"}}));
}

}  // namespace
}  // namespace brax
