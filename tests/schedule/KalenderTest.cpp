/*
 * Tests the calendar module: the summary text and list lines, saving into the first free slot
 * followed by re-sorting, one-day kinds, limits on name length and capacity, stable sorting,
 * deletion with confirmation and closing of gaps, import from another league file, and the warning
 * when a match date hits an entry. The helpers write slots straight into LigaDaten::Termine
 * without going through terminSpeichern, so tests can build gaps, times of day and empty names.
 * Dialog answers are queued on t.dialoge before the call that asks, and the texts that were shown
 * are compared afterwards.
 */
#include "schedule/Kalender.h"

#include "LigaFixtures.h"
#include "core/LigaDatei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;
using test::TestSitzung;

// A date at midnight of the given day.
Datum tag(int j, unsigned m, unsigned t)
{
    return Datum::ausTag(j, m, t);
}
// Adds a fraction of a day to the day count; for example 0.6 is 14:24.
Datum mitUhrzeit(Datum d, double anteil)
{
    return Datum{d.tage + anteil};
}

// Sets the fields directly, with no sorting, name check or one-day rule applied.
void eintragen(LigaDaten& liga, int i, Byte art, Datum von, Datum bis, const std::string& name)
{
    TerminEintrag& e = liga.Termine[i];
    e.Art = art;
    e.Von = von;
    e.Bis = bis;
    e.Bezeichnung.setzen(name);
}

// Names of the used slots in array order; a slot with an empty name counts as unused.
std::vector<std::string> namen(const LigaDaten& liga)
{
    std::vector<std::string> ergebnis;
    for (const auto& e : liga.Termine)
        if (terminBelegt(e))
            ergebnis.push_back(e.Bezeichnung.text());
    return ergebnis;
}

class KalenderTest : public testing::Test {
protected:
    LigaDaten& liga() { return ligaEinrichten(t.sitzung); }
    // Entries "T1".."Tn" on consecutive days of October 2011.
    void zehnTermine(int n = 10)
    {
        for (int i = 1; i <= n; ++i)
            eintragen(liga(), i, kArtFeiertag, tag(2011, 10, i), tag(2011, 10, i), "T" + std::to_string(i));
    }
    TestSitzung t;
};

TEST_F(KalenderTest, AnzeigeUndListenzeilen)
{
    // An empty calendar has its own text instead of a count of zero.
    EXPECT_EQ(termineAnzeige(liga()), "- Keine Einträge vorhanden -");
    eintragen(liga(), 1, kArtFeiertag, tag(2011, 10, 3), tag(2011, 10, 3), "Tag der deutschen Einheit");
    EXPECT_EQ(termineAnzeige(liga()), "1 Einträge vorhanden");
    eintragen(liga(), 2, kArtFerien, tag(2011, 10, 24), tag(2011, 10, 29), "Herbstferien");
    eintragen(liga(), 3, kArtVeranstaltung, tag(2011, 11, 5), tag(2011, 11, 5), "Kreismeisterschaft");
    EXPECT_EQ(termineAnzeige(liga()), "3 Einträge vorhanden");

    // The prefix shows the kind; only kArtFerien lines add the end date after the name.
    EXPECT_EQ(terminZeile(liga().Termine[1]), "FT 03.10.2011 - Tag der deutschen Einheit");
    EXPECT_EQ(terminZeile(liga().Termine[2]), "Fe 24.10.2011 - Herbstferien - 29.10.2011");
    EXPECT_EQ(terminZeile(liga().Termine[3]), "Ve 05.11.2011 - Kreismeisterschaft");
}

TEST_F(KalenderTest, SpeichernNimmtDenErstenFreienEintragUndSortiert)
{
    zehnTermine(3);
    // A free entry between used ones is taken first.
    terminLeeren(liga().Termine[2]);
    // Index 0 asks for a new entry. It takes the free slot 2, and because 20.09 is earlier than
    // every other entry the sort moves it to slot 1, which is the index returned.
    const int index = terminSpeichern(liga(), 0, {"Herbstferien", kArtFerien, tag(2011, 9, 20), tag(2011, 9, 30)});
    EXPECT_EQ(index, 1);
    EXPECT_EQ(namen(liga()), (std::vector<std::string>{"Herbstferien", "T1", "T3"}));
    EXPECT_EQ(liga().Termine[1].Art, kArtFerien);
    EXPECT_EQ(liga().Termine[1].Bis, tag(2011, 9, 30));

    // Editing entry 1 to a later day moves it behind the others.
    EXPECT_EQ(terminSpeichern(liga(), 1, {"Herbstferien", kArtFerien, tag(2011, 10, 24), tag(2011, 10, 29)}), 3);
    EXPECT_EQ(namen(liga()), (std::vector<std::string>{"T1", "T3", "Herbstferien"}));
}

