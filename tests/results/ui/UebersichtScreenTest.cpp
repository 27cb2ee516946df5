/*
 * Drives the results overview window TErgebnisse through simulated mouse clicks and key presses on
 * its list and buttons, then checks model cells, emitted signals, recorded dialog texts and the
 * league data. Each test starts from the Uebersicht fixture: a demo league loaded into a test
 * session, one named holiday in calendar entry 1, and the window shown on half 1 without any
 * dialog. Helpers turn a row and column into a screen point, collect fixture numbers in row order
 * and open cell editors by moving the current index. Dialog answers are given to t.dialoge before
 * the action that asks, and the texts it records are compared afterwards.
 */
#include "results/ui/TErgebnisse.h"
#include "results/ui/TSpielEig.h"

#include "Finden.h"
#include "LigaFixtures.h"
#include "Zugaenglichkeit.h"
#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"
#include "results/ui/UebersichtListe.h"
#include "results/ui/UebersichtModell.h"
#include "teams/ui/TTeamcheck.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace brax {
namespace {

using Spalte = UebersichtModell::Spalte;

// Shared fixture. t holds the session and the dialog stub, and fenster owns the window under test,
// built fresh in SetUp for every test.
struct Uebersicht : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TErgebnisse> fenster;

    void SetUp() override
    {
        // If the demo league cannot be loaded, the ASSERT stops SetUp, so no test body runs on
        // missing data.
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        LigaDaten& liga = t.liga();
        liga.Kurzname.setzen("Demo");
        // One holiday in the middle of the first half, which runs from September to October.
        for (TerminEintrag& e : liga.Termine)
            e.Bezeichnung.leeren();
        liga.Termine[1].Art = 0;
        liga.Termine[1].Von = liga.Termine[1].Bis = Datum::ausTag(2025, 10, 3);
        liga.Termine[1].Bezeichnung.setzen("Tag der deutschen Einheit");
        // The recorded dialogs are emptied before the window is built, so the check after
        // zeigen(1) sees only dialogs raised by construction and showing.
        t.dialoge.leeren();
        fenster = std::make_unique<TErgebnisse>(t.sitzung, nullptr);
        fenster->zeigen(1);
        ASSERT_TRUE(t.dialoge.texte().empty());
    }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    // Tests pass 1 or 2 for the half and fixture numbers counted from 1.
    const PaarungEintrag& paarung(int half, int nummer) const { return liga().Paarungen[half][nummer]; }
    UebersichtModell& modell() { return fenster->modell(); }
    UebersichtListe& liste() { return fenster->liste(); }
    void klick(const char* name)
    {
        QTest::mouseClick(test::steuerelement<QPushButton>(*fenster, name), Qt::LeftButton);
    }
    QString zelle(int zeile, int spalte) { return modell().index(zeile, spalte).data().toString(); }
    // Rows whose number is 0 are calendar rows. The helper returns the first row with a real
    // fixture, or -1 when the list has none.
    int ersteFixtureZeile()
    {
        for (int r = 0; r < modell().rowCount(); ++r)
            if (modell().nummer(r) != 0)
                return r;
        return -1;
    }
    void zeileKlicken(int zeile, int spalte = Spalte::Heim)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        const QRect r = liste().visualRect(modell().index(zeile, spalte));
        QTest::mouseClick(liste().viewport(), Qt::LeftButton, {}, r.center());
    }
    void kopfKlicken(int spalte)
    {
        QHeaderView* kopf = liste().horizontalHeader();
        // The x value is the section's left edge plus half its width, and the y value is half the
        // header height, so the click lands in the middle of the header section.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
            QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2));
    }
    // Returns the fixture numbers in display order without calendar rows. The sort tests compare
    // this order, and its length counts the fixture rows.
    std::vector<int> nummern()
    {
        std::vector<int> n;
        for (int r = 0; r < modell().rowCount(); ++r)
            if (modell().nummer(r) != 0)
                n.push_back(modell().nummer(r));
        return n;
    }
    template <class W>
    W* editorOeffnen(int zeile, int spalte)
    {
        const QModelIndex i = modell().index(zeile, spalte);
        liste().setCurrentIndex(i);  // moving there opens the field's editor
        auto* w = qobject_cast<W*>(liste().indexWidget(i));
        // This is EXPECT, not ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. The column is reported and null is returned, and callers follow
        // with ASSERT_TRUE.
        EXPECT_NE(w, nullptr) << spalte;
        return w;
    }
};

