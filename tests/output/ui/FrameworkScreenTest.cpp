/*
 * Tests the TFramework dialog by driving its child controls, which it looks up by object name. The
 * fixture writes two played demo leagues into the Files folder as .Lga files, and each test then
 * opens a new dialog over them. A row n is read and set through its LigaLab, LigaBox, LigaChk and
 * LigaGruppe controls. Most tests compare what the dialog shows or stores with Frame.wrk records
 * written by frameworkSchreiben and read by frameworkLesen. Modal sub-dialogs are driven by a
 * QTimer::singleShot queued before the click that opens them. Questions are answered from the
 * scripted answers in t.dialoge, which also records every message text.
 */
#include "output/ui/TFramework.h"

#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "output/framework/FrameworkDatei.h"
#include "output/framework/FrameworkLauf.h"
#include "output/ui/TFrameworkReihe.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace brax {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh session and folder; fenster holds the dialog for the current opening, and
// each call of oeffnen replaces it.
struct FrameworkScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TFramework> fenster;

    // League files, Frame.wrk and HTMLFramework.inc are all read and written in this folder.
    fs::path files() const { return t.sitzung.ordner.FilesPfad; }

    void SetUp() override
    {
        // Two leagues with different team counts and seeds, so the two rows and their generated
        // sites differ.
        ligaDatei("Bezirksliga Süd", 6, 2);
        ligaDatei("Kreis", 5, 3);
    }
    // A played demo league as a file of the Files folder.
    void ligaDatei(const std::string& name, int teams, std::uint64_t seed)
    {
        ligaEinrichten(t.sitzung).Kurzname.setzen(name);
        // A fatal assertion in a helper only returns from that helper, so SetUp goes on after a
        // failure here.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, teams, seed, 2025));
        ligaEinrichten(t.sitzung).HTMLAuswahl[5][11] = 0;
        // The file name is the league name plus ".Lga"; u8path keeps the umlaut in "Bezirksliga
        // Süd" as UTF-8.
        t.sitzung.dokument().LigaPfad = files() / fs::u8path(name + ".Lga");
        ASSERT_TRUE(LigaSchreiben(t.sitzung, false));
    }
    void oeffnen()
    {
        // A null parent makes the dialog top-level and owned only by the unique_ptr, so assigning
        // it destroys the previous dialog.
        fenster = std::make_unique<TFramework>(t.sitzung, nullptr);
        // zeigen returns without waiting for the dialog to close, because the tests go on to
        // operate its controls.
        fenster->zeigen();
    }
    template <class W>
    W* finde(const QString& name)
    {
        // The object name is passed to the lookup as a UTF-8 C string.
        return test::steuerelement<W>(*fenster, name.toUtf8().constData());
    }
    void klick(const QString& name) { QTest::mouseClick(finde<QPushButton>(name), Qt::LeftButton); }
    // Row n as "name|link|taken|group", read from its controls.
    std::string zeile(int n)
    {
        const QString i = QString::number(n);
        // A stored Kreis row reads, for example, as "Kreis|Kreisliga|1|3".
        return utf8(finde<QLabel>("LigaLab" + i)->text()) + "|" + utf8(finde<QLineEdit>("LigaBox" + i)->text()) + "|"
               + (finde<QCheckBox>("LigaChk" + i)->isChecked() ? "1" : "0") + "|"
               + utf8(finde<QComboBox>("LigaGruppe" + i)->currentText());
    }
    std::vector<std::string> zeilenTexte()
    {
        std::vector<std::string> z;
        // Row numbers in the control names start at 1 and run up to the number of rows the dialog
        // holds.
        for (std::size_t n = 1; n <= fenster->zeilen().size(); ++n)
            z.push_back(zeile(static_cast<int>(n)));
        return z;
    }
    void zeileSetzen(int n, const QString& link, bool nehmen, int gruppe)
    {
        const QString i = QString::number(n);
        finde<QLineEdit>("LigaBox" + i)->setText(link);
        finde<QCheckBox>("LigaChk" + i)->setChecked(nehmen);
        // Group g is combo index g - 1, so group 8 selects index 7; zeile reads back the current
        // text, which the tests expect to be "8".
        finde<QComboBox>("LigaGruppe" + i)->setCurrentIndex(gruppe - 1);
    }
};