TEST_F(KalenderTest, EintaegigeArtenBekommenBisGleichVon)
{
    for (Byte art : {kArtFeiertag, kArtVeranstaltung}) {
        alleTermineLeeren(liga());
        // Even though 20.03 is given as the end, kArtFeiertag and kArtVeranstaltung are saved with
        // Bis equal to Von.
        ASSERT_EQ(terminSpeichern(liga(), 0, {"Pokal-Endrunde", art, tag(2012, 3, 14), tag(2012, 3, 20)}), 1);
        EXPECT_EQ(liga().Termine[1].Von, tag(2012, 3, 14)) << int(art);
        EXPECT_EQ(liga().Termine[1].Bis, tag(2012, 3, 14)) << int(art);
    }
}

TEST_F(KalenderTest, SpeichernNurMitNameUndPlatz)
{
    // At least three characters are needed, counted as characters and not bytes: "Öl" is two
    // characters in three bytes and is refused.
    EXPECT_FALSE(terminSpeichernMoeglich(liga(), 0, "Ab"));
    EXPECT_TRUE(terminSpeichernMoeglich(liga(), 0, "Abc"));
    EXPECT_TRUE(terminSpeichernMoeglich(liga(), 0, "Öl!"));  // three characters, five UTF-8 bytes
    EXPECT_FALSE(terminSpeichernMoeglich(liga(), 0, "Öl"));
    // A refused save returns 0 and stores nothing.
    EXPECT_EQ(terminSpeichern(liga(), 0, {"Ab", kArtFeiertag, tag(2012, 1, 1), tag(2012, 1, 1)}), 0);
    EXPECT_EQ(belegteTermine(liga()), 0);

    zehnTermine(kTermine);
    // With all kTermine slots used, a new entry is refused and the last slot keeps "T60".
    EXPECT_FALSE(neuerTerminMoeglich(liga()));
    EXPECT_FALSE(terminSpeichernMoeglich(liga(), 0, "Neujahr"));
    EXPECT_EQ(terminSpeichern(liga(), 0, {"Neujahr", kArtFeiertag, tag(2012, 1, 1), tag(2012, 1, 1)}), 0);
    EXPECT_EQ(liga().Termine[kTermine].Bezeichnung.text(), "T60");
    // An existing entry can still be changed.
    EXPECT_TRUE(terminSpeichernMoeglich(liga(), 5, "Neujahr"));
    EXPECT_GT(terminSpeichern(liga(), 5, {"Neujahr", kArtFeiertag, tag(2012, 1, 1), tag(2012, 1, 1)}), 0);
    EXPECT_EQ(belegteTermine(liga()), kTermine);
}

// Entries on the same day keep their array order, the gap at slot 5 closes, and Weihnachtsferien
// leads because it starts on 20.12.
TEST_F(KalenderTest, SortierungIstStabil)
{
    const Datum gleich = tag(2011, 12, 24);
    eintragen(liga(), 1, kArtFeiertag, tag(2012, 1, 1), tag(2012, 1, 1), "Neujahr");
    eintragen(liga(), 2, kArtFeiertag, gleich, gleich, "Erster");
    eintragen(liga(), 3, kArtFerien, tag(2011, 12, 20), tag(2012, 1, 5), "Weihnachtsferien");
    eintragen(liga(), 4, kArtVeranstaltung, gleich, gleich, "Zweiter");
    eintragen(liga(), 6, kArtFeiertag, gleich, gleich, "Dritter");  // behind a gap
    termineSortieren(liga());
    EXPECT_EQ(namen(liga()), (std::vector<std::string>{"Weihnachtsferien", "Erster", "Zweiter", "Dritter", "Neujahr"}));
    EXPECT_EQ(belegteTermine(liga()), 5);
    EXPECT_TRUE(liga().Termine[6].Bezeichnung.leer());
}

