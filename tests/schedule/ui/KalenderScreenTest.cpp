/*
 * Drives the calendar window through its widgets the way a user would, then checks both the list
 * it shows and the league data held in the session. The fixture opens a TKalender on a test
 * session. Its helpers find controls by object name, fill in a new entry without saving it, and
 * read the list lines in display order. Confirmation prompts are answered by the session's
 * scripted dialogs, so an answer is set before the click that raises the prompt. The texts of
 * those prompts are compared at the end.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/DateiSchreiben.h"
#include "schedule/Kalender.h"
#include "schedule/ui/TKalender.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brax {
namespace {

struct KalenderScreen : ::testing::Test {
    test::TestSitzung t;
    TKalender fenster{t.sitzung, nullptr};

    void SetUp() override
    {
        // The season is set before the window is shown; the generate prompt later names it as
        // 2025/2026.
        t.liga().Saison = 2025;
        fenster.zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(fenster, name);
    }
    void klick(const char* knopf) { QTest::mouseClick(finde<QPushButton>(knopf), Qt::LeftButton); }
    // Starts a new entry and fills in name, type and start date, but does not save it. The default
    // end date is an invalid QDate, so the end field is left untouched unless a date is passed.
    void eintragen(const char* name, const char* art, QDate von, QDate bis = {})
    {
        klick("NeuerEintrag");
        QTest::keyClicks(finde<QLineEdit>("Name"), QString::fromUtf8(name));
        QTest::mouseClick(finde<QRadioButton>(art), Qt::LeftButton);
        finde<QDateEdit>("Startdatum")->setDate(von);
        if (bis.isValid())
            finde<QDateEdit>("Endedatum")->setDate(bis);
    }
    // Collects the text of every list row from top to bottom, so a test can compare the whole list
    // in one assertion.
    QStringList zeilen()
    {
        QStringList z;
        for (int i = 0; i < finde<QListWidget>("Liste")->count(); ++i)
            z << finde<QListWidget>("Liste")->item(i)->text();
        return z;
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
};

TEST_F(KalenderScreen, EntriesAreSavedInDateOrderAndAHolidayHasOneDay)
{
    eintragen("Herbstferien", "Art1", QDate(2025, 10, 20), QDate(2025, 10, 31));
    ASSERT_TRUE(finde<QPushButton>("Speichern")->isEnabled());
    klick("Speichern");

    eintragen("Allerheiligen", "Art0", QDate(2025, 11, 1), QDate(2025, 11, 9));
    EXPECT_FALSE(finde<QDateEdit>("Endedatum")->isVisible()) << "a holiday asks no end date";
    klick("Speichern");
    eintragen("Kreistag", "Art2", QDate(2025, 9, 6), QDate(2025, 9, 7));
    EXPECT_TRUE(finde<QDateEdit>("Endedatum")->isVisible());
    klick("Speichern");

    // Rows come out sorted by start date, not in the order they were entered: 06.09, then 20.10,
    // then 01.11. Only the multi-day type shows an end date in its row.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Ve 06.09.2025 - Kreistag"),
                            QStringLiteral("Fe 20.10.2025 - Herbstferien - 31.10.2025"),
                            QStringLiteral("FT 01.11.2025 - Allerheiligen")}));
    // The stored entries follow the list order from index 1, so Termine[1] is Kreistag, whose
    // given end of 07.09 is not kept.
    ASSERT_EQ(belegteTermine(liga()), 3);
    EXPECT_EQ(liga().Termine[1].Bis, liga().Termine[1].Von) << "an event keeps one day";
    EXPECT_EQ(liga().Termine[2].Bis.text(), "31.10.2025");
    // Allerheiligen was given 09.11 as its end, yet it stores its start day, because its end field
    // is hidden.
    EXPECT_EQ(liga().Termine[3].Bis.text(), "01.11.2025");
    EXPECT_EQ(finde<QListWidget>("Liste")->currentRow(), 0) << "the saved entry is selected again";
    EXPECT_TRUE(t.sitzung.dokument().kannRueckgaengig());
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Termin gespeichert");
}

TEST_F(KalenderScreen, SavingNeedsThreeCharactersAndAChange)
{
    // Two characters leave Speichern disabled; the third character typed below enables it.
    eintragen("Ab", "Art1", QDate(2025, 10, 1), QDate(2025, 10, 1));
    EXPECT_FALSE(finde<QPushButton>("Speichern")->isEnabled());
    QTest::keyClicks(finde<QLineEdit>("Name"), QStringLiteral("c"));
    EXPECT_TRUE(finde<QPushButton>("Speichern")->isEnabled());
    klick("Speichern");
    EXPECT_FALSE(finde<QPushButton>("Speichern")->isEnabled()) << "nothing changed since";
    // The end date moves along with a later start.
    finde<QDateEdit>("Startdatum")->setDate(QDate(2025, 10, 9));
    EXPECT_EQ(finde<QDateEdit>("Endedatum")->date(), QDate(2025, 10, 9));
    // The reverse also holds: an end date before the start pulls the start back to it.
    finde<QDateEdit>("Endedatum")->setDate(QDate(2025, 10, 2));
    EXPECT_EQ(finde<QDateEdit>("Startdatum")->date(), QDate(2025, 10, 2));
}

TEST_F(KalenderScreen, DeleteGenerateAndImportAskFirst)
{
    eintragen("Herbstferien", "Art1", QDate(2025, 10, 20), QDate(2025, 10, 31));
    klick("Speichern");
    finde<QListWidget>("Liste")->setCurrentRow(0);
    ASSERT_TRUE(finde<QPushButton>("Loeschen")->isEnabled());
    // The first delete prompt is declined, so the entry stays; the second is accepted and removes
    // it.
    t.dialoge.antworte(Antwort::Nein);
    klick("Loeschen");
    EXPECT_EQ(belegteTermine(liga()), 1);
    t.dialoge.antworte(Antwort::Ja);
    klick("Loeschen");
    EXPECT_EQ(belegteTermine(liga()), 0);

    // Index 12 of the state list, labelled Sachsen in the message below, yields 36 generated days.
    finde<QComboBox>("Bundesland")->setCurrentIndex(12);
    t.dialoge.antworte(Antwort::Ja);
    klick("Generieren");
    EXPECT_EQ(belegteTermine(liga()), 36) << "Sachsen";
    EXPECT_EQ(zeilen().size(), 36);

    // Builds a second league in memory with one event and writes its raw bytes as a league file.
    // The file picker is replaced so that no real dialog opens.
    auto andere = std::make_unique<LigaDaten>();
    andere->Termine[1].Bezeichnung.setzen("Kreismeisterschaft");
    andere->Termine[1].Art = kArtVeranstaltung;
    andere->Termine[1].Von = andere->Termine[1].Bis = Datum::ausTag(2026, 1, 17);
    const auto datei = t.ordner / "Andere.Lga";
    ASSERT_TRUE(writeFileAtomically(datei, {reinterpret_cast<const std::byte*>(andere.get()), kLigaGroesse}));
    fenster.dateiWahl = [&](QWidget*, const std::filesystem::path&) { return std::optional(datei); };
    t.dialoge.antworte(Antwort::Ja);
    klick("Importieren");
    // The import replaces the 36 generated entries with the single event from the other file.
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Ve 17.01.2026 - Kreismeisterschaft")});

    // Every prompt and message must appear in this order, including both delete confirmations and
    // the closing success message.
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Sollen der Eintrag wirklich gelöscht werden ?",
            "Sollen der Eintrag wirklich gelöscht werden ?",
            "Sollen die Feiertage für 2025/2026 neu generiert werden ?\rAlle existierenden Daten werden gelöscht.",
            "Wollen Sie die Feiertage aus einer\randeren Liga importieren ?",
            "Die Daten wurden erfolgreich importiert !"}));
}

TEST_F(KalenderScreen, EveryControlHasAName)
{
    // The helpers find controls by name, so an unnamed control breaks them; the joined list names
    // any such control in the failure output.
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster).join(QStringLiteral(", ")).toStdString(), "");
}

}  // namespace
}  // namespace brax

namespace brax {
namespace {

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(KalenderScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    // The test is skipped unless the variable names a folder.
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    t.dialoge.antworte(Antwort::Ja);
    klick("Generieren");
    eintragen("Herbstferien", "Art1", QDate(2025, 10, 20), QDate(2025, 10, 31));
    // Gives the event loop time to paint the filled-in form before the window is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(fenster.grab().save(ordner + "/kalender.png"));
}

}  // namespace
}  // namespace brax
