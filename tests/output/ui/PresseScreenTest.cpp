/*
 * Drives the press-report window (TPresse) and the control-list window (TKontrolle) through their
 * named widgets, and checks what they show, ask and write against the engine calls presseberichte
 * and kontrollexport given the same choices. The Screen fixture, built on test::Mehrligen, creates
 * the window over the test session and replaces its document-opening hook with one that only
 * records paths. It offers helpers to click, tick and choose by widget name. Scripted answers must
 * be queued on t.dialoge before the click that asks, because the dialogs are answered from that
 * queue while the click runs.
 */
#include "output/ui/TKontrolle.h"
#include "output/ui/TPresse.h"

#include "Finden.h"
#include "PresseDemo.h"
#include "Zugaenglichkeit.h"
#include "output/framework/FrameworkZeilen.h"
#include "output/presse/Kontrollexport.h"
#include "output/presse/Presseberichte.h"
#include "output/ui/TFrameworkReihe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;

// The body of a document: the package around it carries the time it was written.
std::string dokumentXml(const fs::path& datei)
{
    return test::DocxInhalt(datei).teil("word/document.xml");
}

// Row texts in row order. With nurAngehakt only rows whose state is exactly Qt::Checked count, so
// partially checked rows are left out. Tests compare whole vectors, so both order and count
// matter.
std::vector<std::string> eintraege(const QListWidget& liste, bool nurAngehakt = false)
{
    std::vector<std::string> texte;
    for (int i = 0; i < liste.count(); ++i)
        if (!nurAngehakt || liste.item(i)->checkState() == Qt::Checked)
            texte.push_back(liste.item(i)->text().toStdString());
    return texte;
}

// Every item text of the box in index order, the current selection included.
std::vector<std::string> eintraege(const QComboBox& box)
{
    std::vector<std::string> texte;
    for (int i = 0; i < box.count(); ++i)
        texte.push_back(box.itemText(i).toStdString());
    return texte;
}

// Two league files in the Files folder; the open league is the last one written (season 2025).
template <class Fenster>
struct Screen : test::Mehrligen {
    // Rebuilt by each oeffnen(). A test that opens the window again in a loop destroys the
    // previous window through this pointer.
    std::unique_ptr<Fenster> fenster;
    // Paths passed to dokumentOeffnen, in call order. oeffnen() does not clear it, so tests that
    // reopen or loop clear it themselves.
    std::vector<fs::path> geoeffnet;

    void oeffnen()
    {
        // Empties the dialog record before the window is built, so messages raised while it opens
        // (such as the missing-league note) are the first entries checked.
        t.dialoge.leeren();
        fenster = std::make_unique<Fenster>(t.sitzung, nullptr);
        // Returning true reports the document as opened; the path is only recorded and no viewer
        // is started.
        fenster->dokumentOeffnen = [this](const fs::path& p) {
            geoeffnet.push_back(p);
            return true;
        };
        fenster->zeigen();
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(*fenster, name);
    }
    void klick(const char* name) { QTest::mouseClick(finde<QPushButton>(name), Qt::LeftButton); }
    void klickUndWarten(const char* name)
    {
        klick(name);
        // Start runs in the background, so the helper polls laeuft() for up to 60 s. A failed
        // ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft(); }, 60000));
    }
    void anhaken(const char* liste, const std::string& name, bool an = true)
    {
        auto* l = finde<QListWidget>(liste);
        const auto treffer = l->findItems(QString::fromStdString(name), Qt::MatchExactly);
        // Exactly one exact match is required, so a misspelt name or a doubled row fails here
        // rather than ticking the wrong row.
        ASSERT_EQ(treffer.size(), 1) << name;
        treffer.front()->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }
    void waehle(const char* box, const std::string& text)
    {
        auto* b = finde<QComboBox>(box);
        const int i = b->findText(QString::fromStdString(text));
        // findText gives -1 for a missing text, and setCurrentIndex(-1) would clear the box; the
        // assertion stops before that.
        ASSERT_GE(i, 0) << text;
        b->setCurrentIndex(i);
    }
};

using PresseScreen = Screen<TPresse>;
using KontrollScreen = Screen<TKontrolle>;

