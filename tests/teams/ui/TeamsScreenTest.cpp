/*
 * Screen tests of the roster window, each on a fresh demo league from the TeamsScreen fixture,
 * driving lists, buttons and dialogs with simulated keys and clicks. Each test checks both the
 * league data and what the widgets show. Message boxes go through the session's scripted dialogs:
 * a test queues answers with antworte or immer before the step that asks, and reads the recorded
 * texts afterwards. Several tests compare byte images of the whole league to prove that undo
 * restores everything or that a locked command changed nothing.
 */
#include "TeamsFenster.h"
#include "Zugaenglichkeit.h"
#include "core/Sitzung.h"
#include "teams/Kader.h"
#include "teams/Vermerke.h"
#include "teams/ui/TSperrliste.h"
#include "teams/ui/TSpielerEdit.h"
#include "teams/ui/TSpielerNeu.h"
#include "teams/ui/TTeamName.h"
#include "teams/ui/TTeams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace brax {
namespace {

// Create mode: the split "Dackeldorf 3" is offered, the new team becomes current; rename keeps its slot.
TEST_F(TeamsScreen, TeamsAreCreatedAndRenamedThroughTheNamingDialog)
{
    klick("NeuesTeam");
    TTeamName& dialog = fenster->teamName();
    ASSERT_TRUE(dialog.isVisible());
    QPushButton* speichern = finde<QPushButton>(&dialog, "Speichern");
    QLineEdit* name = finde<QLineEdit>(&dialog, "Name");
    tippen(name, QStringLiteral("Da"));
    // Two characters are below the minimum, so Save stays disabled.
    EXPECT_FALSE(speichern->isEnabled()) << "at least three characters";
    // Without a prior selectAll the keys append, so the field now reads "Dackeldorf 3".
    QTest::keyClicks(name, QStringLiteral("ckeldorf 3"));
    EXPECT_EQ(finde<QLineEdit>(&dialog, "NameLang")->text(), "Dackeldorf 3") << "the long name follows";
    // Yes takes the offered split of "Dackeldorf 3" into name and number, whose message starts
    // with "Meinen Sie vielleicht :"; No answers the second message, and exactly two are expected.
    t.dialoge.antworte(Antwort::Ja).antworte(Antwort::Nein);
    QTest::keyClick(name, Qt::Key_Return);  // to "Nr."
    // The first Return only moved the focus to "Nr."; this second one saves the team.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);  // Enter in "Nr." saves
    EXPECT_FALSE(dialog.isVisible());
    // The demo league fills slots 1 to 6, so the new team lands in slot 7, stored as name
    // "Dackeldorf" with TeamNr 3.
    EXPECT_EQ(teamName(7), "Dackeldorf");
    EXPECT_EQ(liga().Teams[7].TeamNr, 3);
    EXPECT_EQ(fenster->team(), 7);
    // The list and the header show the team number as the Roman numeral "(III)".
    EXPECT_EQ(zeilen("TeamListe").last(), "Dackeldorf (III)");
    EXPECT_EQ(finde<QLabel>("Kopf")->text(), "Dackeldorf (III)");
    ASSERT_EQ(t.dialoge.texte().size(), 2u);
    EXPECT_EQ(t.dialoge.texte()[0].rfind("Meinen Sie vielleicht :", 0), 0u);

    // Rename by F2 on the list; the name of another team with the same number is refused.
    t.dialoge.leeren();
    finde<QListView>("TeamListe")->setFocus();
    // F2 on the list renames the current team, here the new team 7.
    QTest::keyClick(finde<QListView>("TeamListe"), Qt::Key_F2);
    ASSERT_TRUE(dialog.isVisible());
    // Copying both the name and the number of team 1 makes a duplicate, so the save is refused
    // with "existiert bereits !" and team 7 keeps its name.
    tippen(name, QString::fromStdString(teamName(1)));
    finde<QComboBox>(&dialog, "Nr")->setCurrentText(QString::number(liga().Teams[1].TeamNr));
    QTest::mouseClick(speichern, Qt::LeftButton);
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_NE(t.dialoge.texte()[0].find("existiert bereits !"), std::string::npos);
    EXPECT_EQ(teamName(7), "Dackeldorf");
    tippen(name, QStringLiteral("SV Dackeldorf"));
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(teamName(7), "SV Dackeldorf");
    // The rename is recorded as an undo step named "Team umbenannt".
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Team umbenannt");
}

// Deleting team 2 closes up the slots and its fixtures; one undo brings every byte back.
TEST_F(TeamsScreen, DeletingATeamCanBeUndoneByteForByte)
{
    // Byte image of the whole league, compared after the undo.
    const std::string vorher = test::bytesVon(liga());
    const std::string dritter = teamName(3);
    fenster->teamWaehlen(2);
    t.dialoge.antworte(Antwort::Ja);
    klick("TeamLoeschen");
    // Deleting slot 2 moves every later team up one slot, so team 3's name is now in slot 2 and
    // slot 6 is empty.
    EXPECT_EQ(teamName(2), dritter);
    EXPECT_TRUE(liga().Teams[6].Name.leer());
    EXPECT_EQ(zeilen("TeamListe").size(), 5);
    // The fixtures are renumbered with the teams, so no pairing refers to slot 6 or higher.
    for (const auto& runde : liga().Paarungen)
        for (const PaarungEintrag& p : runde)
            EXPECT_TRUE(p.Heim <= 5 && p.Gast <= 5);
    ASSERT_TRUE(t.sitzung.dokument().rueckgaengig());
    // ersterUnterschied returns an empty string when no byte differs.
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");
    EXPECT_EQ(zeilen("TeamListe").size(), 6) << "the list follows the undo";
}

TEST_F(TeamsScreen, KeyboardMovesTeamsAndPlayersAndDeletesAPlayer)
{
    const std::string erster = teamName(1);
    QListView* teams = finde<QListView>("TeamListe");
    teams->setFocus();
    // Ctrl+Down moves the current team one slot down, so the team in slot 1 ends up in slot 2.
    QTest::keyClick(teams, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(teamName(2), erster);
    EXPECT_EQ(fenster->team(), 2) << "the selection follows the team";

    QListView* kader = finde<QListView>("Kader");
    const int a = liga().Teams[2].Kader[1].SpielerId;
    const int b = liga().Teams[2].Kader[2].SpielerId;
    kader->setFocus();
    // Ctrl+Down on the roster swaps roster slots 1 and 2 of the moved team, and the selection
    // follows to slot 2.
    QTest::keyClick(kader, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(liga().Teams[2].Kader[1].SpielerId, b);
    EXPECT_EQ(liga().Teams[2].Kader[2].SpielerId, a);
    EXPECT_EQ(fenster->platz(), 2);

    // List rows start at 0 and roster slots at 1, so row 1 shows slot 2, the moved player a.
    const QString zeile = zeilen("Kader")[1];
    // immer answers every following message with Yes, including the delete confirmation.
    t.dialoge.immer(Antwort::Ja);
    QTest::keyClick(kader, Qt::Key_Delete);
    EXPECT_TRUE(liga().Spieler[a].Nachname.leer()) << "the record is freed";
    EXPECT_FALSE(zeilen("Kader").contains(zeile));
    ASSERT_FALSE(t.dialoge.texte().empty());
    EXPECT_EQ(t.dialoge.texte()[0].rfind("Soll der Spieler", 0), 0u);
}

TEST_F(TeamsScreen, KampflosPlayerIsAddedInOrange)
{
    fenster->teamWaehlen(3);
    // The Kampflos button appends a placeholder line ending in ". KAMPFLOS", drawn in orange (red
    // 255, green 128, blue 0).
    klick("Kampflos");
    const QListView* kader = finde<QListView>("Kader");
    const QModelIndex letzte = kader->model()->index(kader->model()->rowCount() - 1, 0);
    EXPECT_TRUE(letzte.data().toString().endsWith(". KAMPFLOS"));
    EXPECT_EQ(letzte.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0x80, 0x00));
    // platz is one above the row because roster slots count from 1.
    EXPECT_EQ(fenster->platz(), letzte.row() + 1);
}

TEST_F(TeamsScreen, TeamDataAreStoredAsTheyChange)
{
    fenster->teamWaehlen(2);
    // Page index 1 holds the team data fields.
    finde<QTabWidget>("Seiten")->setCurrentIndex(1);
    QLineEdit* zeit = finde<QLineEdit>("Zeit");
    // "2000" is normalised to "20:00" on Return, both in the league and in the field.
    tippen(zeit, QStringLiteral("2000"));
    QTest::keyClick(zeit, Qt::Key_Return);
    EXPECT_EQ(liga().Teams[2].Zeit.text(), "20:00");
    EXPECT_EQ(zeit->text(), "20:00");
    // "12" is not a valid time: the stored time is cleared and one message names the error.
    tippen(zeit, QStringLiteral("12"));
    QTest::keyClick(zeit, Qt::Key_Return);
    EXPECT_TRUE(liga().Teams[2].Zeit.leer());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Uhrzeit ist nicht gültig !"});

    QComboBox* tag = finde<QComboBox>("Spieltag2");
    tag->setFocus();
    // The combo box change is stored at once, without a separate save.
    QTest::keyClick(tag, Qt::Key_Down);
    EXPECT_EQ(liga().Teams[2].Spieltag2, tag->currentIndex());
    finde<QCheckBox>("VerlegBefreit")->click();
    EXPECT_EQ(liga().Teams[2].VerlegBefreit, 1);
    // A field still being typed in is stored when the screen is left.
    tippen(finde<QLineEdit>("Ballfarbe"), QStringLiteral("Orange"));
    klick("Zurueck");
    EXPECT_EQ(liga().Teams[2].Ballfarbe.text(), "Orange");
    // The screen is shown again and team 2 selected, because the rest of the test works on the
    // open window.
    fenster->zeigen();
    fenster->teamWaehlen(2);

    // Withdrawn: both messages, the fixtures of the team emptied on Yes, the name red.
    t.dialoge.leeren();
    // The Yes is meant for the question whether all games of the team are deleted; the withdrawal
    // notice comes first.
    t.dialoge.antworte(Antwort::Ja);
    finde<QCheckBox>("Zurueckgezogen")->click();
    EXPECT_EQ(liga().Teams[2].Zurueckgezogen, 1);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Achtung ! Das Team ist nun zurückgezogen !",
                                     "Sollen alle Spiele des Teams gelöscht werden ?"}));
    for (const auto& runde : liga().Paarungen)
        for (const PaarungEintrag& p : runde)
            EXPECT_TRUE(p.Heim != 2 && p.Gast != 2);
    // List row 1 is team 2, shown in red once withdrawn.
    const QModelIndex zwei = finde<QListView>("TeamListe")->model()->index(1, 0);
    EXPECT_EQ(zwei.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // No is queued for whatever asks next, so the struck flag is set without further changes.
    t.dialoge.antworte(Antwort::Nein);
    finde<QCheckBox>("Gestrichen")->click();
    EXPECT_EQ(liga().Teams[2].Zurueckgezogen, 0) << "struck clears withdrawn";
    EXPECT_EQ(liga().Teams[2].Gestrichen, 1);
}