TEST_F(Uebersicht, SpaltenMarkenUndKalender)
{
    LigaDaten& l = t.liga();
    // The flags are written straight into the league data, so halbWaehlen(1) has to rebuild the
    // model before the cells can show them.
    l.Paarungen[1][1].Verlegt = 1;
    l.Paarungen[1][1].HeimrechtGetauscht = 1;
    l.Teams[l.Paarungen[1][1].Gast].Gestrichen = 1;
    fenster->halbWaehlen(1);

    const int zeile = modell().zeileVon(1);
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(zelle(zeile, Spalte::Nummer), "1");
    // The date, guest and result cells should now carry extra marks beside their normal text.
    EXPECT_TRUE(zelle(zeile, Spalte::Datum).endsWith(" v t")) << zelle(zeile, Spalte::Datum).toStdString();
    EXPECT_TRUE(zelle(zeile, Spalte::Gast).startsWith("-    "));
    EXPECT_TRUE(zelle(zeile, Spalte::Ergebnis).endsWith(" Gst"));
    EXPECT_EQ(modell().index(zeile, Spalte::Heim).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(modell().headerData(Spalte::Heim, Qt::Horizontal, Qt::DisplayRole).toString(), "Heimverein");

    // The holiday stands before the first fixture after it, spans the name columns and cannot be picked.
    int kalender = -1;
    // Keeps the last row with number 0. The ASSERT_GT below then guarantees that there is a row in
    // front of it to read a date from.
    for (int r = 0; r < modell().rowCount(); ++r)
        if (modell().nummer(r) == 0)
            kalender = r;
    ASSERT_GT(kalender, 0);
    EXPECT_EQ(zelle(kalender, Spalte::Nummer), "FT");
    EXPECT_EQ(zelle(kalender, Spalte::Wochentag), "Freitag");
    EXPECT_EQ(zelle(kalender, Spalte::Zeit), "Tag der deutschen Einheit");
    // The holiday name starts in the Zeit column and covers three columns.
    EXPECT_EQ(liste().columnSpan(kalender, Spalte::Zeit), 3);
    EXPECT_FALSE(modell().flags(modell().index(kalender, 0)) & Qt::ItemIsSelectable);
    EXPECT_NE(modell().index(kalender, 0).data(Qt::BackgroundRole), modell().index(zeile, 0).data(Qt::BackgroundRole));
    // Parses the stored date text of the fixture shown in row r, so the rows on either side of the
    // holiday can be compared with 3 October 2025.
    const auto datum = [&](int r) { return *Datum::lesen(paarung(1, modell().nummer(r)).Datum.text()); };
    EXPECT_LE(datum(kalender - 1), Datum::ausTag(2025, 10, 3));
    EXPECT_GE(datum(kalender + 1), Datum::ausTag(2025, 10, 3));

    // The spy is created before the click, so its count starts at 0 and counts only this click.
    QSignalSpy geoeffnet(fenster.get(), &TErgebnisse::paarungOeffnen);
    zeileKlicken(kalender);
    EXPECT_EQ(geoeffnet.count(), 0);
}

TEST_F(Uebersicht, SortierenUeberDieKoepfe)
{
    // Turns the fixture numbers, in display order, into their home or guest team ids. Checking
    // these for sortedness tests the header sorting.
    const auto teams = [&](bool heim) {
        std::vector<int> v;
        for (int n : nummern())
            v.push_back(heim ? paarung(1, n).Heim : paarung(1, n).Gast);
        return v;
    };
    kopfKlicken(Spalte::Heim);
    EXPECT_EQ(fenster->sortierung(), Sortierung::Heim);
    const auto heim = teams(true);
    EXPECT_TRUE(std::is_sorted(heim.begin(), heim.end()));
    EXPECT_EQ(static_cast<int>(nummern().size()), modell().rowCount());  // the calendar only by date
    EXPECT_EQ(liste().horizontalHeader()->sortIndicatorSection(), Spalte::Heim);

    kopfKlicken(Spalte::Gast);
    const auto gast = teams(false);
    EXPECT_TRUE(std::is_sorted(gast.begin(), gast.end()));

    kopfKlicken(Spalte::Nummer);
    const auto n = nummern();
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));

    kopfKlicken(Spalte::Ergebnis);  // no sorting there
    // The result header leaves the order set by the number header, which the window reports as
    // Sortierung::Spiel.
    EXPECT_EQ(fenster->sortierung(), Sortierung::Spiel);

    kopfKlicken(Spalte::Datum);
    EXPECT_EQ(fenster->sortierung(), Sortierung::Datum);
    // Sorting by date brings the calendar rows back, so there are more rows than fixtures.
    EXPECT_GT(modell().rowCount(), static_cast<int>(nummern().size()));
}

