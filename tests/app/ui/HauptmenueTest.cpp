/*
 * Checks the main menu of a program started with a demo league. The tests cover which picture
 * buttons open which screens, how those screens block the menu, the hover picture and the growing
 * service panel, the questions asked before leaving the program, and the live and lock labels. The
 * fixture starts the program, clears start-up messages and keeps the main menu; bild finds a
 * picture button by object name. Answers are queued on the scripted dialogs in the order the
 * questions come, and tests read back the texts that were asked.
 */
#include "GuiFixture.h"
#include "app/ui/TCredits.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TServicemenue.h"
#include "core/Sitzung.h"
#include "output/ui/TStatistiken.h"
#include "results/ui/TErgebnisse.h"
#include "stats/ui/TGrunddaten.h"
#include "teams/ui/TTeams.h"
#include "ui/TBildKnopf.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brax {
namespace {

using test::GuiInstallation;

struct MitLiga : ::testing::Test {
    GuiInstallation g;
    THauptmenue* haupt = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(g.starten({g.liga("Demo.Lga").string()}));
        g.dialoge.leeren();
        haupt = &g.programm->hauptmenue();
    }
    TBildKnopf* bild(const char* name) { return haupt->findChild<TBildKnopf*>(name); }
    Sitzung& sitzung() { return g.programm->sitzung(); }
};