// The whole object representation of the record, so a byte-for-byte comparison catches a
// difference in any field.
std::string bytes(const FrameworkDaten& d)
{
    return {reinterpret_cast<const char*>(&d), sizeof d};
}

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::string> baum(const fs::path& ordner)
{
    std::map<std::string, std::string> dateien;
    // Keys use generic_string, so a file in a subfolder is keyed as "Kreis/Tabelle.htm" on every
    // platform.
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file())
            dateien[fs::relative(e.path(), ordner).generic_string()] = test::dateiLesen(e.path());
    return dateien;
}

// Stored rows come first in their order with their settings; a stored league whose file is gone drops out, a file
// not yet stored follows as a new row. Without Frame.wrk every file is a new row, after the message.
TEST_F(FrameworkScreen, ZeilenAusDenLigadateienDesOrdners)
{
    oeffnen();
    // Without Frame.wrk there is exactly one message, and both files become new rows: link = name,
    // not taken, group 1.
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Die Frameworkdatei konnte nicht gefunden werden !"});
    EXPECT_EQ(zeilenTexte(), (std::vector<std::string>{"Bezirksliga Süd|Bezirksliga Süd|0|1", "Kreis|Kreis|0|1"}));

    // Value-initialised, so every slot and field not set below stays empty or zero.
    FrameworkDaten d{};
    d.Ligen[0].setzen("Kreis");
    d.LinkNamen[0].setzen("Kreisliga");
    d.Nehmen[0] = 1;
    d.Gruppen[0] = 3;
    // No "Umbenannt.Lga" exists, so this stored row must drop out when the dialog opens.
    d.Ligen[1].setzen("Umbenannt");
    d.Nehmen[1] = 1;
    d.Gruppen[1] = 2;
    d.Titel.setzen("Alle Staffeln");
    d.Wochen = 1;
    ASSERT_TRUE(frameworkSchreiben(files() / "Frame.wrk", d, t.dialoge));
    // Cleared so that the next check sees only the messages of the second opening.
    t.dialoge.leeren();
    oeffnen();
    EXPECT_TRUE(t.dialoge.texte().empty());
    EXPECT_EQ(zeilenTexte(), (std::vector<std::string>{"Kreis|Kreisliga|1|3", "Bezirksliga Süd|Bezirksliga Süd|0|1"}));
    // A new row keeps the full path of its league file.
    EXPECT_EQ(fenster->zeilen()[1].datei, files() / fs::u8path("Bezirksliga Süd.Lga"));
    EXPECT_EQ(finde<QLineEdit>("TitelEdit")->text(), QStringLiteral("Alle Staffeln"));
    EXPECT_TRUE(finde<QCheckBox>("WochenChk")->isChecked());
    // Wochen = 1 checks WochenChk, and that enables the start date.
    EXPECT_TRUE(finde<QDateEdit>("Startdat")->isEnabled());
}