TEST_F(TeamsScreen, BlockedListAndNotes)
{
    fenster->teamWaehlen(1);
    // The blocked-players dialog of team 1 adds an entry when Return is pressed in the number
    // field.
    klick("SperrlisteAendern");
    TSperrliste& sperre = fenster->sperrliste();
    ASSERT_TRUE(sperre.isVisible());
    tippen(finde<QLineEdit>(&sperre, "Name"), QStringLiteral("Max Muster"));
    tippen(finde<QLineEdit>(&sperre, "TeamNr"), QStringLiteral("II/6"));
    QTest::keyClick(finde<QLineEdit>(&sperre, "TeamNr"), Qt::Key_Return);
    // The first entry goes to index 1 of the blocked list, and the screen label counts the
    // entries.
    EXPECT_EQ(liga().Teams[1].Sperrliste[1].text(), "Max Muster");
    EXPECT_EQ(liga().Teams[1].SperrlisteNr[1].text(), "II/6");
    EXPECT_EQ(finde<QLabel>("SperrText")->text(), "1 Spieler für dieses Team gesperrt");
    // After the entry is added, clicking Hinzufuegen with no name yields only the missing-name
    // message.
    QTest::mouseClick(finde<QPushButton>(&sperre, "Hinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Bitte geben Sie einen Namen an !"});
    QTest::keyClick(&sperre, Qt::Key_Escape);

    // Notes: saved by the button; a changed memo is offered for saving before another team is shown.
    t.dialoge.leeren();
    // Page index 2 holds the notes; their Save button is enabled only after a memo changes.
    finde<QTabWidget>("Seiten")->setCurrentIndex(2);
    QPushButton* speichern = finde<QPushButton>("VermerkSpeichern");
    EXPECT_FALSE(speichern->isEnabled());
    finde<QPlainTextEdit>("VermerkOffiziell")->setPlainText(QStringLiteral("Heimspiele in der Nordhalle"));
    EXPECT_TRUE(speichern->isEnabled());
    QTest::mouseClick(speichern, Qt::LeftButton);
    // The true flag selects the official note file of team 1.
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 1, true)), "Heimspiele in der Nordhalle");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Der Vermerk wurde gespeichert !"});
    finde<QPlainTextEdit>("VermerkIntern")->setPlainText(QStringLiteral("Hallenschlüssel bei Herrn B."));
    // Switching teams with an unsaved internal memo asks whether to save it; Yes writes it to team
    // 1's internal note file.
    t.dialoge.antworte(Antwort::Ja);
    fenster->teamWaehlen(2);
    EXPECT_EQ(vermerkLesen(teamVermerkPfad(t.sitzung, 1, false)), "Hallenschlüssel bei Herrn B.");
    EXPECT_TRUE(finde<QPlainTextEdit>("VermerkIntern")->toPlainText().isEmpty()) << "team 2 has no notes";
}

