/*
 * Drives the contacts dialog `TAnschriften` and its child dialogs through Qt: the address-kind
 * organiser, the labels dialog, the club chooser for imports, and the receipts dialog
 * `TQuittungen`. Controls are found by object name and used with QTest key and mouse events.
 * Message boxes take their replies from the session's queued answers. The file picker and document
 * opener are replaced by lambdas, so nothing outside the test runs. Typed text reaches the league
 * only at certain moments: a kind change, opening a child dialog, or closing. The tests check the
 * stored record at exactly those moments.
 */
#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordQuittungen.h"
#include "teams/Kontakte.h"
#include "teams/ui/TAdressArten.h"
#include "teams/ui/TAnschriften.h"
#include "teams/ui/TEtiketten.h"
#include "teams/ui/TQuittungen.h"
#include "teams/ui/TVereinWaehlen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Compares the whole record byte for byte. Two contacts match only when every stored byte matches,
// not just the texts a user sees.
bool gleicheAnschrift(const Anschrift& a, const Anschrift& b)
{
    return std::memcmp(&a, &b, sizeof(Anschrift)) == 0;
}

// The contacts dialog over team 2 of a six-team demo league with three address kinds.
struct Kontakte : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TAnschriften> fenster;

    // Kinds 4 up are emptied, so the dialog lists only kinds 1 to 3, and the recorded texts from
    // loading are dropped before the window opens on team 2.
    void SetUp() override
    {
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        t.liga().Kurzname.setzen("Demo");
        for (int k = 4; k <= kAdressArten; ++k)
            t.liga().AnschriftArten[k].leeren();
        t.dialoge.leeren();
        fenster = std::make_unique<TAnschriften>(t.sitzung, nullptr);
        fenster->zeigen(2);
    }
    // Drops any answer a test queued but never used.
    void TearDown() override { t.dialoge.antworten.clear(); }

    template <class W>
    W* finde(QWidget* in, const char* name)
    {
        return test::steuerelement<W>(*in, name);
    }
    template <class W>
    W* finde(const char* name)
    {
        return finde<W>(fenster.get(), name);
    }
    void klick(QWidget* in, const char* name) { QTest::mouseClick(finde<QPushButton>(in, name), Qt::LeftButton); }
    void klick(const char* name) { klick(fenster.get(), name); }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    const Anschrift& kontakt(int team, int art) const { return liga().Teams[team].Anschriften[art]; }
    // Selects all existing text first so the typed text replaces it rather than appending. The
    // widget must be a line edit or an editable combo box; the combo box is reached through its
    // line edit.
    static void tippen(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        if (auto* zeile = qobject_cast<QLineEdit*>(feld))
            zeile->selectAll();
        else
            qobject_cast<QComboBox*>(feld)->lineEdit()->selectAll();
        QTest::keyClicks(feld, text);
    }
    // Row index is the kind number minus one.
    void artWaehlen(int art) { finde<QListWidget>("Arten")->setCurrentRow(art - 1); }
    // A league file of four teams whose team 3 has contacts of its own.
    fs::path fremdeLiga()
    {
        auto quelle = std::make_unique<test::TestSitzung>();
        EXPECT_TRUE(test::demoLigaAusInstallation(*quelle, BRAX_BUILD_DIR, 4, 9, 2024));
        LigaDaten& fremd = quelle->liga();
        for (int k = 1; k <= kAdressArten; ++k) {
            fremd.Teams[3].Anschriften[k].Name.setzen("Import " + std::to_string(k));
            fremd.Teams[3].Anschriften[k].Vorname.setzen("Vor " + std::to_string(k));
        }
        fremd.Teams[3].Internet.setzen("www.tt-import.de");
        const fs::path datei = t.ordner / "Kreisliga Nord.Lga";
        quelle->sitzung.dokument().LigaPfad = datei;
        EXPECT_TRUE(LigaSchreiben(quelle->sitzung, false));
        return datei;
    }
};