TEST_F(Uebersicht, OeffnenPerKlickEnterUndDoppelklick)
{
    QSignalSpy geoeffnet(fenster.get(), &TErgebnisse::paarungOeffnen);
    const int zeile = ersteFixtureZeile();
    const int nummer = modell().nummer(zeile);
    zeileKlicken(zeile);
    ASSERT_EQ(geoeffnet.count(), 1);
    // The signal carries the half and the fixture number of the clicked row.
    EXPECT_EQ(geoeffnet[0], (QList<QVariant>{1, nummer}));

    liste().setFocus();
    // Return acts on the current row, which the click before it set.
    QTest::keyClick(&liste(), Qt::Key_Return);
    EXPECT_EQ(geoeffnet.count(), 2);

    // A double click's first click opens the fixture, its second does not open it again.
    const QPoint mitte = liste().visualRect(modell().index(zeile, Spalte::Heim)).center();
    QTest::mouseClick(liste().viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste().viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(geoeffnet.count(), 3);
    // A double click alone (the first click went elsewhere) opens it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(liste().viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(geoeffnet.count(), 4);
    // Opening a fixture does not hide the overview.
    EXPECT_TRUE(fenster->isVisible());

    QSignalSpy neu(fenster.get(), &TErgebnisse::neuePaarung);
    klick("NeuePaarung");
    EXPECT_EQ(neu.count(), 1);
}

TEST_F(Uebersicht, ZurueckgezogenesTeamNeinOeffnetJaLoescht)
{
    const int team = paarung(1, 1).Gast;
    t.liga().Teams[team].Zurueckgezogen = 1;
    fenster->halbWaehlen(1);
    QSignalSpy geoeffnet(fenster.get(), &TErgebnisse::paarungOeffnen);
    // The expected question text is built from the team's name. Both clicks below must record
    // exactly this text.
    const std::string frage
        = "Der Verein " + liga().Teams[team].Name.text()
          + " wurde vom Spielberieb zurückgezogen.\rSollen alle Spiele des Vereins gelöscht werden ?";

    // Answering no still opens the fixture and leaves the guest team in place.
    t.dialoge.antworte(Antwort::Nein);
    zeileKlicken(modell().zeileVon(1));
    EXPECT_EQ(geoeffnet.count(), 1);
    EXPECT_EQ(paarung(1, 1).Gast, team);

    // Answering yes deletes instead of opening. The team's fixtures leave half 1, so fixture 1
    // loses its row, while the loop below shows that half 2 still has the team.
    t.dialoge.antworte(Antwort::Ja);
    zeileKlicken(modell().zeileVon(1));
    EXPECT_EQ(geoeffnet.count(), 1);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{frage, frage}));
    for (int n : nummern())
        EXPECT_TRUE(paarung(1, n).Heim != team && paarung(1, n).Gast != team) << n;
    EXPECT_EQ(modell().zeileVon(1), -1);
    bool rueckrunde = false;
    for (int n = 1; n <= kPaarungen; ++n)
        rueckrunde = rueckrunde || paarung(2, n).Heim == team || paarung(2, n).Gast == team;
    EXPECT_TRUE(rueckrunde);
}