TEST_F(PresseScreen, LigenUndZeitraeumeAusDemOrdner)
{
    oeffnen();
    // without frame settings every league file is a row, none ticked
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen")), (std::vector<std::string>{"Bezirksliga Süd", "Kreisliga"}));
    EXPECT_TRUE(eintraege(*finde<QListWidget>("Ligen"), true).empty());
    EXPECT_TRUE(t.dialoge.texte().empty());
    const std::vector<std::string> zeitraeume = eintraege(*finde<QComboBox>("ZeitraumBox"));
    // Three fixed entries plus twelve months fill indices 0 to 14, from Monat Juli to Monat Juni.
    // Weeks start at index 15 with 30.06.2025-06.07.2025, so more than 15 entries are required.
    ASSERT_GT(zeitraeume.size(), 15u);
    EXPECT_EQ(std::vector(zeitraeume.begin(), zeitraeume.begin() + 4),
        (std::vector<std::string>{"Gesamte Saison", "Hinrunde", "Rückrunde", "Monat Juli"}));
    EXPECT_EQ(zeitraeume[14], "Monat Juni");
    EXPECT_EQ(zeitraeume[15], "Woche 30.06.2025-06.07.2025");
}

TEST_F(PresseScreen, OhneLigaDateiMeldung)
{
    // With both league files gone, opening shows the single missing-data message and an empty
    // list.
    fs::remove(bezirk);
    fs::remove(kreis);
    oeffnen();
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es wurden keine vorhandenen Datenbestände gefunden."});
    EXPECT_EQ(finde<QListWidget>("Ligen")->count(), 0);
}

TEST_F(PresseScreen, HakenUndReihenfolgeBleibenInDenFrameEinstellungen)
{
    oeffnen();
    anhaken("Ligen", "Kreisliga");
    finde<QListWidget>("Ligen")->setCurrentRow(1);
    klick("Reihenfolge");
    auto* reihe = fenster->findChild<TFrameworkReihe*>();
    ASSERT_NE(reihe, nullptr);
    // In the order dialog, row 1 (Kreisliga) is chosen and moved up one place before OkBut accepts
    // the new order.
    test::steuerelement<QListWidget>(*reihe, "ReiheListe")->setCurrentRow(1);
    QTest::mouseClick(test::steuerelement<QPushButton>(*reihe, "HochBut"), Qt::LeftButton);
    QTest::mouseClick(test::steuerelement<QPushButton>(*reihe, "OkBut"), Qt::LeftButton);
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen")), (std::vector<std::string>{"Kreisliga", "Bezirksliga Süd"}));
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen"), true), std::vector<std::string>{"Kreisliga"});
    klick("Zurueck");

    // After Zurueck, the frame settings read from the Files folder hold Kreisliga first and
    // ticked. Opening the window again shows the same tick.
    const FrameworkStand stand = frameworkOeffnen(files(), t.dialoge);
    ASSERT_EQ(stand.zeilen.size(), 2u);
    EXPECT_EQ(stand.zeilen[0].datei, kreis);
    EXPECT_TRUE(stand.zeilen[0].nehmen);
    EXPECT_FALSE(stand.zeilen[1].nehmen);
    oeffnen();
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen"), true), std::vector<std::string>{"Kreisliga"});
}

TEST_F(PresseScreen, DatenResetFragtUndNimmtAlleHakenWeg)
{
    oeffnen();
    anhaken("Ligen", "Bezirksliga Süd");
    anhaken("Ligen", "Kreisliga");
    const std::string frage = "Achtung ! Alle Daten werden zurück gesetzt. Wolle Sie das ?";
    // The first Reset is answered with Abbrechen: the question is asked once and both ticks stay.
    // The Ok answer then clears the ticks but keeps the rows.
    t.dialoge.antworte(Antwort::Abbrechen);
    klick("Reset");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{frage});
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen"), true).size(), 2u);
    t.dialoge.antworte(Antwort::Ok);
    klick("Reset");
    EXPECT_EQ(eintraege(*finde<QListWidget>("Ligen")).size(), 2u);
    EXPECT_TRUE(eintraege(*finde<QListWidget>("Ligen"), true).empty());
}

TEST_F(PresseScreen, OhneStatistikMeldungUndKeinDokument)
{
    oeffnen();
    // A league is ticked but no statistic box is set. The run stops with a message, and nothing is
    // opened or written.
    anhaken("Ligen", "Bezirksliga Süd");
    klickUndWarten("Start");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Bitte wählen Sie mindestens eine Statistik aus !"});
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(dokumente().empty());
}