// Typing for kind 1, looking at kind 3 and coming back keeps the text; closing
// stores it cut to the record's lengths, and the home page with it.
TEST_F(Kontakte, ContactEditSurvivesAKindChangeAndIsCutToStoredLengths)
{
    // The title uses the same list name as the team lists.
    const std::string titel = "Anschriften " + teamListenName(liga().Teams[2], liga().Nummerierung);
    EXPECT_EQ(fenster->windowTitle().toStdString(), titel);
    EXPECT_EQ(finde<QLabel>("Titel")->text().toStdString(), titel);
    auto* name = finde<QComboBox>("Name");
    EXPECT_EQ(fenster->focusWidget(), name);
    const SpielerEintrag& erster = liga().Spieler[liga().Teams[2].Kader[1].SpielerId];
    EXPECT_EQ(name->itemText(0).toStdString(), erster.Vorname.text() + " " + erster.Nachname.text())
        << "the roster as suggestions";

    // 27 characters typed. The stored name field keeps 25, which is checked after the kind change.
    tippen(name, QStringLiteral("Erika Musterfrau-Langenberg"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(fenster->focusWidget(), finde<QLineEdit>("Strasse")) << "Enter moves on";
    // 40 characters are shown back as 35, the street field's stored length. The field reads
    // "Sonst" but stores into `Bank`, where 30 characters are cut to 25.
    tippen(fenster->focusWidget(), QString(40, QLatin1Char('s')));
    tippen(finde<QLineEdit>("Sonst"), QString(30, QLatin1Char('x')));
    QTest::keyClick(finde<QLineEdit>("Sonst"), Qt::Key_Return);
    EXPECT_EQ(fenster->focusWidget(), finde<QComboBox>("KopierenVon"));

    // Switching kinds stores the shown kind first and then loads kind 3; switching back reloads
    // kind 1 from the league.
    artWaehlen(3);
    EXPECT_EQ(fenster->art(), 3);
    EXPECT_EQ(kontakt(2, 1).Name.text(), "Erika Musterfrau-Langenbe") << "stored on the kind change, 25 characters";
    EXPECT_EQ(name->currentText().toStdString(), kontakt(2, 3).Name.text());
    tippen(name, QStringLiteral("Abteilungsleiter Neu"));
    artWaehlen(1);
    EXPECT_EQ(name->currentText(), "Erika Musterfrau-Langenbe");
    EXPECT_EQ(finde<QLineEdit>("Strasse")->text(), QString(35, QLatin1Char('s')));

    tippen(finde<QLineEdit>("Internet"), QStringLiteral("www.tt-demo.de"));
    tippen(finde<QLineEdit>("Telefon"), QStringLiteral("0221 123"));
    // The name box holds a full name, yet closing must leave the stored first name as it was.
    const std::string vorname = kontakt(2, 1).Vorname.text();
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(kontakt(2, 3).Name.text(), "Abteilungsleiter Neu");
    EXPECT_EQ(kontakt(2, 1).Telefon.text(), "0221 123") << "closing stores the shown kind";
    EXPECT_EQ(kontakt(2, 1).Strasse.text(), std::string(35, 's'));
    EXPECT_EQ(kontakt(2, 1).Bank.text(), std::string(25, 'x')) << "typed up to 30, stored 25";
    EXPECT_EQ(kontakt(2, 1).Vorname.text(), vorname) << "the first name is never written";
    EXPECT_EQ(liga().Teams[2].Internet.text(), "www.tt-demo.de");
}

// The venue (kind 2) has no fax, mobile, e-mail or office hours: greyed out with RGB 192.
TEST_F(Kontakte, TheVenueGreysOutFaxMobileEmailAndOfficeHours)
{
    const char* const felder[] = {"Fax", "Mobil", "Email", "Dienst"};
    // Returning to kind 2 after 1 and 3 checks that the grey state comes back and is not just the
    // initial state.
    for (const int art : {2, 1, 3, 2}) {
        SCOPED_TRACE(art);
        artWaehlen(art);
        for (const char* name : felder) {
            auto* feld = finde<QLineEdit>(name);
            // Cleared so that no text covers the pixel sampled at the field's centre.
            feld->clear();
            EXPECT_EQ(feld->isEnabled(), art != 2) << name;
            const QColor mitte = feld->grab().toImage().pixelColor(feld->width() / 2, feld->height() / 2);
            EXPECT_EQ(mitte, art == 2 ? QColor(192, 192, 192) : QColor(Qt::white)) << name;
        }
        EXPECT_TRUE(finde<QLineEdit>("Telefon")->isEnabled());
    }
}

// "Adresse kopieren von" copies the stored contact over the shown one only on Yes;
// either way the box returns to no choice.
TEST_F(Kontakte, CopyingAContactAsksFirst)
{
    // Nein runs first, so that round sees untouched data. On Ja kind 3 becomes a byte copy of kind
    // 2, which itself stays unchanged.
    for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        const Anschrift halle = kontakt(2, 2);
        const Anschrift vorher = kontakt(2, 3);
        artWaehlen(3);
        auto* kopieren = finde<QComboBox>("KopierenVon");
        EXPECT_EQ(kopieren->currentIndex(), -1);
        t.dialoge.leeren();
        t.dialoge.antworte(antwort);
        kopieren->setFocus();
        // Waiting past the keyboard input interval starts a new type-ahead search, so "H" selects
        // the entry that begins with H and does not extend an earlier prefix.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a fresh keyboard search
        QTest::keyClick(kopieren, Qt::Key_H);  // "Halle"
        ASSERT_EQ(t.dialoge.texte(), std::vector<std::string>{"Sollen die Adressdaten kopiert werden ??"});
        EXPECT_TRUE(gleicheAnschrift(kontakt(2, 3), antwort == Antwort::Ja ? halle : vorher));
        EXPECT_EQ(finde<QComboBox>("Name")->currentText().toStdString(), kontakt(2, 3).Name.text());
        EXPECT_EQ(kopieren->currentIndex(), -1);
        EXPECT_TRUE(gleicheAnschrift(kontakt(2, 2), halle));
    }
}

// Kinds 1..3 stay; a new kind takes the first free of 4..6, is renamed, and
// deleting kind 4 of 5 moves every team's contact 5 down; a seventh is refused.
TEST_F(Kontakte, TheOrganiserNamesAndDeletesKinds)
{
    t.liga().AnschriftArten[4].setzen("Kassenwart");
    t.liga().AnschriftArten[5].setzen("Jugendwart");
    // Fills kinds 4 and 5 for every team so the move on delete can be checked in every slot, not
    // only in team 2.
    for (int team = 1; team <= kTeams; ++team) {
        t.liga().Teams[team].Anschriften[4].Name.setzen("Vier " + std::to_string(team));
        t.liga().Teams[team].Anschriften[5].Name.setzen("Fünf " + std::to_string(team));
    }
    std::vector<Anschrift> fuenfte;
    for (int team = 1; team <= kTeams; ++team)
        fuenfte.push_back(kontakt(team, 5));
    artWaehlen(3);
    tippen(finde<QComboBox>("Name"), QStringLiteral("Vor dem Organisieren"));
    // Opening the organiser stores the typed kind-3 name first.
    klick("Organisieren");
    EXPECT_EQ(kontakt(2, 3).Name.text(), "Vor dem Organisieren") << "stored first";
    TAdressArten& dialog = fenster->adressArten();
    ASSERT_TRUE(dialog.isVisible());
    auto* arten = finde<QListWidget>(&dialog, "Arten");
    auto* bezeichnung = finde<QLineEdit>(&dialog, "Bezeichnung");
    auto* loeschen = finde<QPushButton>(&dialog, "Loeschen");
    ASSERT_EQ(arten->count(), 5);
    // Kind 1 cannot be deleted, and "Uebernehmen" stays off until something changes.
    arten->setCurrentRow(0);
    EXPECT_EQ(bezeichnung->text(), "Mannschaftsführer");
    EXPECT_FALSE(loeschen->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(&dialog, "Uebernehmen")->isEnabled());

    arten->setCurrentRow(3);
    EXPECT_EQ(bezeichnung->text(), "Kassenwart");
    ASSERT_TRUE(loeschen->isEnabled());
    // Nein for the first delete click and Ja for the second.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    klick(&dialog, "Loeschen");
    EXPECT_EQ(liga().AnschriftArten[4].text(), "Kassenwart") << "kept on Nein";
    klick(&dialog, "Loeschen");
    EXPECT_EQ(t.dialoge.texte().back(),
        "Soll dieser Adresstyp wirklich gelöscht werden ?\rAlle zugehörigen Adressen werden auch gelöscht !");
    EXPECT_EQ(liga().AnschriftArten[4].text(), "Jugendwart");
    EXPECT_TRUE(liga().AnschriftArten[5].leer());
    for (int team = 1; team <= kTeams; ++team) {
        EXPECT_TRUE(gleicheAnschrift(kontakt(team, 4), fuenfte[static_cast<std::size_t>(team - 1)])) << team;
        EXPECT_TRUE(kontakt(team, 5).Name.leer() && kontakt(team, 5).Strasse.leer()) << team;
    }
    EXPECT_EQ(arten->count(), 4);
    // After kind 4 is deleted, kind 5 takes its place in every team, slot 5 is emptied, and the
    // row before the deleted one (kind 3) is selected.
    EXPECT_EQ(arten->currentRow(), 2) << "the kind before is selected";

    // A new kind clears the selection and focuses the label field. It takes the first free number,
    // 5, and Return renames it in place.
    klick(&dialog, "NeueAdressart");
    EXPECT_EQ(arten->selectedItems().size(), 0);
    EXPECT_EQ(dialog.focusWidget(), bezeichnung);
    QTest::keyClicks(bezeichnung, QStringLiteral("Sponsor"));
    klick(&dialog, "Uebernehmen");
    EXPECT_EQ(liga().AnschriftArten[5].text(), "Sponsor");
    EXPECT_EQ(arten->currentItem()->text(), "Sponsor");
    tippen(bezeichnung, QStringLiteral("Sponsoren"));
    QTest::keyClick(bezeichnung, Qt::Key_Return);
    EXPECT_EQ(liga().AnschriftArten[5].text(), "Sponsoren") << "renamed in place";
    klick(&dialog, "NeueAdressart");
    // 35 characters are typed and 30 are stored, in kind 6.
    QTest::keyClicks(bezeichnung, QString(35, QLatin1Char('P')));
    klick(&dialog, "Uebernehmen");
    EXPECT_EQ(liga().AnschriftArten[6].text(), std::string(30, 'P'));

    t.dialoge.leeren();
    // With all six kinds used, "NeueAdressart" shows the limit message and adds no row.
    klick(&dialog, "NeueAdressart");
    EXPECT_EQ(
        t.dialoge.texte(), std::vector<std::string>{"Es kann keine weitere Adressart aufgenommen werden (max.6) !"});
    EXPECT_EQ(arten->count(), 6);

    // Closing the organiser reloads the kind list and shows kind 1 for team 2.
    klick(&dialog, "Zurueck");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(finde<QListWidget>("Arten")->count(), 6) << "the contacts dialog takes the new kinds";
    EXPECT_EQ(fenster->art(), 1);
    EXPECT_EQ(finde<QComboBox>("Name")->currentText().toStdString(), kontakt(2, 1).Name.text());
}

// The import reads another league file and copies all six contacts and the home page
// of the chosen team; "Abbrechen" and a broken file change nothing.
TEST_F(Kontakte, ContactsAreImportedFromAnotherLeagueFile)
{
    const fs::path datei = fremdeLiga();
    // Reads the written file independently to get the expected values.
    const auto fremd = ligaRecordLesen(datei);
    ASSERT_TRUE(fremd);
    std::vector<fs::path> angeboten;
    // Replaces the file picker; each start folder offered is recorded and the test's file is
    // always returned.
    fenster->dateiWahl = [&](QWidget*, const fs::path& start) {
        angeboten.push_back(start);
        return std::optional(datei);
    };
    const std::string vorher = test::bytesVon(liga());
    TVereinWaehlen& dialog = fenster->vereinWaehlen();
    auto* teams = finde<QListWidget>(&dialog, "Teams");

    // The file is loaded and confirmed before the chooser opens. Its title is "Staffel" plus the
    // file's name without extension, and row 2 lists team 3.
    klick("Importieren");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(angeboten, std::vector<fs::path>{t.sitzung.ordner.FilesPfad});
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    EXPECT_EQ(finde<QLabel>(&dialog, "Titel")->text(), "Staffel Kreisliga Nord");
    ASSERT_EQ(teams->count(), 4);
    EXPECT_EQ(teams->item(2)->text().toStdString(), teamListenName(fremd->Teams[3], fremd->Nummerierung));
    // Cancelling, or going back with no team chosen, must leave the league byte-identical.
    klick(&dialog, "Abbrechen");
    EXPECT_FALSE(dialog.isVisible());
    klick("Importieren");
    klick(&dialog, "Zurueck");  // no team chosen
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(test::ersterUnterschied(vorher, test::bytesVon(liga())), "");

    klick("Importieren");
    t.dialoge.leeren();
    teams->setFocus();
    teams->setCurrentRow(2);
    // Return on a row imports that team. All kAdressArten contacts are copied byte for byte, along
    // with the home page, and the dialog shows the result.
    QTest::keyClick(teams, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Anschriften wurden eingelesen !"});
    for (int k = 1; k <= kAdressArten; ++k)
        EXPECT_TRUE(gleicheAnschrift(kontakt(2, k), fremd->Teams[3].Anschriften[k])) << k;
    EXPECT_EQ(liga().Teams[2].Internet.text(), "www.tt-import.de");
    EXPECT_EQ(finde<QComboBox>("Name")->currentText(), "Import 1") << "the dialog shows the imported contact";
    EXPECT_EQ(finde<QLineEdit>("Internet")->text(), "www.tt-import.de");
    // Closing stores the shown kind, which now equals the import, so the import is kept.
    fenster->close();
    EXPECT_EQ(kontakt(2, 1).Name.text(), "Import 1") << "closing keeps the import";

    // A file shorter than a league record.
    test::dateiSchreiben(datei, "kurz");
    t.dialoge.leeren();
    fenster->zeigen(2);
    klick("Importieren");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{"Die Datei konnte nicht eingelesen werden !", "Der Import wird abgebrochen"}));
}