TEST_F(KalenderTest, LoeschenSchliesstDieLuecke)
{
    zehnTermine();
    t.dialoge.antworte(Antwort::Nein);
    // Nein returns false and leaves all ten entries in place.
    EXPECT_FALSE(terminLoeschen(t.sitzung, 3));
    EXPECT_EQ(belegteTermine(liga()), 10);

    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(terminLoeschen(t.sitzung, 3));
    // The question is asked on each call, so both calls show it.
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>(2, "Sollen der Eintrag wirklich gelöscht werden ?"));
    EXPECT_EQ(namen(liga()), (std::vector<std::string>{"T1", "T2", "T4", "T5", "T6", "T7", "T8", "T9", "T10"}));
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(terminBelegt(liga().Termine[i])) << i;
    // Later entries move up one slot, so slot 4 now holds T5's date of 5 October.
    EXPECT_EQ(liga().Termine[4].Von, tag(2011, 10, 5));
    EXPECT_FALSE(terminBelegt(liga().Termine[10]));

    // The last entry of a full calendar is freed, not kept twice.
    zehnTermine(kTermine);
    t.dialoge.antworte(Antwort::Ja);
    // Deleting slot 1 of a full calendar moves T60 to slot 59 and frees slot kTermine.
    ASSERT_TRUE(terminLoeschen(t.sitzung, 1));
    EXPECT_EQ(liga().Termine[59].Bezeichnung.text(), "T60");
    EXPECT_FALSE(terminBelegt(liga().Termine[kTermine]));
}

TEST_F(KalenderTest, AlleLoeschen)
{
    zehnTermine();
    // Answers are used in order: the first call gets Nein and the second gets Ja.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    EXPECT_FALSE(alleTermineLoeschen(t.sitzung));
    EXPECT_EQ(belegteTermine(liga()), 10);
    EXPECT_TRUE(alleTermineLoeschen(t.sitzung));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>(2, "Sollen wirklich alle Einträge gelöscht werden ?"));
    // Every slot, used or not, is reset to kind kArtFeiertag with zero dates.
    for (const auto& e : liga().Termine) {
        EXPECT_FALSE(terminBelegt(e));
        EXPECT_EQ(e.Art, kArtFeiertag);
        EXPECT_EQ(e.Von.tage, 0.0);
        EXPECT_EQ(e.Bis.tage, 0.0);
    }
}

class KalenderImportTest : public KalenderTest {
protected:
    // The confirmation asked before any file is chosen.
    static constexpr const char* kFrage = "Wollen Sie die Feiertage aus einer\randeren Liga importieren ?";

    // A league file whose 60 entries all differ from the current calendar.
    fs::path andereLiga()
    {
        // A second session writes a league with season 2012 whose 60 kArtFerien entries each run
        // three days, from day i to day i + 2 after 1 September.
        TestSitzung quelle;
        ligaEinrichten(quelle.sitzung).Saison = 2012;
        for (int i = 1; i <= kTermine; ++i)
            eintragen(ligaEinrichten(quelle.sitzung), i, kArtFerien, tag(2012, 9, 1).plusTage(i),
                tag(2012, 9, 1).plusTage(i + 2), "Import " + std::to_string(i));
        // A single day with a stray end date, as an old file may carry it.
        ligaEinrichten(quelle.sitzung).Termine[7].Art = kArtVeranstaltung;
        const fs::path pfad = t.ordner / "Andere.Lga";
        quelle.sitzung.dokument().LigaPfad = pfad;
        EXPECT_TRUE(LigaSchreiben(quelle.sitzung, false));
        return pfad;
    }
    LigaDateiWahl waehle(const fs::path& pfad)
    {
        // The chooser records the folder it was opened in and returns the prepared path.
        return [this, pfad](const fs::path& start) -> std::optional<fs::path> {
            startOrdner = start;
            return pfad;
        };
    }
    fs::path startOrdner;
};

TEST_F(KalenderImportTest, ErsetztAlle60Eintraege)
{
    zehnTermine();
    const fs::path datei = andereLiga();
    t.dialoge.antworte(Antwort::Ja);
    ASSERT_TRUE(termineImportieren(t.sitzung, waehle(datei)));
    // The chooser starts in the program's "Files" folder.
    EXPECT_EQ(startOrdner, t.sitzung.ordner.ProgrammPfad / "Files");
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{kFrage, "Die Daten wurden erfolgreich importiert !"}));
    ASSERT_EQ(belegteTermine(liga()), kTermine);
    for (int i = 1; i <= kTermine; ++i) {
        EXPECT_EQ(liga().Termine[i].Bezeichnung.text(), "Import " + std::to_string(i));
        EXPECT_EQ(liga().Termine[i].Von, tag(2012, 9, 1).plusTage(i));
    }
    // Slot 8 keeps its range: 1 September plus 10 days is 11 September 2012.
    EXPECT_EQ(liga().Termine[8].Bis, tag(2012, 9, 11));
    // The one-day slot 7 has its end date clipped to its start on import.
    EXPECT_EQ(liga().Termine[7].Bis, liga().Termine[7].Von);
}