TEST_F(TeamsScreen, OnlineLeagueLocksTheChangingCommands)
{
    // Marking the league live is an ordinary session edit of its base data; zeigen again makes the
    // screen read the lock.
    t.sitzung.bearbeiten("online", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& l) { l.IstLive = 1; });
    fenster->zeigen();
    for (const char* name : {"NeuesTeam", "Importieren", "Umbenennen", "TeamLoeschen", "NeuerSpieler",
             "SpielerLoeschen", "ListeImportieren", "SperrlisteAendern", "AnschriftenAendern"})
        EXPECT_FALSE(finde<QPushButton>(name)->isEnabled()) << name;
    // With the lock the edit button only opens the player for viewing.
    EXPECT_EQ(finde<QPushButton>("SpielerBearbeiten")->text(), "Spieler &ansehen");
    for (const QToolButton* k : fenster->findChildren<QToolButton*>()) {
        // The roster arrow buttons are found by the start of their accessible name.
        if (k->accessibleName().startsWith(QStringLiteral("Spieler nach"))) {
            EXPECT_TRUE(k->isHidden()) << "the roster arrows are hidden";
        }
    }
    const std::string vorher = test::bytesVon(liga());
    QListView* kader = finde<QListView>("Kader");
    kader->setFocus();
    // Delete and Ctrl+Down on the roster are also locked, so the league's bytes stay unchanged.
    QTest::keyClick(kader, Qt::Key_Delete);
    QTest::keyClick(kader, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");
}