// Labels need a ticked kind; the count moves only by the arrows in steps of two;
// the document is written and handed to the opener.
TEST_F(Kontakte, LabelsAreWrittenForTheTickedKinds)
{
    tippen(finde<QComboBox>("Name"), QStringLiteral("Etikett Vor Dem Druck"));
    // Opening the labels dialog stores the typed name first.
    klick("Etiketten");
    TEtiketten& dialog = fenster->etiketten();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(kontakt(2, 1).Name.text(), "Etikett Vor Dem Druck") << "the labels take what was typed";
    std::vector<fs::path> geoeffnet;
    // Replaces opening the written document; each path is recorded and reported as opened.
    dialog.dokumentOeffnen = [&](const fs::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    auto* vonWem = finde<QComboBox>(&dialog, "VonWem");
    ASSERT_EQ(vonWem->count(), 7);
    EXPECT_EQ(vonWem->itemText(0), "Alle Vereine");
    auto* drucken = finde<QPushButton>(&dialog, "Drucken");
    auto* arten = finde<QListWidget>(&dialog, "Arten");
    ASSERT_EQ(arten->count(), 3);
    EXPECT_FALSE(drucken->isEnabled());

    auto* anzahl = finde<QSpinBox>(&dialog, "Anzahl");
    EXPECT_EQ(anzahl->value(), 10);
    anzahl->setFocus();
    // Typing is ignored. Up goes from 10 to 12, and 31 steps of two would reach 72, but the value
    // stops at 50.
    QTest::keyClicks(anzahl, QStringLiteral("7"));
    EXPECT_EQ(anzahl->value(), 10) << "not typed into";
    QTest::keyClick(anzahl, Qt::Key_Up);
    EXPECT_EQ(anzahl->value(), 12);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(anzahl, Qt::Key_Up);
    EXPECT_EQ(anzahl->value(), 50);

    arten->setFocus();
    arten->setCurrentRow(0);
    // Space ticks the focused kind and enables printing. Ticking a kind is the only thing
    // required; with entry 2 chosen in "VonWem", printing writes a non-empty .docx and shows no
    // message.
    QTest::keyClick(arten, Qt::Key_Space);
    ASSERT_EQ(arten->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(drucken->isEnabled());
    vonWem->setCurrentIndex(2);
    QTest::mouseClick(drucken, Qt::LeftButton);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].extension(), ".docx");
    EXPECT_TRUE(fs::is_regular_file(geoeffnet[0]));
    EXPECT_GT(fs::file_size(geoeffnet[0]), 0u);
    EXPECT_TRUE(t.dialoge.texte().empty());

    // Unticking the only ticked kind disables printing again.
    QTest::keyClick(arten, Qt::Key_Space);
    EXPECT_FALSE(drucken->isEnabled());
}