// What the dialog stores on closing, it shows again on the next opening; the record holds the controls' values.
TEST_F(FrameworkScreen, FrameWrkHinUndZurueck)
{
    test::dateiSchreiben(files() / "HTMLFramework.inc", "<p>Hallo</p>\r\n");
    oeffnen();
    EXPECT_EQ(finde<QPlainTextEdit>("HTMLScriptMemo")->toPlainText(), QStringLiteral("<p>Hallo</p>\n"));
    // The link is longer than the field; only the first 25 characters are stored, with "ü" counted
    // as one character.
    zeileSetzen(1, QStringLiteral("Bezirk Süd mit einem sehr langen Linknamen"), true, 8);
    zeileSetzen(2, QStringLiteral("Kreis"), false, 4);
    QTest::keyClicks(finde<QLineEdit>("TitelEdit"), QStringLiteral("Tischtennis im Kreis"));
    // These three map to Wochen, WochenJeGruppe and EmailAn; HomeLinkAn is left unset, which gives
    // the expected 1, 1, 0, 1.
    for (const char* box : {"WochenChk", "GruppenChk", "EmailChk"})
        finde<QCheckBox>(box)->setChecked(true);
    QTest::keyClicks(finde<QLineEdit>("HomeAdresse"), QStringLiteral("http://tt.example"));
    QTest::keyClicks(finde<QLineEdit>("HomeTitel"), QStringLiteral("Zur Startseite"));
    QTest::keyClicks(finde<QLineEdit>("EmailAdresse"), QStringLiteral("staffel@tt.example"));
    QTest::keyClicks(finde<QLineEdit>("EmailTitel"), QStringLiteral("Schreiben Sie uns"));
    // Zurueck hides the dialog and stores Frame.wrk, which is read back below.
    klick("Zurueck");
    EXPECT_FALSE(fenster->isVisible());

    t.dialoge.leeren();
    const auto d = frameworkLesen(files() / "Frame.wrk", t.dialoge);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Ligen[0].text(), "Bezirksliga Süd");
    EXPECT_EQ(d->LinkNamen[0].text(), "Bezirk Süd mit einem sehr") << "cut to 25 characters";
    EXPECT_EQ(d->Nehmen[0], 1);
    EXPECT_EQ(d->Gruppen[0], 8);
    EXPECT_EQ(d->Ligen[1].text(), "Kreis");
    EXPECT_EQ(d->Nehmen[1], 0);
    EXPECT_EQ(d->Gruppen[1], 4);
    // Only two league files exist, so the third slot stays empty.
    EXPECT_TRUE(d->Ligen[2].leer());
    EXPECT_EQ(d->Titel.text(), "Tischtennis im Kreis");
    EXPECT_EQ(
        std::vector<int>({d->Wochen, d->WochenJeGruppe, d->HomeLinkAn, d->EmailAn}), std::vector<int>({1, 1, 0, 1}));
    EXPECT_EQ(d->HomeAdresse.text(), "http://tt.example");
    EXPECT_EQ(d->HomeTitel.text(), "Zur Startseite");
    EXPECT_EQ(d->EmailAdresse.text(), "staffel@tt.example");
    EXPECT_EQ(d->EmailTitel.text(), "Schreiben Sie uns");

    // Opened and closed again without a change, the record stays byte for byte.
    oeffnen();
    EXPECT_TRUE(t.dialoge.texte().empty());
    EXPECT_EQ(
        zeilenTexte(), (std::vector<std::string>{"Bezirksliga Süd|Bezirk Süd mit einem sehr|1|8", "Kreis|Kreis|0|4"}));
    // Closing with reject after no change must leave a record identical to the one Zurueck stored.
    fenster->reject();
    const auto wieder = frameworkLesen(files() / "Frame.wrk", t.dialoge);
    ASSERT_TRUE(wieder.has_value());
    EXPECT_EQ(bytes(*wieder), bytes(*d));
}

// The order dialog moves rows; its order counts when confirmed, "Abbrechen" keeps the old one.
TEST_F(FrameworkScreen, ReihenfolgeAendern)
{
    oeffnen();
    // Row 2 gets its own settings, so the test can check that they move with the row.
    zeileSetzen(2, QStringLiteral("K"), true, 2);
    // Abbrechen is tried first and leaves the old order; OkBut then puts Kreis first.
    for (const auto& [knopf, erwartet] : std::vector<std::pair<const char*, std::vector<std::string>>>{
             {"Abbrechen", {"Bezirksliga Süd|Bezirksliga Süd|0|1", "Kreis|K|1|2"}},
             {"OkBut", {"Kreis|K|1|2", "Bezirksliga Süd|Bezirksliga Süd|0|1"}}}) {
        // BitBtn1 opens the order dialog modally, so the click blocks. This queued call runs
        // inside that dialog's event loop: it selects the second entry, moves it up and closes the
        // dialog with the given button. knopf is copied into the lambda.
        QTimer::singleShot(0, fenster.get(), [&, knopf = knopf] {
            auto* reihe = fenster->findChild<TFrameworkReihe*>();
            // A failed ASSERT here only leaves the lambda; the dialog would then stay open and
            // block the click.
            ASSERT_NE(reihe, nullptr);
            reihe->findChild<QListWidget*>("ReiheListe")->setCurrentRow(1);
            QTest::mouseClick(reihe->findChild<QPushButton*>("HochBut"), Qt::LeftButton);
            // The order dialog's own list is already changed before it is confirmed or cancelled.
            EXPECT_EQ(reihe->zeilen().front().name, "Kreis");
            QTest::mouseClick(reihe->findChild<QPushButton*>(knopf), Qt::LeftButton);
        });
        klick("BitBtn1");
        EXPECT_EQ(zeilenTexte(), erwartet) << knopf;
    }
}