TEST_F(Uebersicht, EditorAendertDatumUndTeam)
{
    klick("Editormodus");
    ASSERT_TRUE(fenster->editormodus());
    const int nummer = 1;
    int zeile = modell().zeileVon(nummer);
    EXPECT_TRUE(zelle(zeile, Spalte::Datum).contains(", "));  // "Samstag, 13.09.25"
    EXPECT_FALSE(modell().flags(modell().index(zeile, Spalte::Nummer)) & Qt::ItemIsEditable);  // no own numbers

    auto* datum = editorOeffnen<QDateEdit>(zeile, Spalte::Datum);
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum->displayFormat(), "dddd, dd.MM.yy");
    // The new date only takes effect after Return. processEvents lets the handling that follows
    // Return run before the data is read.
    datum->setDate(QDate(2025, 11, 22));
    QTest::keyClick(datum, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(paarung(1, nummer).Datum.text(), "22.11.2025");
    EXPECT_EQ(liste().currentIndex().column(), Spalte::Zeit);  // Enter went on to the next field
    EXPECT_NE(liste().indexWidget(liste().currentIndex()), nullptr);
    EXPECT_EQ(modell().nummer(liste().currentIndex().row()), nummer);  // the fixture moved, the cursor with it

    // The fixture must start with a complete result, so that the team change has a result to
    // clear.
    ASSERT_EQ(paarung(1, nummer).Status, Vollstaendig);
    const int heim = paarung(1, nummer).Heim, gast = paarung(1, nummer).Gast;
    zeile = modell().zeileVon(nummer);
    auto* box = editorOeffnen<QComboBox>(zeile, Spalte::Gast);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentData().toInt(), gast);
    // anderes == 0 means "not found yet", so the loop takes the first index after 0 whose team is
    // neither home nor guest. If no such index exists, it stays 0.
    int anderes = 0;
    for (int i = 0; i < box->count() && anderes == 0; ++i)
        if (box->itemData(i).toInt() != heim && box->itemData(i).toInt() != gast)
            anderes = i;
    box->setCurrentIndex(anderes);
    // With cancel as the answer, the guest and the status must stay the same.
    t.dialoge.antworte(Antwort::Abbrechen);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(paarung(1, nummer).Gast, gast);
    EXPECT_EQ(paarung(1, nummer).Status, Vollstaendig);

    box = editorOeffnen<QComboBox>(modell().zeileVon(nummer), Spalte::Gast);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentData().toInt(), gast);  // Cancel put the box back
    box->setCurrentIndex(anderes);
    const int neu = box->currentData().toInt();
    // With OK, the new guest is stored, the status falls back to OhneErgebnis, the single results
    // are zeroed and one undo step is added. The two recorded texts come from the cancel attempt
    // and this one.
    t.dialoge.antworte(Antwort::Ok);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(paarung(1, nummer).Gast, neu);
    EXPECT_EQ(paarung(1, nummer).Status, OhneErgebnis);
    EXPECT_EQ(paarung(1, nummer).EinzelHeim[1], 0);
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{"Achtung ! Das Spielergebnis wird gelöscht !",
                                     "Achtung ! Das Spielergebnis wird gelöscht !"}));
    EXPECT_EQ(t.sitzung.dokument().rueckgaengigName(), "Gastteam Hinrunde Nr. 1");
    EXPECT_EQ(zelle(modell().zeileVon(nummer), Spalte::Ergebnis), "");
}

