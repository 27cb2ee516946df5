/*
 * Tests the dialog that turns pasted, separator-delimited lines into the fixtures of one half of
 * the season. The fixture names three teams; two share a club name and are told apart only by team
 * number. It can also fill the first fixtures of a half, so the import has existing data to
 * delete. Helpers read the preview table row by row, as well as the summary label. The tests
 * change the text, the column choices and the separator, and check that the preview and summary
 * follow. They then press Importieren and check the stored fixtures, the prompts and the undo
 * step.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "schedule/ui/TPlanImport.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace brax {
namespace {

// Three fixtures of the Hinrunde are replaced; "Niemand" is no team.
const char* const kPlan = "5\t1.9.26\t20:00\tTSV Importstadt 2\tasv erfolgsstadt\n"
                          "5\t2.9.2026\t19:30\tASV Erfolgsstadt\tTSV Importstadt\n"
                          "7\t3.9.2026\t20:00\tNiemand\tTSV Importstadt\n";

struct PlanImportScreen : ::testing::Test {
    test::TestSitzung t;
    TPlanImport dialog{t.sitzung, nullptr};

    // Teams 1 and 2 share the name TSV Importstadt with team numbers 1 and 2, and team 3 is ASV
    // Erfolgsstadt.
    PlanImportScreen()
    {
        LigaDaten& l = t.liga();
        const char* namen[] = {"TSV Importstadt", "TSV Importstadt", "ASV Erfolgsstadt"};
        for (int s = 1; s <= 3; ++s) {
            l.Teams[s].Name.setzen(namen[s - 1]);
            l.Teams[s].TeamNr = static_cast<Byte>(s == 2 ? 2 : 1);
        }
        l.Nummerierung = 0;
        l.SpielNummern = 0;
    }
    // Sets fixtures 1 to anzahl of the given half to team 1 at home against team 3, which gives
    // the import existing fixtures that it must delete.
    void belegen(int half, int anzahl)
    {
        for (int m = 1; m <= anzahl; ++m) {
            t.liga().Paarungen[half][m].Heim = 1;
            t.liga().Paarungen[half][m].Gast = 3;
        }
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(dialog, name);
    }
    QPlainTextEdit* text() { return finde<QPlainTextEdit>("Text"); }
    // Returns the texts of all columns of preview row r, from the number to the error column. The
    // row must exist, because each item is dereferenced.
    QStringList zeile(int r)
    {
        QStringList z;
        const QTableWidget* v = finde<QTableWidget>("Vorschau");
        for (int s = 0; s < v->columnCount(); ++s)
            z << v->item(r, s)->text();
        return z;
    }
    QString zusammenfassung() { return finde<QLabel>("Zusammenfassung")->text(); }
    void importieren() { QTest::mouseClick(finde<QPushButton>("Importieren"), Qt::LeftButton); }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
};

TEST_F(PlanImportScreen, VorschauFolgtTextUndAuswahl)
{
    belegen(1, 3);
    // Half 1 is the Hinrunde, as the summary texts below show.
    dialog.zeigen(1);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), text());
    EXPECT_EQ(zusammenfassung(), "");

    text()->setPlainText(QString::fromUtf8(kPlan).section(QLatin1Char('\n'), 0, 1) + QLatin1Char('\n'));
    const QTableWidget* vorschau = finde<QTableWidget>("Vorschau");
    ASSERT_EQ(vorschau->rowCount(), 2);
    // In the first line, the two-digit year is widened to 2026 and the trailing 2 picks team
    // number 2, which is shown as (II). The lower-case asv erfolgsstadt is matched to team 3, and
    // the last column holds no error.
    EXPECT_EQ(zeile(0), (QStringList{"5", "01.09.2026", "20:00", "TSV Importstadt (II)", "ASV Erfolgsstadt", ""}));
    EXPECT_EQ(zeile(1).first(), "1") << "a number already taken goes to the lowest free slot";
    EXPECT_EQ(
        zusammenfassung(), "2 Paarungen werden angelegt. Die 3 bisherigen Paarungen der Hinrunde werden gelöscht.");

    text()->moveCursor(QTextCursor::End);
    text()->insertPlainText(QString::fromUtf8(kPlan).section(QLatin1Char('\n'), 2));
    ASSERT_EQ(vorschau->rowCount(), 3);
    // Niemand matches no team, so the row gets no number and carries the error text that the
    // import's error report uses as well.
    EXPECT_EQ(zeile(2), (QStringList{"", "03.09.2026", "20:00", "Niemand", "TSV Importstadt", "Spiel 03 - Niemand"}));
    EXPECT_NE(vorschau->item(2, 0)->background(), vorschau->item(0, 0)->background()) << "the row left out is marked";
    EXPECT_EQ(zusammenfassung(), "2 Paarungen werden angelegt, 1 Zeile wird nicht aufgenommen. "
                                 "Die 3 bisherigen Paarungen der Hinrunde werden gelöscht.");

    finde<QComboBox>("ImportPos1")->setCurrentText(QStringLiteral("-"));
    EXPECT_EQ(zeile(0).first(), "1") << "without a number column the rows fill the half from the start";
    EXPECT_EQ(zeile(1).first(), "2");
    // Swapping the two team columns makes the first team field the away team, so row 0 now shows
    // ASV Erfolgsstadt at home.
    finde<QComboBox>("ImportPos4")->setCurrentText(QStringLiteral("Gastteam"));
    finde<QComboBox>("ImportPos5")->setCurrentText(QStringLiteral("Heimteam"));
    EXPECT_EQ(zeile(0)[3], "ASV Erfolgsstadt");
    // The text is tab-separated, so no line parses with a comma separator. The deletion note still
    // appears because half 1 holds fixtures.
    finde<QComboBox>("Trennzeichen")->setCurrentText(QStringLiteral(","));
    EXPECT_EQ(vorschau->rowCount(), 0);
    EXPECT_EQ(zusammenfassung(),
        "Es wurde kein Spiel zum Importieren gefunden. Die 3 bisherigen Paarungen der Hinrunde werden gelöscht.");
}

TEST_F(PlanImportScreen, ImportierenSpeichertDenPlanInEinemSchritt)
{
    belegen(1, 3);
    belegen(2, 1);
    // Raw bytes of the league before the import, compared after the undo.
    const std::string vorher = test::bytesVon(liga());
    dialog.zeigen(1);
    text()->setPlainText(QString::fromUtf8(kPlan));
    QSignalSpy importiert(&dialog, &TPlanImport::importiert);
    // Two yes answers cover the data summary and the question about deleting the existing Hinrunde
    // fixtures; the third text is the error report.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    importieren();

    EXPECT_EQ(importiert.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(t.dialoge.texte().size(), 3u);
    EXPECT_EQ(t.dialoge.texte()[2], "Folgende Fehler traten auf :\r\r- Spiel 03 - Niemand\r"
                                    "Achtung !! Diese Spiele wurden nicht aufgenommen !!");
    const PaarungEintrag& p5 = liga().Paarungen[1][5];
    // The first line keeps its number 5, with team 2 at home against team 3.
    EXPECT_EQ(std::vector<int>({p5.Heim, p5.Gast, p5.Status}), std::vector<int>({2, 3, 3}));
    EXPECT_EQ(p5.Datum.text(), "01.09.2026");
    EXPECT_EQ(p5.Zeit.text(), "20:00");
    const PaarungEintrag& p1 = liga().Paarungen[1][1];
    // The second line went to slot 1 because 5 was taken, with team 3 at home against team 1.
    EXPECT_EQ(std::vector<int>({p1.Heim, p1.Gast, p1.Status}), std::vector<int>({3, 1, 3}));
    EXPECT_EQ(p1.Datum.text(), "02.09.2026");
    EXPECT_EQ(p1.Zeit.text(), "19:30");
    // Slots 2 and 3 lose their old fixtures, and slot 7 stays empty because the Niemand line was
    // rejected.
    for (int m : {2, 3, 7})
        EXPECT_EQ(liga().Paarungen[1][m].Heim, 0) << m;
    EXPECT_EQ(liga().Paarungen[2][1].Heim, 1) << "the other half stays";

    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Spielplan Hinrunde importiert");
    ASSERT_TRUE(t.sitzung.dokument().rueckgaengig());
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "") << "one step undoes deletion and import";
}

TEST_F(PlanImportScreen, NeinZurDatenfrageLaesstDieLigaUnveraendert)
{
    // Only the Rückrunde holds fixtures, so importing into the empty Hinrunde raises no deletion
    // question.
    belegen(2, 4);
    const std::string vorher = test::bytesVon(liga());
    dialog.zeigen(1);
    text()->setPlainText(QString::fromUtf8(kPlan));
    QSignalSpy importiert(&dialog, &TPlanImport::importiert);
    // Declining the first prompt must leave the bytes, the undo history, the signal and the dialog
    // as they were.
    t.dialoge.antworte(Antwort::Nein);
    importieren();

    ASSERT_EQ(t.dialoge.texte().size(), 1u) << "an empty half is not asked about";
    EXPECT_EQ(t.dialoge.texte()[0].rfind("Folgende Daten wurden ermittelt :", 0), 0u);
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");
    EXPECT_FALSE(t.sitzung.dokument().kannRueckgaengig());
    EXPECT_EQ(importiert.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PlanImportScreen, JedesSteuerelementHatEinenNamenUndHilfe)
{
    // Opening the dialog for half 2 makes the warning name the Rückrunde.
    dialog.zeigen(2);
    EXPECT_EQ(test::unbenannteSteuerelemente(dialog).join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_NE(finde<QLabel>("Warnung")->text().indexOf(QStringLiteral("Rückrunde")), -1);
    QTest::mouseClick(finde<QPushButton>("Hilfe"), Qt::LeftButton);
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    const std::string hilfe = t.dialoge.texte()[0];
    // The help text must contain the column layout with its mandatory fields, plus one example
    // with and one without the optional columns.
    for (const char* teil : {"SpielNr - Datum* - Zeit - Heimteam* - Gastteam*", "* = Pflichfelder",
             "13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt", "11.11.06, TSV Importstadt, ASV Erfolgsstadt"})
        EXPECT_NE(hilfe.find(teil), std::string::npos) << teil;
}

}  // namespace
}  // namespace brax
