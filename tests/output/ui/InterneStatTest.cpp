/*
 * Tests the TInterneStat text window over a played demo league. The window must show exactly the
 * lines textStatistik produces, with each line's font, size, weight and alignment. It must refuse
 * rows that have no statistic, copy a selection to the clipboard, and print. The print, set-up and
 * preview dialogs are replaceable callbacks, which the tests swap for lambdas. These steer the
 * QPrinter and send its output to PDF files, which pdftotext-based helpers read back when the tool
 * is installed.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "PdfLesen.h"
#include "Zugaenglichkeit.h"
#include "core/Sitzung.h"
#include "output/text/TextAuswahl.h"
#include "output/ui/TInterneStat.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace brax {
namespace {

// The text window over a played six-team demo league.
struct InterneStat : ::testing::Test {
    // One session per test, with its own folder for the PDF files.
    test::TestSitzung t;
    std::unique_ptr<TInterneStat> fenster;

    void SetUp() override
    {
        // A six-team demo league, with seed 4, is loaded into the session before each test.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        // Cleared so that each test sees only the messages it causes itself.
        t.dialoge.leeren();
        // A null parent makes the window top-level and owned only by the unique_ptr.
        fenster = std::make_unique<TInterneStat>(t.sitzung, nullptr);
    }
    void klick(const char* name)
    {
        QTest::mouseClick(test::steuerelement<QPushButton>(*fenster, name), Qt::LeftButton);
    }
    // Writes every print into this PDF file.
    void druckeNach(const std::filesystem::path& pdf)
    {
        fenster->druckDialog = [pdf](QPrinter& drucker, QWidget*) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(qtPfad(pdf));
            return true;
        };
    }
};

// The words of a line joined by one blank, as pdfZeilen reads them.
std::string einfach(const std::string& zeile)
{
    // simplified trims the ends and turns each run of whitespace into one blank, so "  1.  TTC  A"
    // becomes "1. TTC A".
    return utf8(qt(zeile).simplified());
}

// What a line is shown in: the format of its text, or of the empty paragraph.
QTextCharFormat format(const QTextBlock& absatz)
{
    // An empty paragraph has no fragment, so the block's own character format is used instead.
    return absatz.begin().atEnd() ? absatz.charFormat() : absatz.begin().fragment().charFormat();
}

// Each variant shows exactly the lines the command line prints, every line in the engine's font:
// "Courier New" as a fixed-pitch font whose umlauts keep the columns, "Arial" as a proportional one.
TEST_F(InterneStat, ShowsTheEnginesLinesInTheirFonts)
{
    // Each pair is a statistic kind and the catalogue row for it.
    const std::pair<Statistikart, int> faelle[] = {{Statistikart::Tabelle, 1}, {Statistikart::Tabelle, 10},
        {Statistikart::Spielplan, 2}, {Statistikart::Einzel, 1}, {Statistikart::Doppel, 1}, {Statistikart::Bilanzen, 2},
        {Statistikart::Sonstiges, 9}};
    for (const auto& [art, zeile] : faelle) {
        SCOPED_TRACE(::testing::Message() << "art " << static_cast<int>(art) << " zeile " << zeile);
        // A fresh window on the stack for each case, closed at the end of the loop body.
        TInterneStat f(t.sitzung, nullptr);
        ASSERT_TRUE(f.zeigen(art, zeile));
        EXPECT_TRUE(f.isVisible());
        const auto zeilen = textStatistik(t.sitzung, art, zeile);
        ASSERT_TRUE(zeilen);
        // toPlainText joins blocks with "\n" and has no final newline, so one is added before
        // comparing with alsText.
        EXPECT_EQ(utf8(f.text().toPlainText()) + "\n", alsText(*zeilen));
        EXPECT_EQ(f.text().textCursor().position(), 0);
        EXPECT_FALSE(f.text().textCursor().hasSelection());

        // One block per engine line, so the loop can step through blocks and lines together.
        ASSERT_EQ(f.text().document()->blockCount(), static_cast<int>(zeilen->size()));
        QTextBlock absatz = f.text().document()->begin();
        for (const TextZeile& z : *zeilen) {
            SCOPED_TRACE(z.text);
            const QFont schrift = format(absatz).font();
            // "Courier New" is the engine's only fixed-pitch family; every other family must map
            // to a proportional font.
            const bool fest = z.schrift.familie == "Courier New";
            EXPECT_EQ(QFontInfo(schrift).fixedPitch(), fest);
            EXPECT_EQ(schrift.pointSize(), z.schrift.groesse);
            EXPECT_EQ(schrift.bold(), z.schrift.fett);
            EXPECT_EQ(
                absatz.blockFormat().alignment() == Qt::AlignHCenter, z.schrift.ausrichtung == Ausrichtung::Mitte);
            if (fest) {
                // In the fixed font each umlaut or ß must be as wide as a plain letter, so the
                // columns of table rows stay aligned.
                const QFontMetricsF m(schrift);
                EXPECT_DOUBLE_EQ(
                    m.horizontalAdvance(QStringLiteral("äöüÄÖÜß")), m.horizontalAdvance(QStringLiteral("aouAOUs")));
            }
            absatz = absatz.next();
        }
        f.close();
    }
}

// The title "Tabelle" is Arial 12 bold, the rows regular fixed-pitch 10 point, the league centred on top.
TEST_F(InterneStat, LeagueTableTitleAndRows)
{
    ASSERT_TRUE(fenster->zeigen(Statistikart::Tabelle, 1));
    const QTextDocument& doc = *fenster->text().document();
    // The first occurrence of "Tabelle" must be a block of its own, the title.
    const QTextBlock titel = doc.find(QStringLiteral("Tabelle")).block();
    ASSERT_TRUE(titel.isValid());
    EXPECT_EQ(titel.text(), "Tabelle");
    EXPECT_TRUE(format(titel).font().bold());
    EXPECT_EQ(format(titel).font().pointSize(), 12);
    EXPECT_FALSE(QFontInfo(format(titel).font()).fixedPitch());
    // The first table row starts with five blanks before "1.".
    const QTextBlock zeile = doc.find(QStringLiteral("     1.")).block();
    ASSERT_TRUE(zeile.isValid());
    EXPECT_FALSE(format(zeile).font().bold());
    EXPECT_EQ(format(zeile).font().pointSize(), 10);
    EXPECT_TRUE(QFontInfo(format(zeile).font()).fixedPitch());
    // The second block holds the region, centred in 20 point.
    const QTextBlock region = doc.begin().next();
    EXPECT_EQ(region.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(format(region).font().pointSize(), 20);
}

// A row the catalogue does not offer opens nothing; only the Spielplan says why.
TEST_F(InterneStat, RowsWithoutAStatisticDoNotOpen)
{
    // Spielplan rows 3 and 6 give a message; Tabelle row 12 and Kreuz row 1 fail silently.
    const struct {
        Statistikart art;
        int zeile;
        std::vector<std::string> meldungen;
    } faelle[] = {{Statistikart::Spielplan, 3, {"Es wurde keine Auswahl getroffen !"}},
        {Statistikart::Spielplan, 6, {"Es wurde keine Auswahl getroffen !"}}, {Statistikart::Tabelle, 12, {}},
        {Statistikart::Kreuz, 1, {}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        t.dialoge.leeren();
        EXPECT_FALSE(fenster->zeigen(fall.art, fall.zeile));
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_EQ(t.dialoge.texte(), fall.meldungen);
    }
}

// A line selected by keyboard goes to the clipboard as plain text; without a selection nothing happens.
TEST_F(InterneStat, CopiesTheSelection)
{
    ASSERT_TRUE(fenster->zeigen(Statistikart::Tabelle, 1));
    QClipboard* ablage = QGuiApplication::clipboard();
    // A known value in the clipboard, so the test can show that copying with nothing selected
    // leaves it alone.
    ablage->setText(QStringLiteral("vorher"));
    klick("Kopieren");
    EXPECT_EQ(ablage->text(), "vorher");
    EXPECT_TRUE(t.dialoge.texte().empty());

    QTextEdit& text = fenster->text();
    text.setFocus();
    // Down goes to the second line, the region. Shift+Down and Shift+End then extend the selection
    // to the end of the third line, so the copy is two lines joined by "\n".
    QTest::keyClick(&text, Qt::Key_Down);
    QTest::keyClick(&text, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&text, Qt::Key_End, Qt::ShiftModifier);
    const QString region = text.document()->begin().next().text();
    const QString liga = text.document()->begin().next().next().text();
    ASSERT_FALSE(region.isEmpty());
    klick("Kopieren");
    EXPECT_EQ(ablage->text(), region + QLatin1Char('\n') + liga);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Markierung wurde in die Zwischenablage kopiert !"});

    ablage->clear();
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), region + QLatin1Char('\n') + liga) << "Ctrl+C copies the same";
}

// Ctrl+P asks for the printer of the job "Tabelle"; on A4 portrait the table's rows stay whole and a
// line wider than the page wraps rather than being cut. The preview draws on the printer the set-up adjusted.
TEST_F(InterneStat, PrintsTheTextIntoThePrinter)
{
    ASSERT_TRUE(fenster->zeigen(Statistikart::Tabelle, 1));
    fenster->activateWindow();
    // The Ctrl+P shortcut is only delivered once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    const std::filesystem::path pdf = t.ordner.pfad() / "tabelle.pdf";
    int gefragt = 0;
    // Counts the calls and cancels; the document name must be "Tabelle".
    fenster->druckDialog = [&](QPrinter& drucker, QWidget*) {
        ++gefragt;
        EXPECT_EQ(drucker.docName(), "Tabelle");
        return false;
    };
    QTest::keyClick(fenster.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "cancelled prints nothing";

    druckeNach(pdf);
    klick("Drucken");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);

    const std::filesystem::path vorschau = t.ordner.pfad() / "vorschau.pdf";
    // The set-up only switches to landscape, and the preview must receive the same printer with
    // that change.
    fenster->einrichtDialog = [](QPrinter& drucker, QWidget*) { drucker.setPageOrientation(QPageLayout::Landscape); };
    klick("Einrichten");
    fenster->vorschauDialog = [&](QPrinter& drucker, QWidget*, const std::function<void(QPrinter*)>& zeichnen) {
        EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
        drucker.setOutputFileName(qtPfad(vorschau));
        // zeichnen draws the text onto the printer, which then writes vorschau.pdf.
        zeichnen(&drucker);
    };
    klick("Vorschau");

    // The PDFs were already written; only the checks of their text need pdftotext.
    if (!test::werkzeugDa("pdftotext"))
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_NE(test::pdfInfo(pdf).find("Tabelle"), std::string::npos);
    const auto seiten = test::pdfSeiten(pdf);
    ASSERT_FALSE(seiten.empty());
    const auto zeilen = test::pdfZeilen(seiten[0]);
    EXPECT_GE(test::zeileMit(zeilen, t.sitzung.liga().Region.text()), 0);
    EXPECT_GE(test::zeileMit(zeilen, "/tischtennis"), 0) << "the long contact line wraps, nothing is cut";
    const int titel = test::zeileMit(zeilen, "Tabelle");
    ASSERT_GE(titel, 0);
    EXPECT_EQ(zeilen[static_cast<std::size_t>(titel)], "Tabelle");
    // The header is searched from the title onward, and it must hold both "Sätze" and "Punkte".
    const int kopf = test::zeileMit(zeilen, "Sätze", titel);
    ASSERT_GT(kopf, titel);
    EXPECT_NE(zeilen[static_cast<std::size_t>(kopf)].find("Punkte"), std::string::npos) << "header on one line";
    // Each row as the engine wrote it, read back word by word.
    const auto text = textStatistik(t.sitzung, Statistikart::Tabelle, 1);
    ASSERT_TRUE(text);
    for (const TextZeile& z : *text) {
        // Only lines containing ".TTC " are checked, each of which must appear below the header.
        if (z.text.find(".TTC ") == std::string::npos)
            continue;
        SCOPED_TRACE(z.text);
        EXPECT_GT(test::zeileMit(zeilen, einfach(z.text), kopf), kopf);
    }

    const auto vorschauSeiten = test::pdfSeiten(vorschau);
    ASSERT_FALSE(vorschauSeiten.empty());
    const auto quer = test::pdfZeilen(vorschauSeiten[0]);
    EXPECT_GE(test::zeileMit(quer, "Sätze"), 0);
    // The last seven lines of the first page read the same in the landscape preview as in the
    // portrait print.
    EXPECT_EQ(std::vector(quer.end() - 7, quer.end()), std::vector(zeilen.end() - 7, zeilen.end()));
}

// Every control named for a screen reader; Zurück and Escape close.
TEST_F(InterneStat, NamedControlsAndClosing)
{
    // The window is opened here with Sonstiges row 9.
    ASSERT_TRUE(fenster->zeigen(Statistikart::Sonstiges, 9));
    EXPECT_EQ(fenster->windowTitle(), "Interne Statistik");
    EXPECT_EQ(fenster->objectName(), "InterneStatForm");
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "");
    QPushButton* zurueck = test::steuerelement<QPushButton>(*fenster, "Zurueck");
    EXPECT_EQ(zurueck->toolTip(), "Zurück zum Hauptmenü");
    klick("Hilfe");
    // Hilfe shows exactly one message.
    EXPECT_EQ(t.dialoge.texte().size(), 1u);
    klick("Zurueck");
    EXPECT_FALSE(fenster->isVisible());

    ASSERT_TRUE(fenster->zeigen(Statistikart::Tabelle, 1));
    // Escape pressed inside the text field closes the window as well.
    QTest::keyClick(&fenster->text(), Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(InterneStat, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    // The test is skipped unless the environment variable names a target folder.
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    ASSERT_TRUE(fenster->zeigen(Statistikart::Tabelle, 1));
    // Gives the window time to paint before it is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/interne-statistik.png"));
}

}  // namespace
}  // namespace brax