TEST_F(Uebersicht, AlleLoeschenUndNeuNumerieren)
{
    // Fixture 2 before fixture 1: renumbering swaps them.
    const int heim1 = paarung(1, 1).Heim;
    // 1.8.2025 is earlier than fixture 1's date, so renumbering by date must put fixture 2 first.
    t.liga().Paarungen[1][2].Datum.setzen("1.8.2025");
    const int heim2 = paarung(1, 2).Heim;
    // The first click is declined and changes nothing. The second is accepted and swaps the two
    // fixtures.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    klick("NeuNumerieren");
    EXPECT_EQ(paarung(1, 2).Datum.text(), "1.8.2025");
    klick("NeuNumerieren");
    EXPECT_EQ(paarung(1, 1).Datum.text(), "1.8.2025");
    EXPECT_EQ(paarung(1, 1).Heim, heim2);
    EXPECT_EQ(paarung(1, 2).Heim, heim1);
    EXPECT_EQ(t.dialoge.texte().back(), "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?");

    // As with renumbering, the first delete is declined and the second carries it out.
    t.dialoge.antworte(Antwort::Nein).antworte(Antwort::Ja);
    klick("AlleLoeschen");
    EXPECT_NE(paarung(1, 1).Heim, 0);
    klick("AlleLoeschen");
    EXPECT_EQ(t.dialoge.texte().back(), "Sollen wirklich alle Paarungen der Hinrunde gelöscht werden ?");
    for (int n = 1; n <= kPaarungen; ++n)
        EXPECT_EQ(paarung(1, n).Heim, 0) << n;
    // With no fixtures left, no calendar rows remain either, so the list is empty.
    EXPECT_EQ(modell().rowCount(), 0);
    EXPECT_TRUE(test::steuerelement<QLabel>(*fenster, "LeerHinweis")->isVisible());
    EXPECT_FALSE(test::steuerelement<QPushButton>(*fenster, "AlleLoeschen")->isEnabled());
    EXPECT_FALSE(test::steuerelement<QPushButton>(*fenster, "NeuNumerieren")->isEnabled());
    EXPECT_EQ(liste().hintergrund(), "Hinrunde");
    EXPECT_NE(paarung(2, 1).Heim, 0);  // the other half stays

    // One step brings the whole half back, and the list with it.
    ASSERT_TRUE(t.sitzung.dokument().rueckgaengig());
    EXPECT_EQ(paarung(1, 1).Datum.text(), "1.8.2025");
    EXPECT_GT(modell().rowCount(), 0);
    EXPECT_FALSE(test::steuerelement<QLabel>(*fenster, "LeerHinweis")->isVisible());
}

TEST_F(Uebersicht, RundeBleibtUndDasMenueGehtZu)
{
    klick("Rueckrunde");
    EXPECT_EQ(fenster->half(), 2);
    EXPECT_EQ(liste().hintergrund(), "Rückrunde");
    const std::vector<int> n = nummern();
    ASSERT_FALSE(n.empty());
    // Half 2 shows its numbers shifted by PaarungenJeRunde. With 30 fixtures per half, stored
    // number 1 is shown as 31.
    EXPECT_EQ(zelle(modell().zeileVon(n.front()), Spalte::Nummer).toInt(), liga().PaarungenJeRunde + n.front());

    QSignalSpy zu(fenster.get(), &TErgebnisse::geschlossen);
    // Escape emits geschlossen and hides the window.
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(zu.count(), 1);
    EXPECT_FALSE(fenster->isVisible());
    // zeigen() with no half keeps half 2, and its button stays checked.
    fenster->zeigen();
    EXPECT_EQ(fenster->half(), 2);
    EXPECT_TRUE(test::steuerelement<QPushButton>(*fenster, "Rueckrunde")->isChecked());
}

TEST_F(Uebersicht, JedesSteuerelementHatEinenNamen)
{
    EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList());
    klick("Editormodus");
    // Each of these columns opens an editor widget in edit mode, and the editors must have names
    // too.
    for (int spalte : {Spalte::Datum, Spalte::Zeit, Spalte::Heim}) {
        liste().setCurrentIndex(modell().index(ersteFixtureZeile(), spalte));
        ASSERT_NE(liste().indexWidget(liste().currentIndex()), nullptr);
        EXPECT_EQ(test::unbenannteSteuerelemente(*fenster), QStringList()) << spalte;
    }
}