struct Quittungen : Kontakte {
    std::unique_ptr<TQuittungen> dialog;

    // The contacts window is closed first. With `QuittungText2` empty, the place field falls back
    // to the manager's postcode and town.
    void SetUp() override
    {
        Kontakte::SetUp();
        fenster->close();
        LigaDaten& l = t.liga();
        l.QuittungText.setzen("Mannschaftsnenngeld");
        l.QuittungEuro.setzen("10");
        l.QuittungCent.setzen("00");
        l.QuittungText2.leeren();
        l.QuittungDatum = Datum::ausTag(2025, 8, 1);
        l.Staffelleiter.PlzOrt.setzen("50667 Köln");
        dialog = std::make_unique<TQuittungen>(t.sitzung, nullptr);
        dialog->zeigen();
    }
    QLineEdit* feld(const char* name) { return finde<QLineEdit>(dialog.get(), name); }
};

// The place defaults to the manager's town; the receipts are written; closing stores
// the settings as one edit, and an unchanged dialog stores nothing.
TEST_F(Quittungen, ReceiptsAreWrittenAndTheSettingsStoredOnClosing)
{
    EXPECT_EQ(feld("Ort")->text(), "50667 Köln");
    EXPECT_EQ(finde<QDateEdit>(dialog.get(), "Datum")->date(), QDate(2025, 8, 1));
    EXPECT_TRUE(finde<QDateEdit>(dialog.get(), "Datum")->calendarPopup());
    std::vector<fs::path> geoeffnet;
    dialog->dokumentOeffnen = [&](const fs::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    // "Art" edits the receipt text, and "Ort" is stored in `QuittungText2`, as the checks after
    // closing show.
    tippen(feld("Art"), QStringLiteral("Startgeld"));
    tippen(feld("Euro"), QStringLiteral("180"));
    tippen(feld("Cent"), QStringLiteral("5"));
    auto* datum = finde<QDateEdit>(dialog.get(), "Datum");
    datum->setDate(QDate(2025, 9, 15));
    // Writing the receipts leaves the league untouched until the dialog closes.
    klick(dialog.get(), "Erstellen");
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(geoeffnet[0]));
    EXPECT_EQ(geoeffnet[0].extension(), ".docx");
    EXPECT_TRUE(liga().QuittungText2.leer()) << "nothing stored before closing";

    t.dialoge.leeren();
    klick(dialog.get(), "Hilfe");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{quittungHilfe()});

    // Counts the history entries so the check below can prove that closing adds exactly one step,
    // named "Quittung geändert".
    const std::size_t schritte = t.sitzung.dokument().verlaufNamen().size();
    klick(dialog.get(), "Zurueck");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(liga().QuittungText.text(), "Startgeld");
    EXPECT_EQ(liga().QuittungEuro.text(), "180");
    EXPECT_EQ(liga().QuittungCent.text(), "5");
    EXPECT_EQ(liga().QuittungText2.text(), "50667 Köln");
    EXPECT_EQ(liga().QuittungDatum, Datum::ausTag(2025, 9, 15));
    EXPECT_EQ(t.sitzung.dokument().verlaufNamen().size(), schritte + 1);
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Quittung geändert");

    // Reopened with no change: Escape adds no step.
    dialog->zeigen();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(t.sitzung.dokument().verlaufNamen().size(), schritte + 1) << "nothing changed, no edit";
}