// The results overview opens over the menu on the half the month suggests.
TEST_F(MitLiga, ResultsButtonOpensTheOverviewOnTheHalfOfTheMonth)
{
    ASSERT_TRUE(bild("ErgebnisseBild")->isEnabled());
    EXPECT_EQ(bild("ErgebnisseBild")->toolTip(), "Paarungen erstellen, Ergebnisse eintragen");
    // Each case pairs a day with the half the overview should open on. The day is set through
    // g.heute, because the fixture's clock reads it on every call.
    const struct {
        Datum tag;
        int runde;
    } faelle[] = {{Datum::ausTag(2026, 6, 1), 2}, {Datum::ausTag(2026, 7, 1), 1}};
    for (const auto& f : faelle) {
        g.heute = f.tag;
        // The document is marked saved first, so the later check proves that opening the overview
        // itself marks it changed.
        sitzung().dokument().gesichertMarkieren();
        QTest::mouseClick(bild("ErgebnisseBild"), Qt::LeftButton);
        TErgebnisse& ergebnisse = haupt->ergebnisse();
        EXPECT_TRUE(ergebnisse.isVisible());
        EXPECT_EQ(ergebnisse.windowModality(), Qt::WindowModal) << "the main window waits";
        EXPECT_EQ(ergebnisse.half(), f.runde) << f.tag.text();
        EXPECT_FALSE(sitzung().dokument().gesichert());
        QTest::mouseClick(ergebnisse.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
        EXPECT_FALSE(ergebnisse.isVisible());
    }
}

// The base-data screen opens over the main window, which takes no input meanwhile; leaving it
// stores the change and writes the safety copy.
TEST_F(MitLiga, BaseDataScreenOpensFromTheMenuAndLeavesASafetyCopy)
{
    ASSERT_TRUE(bild("GrunddatenBild")->isEnabled());
    QTest::mouseClick(bild("GrunddatenBild"), Qt::LeftButton);
    TGrunddaten& grunddaten = haupt->grunddaten();
    ASSERT_TRUE(grunddaten.isVisible());
    EXPECT_NE(grunddaten.windowModality(), Qt::NonModal);
    grunddaten.findChild<QLineEdit*>("Region")->setText(QStringLiteral("Bezirk Nord"));
    // The safety copy is the Files folder plus the league short name with .Tmp. It is removed
    // first, so if it exists afterwards, leaving the screen wrote it.
    const auto kopie = sitzung().ordner.FilesPfad / (sitzung().liga().Kurzname.text() + ".Tmp");
    std::filesystem::remove(kopie);
    QTest::mouseClick(grunddaten.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(grunddaten.isVisible());
    EXPECT_EQ(sitzung().liga().Region.text(), "Bezirk Nord");
    EXPECT_TRUE(std::filesystem::exists(kopie));
    EXPECT_TRUE(g.dialoge.texte().empty());
}

TEST_F(MitLiga, TeamsButtonOpensTheRosterScreenOverTheMenu)
{
    ASSERT_TRUE(bild("TeamsBild")->isEnabled());
    QTest::mouseClick(bild("TeamsBild"), Qt::LeftButton);
    TTeams& teams = haupt->teams();
    EXPECT_TRUE(teams.isVisible());
    EXPECT_EQ(teams.windowModality(), Qt::WindowModal) << "the main window waits";
    EXPECT_EQ(teams.windowTitle(), "Braxmoor - Teams und Spieler");
    EXPECT_FALSE(sitzung().dokument().gesichert()) << "opening the roster screen counts as a change";
    QTest::mouseClick(teams.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(teams.isVisible());
}

TEST_F(MitLiga, StatisticsButtonOpensTheStatisticsScreen)
{
    ASSERT_TRUE(bild("StatistikBild")->isEnabled());
    QTest::mouseClick(bild("StatistikBild"), Qt::LeftButton);
    TStatistiken& statistiken = haupt->statistiken();
    EXPECT_TRUE(statistiken.isVisible());
    EXPECT_EQ(statistiken.windowModality(), Qt::WindowModal) << "the main window waits";
    EXPECT_EQ(statistiken.windowTitle(), "Braxmoor - Statistiken");
    QTest::mouseClick(statistiken.findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    EXPECT_FALSE(statistiken.isVisible());
}

TEST_F(MitLiga, LaterScreensAreShownButDisabled)
{
    // Lists the buttons for later screens: each must be visible yet disabled, and its tooltip must
    // say so.
    for (const char* name : {"AbgleichBild"}) {
        EXPECT_TRUE(bild(name)->isVisibleTo(haupt)) << name;
        EXPECT_FALSE(bild(name)->isEnabled()) << name;
        EXPECT_TRUE(bild(name)->toolTip().endsWith("(Folgt in einer späteren Version)")) << name;
    }
    EXPECT_EQ(bild("DateiBild")->toolTip(), "Laden, Speichern, Hilfe, Beenden");
    EXPECT_TRUE(bild("DateiBild")->isEnabled());
}

TEST_F(MitLiga, FileButtonOpensTheFileScreenWithSaveAndBack)
{
    QTest::mouseClick(bild("DateiBild"), Qt::LeftButton);
    TDateiVerwaltung& datei = haupt->dateiVerwaltung();
    EXPECT_TRUE(datei.isVisible());
    // Either form of modality passes.
    EXPECT_TRUE(datei.isModal() || datei.windowModality() != Qt::NonModal);
    EXPECT_TRUE(datei.findChild<QToolButton*>("LigaSpeichern")->isEnabled());
    EXPECT_FALSE(datei.findChild<QToolButton*>("Zurueck")->isHidden());
}

TEST_F(MitLiga, HoverPictureAndGrowingServicePanel)
{
    TBildKnopf* datei = bild("DateiBild");
    // One enter event is built and reused for both buttons.
    QEnterEvent betreten(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(datei, &betreten);
    EXPECT_TRUE(datei->hoverSichtbar());
    // A move over the menu, far from the button, must take the hover picture away.
    QMouseEvent bewegen(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(haupt, &bewegen);
    EXPECT_FALSE(datei->hoverSichtbar());

    TServicemenue& service = haupt->servicemenue();
    QApplication::sendEvent(bild("HilfeBild"), &betreten);
    ASSERT_TRUE(service.isVisible());
    // The service panel starts as a 30-pixel strip at the corner and grows. The wait ends once
    // waechst reports false, and the height is then 150.
    EXPECT_EQ(service.geometry().topLeft(), QPoint(3, 3));
    EXPECT_EQ(service.height(), 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.waechst(); }, 2000));
    EXPECT_EQ(service.height(), 150);
    EXPECT_FALSE(service.supportanfrage()->isEnabled());
    EXPECT_FALSE(service.fehlerMelden()->isEnabled());

    QTest::mouseClick(service.kontakt(), Qt::LeftButton);
    EXPECT_TRUE(haupt->credits().isVisible());
    EXPECT_EQ(haupt->credits().windowTitle(), "Credits");
    EXPECT_FALSE(service.isVisible());
}

TEST_F(MitLiga, QuestionsBeforeLeavingTheProgram)
{
    std::vector<QUrl> geoeffnet;
    haupt->adresseOeffnen = [&](const QUrl& url) { geoeffnet.push_back(url); };
    // Four answers in order: Nein then Ja for the two clicks on the league label, Nein for the
    // maker page, Ja for the update. Only the Ja answers open an address, which gives two entries
    // in geoeffnet.
    g.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja).antworte(Antwort::Nein).antworte(Antwort::Ja);
    QTest::mouseClick(haupt->findChild<QPushButton*>("LigaLabel"), Qt::LeftButton);
    QTest::mouseClick(haupt->findChild<QPushButton*>("LigaLabel"), Qt::LeftButton);
    QTest::mouseClick(bild("HerstellerBild"), Qt::LeftButton);
    haupt->UpdateClick();
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[0], QUrl::fromLocalFile(QString::fromStdString(g.files().string())));
    // Only the end of the update address is checked.
    EXPECT_TRUE(geoeffnet[1].toString().endsWith("Projekte.asp?Bereich=BRAX&Page=Update&Lang="));
    EXPECT_EQ(g.dialoge.texte(),
        (std::vector<std::string>{"Soll das Dateiverzeichnis geöffnet werden ?",
            "Soll das Dateiverzeichnis geöffnet werden ?", "Möchten Sie die Vardel Software - Homepage besuchen ?",
            "Möchten Sie nach einem neuen Update suchen ?"}));
}

TEST_F(MitLiga, LiveLabelFollowsTheHiddenAdminBox)
{
    auto* live = haupt->findChild<QLabel*>("LiveLabel");
    auto* admin = haupt->findChild<QCheckBox*>("IsAdmin");
    EXPECT_TRUE(admin->isHidden());
    EXPECT_FALSE(live->isVisible());
    admin->setChecked(true);
    // The hidden box is checked and its handler run directly; the league then counts as live and
    // the label shows.
    haupt->IsAdminClick();
    EXPECT_EQ(sitzung().liga().IstLive, 1);
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(live->text(), "Diese Staffel wurde über RereRudod erstellt!");

    auto* sperre = haupt->findChild<QPushButton*>("OnlineSperre");
    EXPECT_TRUE(sperre->isHidden());
    haupt->onlineSperreZeigen("Die Online-Staffel ist bis 20:40 gesperrt !");
    QTest::mouseClick(sperre, Qt::LeftButton);
    ASSERT_EQ(g.dialoge.texte().size(), 1u);
    // rfind at position 0 checks that the message begins with the fixed lead-in; the rest of the
    // text is not checked.
    EXPECT_EQ(g.dialoge.texte()[0].rfind("Die Staffel ist online gerade gesperrt.\r\r", 0), 0u);
    // Loading a league hides the lock label again. The admin box changed the
    // league, so the load asks first.
    g.dialoge.antworte(Antwort::Ja);
    // The file chooser is replaced, so loading picks a fresh league copy named Zwei.Lga.
    haupt->dateiVerwaltung().dateiWahl
        = [&](QWidget*, const QString&) { return QString::fromStdString(g.liga("Zwei.Lga").string()); };
    haupt->DateiClick();
    QTest::mouseClick(haupt->dateiVerwaltung().findChild<QToolButton*>("LigaLaden"), Qt::LeftButton);
    EXPECT_TRUE(sperre->isHidden());
    EXPECT_FALSE(live->isVisible());
}

}  // namespace
}  // namespace brax