// The run from the dialog writes what the engine writes with the same choices, and opens each document.
TEST_F(PresseScreen, LaufSchreibtDieDokumenteDerEngine)
{
    struct Fall {
        std::string darstellung;
        std::string zeitraum;
        std::string details;
        std::vector<const char*> boxen;
        PresseAuftrag auftrag;
    };
    // Finds the engine's period of season 2025 with this text. An unknown text records a failure
    // and returns a default period, so the remaining cases still run.
    const auto zeitraum = [](const std::string& text) {
        for (const PresseZeitraum& z : presseZeitraeume(2025))
            if (z.text == text)
                return z;
        ADD_FAILURE() << text;
        return PresseZeitraum{};
    };
    using S = PresseStatistik;
    // One case per presentation: documents split by league, and one document sorted by statistic.
    // Each auftrag lists kreis before bezirk, matching the order set in the dialog.
    const std::vector<Fall> faelle{
        {"Mehrere Dokumente nach Staffeln getrennt", "Monat Oktober", "Reduzierte Spalten",
            {"TabelleCheck", "SpielplanCheck"},
            {{kreis, bezirk}, PresseDarstellung::DokumenteNachStaffeln, zeitraum("Monat Oktober"),
                {S::Tabelle, S::Spielplan}, PresseDetails::ReduzierteSpalten, {}}},
        {"Nur ein Dokument nach Statistik sortiert", "Rückrunde", "Minimale Spalten und Daten",
            {"EinzelCheck", "DoppelCheck", "AdresseCheck", "AufstellungenCheck"},
            {{kreis, bezirk}, PresseDarstellung::EinDokumentNachStatistik, zeitraum("Rückrunde"),
                {S::Einzel, S::Doppel, S::Adressen, S::Aufstellungen}, PresseDetails::Minimal, {}}},
    };
    for (const Fall& f : faelle) {
        // The fixture outlives the loop, so paths from the previous case are dropped first.
        geoeffnet.clear();
        oeffnen();
        anhaken("Ligen", "Bezirksliga Süd");
        anhaken("Ligen", "Kreisliga");
        // the rows' order counts: Kreisliga first
        finde<QListWidget>("Ligen")->setCurrentRow(1);
        klick("Reihenfolge");
        auto* reihe = fenster->findChild<TFrameworkReihe*>();
        ASSERT_NE(reihe, nullptr);
        test::steuerelement<QListWidget>(*reihe, "ReiheListe")->setCurrentRow(1);
        QTest::mouseClick(test::steuerelement<QPushButton>(*reihe, "HochBut"), Qt::LeftButton);
        QTest::mouseClick(test::steuerelement<QPushButton>(*reihe, "OkBut"), Qt::LeftButton);
        waehle("DarstellungBox", f.darstellung);
        waehle("ZeitraumBox", f.zeitraum);
        waehle("StatDetailBox", f.details);
        for (const char* box : f.boxen)
            finde<QCheckBox>(box)->setChecked(true);
        klickUndWarten("Start");
        EXPECT_TRUE(t.dialoge.texte().empty()) << f.darstellung;

        // Keyed by path, so the comparison ignores write order but needs equal file names and
        // equal bodies. The dialog's files are read before the engine runs, because the engine
        // writes to the same paths and overwrites them.
        std::map<fs::path, std::string> vomDialog;
        for (const fs::path& p : geoeffnet)
            vomDialog[p] = dokumentXml(p);
        std::map<fs::path, std::string> vonDerEngine;
        for (const fs::path& p : presseberichte(t.sitzung, f.auftrag))
            vonDerEngine[p] = dokumentXml(p);
        // Documents split by league give one file per ticked league (two here); the other
        // presentation gives one.
        EXPECT_EQ(vomDialog.size(), f.auftrag.darstellung == PresseDarstellung::DokumenteNachStaffeln ? 2u : 1u);
        EXPECT_TRUE(vomDialog == vonDerEngine) << f.darstellung;
        // Closing the window and deleting the frame file keeps the ticks and order of one case
        // from reaching the next opening.
        fenster.reset();
        fs::remove(frameworkDatei(files()));
    }
}

TEST_F(PresseScreen, JedesSteuerelementHatEinenNamen)
{
    oeffnen();
    // Every widget needs an object name, because finde and the helpers look widgets up by name
    // only.
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{});
}

TEST_F(PresseScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    oeffnen();
    anhaken("Ligen", "Bezirksliga Süd");
    finde<QCheckBox>("TabelleCheck")->setChecked(true);
    // The short wait lets layout and painting settle before the window is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/presse.png"));
}

TEST_F(KontrollScreen, LigenUndSortierungenAusDemOrdner)
{
    oeffnen();
    const std::vector<std::string> ligen{"Bezirksliga Süd", "Kreisliga"};
    EXPECT_EQ(eintraege(*finde<QListWidget>("LgaBox")), ligen);
    // Unlike the press window, every league starts ticked here.
    EXPECT_EQ(eintraege(*finde<QListWidget>("LgaBox"), true), ligen);
    EXPECT_EQ(eintraege(*finde<QComboBox>("SpielerSortBox")),
        (std::vector<std::string>{"Alphabetisch", "Nach Verein", "Nach Liga"}));
    const std::vector<std::string> adressen = eintraege(*finde<QComboBox>("AdressSortBox"));
    // The address sort options come from the open league, so they are compared with the engine's
    // list rather than fixed texts.
    EXPECT_EQ(adressen, kontrollAdressSortierungen(t.sitzung.liga()));
    EXPECT_GT(adressen.size(), 3u) << "the league names its contact kinds";
}