// Renumbering stays open with own game numbers (it opens the numbering dialog then) and closes on an empty half.
TEST_F(Uebersicht, NeuNumerierenNurMitPaarungen)
{
    auto* nummerieren = test::steuerelement<QPushButton>(*fenster, "NeuNumerieren");
    EXPECT_TRUE(nummerieren->isEnabled());
    // Game numbers are switched on through the session, so the change goes through the session's
    // editing path.
    t.sitzung.bearbeiten(
        "eigene Nummern", Aenderung::von(Ligateil::Grunddaten), [](LigaDaten& l) { l.SpielNummern = 1; });
    // Switching to half 2 and back shows half 1 again with the new setting.
    klick("Rueckrunde");
    klick("Hinrunde");
    EXPECT_TRUE(nummerieren->isEnabled());
    // Once half 1 has no home teams, the button is disabled at once, without switching halves.
    t.sitzung.bearbeiten("leer", Aenderung::von(Ligateil::Paarungen), [](LigaDaten& l) {
        for (PaarungEintrag& p : l.Paarungen[1])
            p.Heim = 0;
    });
    EXPECT_FALSE(nummerieren->isEnabled());

    klick("Teamcheck");
    EXPECT_TRUE(fenster->teamcheck().isVisible());
}

TEST_F(Uebersicht, TabFolgtDerLeserichtung)
{
    QStringList folge;
    QWidget* w = test::steuerelement<QPushButton>(*fenster, "Hinrunde");
    // Qt's focus chain is circular, so the walk stops after 16 steps. Only visible, tab-reachable,
    // named widgets are collected.
    for (int i = 0; i < 16 && w; ++i, w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            folge << w->objectName();
    EXPECT_EQ(folge.mid(0, 7), (QStringList{"Hinrunde", "Rueckrunde", "Planansicht", "Editormodus", "Paarungen",
                                   "NeuePaarung", "PlanGenerieren"}));
}

// The picture for the documentation: set BRAX_SCREENSHOTS to a folder.
TEST_F(Uebersicht, Bildschirmfoto)
{
    const QString ordner = qEnvironmentVariable("BRAX_SCREENSHOTS");
    // Without the folder, the test is skipped instead of failing.
    if (ordner.isEmpty())
        GTEST_SKIP() << "BRAX_SCREENSHOTS not set";
    t.liga().Paarungen[1][3].Verlegt = 1;
    fenster->halbWaehlen(1);
    liste().setCurrentIndex(modell().index(modell().zeileVon(3), 0));
    // The wait gives the window time to paint before grab() takes the picture.
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/ergebnisse.png"));
    klick("Editormodus");
    liste().setCurrentIndex(modell().index(modell().zeileVon(3), Spalte::Datum));
    QTest::qWait(200);
    EXPECT_TRUE(fenster->grab().save(ordner + "/ergebnisse-editor.png"));
}

// A click opens the match screen on that fixture; its save shows in the list at once.
TEST_F(Uebersicht, EinKlickOeffnetDasSpielUndDieListeFolgtDemSpeichern)
{
    fenster->halbWaehlen(1);
    // Skips calendar rows to reach the first fixture shown.
    int zeile = 0;
    while (modell().nummer(zeile) == 0)
        ++zeile;
    const int nummer = modell().nummer(zeile);
    zeileKlicken(zeile);
    TSpielEig& spiel = fenster->spiel();
    ASSERT_TRUE(spiel.isVisible());
    EXPECT_EQ(spiel.half(), 1);
    EXPECT_EQ(spiel.nummer(), nummer);
    auto* kampflos = test::steuerelement<QComboBox>(spiel, "Kampflos");
    // Picking entry 2 stores Kampflos as 2, which the result cell then shows with a 0 and its
    // mark.
    kampflos->setCurrentIndex(2);
    QTest::mouseClick(test::steuerelement<QPushButton>(spiel, "Speichern"), Qt::LeftButton);
    EXPECT_FALSE(spiel.isVisible());
    EXPECT_EQ(paarung(1, nummer).Kampflos, 2);
    // The same row index is read again, so the check relies on saving updating the row in place.
    const QString ergebnis = modell().index(zeile, UebersichtModell::Ergebnis).data().toString();
    EXPECT_TRUE(ergebnis.contains(QStringLiteral(" : 0 KL"))) << ergebnis.toStdString();
}

}  // namespace
}  // namespace brax
