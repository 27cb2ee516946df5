/*
 * GUI tests for the dialogs of the teams screen, run on the TeamsScreen fixture. Each test picks a
 * team, opens a dialog by clicking a named button, drives named child widgets with QTest, then
 * checks what the widgets show and the league data read through liga(). Answers queued with
 * t.dialoge.antworte are used in order by the next message boxes, whose texts t.dialoge.texte()
 * records. Comparing byte snapshots of the league before and after shows that a declined step
 * changed nothing. File pickers and print dialogs are swapped for lambdas, so no native window
 * blocks the run.
 */
#include "PdfLesen.h"
#include "TeamsFenster.h"
#include "Zugaenglichkeit.h"
#include "core/TeamAnzeige.h"
#include "teams/Teamcheck.h"
#include "teams/TeamcheckBericht.h"
#include "teams/Teamdatei.h"
#include "teams/ui/TAnschriften.h"
#include "teams/ui/TQuittungen.h"
#include "teams/ui/TSpielerNeu.h"
#include "teams/ui/TSpielerSortieren.h"
#include "teams/ui/TSpielerliste.h"
#include "teams/ui/TStatListen.h"
#include "teams/ui/TTeamcheck.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <filesystem>

namespace brax {
namespace {

// Joins the names of the controls the accessibility helper reports as unnamed into one string, so
// a failing check prints the offending list and an empty string means every control has a name.
std::string unbenannt(const QWidget& w)
{
    return test::unbenannteSteuerelemente(w).join(QStringLiteral(", ")).toStdString();
}

// Collects the display names of a team's roster in slot order, skipping slots whose SpielerId is
// 0, so rosters can be compared whole before and after an action.
std::vector<std::string> kaderNamen(const LigaDaten& liga, int team)
{
    std::vector<std::string> namen;
    for (const KaderPlatz& k : liga.Teams[team].Kader)
        if (k.SpielerId != 0)
            namen.push_back(spielerName(liga, k.SpielerId));
    return namen;
}

// Export asks and names the file after the season; the team comes back as a new slot
// with its roster after it was deleted; a second import of the same team is refused.
TEST_F(TeamsScreen, TeamFileRoundTrip)
{
    fenster->teamWaehlen(2);
    const std::string name = teamName(2);
    const auto namen = kaderNamen(liga(), 2);
    // Yes answers the export confirmation whose text is checked below.
    t.dialoge.antworte(Antwort::Ja);
    klick("Exportieren");
    // The export lands in the session's temp folder under the name teamDateiName derives, and its
    // size must equal the fixed kTeamDateiGroesse.
    const std::filesystem::path datei = t.sitzung.ordner.TempPfad / teamDateiName(liga(), 2);
    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(std::filesystem::file_size(datei), kTeamDateiGroesse);
    EXPECT_EQ(t.dialoge.texte()[0], "Soll das Team " + teamExportName(liga().Teams[2]) + " exportiert werden ?");

    std::filesystem::path gefragtIn;
    // Replaces the file chooser: it records the folder it was opened in and returns the file just
    // exported.
    fenster->dateiWahl = [&](QWidget*, const std::filesystem::path& start) {
        gefragtIn = start;
        return std::optional(datei);
    };
    t.dialoge.leeren();
    klick("Importieren");
    EXPECT_EQ(gefragtIn, t.sitzung.ordner.TempPfad);
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    // rfind with position 0 is a prefix test; the message goes on after the team name, so only its
    // start is compared.
    EXPECT_EQ(t.dialoge.texte()[0].rfind("Es gibt bereits ein Team " + name, 0), 0u);
    // The refused import must not fill the free slot 7.
    EXPECT_TRUE(liga().Teams[7].Name.leer());

    // Yes confirms deleting team 2, so the same file can then be imported.
    t.dialoge.antworte(Antwort::Ja);
    klick("TeamLoeschen");
    t.dialoge.leeren();
    klick("Importieren");
    // After the delete the import takes slot 6, and the roster must come back with the same names
    // in the same order.
    EXPECT_EQ(teamName(6), name);
    EXPECT_EQ(kaderNamen(liga(), 6), namen);
    EXPECT_EQ(fenster->team(), 6) << "the imported team becomes current";
    EXPECT_EQ(t.dialoge.texte().back(), "Die Mannschaft wurde erfolgreich importiert");
}

// The help's example with blanks as separators; the preview shows what the import will take.
TEST_F(TeamsScreen, PlayerListImportWithPreview)
{
    fenster->teamWaehlen(3);
    klick("ListeImportieren");
    TSpielerliste& dialog = fenster->spielerliste();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(unbenannt(dialog), "");
    finde<QComboBox>(&dialog, "Rolle1")->setCurrentIndex(2);  // Geb.datum
    finde<QComboBox>(&dialog, "Rolle2")->setCurrentIndex(1);  // Vorname
    finde<QComboBox>(&dialog, "Rolle3")->setCurrentIndex(2);  // Nachname
    // Separator index 5 picks the blank, matching the help example used by the test.
    finde<QComboBox>(&dialog, "Trenner1")->setCurrentIndex(5);
    finde<QComboBox>(&dialog, "Trenner2")->setCurrentIndex(5);
    QPlainTextEdit* text = finde<QPlainTextEdit>(&dialog, "Text");
    text->setFocus();
    // The third line has no separator, so it must not appear in the preview, which is why two rows
    // are expected.
    for (const char* zeile : {"05.03.1976 Vadide Ridu", "01.01.30 Anna Berg-Lutz", "ohneTrenner"}) {
        QTest::keyClicks(text, QString::fromUtf8(zeile));
        QTest::keyClick(text, Qt::Key_Return);
    }
    const QTableWidget* vorschau = finde<QTableWidget>(&dialog, "Vorschau");
    ASSERT_EQ(vorschau->rowCount(), 2);
    EXPECT_EQ(vorschau->item(0, 0)->text(), "Vadide");
    EXPECT_EQ(vorschau->item(0, 1)->text(), "Ridu");
    EXPECT_EQ(vorschau->item(0, 2)->text(), "05.03.1976");
    EXPECT_EQ(vorschau->item(1, 2)->text(), "01.01.1930") << "a date after today is a century earlier";

    // No at the preview keeps everything; Yes replaces the roster and resets the team's fixtures.
    const std::string vorher = test::bytesVon(liga());
    // The first Yes answers the dialog's first question; the No answers the preview question,
    // which is texte()[1].
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Importieren"), Qt::LeftButton);
    // An empty first difference means the league bytes are identical, so No wrote nothing.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(t.dialoge.texte().size(), 2u);
    // The preview numbers each player as "n. Vorname Nachname (date)" and separates entries with
    // \r.
    EXPECT_NE(
        t.dialoge.texte()[1].find("1. Vadide Ridu (05.03.1976)\r2. Anna Berg-Lutz (01.01.1930)"), std::string::npos);

    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Ja);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Importieren"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The roster shows names as "Nachname, Vorname" when NachnameZuerst is set and as "Vorname
    // Nachname" otherwise.
    const bool nachname = liga().NachnameZuerst != 0;
    EXPECT_EQ(kaderNamen(liga(), 3), (std::vector<std::string>{nachname ? "Ridu, Vadide" : "Vadide Ridu",
                                         nachname ? "Berg-Lutz, Anna" : "Anna Berg-Lutz"}));
    // Every fixture with team 3 at home or away must have Status 3 after the import.
    for (const auto& runde : liga().Paarungen)
        for (const PaarungEintrag& p : runde)
            if (p.Heim == 3 || p.Gast == 3)
                EXPECT_EQ(p.Status, 3);
    // The screen's Kader table must show just the two imported players.
    EXPECT_EQ(zeilen("Kader").size(), 2);
}

// Enabling an empty list fills it from the roster; unticking and the arrows change only that list.
TEST_F(TeamsScreen, StatisticsListsAreEditedOneListAtATime)
{
    fenster->teamWaehlen(2);
    const TeamEintrag& team = liga().Teams[2];
    klick("HinRueckrunde");
    TStatListen& dialog = fenster->statListen();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(unbenannt(dialog), "");
    QListWidget* hinrunde = finde<QListWidget>(&dialog, "Liste2");
    // The list stays disabled until its Aktiv box is ticked.
    EXPECT_FALSE(hinrunde->isEnabled());

    finde<QCheckBox>(&dialog, "Aktiv2")->click();
    EXPECT_EQ(team.StatListeAktiv[2], 1);
    const auto spieler = kaderNamen(liga(), 2);
    ASSERT_EQ(hinrunde->count(), static_cast<int>(spieler.size()));
    // Both arrays are 1-based, so widget row i matches StatListen[2][i+1] and Kader[i+1].
    for (int i = 0; i < hinrunde->count(); ++i)
        EXPECT_EQ(team.StatListen[2][static_cast<std::size_t>(i + 1)].SpielerId, team.Kader[i + 1].SpielerId);

    hinrunde->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(team.StatListen[2][1].Angehakt, 0);
    hinrunde->setCurrentRow(0);
    // Runter2 moves the selected row 0 down one, swapping slots 1 and 2 of list 2.
    QTest::mouseClick(finde<QToolButton>(&dialog, "Runter2"), Qt::LeftButton);
    EXPECT_EQ(team.StatListen[2][2].SpielerId, team.Kader[1].SpielerId);
    EXPECT_EQ(team.StatListen[2][1].SpielerId, team.Kader[2].SpielerId);
    EXPECT_EQ(hinrunde->currentRow(), 1) << "the moved player stays selected";
    // The unticked state travels with the player to row 1.
    EXPECT_EQ(hinrunde->item(1)->checkState(), Qt::Unchecked);
    // List 1 is neither switched on nor filled by work on list 2.
    EXPECT_EQ(team.StatListeAktiv[1], 0);
    EXPECT_EQ(team.StatListen[1][1].SpielerId, 0) << "the season list is untouched";
    // The move is recorded as one undo step under this name.
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Statistikliste umsortiert");
    hinrunde->setFocus();
    QTest::keyClick(hinrunde, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(team.StatListen[2][1].SpielerId, team.Kader[1].SpielerId) << "Ctrl+Up moves him back";
    EXPECT_EQ(hinrunde->currentRow(), 0);

    // Unticking switches the list off and empties the widget.
    finde<QCheckBox>(&dialog, "Aktiv2")->click();
    EXPECT_EQ(team.StatListeAktiv[2], 0);
    EXPECT_EQ(hinrunde->count(), 0);
}

// The boxes recompute the report and are remembered; printing lays the report out under the title.
TEST_F(TeamsScreen, TeamCheckReportsRemembersAndPrints)
{
    klick("Teamcheck");
    TTeamcheck& dialog = fenster->teamcheck();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(unbenannt(dialog), "");
    EXPECT_EQ(finde<QLabel>(&dialog, "Kopf")->text(), "Teamcheck - Hinrunde");
    EXPECT_TRUE(
        dialog.berichtText().startsWith(QStringLiteral("Folgende Stammspieler haben mehrere Spiele in Folge nicht")));
    // Choosing round 1 also renames the header, checked just below.
    finde<QComboBox>(&dialog, "Runde")->setCurrentIndex(1);
    finde<QComboBox>(&dialog, "MinErsatz")->setCurrentIndex(3);
    EXPECT_EQ(finde<QLabel>(&dialog, "Kopf")->text(), "Teamcheck - Rückrunde");
    // The expected report comes from teamcheckBericht with the same settings, joined by newlines,
    // so the dialog must show exactly that text.
    TeamcheckEinstellung e;
    e.runde = 1;
    e.minErsatz = 3;
    QStringList erwartet;
    for (const std::string& z : teamcheckBericht(t.sitzung, e))
        erwartet << qt(z);
    EXPECT_EQ(dialog.berichtText(), erwartet.join(QLatin1Char('\n')));

    const std::filesystem::path pdf = t.ordner.pfad() / "teamcheck.pdf";
    // The print dialog is replaced: the printer writes a PDF into the test folder and true counts
    // as accepted.
    dialog.druckDialog = [&](QPrinter& drucker, QWidget*) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(qtPfad(pdf));
        return true;
    };
    QTest::mouseClick(finde<QPushButton>(&dialog, "Drucken"), Qt::LeftButton);
    // Printing has already happened; only reading the PDF back needs pdftotext.
    if (!test::werkzeugDa("pdftotext"))
        GTEST_SKIP() << "pdftotext missing";
    const auto seiten = test::pdfSeiten(pdf);
    ASSERT_FALSE(seiten.empty());
    const auto erste = test::pdfZeilen(seiten[0]);
    ASSERT_GE(erste.size(), 2u);
    // The title line holds the league name and the session's current time in brackets.
    EXPECT_EQ(erste[0], "Teamcheck " + liga().Liga.text() + " (" + t.sitzung.jetzt().text() + ")");
    EXPECT_EQ(erste[1].rfind("Folgende Stammspieler", 0), 0u);
    const test::PdfWort* titel = test::wortSuchen(seiten[0], "Teamcheck");
    const test::PdfWort* bericht = test::wortSuchen(seiten[0], "Folgende");
    ASSERT_TRUE(titel && bericht);
    EXPECT_GT(bericht->y - titel->y, 3 * 10.0) << "the report starts at the fifth line";

    QTest::mouseClick(finde<QPushButton>(&dialog, "Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Closing stores the settings: TeamsCheck[1] takes the round index 1, TeamsCheck[3] takes the
    // MinErsatz index 3, and TeamsCheck[2] stays 0.
    EXPECT_EQ(liga().TeamsCheck[1], 1);
    EXPECT_EQ(liga().TeamsCheck[2], 0);
    EXPECT_EQ(liga().TeamsCheck[3], 3);
}

// The sorted list comes back by signal; with "global" the roster follows it.
TEST_F(TeamsScreen, ResortingPlayersForAFixtureSide)
{
    // Built directly rather than through the window, so zeigen can be given any list.
    TSpielerSortieren dialog(t.sitzung, fenster.get());
    // Slot 0 stays unused and the zero slots after 3 hold no player, so three rows are expected.
    Feld<Byte, 40> liste{};
    const TeamEintrag& team = liga().Teams[1];
    const int a = team.Kader[1].SpielerId;
    const int b = team.Kader[2].SpielerId;
    const int c = team.Kader[3].SpielerId;
    liste[1] = static_cast<Byte>(a);
    liste[2] = static_cast<Byte>(b);
    liste[3] = static_cast<Byte>(c);
    dialog.zeigen(1, liste);
    EXPECT_EQ(unbenannt(dialog), "");
    QListWidget* anzeige = finde<QListWidget>(&dialog, "Liste");
    ASSERT_EQ(anzeige->count(), 3);
    EXPECT_EQ(anzeige->item(0)->text(), qt(spielerName(liga(), a)));
    // Player a starts at row 0; two Ctrl+Down moves take him to row 2, and the third changes
    // nothing.
    QTest::keyClick(anzeige, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(anzeige, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(anzeige, Qt::Key_Down, Qt::ControlModifier);  // already at the bottom
    EXPECT_EQ(dialog.liste()[1], b);
    EXPECT_EQ(dialog.liste()[2], c);
    EXPECT_EQ(dialog.liste()[3], a);
    EXPECT_EQ(anzeige->currentRow(), 2);

    // The spy is attached before closing; closing with reject still emits sortiert once.
    QSignalSpy sortiert(&dialog, &TSpielerSortieren::sortiert);
    const std::string vorher = test::bytesVon(liga());
    dialog.reject();
    EXPECT_EQ(sortiert.count(), 1);
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "") << "the roster stays without global";

    // Reopened with the sorted order; with Global ticked, Schliessen writes it into roster slots 1
    // to 3 and reports it.
    dialog.zeigen(1, dialog.liste());
    finde<QCheckBox>(&dialog, "Global")->setChecked(true);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Schliessen"), Qt::LeftButton);
    EXPECT_EQ(team.Kader[1].SpielerId, b);
    EXPECT_EQ(team.Kader[2].SpielerId, c);
    EXPECT_EQ(team.Kader[3].SpielerId, a);
    EXPECT_EQ(t.dialoge.texte().back(), "Die Einstellung wurde global übernommen !");
}

// The contacts dialog works on the current team; its edits show on the team page at once.
TEST_F(TeamsScreen, ContactsAreEditedFromTheTeamPage)
{
    fenster->teamWaehlen(4);
    // Tab index 1 holds the Kontakte label and the button that opens the contacts dialog.
    finde<QTabWidget>("Seiten")->setCurrentIndex(1);
    klick("AnschriftenAendern");
    TAnschriften& dialog = fenster->anschriften();
    ASSERT_TRUE(dialog.isVisible());
    QComboBox* name = finde<QComboBox>(&dialog, "Name");
    name->setFocus();
    // Selecting all first makes the typed text replace the current name.
    name->lineEdit()->selectAll();
    QTest::keyClicks(name, QStringLiteral("Erika Muster"));
    QTest::mouseClick(finde<QPushButton>(&dialog, "Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(liga().Teams[4].Anschriften[1].Name.text(), "Erika Muster");
    const std::string erwartet
        = liga().AnschriftArten[1].text() + ": " + liga().Teams[4].Anschriften[1].Vorname.text() + " Erika Muster";
    // The label starts with the contact type, the first name and the new last name, so the edit is
    // shown without reopening the page.
    EXPECT_TRUE(finde<QLabel>("Kontakte")->text().startsWith(qt(erwartet)));

    klick("Quittungen");
    EXPECT_TRUE(fenster->quittungen().isVisible());
}

// Letters the league file cannot hold: the dialog says which and stores the nearest ones only on Yes.
TEST_F(TeamsScreen, NamesOutsideTheFilesCharacterSetAreAskedAbout)
{
    fenster->teamWaehlen(1);
    // The row count before saving, so exactly one new row can be checked.
    const int vorher = static_cast<int>(zeilen("Kader").size());
    klick("NeuerSpieler");
    TSpielerNeu& dialog = fenster->spielerNeu();
    // QTest types ASCII only: the names are inserted as a paste would.
    for (const auto& [feld, name] : {std::pair{"Vorname", "Łukasz"}, std::pair{"Nachname", "Yılmaz-Şahin"}}) {
        QLineEdit* f = finde<QLineEdit>(&dialog, feld);
        f->setFocus();
        f->selectAll();
        f->insert(QString::fromUtf8(name));
    }
    tippen(finde<QLineEdit>(&dialog, "GebDatum"), QStringLiteral("1.2.1990"));
    const std::string bytes = test::bytesVon(liga());
    // No answers the question about letters the file cannot hold.
    t.dialoge.antworte(Antwort::Nein);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Speichern"), Qt::LeftButton);
    ASSERT_FALSE(t.dialoge.texte().empty());
    const std::string frage = t.dialoge.texte()[0];
    // The question lists the letters, separated by blanks, and the names as they would be stored.
    EXPECT_NE(frage.find("Ł ı Ş"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Lukasz Yilmaz-Sahin"), std::string::npos) << frage;
    EXPECT_TRUE(dialog.isVisible()) << "No keeps the dialog open with what was typed";
    EXPECT_EQ(test::ersterUnterschied(bytes, test::bytesVon(liga())), "");

    // Yes accepts the nearest letters; the No answers the next question the save asks.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Speichern"), Qt::LeftButton);
    ASSERT_EQ(static_cast<int>(zeilen("Kader").size()), vorher + 1);
    // The new player is found through the roster slot now selected in the window.
    const SpielerEintrag& s = liga().Spieler[liga().Teams[1].Kader[fenster->platz()].SpielerId];
    EXPECT_EQ(s.Vorname.text(), "Lukasz");
    EXPECT_EQ(s.Nachname.text(), "Yilmaz-Sahin");
}

// Saves pictures of three dialogs into the folder named by BRAX_SCREENSHOTS and is skipped when
// the variable is empty or unset.
TEST_F(TeamsScreen, BildschirmfotoDialoge)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    fenster->teamWaehlen(2);
    klick("Teamcheck");
    finde<QComboBox>(&fenster->teamcheck(), "MinStamm")->setCurrentIndex(1);
    // The short wait lets the dialog repaint after the change before grab copies it.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->teamcheck().grab().save(ordner + "/teamcheck.png"));
    // Each dialog is closed before the next one is opened from the window.
    fenster->teamcheck().accept();
    klick("HinRueckrunde");
    finde<QCheckBox>(&fenster->statListen(), "Aktiv2")->click();
    QTest::qWait(200);
    EXPECT_TRUE(fenster->statListen().grab().save(ordner + "/statistiklisten.png"));
    fenster->statListen().accept();
    klick("ListeImportieren");
    QPlainTextEdit* text = finde<QPlainTextEdit>(&fenster->spielerliste(), "Text");
    // Tab-separated lines, the last one without a date, give the preview something to show.
    text->setPlainText(QStringLiteral("Anna\tBerg\t12.04.1988\nJonas\tKrüger\t03.11.1975\nMira\tSeidel\t"));
    QTest::qWait(200);
    EXPECT_TRUE(fenster->spielerliste().grab().save(ordner + "/spielerliste-import.png"));
}

}  // namespace
}  // namespace brax