// "Reset / Neu einlesen" asks; yes gives every file as a new row again.
TEST_F(FrameworkScreen, ResetNachRueckfrage)
{
    oeffnen();
    zeileSetzen(1, QStringLiteral("B"), true, 5);
    for (const auto& [antwort, erwartet] : std::vector<std::pair<Antwort, std::string>>{
             {Antwort::Abbrechen, "Bezirksliga Süd|B|1|5"}, {Antwort::Ok, "Bezirksliga Süd|Bezirksliga Süd|0|1"}}) {
        t.dialoge.leeren();
        // The queued answer is used for the confirmation question that Button1 asks.
        t.dialoge.antworte(antwort);
        klick("Button1");
        EXPECT_EQ(
            t.dialoge.texte(), std::vector<std::string>{"Achtung ! Sollen die Einstellungen zurückgesetzt werden ?"});
        EXPECT_EQ(zeile(1), erwartet);
    }
}

// The run goes on in the background and writes the pages the engine writes for the same settings, the leagues'
// own sites included; the open league is then the last one produced, after the question whether it was saved.
TEST_F(FrameworkScreen, LaufSchreibtWasDieEngineSchreibt)
{
    oeffnen();
    std::vector<fs::path> geoeffnet;
    // Replaces opening a document, so no viewer starts and the test can see which paths would have
    // been opened.
    fenster->dokumentOeffnen = [&](const fs::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    zeileSetzen(1, QStringLiteral("Süd"), true, 2);
    zeileSetzen(2, QStringLiteral("Kreis"), true, 1);
    QTest::keyClicks(finde<QLineEdit>("TitelEdit"), QStringLiteral("Ligen"));
    finde<QCheckBox>("WochenChk")->setChecked(true);
    finde<QCheckBox>("GruppenChk")->setChecked(true);
    finde<QDateEdit>("Startdat")->setDate(QDate(2025, 9, 1));
    finde<QDateEdit>("EndeDat")->setDate(QDate(2025, 12, 20));
    finde<QPlainTextEdit>("HTMLScriptMemo")->setPlainText(QStringLiteral("<p>Willkommen</p>"));
    // AlleChk has the run also regenerate every league's statistics, and it asks about this first.
    finde<QCheckBox>("AlleChk")->setChecked(true);
    t.liga().Kurzname.setzen("Offen");
    // With the open league renamed and unsaved, the run asks whether it was saved before it
    // replaces the league.
    t.sitzung.dokument().ungesichertMarkieren();
    t.dialoge.leeren();
    // Saved?, regenerate?, then the page counts; the last question, whether to look at the frame, gets no yes.
    t.dialoge.antworte(Antwort::Ok).antworte(Antwort::Ja).immer(Antwort::Ok);

    klick("FrameworkDoBut");
    // The click only starts the run; it is still going on when the click returns.
    ASSERT_TRUE(fenster->laeuft());
    // Processes events while waiting, up to 60 seconds, so the background run can finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 60000));
    const auto texte = t.dialoge.texte();
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[0], "Haben Sie den aktuellen Datenstand gesichert ?\rSonst werden die Änderungen verworfen");
    EXPECT_EQ(texte[1], "Sollen wirklich alle Staffel-Statistiken miterstellt werden ?\r"
                        "Bei vielen Staffeln kann dies entsprechend lange dauern.");
    EXPECT_EQ(texte.back(), "Wollen Sie die die Datei jetzt ansehen ?");
    const fs::path basis = t.sitzung.ordner.HTMLPfad;
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(fs::exists(basis / "index.htm"));
    // The open league is now Kreis, loaded from its file and not marked unsaved.
    EXPECT_EQ(t.sitzung.liga().Kurzname.text(), "Kreis");
    EXPECT_EQ(t.sitzung.dokument().LigaPfad, files() / "Kreis.Lga");
    EXPECT_TRUE(t.sitzung.dokument().gesichert());
    EXPECT_EQ(test::dateiLesen(files() / "HTMLFramework.inc"), "<p>Willkommen</p>\r\n");

    // The engine on the stored settings, into a folder of its own.
    FrameworkStand stand = frameworkOeffnen(files(), t.dialoge);
    FrameworkAuftrag a;
    a.daten = stand.daten;
    a.zeilen = stand.zeilen;
    a.script = stand.script;
    a.alleErstellen = true;
    a.von = Datum::ausTag(2025, 9, 1);
    a.bis = Datum::ausTag(2025, 12, 20);
    t.sitzung.ordner.HTMLPfad = t.ordner / "HTML2";
    fs::create_directories(t.sitzung.ordner.HTMLPfad / "Vorlage");
    fs::copy(basis / "Vorlage", t.sitzung.ordner.HTMLPfad / "Vorlage", fs::copy_options::recursive);
    // Ja answers the regenerate question, and Ok answers everything after it.
    t.dialoge.antworte(Antwort::Ja).immer(Antwort::Ok);
    ASSERT_TRUE(frameErstellen(t.sitzung, a).vollstaendig);

    const auto vomDialog = baum(basis);
    const auto vonDerEngine = baum(t.sitzung.ordner.HTMLPfad);
    EXPECT_TRUE(vomDialog.contains("Week16.htm") && !vomDialog.contains("Week17.htm"));
    EXPECT_TRUE(vomDialog.contains("Tabellen2.htm"));
    EXPECT_TRUE(vomDialog.contains("Kreis/Tabelle.htm"));
    // Both runs must produce the same set of files with the same bytes.
    ASSERT_EQ(vomDialog.size(), vonDerEngine.size());
    for (const auto& [name, inhalt] : vomDialog) {
        const auto it = vonDerEngine.find(name);
        ASSERT_NE(it, vonDerEngine.end()) << name;
        EXPECT_TRUE(it->second == inhalt) << name;
    }
}