// Each list from the dialog is the engine's list with the same choices.
TEST_F(KontrollScreen, ListenWieDieEngine)
{
    struct Fall {
        const char* knopf;
        KontrollListe liste;
        bool mitKreis;
        int spielerSort;
        int adressSort;
    };
    // Bezirksliga Süd stays ticked in every case and mitKreis decides Kreisliga. The sort values
    // are combo indices; spielerSort 2 picks "Nach Liga".
    const std::vector<Fall> faelle{
        {"Spielerliste", KontrollListe::Spieler, true, 2, 0},
        {"Adressliste", KontrollListe::Adressen, true, 0, 3},
        {"Ergebnisse", KontrollListe::Ergebnisse, false, 0, 0},
        {"Teamstatistiken", KontrollListe::Teamstatistiken, true, 0, 0},
        {"Vereinsplaene", KontrollListe::Vereinsplaene, false, 0, 0},
        {"Hallenplaene", KontrollListe::Hallenplaene, true, 0, 0},
    };
    // One window serves all cases; each case sets the ticks and both sort boxes again, so
    // leftovers from the previous case do not matter.
    oeffnen();
    for (const Fall& f : faelle) {
        geoeffnet.clear();
        t.dialoge.leeren();
        anhaken("LgaBox", "Kreisliga", f.mitKreis);
        finde<QComboBox>("SpielerSortBox")->setCurrentIndex(f.spielerSort);
        finde<QComboBox>("AdressSortBox")->setCurrentIndex(f.adressSort);
        // Every list asks for confirmation first; the queued Ok lets the run go on.
        t.dialoge.antworte(Antwort::Ok);
        klickUndWarten(f.knopf);
        ASSERT_EQ(geoeffnet.size(), 1u) << f.knopf;
        // The dialog's first question is kept so the engine call can be checked to ask exactly the
        // same one.
        const std::string frage = t.dialoge.texte().at(0);
        EXPECT_TRUE(frage.starts_with("Achtung, es wird jetzt ein Dokument mit ")) << frage;
        const std::string vomDialog = dokumentXml(geoeffnet.front());

        KontrollAuftrag a;
        // bezirk comes before kreis, as in the window's rows. The player sort index is cast
        // straight to the enum, so the box order and the enum order must agree.
        a.ligen = f.mitKreis ? std::vector{bezirk, kreis} : std::vector{bezirk};
        a.spielerSortierung = static_cast<SpielerSortierung>(f.spielerSort);
        a.adressSortierung = f.adressSort;
        // The record is cleared and Ok is queued again, so the engine's question is compared on
        // its own.
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Ok);
        const auto datei = kontrollexport(t.sitzung, f.liste, a);
        ASSERT_TRUE(datei) << f.knopf;
        EXPECT_EQ(t.dialoge.texte(), std::vector{frage}) << f.knopf;
        // Same path: the engine overwrote the dialog's file, which is why its body was read into
        // vomDialog beforehand.
        EXPECT_EQ(*datei, geoeffnet.front());
        EXPECT_TRUE(dokumentXml(*datei) == vomDialog) << f.knopf;
    }
}

TEST_F(KontrollScreen, AbbrechenStartetKeinDokument)
{
    oeffnen();
    t.dialoge.antworte(Antwort::Abbrechen);
    // Cancelling the confirmation gives exactly one dialog text, and no document is opened or
    // written.
    klickUndWarten("Vereinsplaene");
    ASSERT_EQ(t.dialoge.texte().size(), 1u);
    EXPECT_TRUE(t.dialoge.texte()[0].ends_with(" Spielen generiert !\rDieser Vorgang kann recht lange dauern !"));
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(dokumente().empty());
}

TEST_F(KontrollScreen, TeamstatistikenOhneLigaMeldung)
{
    oeffnen();
    // Both leagues are unticked, so the team statistics report that no league file was found and
    // open nothing.
    anhaken("LgaBox", "Bezirksliga Süd", false);
    anhaken("LgaBox", "Kreisliga", false);
    klickUndWarten("Teamstatistiken");
    EXPECT_EQ(t.dialoge.texte(), std::vector<std::string>{"Es wurde keine Liga-Datei gefunden !"});
    EXPECT_TRUE(geoeffnet.empty());
}

TEST_F(KontrollScreen, JedesSteuerelementHatEinenNamen)
{
    oeffnen();
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList{});
}

TEST_F(KontrollScreen, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    oeffnen();
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/kontrolle.png"));
}

}  // namespace
}  // namespace brax