// Choice A: checks first, then the new player in the lowest free record and his roster line.
TEST_F(TeamsScreen, NewPlayerIsAddedWithHisFlags)
{
    fenster->teamWaehlen(1);
    const int vorher = static_cast<int>(zeilen("Kader").size());
    klick("NeuerSpieler");
    TSpielerNeu& dialog = fenster->spielerNeu();
    ASSERT_TRUE(dialog.isVisible());
    tippen(finde<QLineEdit>(&dialog, "Vorname"), QStringLiteral("Lena"));
    // Lower-case "kampflos" is still refused as the reserved name "Kampflos", and no roster line
    // is added.
    tippen(finde<QLineEdit>(&dialog, "Nachname"), QStringLiteral("kampflos"));
    QTest::mouseClick(finde<QPushButton>(&dialog, "Speichern"), Qt::LeftButton);
    EXPECT_EQ(t.dialoge.texte(),
        std::vector<std::string>{"Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden."});
    EXPECT_EQ(static_cast<int>(zeilen("Kader").size()), vorher);

    tippen(finde<QLineEdit>(&dialog, "Nachname"), QStringLiteral("Sommer"));
    ASSERT_TRUE(finde<QLineEdit>(&dialog, "GebDatum")->isEnabled()) << "the demo league keeps birth dates";
    // The short date "5.3.85" is stored as "05.03.1985".
    tippen(finde<QLineEdit>(&dialog, "GebDatum"), QStringLiteral("5.3.85"));
    finde<QCheckBox>(&dialog, "Weiblich")->setChecked(true);
    // No answers the question, asked after saving, whether another player follows.
    t.dialoge.antworte(Antwort::Nein);  // no further player
    QTest::keyClick(finde<QCheckBox>(&dialog, "JuFo"), Qt::Key_Return);  // Enter on the last box saves
    EXPECT_FALSE(dialog.isVisible()) << t.dialoge.texte().back();
    const QStringList danach = zeilen("Kader");
    ASSERT_EQ(danach.size(), vorher + 1);
    // The roster line reads "slot. first name last name (w)" for a female player, with the slot of
    // the new player.
    EXPECT_TRUE(danach.contains(QStringLiteral("%1. Lena Sommer (w)").arg(fenster->platz())))
        << danach.join(QLatin1Char('|')).toStdString();
    const int id = liga().Teams[1].Kader[fenster->platz()].SpielerId;
    EXPECT_EQ(liga().Spieler[id].Weiblich, 1);
    EXPECT_EQ(liga().Spieler[id].JuFo, 0);
    EXPECT_EQ(liga().Spieler[id].GebDatum.text(), "05.03.1985");
}