// Declining the question whether the open league was saved starts no run and keeps the league.
TEST_F(FrameworkScreen, UngesichertAbgelehntStartetNichts)
{
    oeffnen();
    zeileSetzen(1, QStringLiteral("Süd"), true, 1);
    finde<QCheckBox>("AlleChk")->setChecked(true);
    t.sitzung.dokument().ungesichertMarkieren();
    // A byte snapshot of the league, to show that the declined run changed nothing.
    const std::string vorher = test::bytesVon(t.sitzung.liga());
    // Abbrechen answers the first question, whether the league was saved.
    t.dialoge.antworte(Antwort::Abbrechen);
    klick("FrameworkDoBut");
    EXPECT_FALSE(fenster->laeuft());
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "index.htm"));
    EXPECT_TRUE(test::bytesVon(t.sitzung.liga()) == vorher);
}

// Without regenerating the open league stays as it is, unsaved and unasked; a yes opens the frameset.
TEST_F(FrameworkScreen, OhneNeuerstellenBleibtDieLigaUndDerFrameOeffnetSich)
{
    oeffnen();
    std::vector<fs::path> geoeffnet;
    fenster->dokumentOeffnen = [&](const fs::path& p) {
        geoeffnet.push_back(p);
        return true;
    };
    // Only Kreis is taken and AlleChk stays off, so nothing is regenerated and the saved question
    // is not asked. The single Ja goes to the view question.
    zeileSetzen(2, QStringLiteral("Kreis"), true, 1);
    t.sitzung.dokument().ungesichertMarkieren();
    const std::string vorher = test::bytesVon(t.sitzung.liga());
    t.dialoge.leeren();
    t.dialoge.antworte(Antwort::Ja);
    klick("FrameworkDoBut");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 60000));
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Wollen Sie die die Datei jetzt ansehen ?"});
    EXPECT_EQ(geoeffnet, std::vector<fs::path>{t.sitzung.ordner.HTMLPfad / "index.htm"});
    EXPECT_FALSE(fs::exists(t.sitzung.ordner.HTMLPfad / "Kreis" / "Tabelle.htm")) << "no league site was made";
    EXPECT_FALSE(t.sitzung.dokument().gesichert());
    EXPECT_TRUE(test::bytesVon(t.sitzung.liga()) == vorher);
}

TEST_F(FrameworkScreen, JedesSteuerelementHatEinenNamen)
{
    oeffnen();
    // The helper lists the controls that have no name; an empty list means every control has one.
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{});
    // The same queued-call technique as above; reject closes the order dialog so that the blocking
    // click returns.
    QTimer::singleShot(0, fenster.get(), [&] {
        auto* reihe = fenster->findChild<TFrameworkReihe*>();
        ASSERT_NE(reihe, nullptr);
        EXPECT_EQ(test::unbenannteSteuerelemente(*reihe), QStringList{});
        reihe->reject();
    });
    klick("BitBtn1");
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(FrameworkScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    // The test is skipped unless the environment variable names a target folder.
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    oeffnen();
    zeileSetzen(1, QStringLiteral("Bezirksliga Süd"), true, 1);
    zeileSetzen(2, QStringLiteral("Kreisliga"), true, 2);
    QTest::keyClicks(finde<QLineEdit>("TitelEdit"), QStringLiteral("Tischtennis im Kreis"));
    finde<QCheckBox>("WochenChk")->setChecked(true);
    // Gives the window time to paint before it is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/framework.png"));
}

}  // namespace
}  // namespace brax