// An amount field keeps a change only when the text is still a whole number.
TEST_F(Quittungen, AmountFieldsTakeOnlyWholeNumbers)
{
    struct Fall {
        const char* feld;
        const char* vorher;
        Qt::Key taste;  // typed at the end (Backspace removes)
        const char* danach;
    };
    // A key is kept only if the result is still a whole number. An emptied field is refused. A
    // stored text that is not a number is shown as "0" (Euro) or "00" (Cent), and a non-digit key
    // leaves that value as it is.
    const Fall faelle[] = {
        {"Euro", "10", Qt::Key_5, "105"},
        {"Euro", "10", Qt::Key_A, "10"},
        {"Euro", "10", Qt::Key_Minus, "10"},
        {"Euro", "7", Qt::Key_Backspace, "7"},  // an empty field is no number
        {"Euro", "ab", Qt::Key_C, "0"},  // a stored text that was no number counts as 0
        {"Cent", "0", Qt::Key_5, "05"},
        {"Cent", "5", Qt::Key_Period, "5"},
        {"Cent", "x", Qt::Key_Y, "00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.vorher);
        // Only the field under test gets the case's text; the other gets a valid default.
        t.liga().QuittungEuro.setzen(std::string(f.feld) == "Euro" ? f.vorher : "10");
        t.liga().QuittungCent.setzen(std::string(f.feld) == "Cent" ? f.vorher : "00");
        dialog->zeigen();
        QLineEdit* e = feld(f.feld);
        e->setFocus();
        // Moves the cursor to the end so the key appends, or Backspace removes the last character.
        e->end(false);
        QTest::keyClick(e, f.taste);
        EXPECT_EQ(e->text().toStdString(), f.danach);
        dialog->close();
    }
    EXPECT_EQ(feld("Euro")->maxLength(), 3);
    EXPECT_EQ(feld("Cent")->maxLength(), 2);
}

// Every control of these windows has a name a screen reader can announce.
TEST_F(Kontakte, EveryWindowNamesItsControls)
{
    // Each window must have an empty list of unnamed controls. The import chooser opens only for a
    // readable league file, which is why `fremdeLiga` is used here.
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{});
    klick("Organisieren");
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->adressArten()), QStringList{});
    fenster->adressArten().close();
    klick("Etiketten");
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->etiketten()), QStringList{});
    fenster->etiketten().close();
    const fs::path datei = fremdeLiga();
    fenster->dateiWahl = [&](QWidget*, const fs::path&) { return std::optional(datei); };
    klick("Importieren");
    ASSERT_TRUE(fenster->vereinWaehlen().isVisible());
    EXPECT_EQ(test::unbenannteSteuerelemente(fenster->vereinWaehlen()), QStringList{});
    fenster->vereinWaehlen().close();
    TQuittungen quittungen(t.sitzung, nullptr);
    quittungen.zeigen();
    EXPECT_EQ(test::unbenannteSteuerelemente(quittungen), QStringList{});
    quittungen.close();
}

TEST_F(Kontakte, Bildschirmfoto)
{
    // Runs only when the variable names an output folder.
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    // The pause lets each window paint before it is grabbed into a PNG.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/anschriften.png"));
    klick("Etiketten");
    QTest::qWait(200);
    EXPECT_TRUE(fenster->etiketten().grab().save(ordner + "/etiketten.png"));
    fenster->etiketten().close();
    klick("Organisieren");
    QTest::qWait(200);
    EXPECT_TRUE(fenster->adressArten().grab().save(ordner + "/adressarten.png"));
    fenster->adressArten().close();
    TQuittungen quittungen(t.sitzung, nullptr);
    quittungen.zeigen();
    QTest::qWait(200);
    EXPECT_TRUE(quittungen.grab().save(ordner + "/quittungen.png"));
}

}  // namespace
}  // namespace brax