// Choice C: a player of the club's other team joins as substitute with his home position.
TEST_F(TeamsScreen, SubstituteFromTheClubsOtherTeam)
{
    int zweite = 0;
    // Keeps the last slot whose TeamNr is 2, that is, a second team of a club.
    for (int t2 = 1; t2 <= 6; ++t2)
        if (liga().Teams[t2].TeamNr == 2)
            zweite = t2;
    ASSERT_NE(zweite, 0) << "the demo league has a club with two teams";
    fenster->teamWaehlen(zweite);
    klick("NeuerSpieler");
    TSpielerNeu& dialog = fenster->spielerNeu();
    // Choice C lists the players of the club's other team and disables the name fields; Save is
    // pressed without picking a row.
    finde<QRadioButton>(&dialog, "ArtC")->click();
    QListWidget* liste = finde<QListWidget>(&dialog, "ListeC");
    ASSERT_GT(liste->count(), 0);
    EXPECT_FALSE(finde<QLineEdit>(&dialog, "Nachname")->isEnabled()) << "C disables the fields";
    QTest::mouseClick(finde<QPushButton>(&dialog, "Speichern"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    const KaderPlatz& k = liga().Teams[zweite].Kader[fenster->platz()];
    // The player joins as substitute (Ersatz 2), and his position starts with "I/", the position
    // he holds in the first team.
    EXPECT_EQ(k.Ersatz, 2);
    EXPECT_EQ(k.Position.text().rfind("I/", 0), 0u) << k.Position.text();
}

TEST_F(TeamsScreen, EditingAPlayerAndHisClubChange)
{
    fenster->teamWaehlen(1);
    fenster->platzWaehlen(2);
    QListView* kader = finde<QListView>("Kader");
    kader->setFocus();
    // Return on the roster opens the edit dialog for the selected slot 2.
    QTest::keyClick(kader, Qt::Key_Return);
    TSpielerEdit& dialog = fenster->spielerEdit();
    ASSERT_TRUE(dialog.isVisible());
    const int id = liga().Teams[1].Kader[2].SpielerId;
    tippen(finde<QLineEdit>(&dialog, "Vorname"), QStringLiteral("Hans-Peter"));
    finde<QPlainTextEdit>(&dialog, "Vermerk")->setPlainText(QStringLiteral("Pass liegt vor"));
    QTest::mouseClick(finde<QPushButton>(&dialog, "Speichern"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(liga().Spieler[id].Vorname.text(), "Hans-Peter");
    EXPECT_EQ(vermerkLesen(spielerVermerkPfad(t.sitzung, id)), "Pass liegt vor");
    // Row 1 is slot 2; a player with a note gets the " (!)" mark.
    EXPECT_TRUE(zeilen("Kader")[1].endsWith(QStringLiteral(" (!)"))) << "the note is marked";

    // Club change to team 3: a linked copy there, the old entry stays.
    QTest::keyClick(kader, Qt::Key_Return);
    QTest::mouseClick(finde<QPushButton>(&dialog, "Vereinswechsel"), Qt::LeftButton);
    TVereinswechsel& wechsel = dialog.vereinswechsel();
    ASSERT_TRUE(wechsel.isVisible());
    // Row 2 of the team list, which the test expects to be team 3.
    finde<QListWidget>(&wechsel, "Teams")->setCurrentRow(2);
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    QTest::mouseClick(finde<QPushButton>(&wechsel, "Ok"), Qt::LeftButton);
    EXPECT_FALSE(wechsel.isVisible());
    EXPECT_FALSE(dialog.isVisible()) << "both dialogs close";
    const int kopie = liga().Spieler[id].VereinsWechsel;
    ASSERT_GT(kopie, 0);
    // The original points to the copy by its positive id, and the copy points back by the
    // original's negative id.
    EXPECT_EQ(liga().Spieler[kopie].VereinsWechsel, -id);
    EXPECT_NE(kaderPlatzVon(liga().Teams[3], kopie), 0);
    // The old roster line stays, marked with "<-" as changed club.
    EXPECT_TRUE(zeilen("Kader")[1].startsWith(QStringLiteral("<-")));
    EXPECT_EQ(t.dialoge.texte().front(), "Soll der Spieler wirklich die Mannschaft wechseln ?");
}

TEST_F(TeamsScreen, EveryControlOnEveryPageAndDialogHasAName)
{
    auto* seiten = finde<QTabWidget>("Seiten");
    for (int s = 0; s < seiten->count(); ++s) {
        seiten->setCurrentIndex(s);
        // unbenannteSteuerelemente lists controls without a name, and every tab page must give an
        // empty list.
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster).join(QStringLiteral(", ")).toStdString(), "") << s;
    }
    klick("NeuesTeam");
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->teamName()).join(QStringLiteral(", ")).toStdString(), "");
    // Each dialog is closed with Escape before the next one opens.
    QTest::keyClick(&fenster->teamName(), Qt::Key_Escape);
    klick("SperrlisteAendern");
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->sperrliste()).join(QStringLiteral(", ")).toStdString(), "");
    QTest::keyClick(&fenster->sperrliste(), Qt::Key_Escape);
    klick("NeuerSpieler");
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->spielerNeu()).join(QStringLiteral(", ")).toStdString(), "");
    QTest::keyClick(&fenster->spielerNeu(), Qt::Key_Escape);
    klick("SpielerBearbeiten");
    TSpielerEdit& edit = fenster->spielerEdit();
    EXPECT_EQ(test::unbenannteSteuerelemente(edit).join(QStringLiteral(", ")).toStdString(), "");
    QTest::mouseClick(finde<QPushButton>(&edit, "Vereinswechsel"), Qt::LeftButton);
    EXPECT_EQ(test::unbenannteSteuerelemente(edit.vereinswechsel()).join(QStringLiteral(", ")).toStdString(), "");
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(TeamsScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    // Without the variable the test is skipped, not failed, so normal runs write no files.
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    fenster->teamWaehlen(2);
    fenster->platzWaehlen(3);
    // qWait lets queued events run, so the grabbed picture shows the finished layout.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/teams.png"));
    klick("SpielerBearbeiten");
    QTest::qWait(200);
    EXPECT_TRUE(fenster->spielerEdit().grab().save(ordner + "/spieler-editieren.png"));
}

}  // namespace
}  // namespace brax