TEST_F(KalenderImportTest, UnlesbareDateiLaesstDenKalender)
{
    zehnTermine();
    // A file of 1000 'x' bytes that cannot be read as a league.
    test::dateiSchreiben(t.ordner / "Kurz.Lga", std::string(1000, 'x'));
    for (const char* name : {"Fehlt.Lga", "Kurz.Lga"}) {
        const std::string vorher = test::bytesVon(liga());
        // Cleared on each pass so that texts and message kinds refer to this file only.
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Ja);
        EXPECT_FALSE(termineImportieren(t.sitzung, waehle(t.ordner / name)));
        EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{kFrage, "Die Datei konnte nicht geladen werden !"}));
        ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
        // The load failure is reported as an error message, the second dialog after the question.
        EXPECT_EQ(t.dialoge.meldungen[1].art, SkriptDialoge::Art::Fehler);
        EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "") << name;
    }
}

TEST_F(KalenderImportTest, NeinOderAbbruchImportiertNichts)
{
    zehnTermine();
    bool gefragt = false;
    t.dialoge.antworte(Antwort::Nein);
    // With Nein the chooser is never called.
    EXPECT_FALSE(termineImportieren(t.sitzung, [&](const fs::path&) -> std::optional<fs::path> {
        gefragt = true;
        return std::nullopt;
    }));
    EXPECT_FALSE(gefragt);
    t.dialoge.antworte(Antwort::Ja);
    // A chooser that returns nothing after Ja gives false with no further message.
    EXPECT_FALSE(termineImportieren(t.sitzung, [](const fs::path&) { return std::optional<fs::path>{}; }));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>(2, kFrage));
    EXPECT_EQ(namen(liga()).size(), 10u);
}

TEST_F(KalenderTest, FeiertagWarnung)
{
    // Saved with the time of day, as a new entry starts from now.
    eintragen(
        liga(), 1, kArtFerien, mitUhrzeit(tag(2011, 10, 24), 0.6), mitUhrzeit(tag(2011, 10, 29), 0.6), "Herbstferien");
    eintragen(liga(), 2, kArtFeiertag, tag(2011, 10, 29), tag(2011, 10, 29), "Zweiter Termin");
    eintragen(liga(), 3, kArtVeranstaltung, tag(2011, 11, 5), tag(2011, 11, 5), "Kreismeisterschaft");
    eintragen(liga(), 4, kArtFeiertag, tag(2011, 11, 1), tag(2011, 11, 1), "Allerheiligen");
    // A free entry on the day is no entry.
    eintragen(liga(), 5, kArtFeiertag, tag(2011, 11, 12), tag(2011, 11, 12), "");

    struct Fall {
        Datum datum;
        const char* label;  // nullptr: no warning
        const char* name;
    };
    const Fall faelle[] = {
        {tag(2011, 10, 23), nullptr, nullptr},
        {tag(2011, 10, 24), "Achtung Ferien !", "Herbstferien"},
        {mitUhrzeit(tag(2011, 10, 26), 0.75), "Achtung Ferien !", "Herbstferien"},
        {mitUhrzeit(tag(2011, 10, 29), 0.8), "Achtung Ferien !", "Herbstferien"},  // last day, evening
        {tag(2011, 10, 30), nullptr, nullptr},
        {mitUhrzeit(tag(2011, 11, 1), 0.5), "Achtung Feiertag !", "Allerheiligen"},
        {tag(2011, 11, 5), "Achtung Veranstaltung !", "Kreismeisterschaft"},
        {tag(2011, 11, 12), nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        const auto warnung = feiertagWarnung(liga(), f.datum);
        if (!f.label) {
            EXPECT_FALSE(warnung) << f.datum.text();
            continue;
        }
        ASSERT_TRUE(warnung) << f.datum.text();
        EXPECT_EQ(warnung->label, f.label);
        // On 29.10 slot 1 is reported and slot 2 on the same day is not.
        EXPECT_EQ(warnung->zeile, std::string("Diese Paarung und ") + f.name + " liegen auf einem Tag !");
    }
}

}  // namespace
}  // namespace brax
