/*
 * Shows one half's fixtures, with the calendar rows between them, in a table backed by
 * UebersichtModell, and turns clicks, Enter, header clicks and Ctrl+1 to Ctrl+4 into opening a
 * fixture or re-sorting. Every change of half, sort or view goes through auffrischen. It refills
 * the model, rebuilds spans and edit triggers, updates the toggle buttons and puts the cursor back
 * on the same fixture number. While visible, the dialog refreshes on each league notification, and
 * waits one event-loop turn if the model is still writing a cell. Opening or creating fixtures,
 * plan generation, numbering and import happen elsewhere: the constructor connects this dialog's
 * signals to the match screen and the plan dialogs.
 */
#include "results/ui/TErgebnisse.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "results/UebersichtAktionen.h"
#include "results/ui/TSpielEig.h"
#include "results/ui/UebersichtDelegate.h"
#include "results/ui/UebersichtListe.h"
#include "results/ui/UebersichtModell.h"
#include "schedule/Paarungsliste.h"
#include "schedule/Spielplanerzeugung.h"
#include "schedule/ui/TNummerierung.h"
#include "schedule/ui/TPlanEinstellung.h"
#include "schedule/ui/TPlanGenerieren.h"
#include "schedule/ui/TPlanImport.h"
#include "teams/ui/TTeamcheck.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace brax {

namespace {

// Shown above the list only while the half has no fixtures. The quoted names are the footer
// buttons' texts without their & markers.
const char* const kLeerHinweis = "Es ist noch kein Spiel eingetragen.\n"
                                 "Legen Sie mit \"Neue Paarung hinzufügen\" eine Paarung an oder lassen Sie mit "
                                 "\"Plan automatisch generieren\" den Plan erstellen.";

// Gives true only for a key press of Return or keypad Enter. Releases and every other event type
// give false.
bool eingabetaste(QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    // The static cast is only reached after the type check above has confirmed a KeyPress.
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

// The header that sorts the list, by column; nothing for the others.
std::optional<Sortierung> sortierungVon(int spalte)
{
    switch (spalte) {
    case UebersichtModell::Nummer: return Sortierung::Spiel;
    case UebersichtModell::Datum: return Sortierung::Datum;
    case UebersichtModell::Heim: return Sortierung::Heim;
    case UebersichtModell::Gast: return Sortierung::Gast;
    // Any other column, such as Zeit or the result, gives nullopt. The header handler then puts
    // the indicator back on the current sort's column.
    default: return std::nullopt;
    }
}

// Inverse of sortierungVon, used to place the header's sort indicator. Any Sortierung without its
// own case lands on the Datum column.
int spalteVon(Sortierung s)
{
    switch (s) {
    case Sortierung::Spiel: return UebersichtModell::Nummer;
    case Sortierung::Heim: return UebersichtModell::Heim;
    case Sortierung::Gast: return UebersichtModell::Gast;
    default: return UebersichtModell::Datum;
    }
}

// A checkable button added to a QButtonGroup, which is exclusive by default, so at most one button
// of each group stays checked.
QPushButton* umschalter(const QString& text, const char* name, QButtonGroup* gruppe, QWidget* eltern)
{
    QPushButton* k = knopfMitNamen(text, name, eltern);
    k->setCheckable(true);
    // The accessible name drops the mnemonic marker, so "&Hinrunde" is read out as "Hinrunde".
    k->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    gruppe->addButton(k);
    return k;
}

}  // namespace

// The model and list are made in the initializer list because kopfBauen, listeEinrichten and the
// layout below all use them.
TErgebnisse::TErgebnisse(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
    , modell_(new UebersichtModell(sitzung, this))
    , liste_(new UebersichtListe(this))
{
    setObjectName(QStringLiteral("ErgebnisseForm"));
    setWindowTitle(QStringLiteral("Braxmoor - Spielergebnisse eingeben und bearbeiten"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(10);
    spalte->addWidget(kopfBauen());

    leerHinweis_ = new QLabel(QString::fromUtf8(kLeerHinweis), this);
    leerHinweis_->setObjectName(QStringLiteral("LeerHinweis"));
    leerHinweis_->setWordWrap(true);
    rolleSetzen(leerHinweis_, "warnung");
    spalte->addWidget(leerHinweis_);

    // Must run after modell_ exists and before the list's tab order is set, since it installs the
    // model and the event filter.
    listeEinrichten();
    spalte->addWidget(liste_, 1);
    spalte->addWidget(fussBauen());
    // Reading order: the half and view above the list, the buttons below it.
    QWidget::setTabOrder(editormodus_, liste_);
    // findChild finds the footer button by the object name that fussBauen gave it, so this line
    // has to come after fussBauen.
    QWidget::setTabOrder(liste_, findChild<QPushButton*>(QStringLiteral("NeuePaarung")));

    // Sorting without the mouse: the headers' own keys.
    const std::pair<Qt::Key, Sortierung> tasten[] = {{Qt::Key_1, Sortierung::Spiel}, {Qt::Key_2, Sortierung::Datum},
        {Qt::Key_3, Sortierung::Heim}, {Qt::Key_4, Sortierung::Gast}};
    // Ctrl+1 to Ctrl+4 follow the header order Spiel, Datum, Heim, Gast. Each lambda keeps its own
    // copy of the sort.
    for (const auto& [taste, sortierung] : tasten)
        connect(new QShortcut(QKeySequence(Qt::CTRL | taste), this), &QShortcut::activated, this,
            [this, s = sortierung] { sortieren(s); });

    // The list follows every change of the league, also undo and the match screen's edits.
    abo_ = sitzung_.dokument().beobachten([this](const Mitteilung& m) {
        // A hidden dialog ignores notifications, because zeigen refreshes anyway when the dialog
        // is next shown. Notifications whose anlass is Speicherstand never refresh.
        if (!isVisible() || m.anlass == Anlass::Speicherstand)
            return;
        // With no cell write in progress, the rows are rebuilt at once.
        if (!modell_->schreibt()) {
            auffrischen();
            return;
        }
        // A cell's edit is still being written: the rows follow once it is done.
        if (!auffrischenAusstehend_) {
            // The flag merges every notification that arrives during one cell write into a single
            // deferred refresh.
            auffrischenAusstehend_ = true;
            // A zero timeout runs the refresh after the current event is done. Using this as the
            // context drops the call if the dialog is gone by then.
            QTimer::singleShot(0, this, [this] {
                auffrischenAusstehend_ = false;
                auffrischen();
            });
        }
    });
    resize(1000, 680);
    // A fixture opens on the match screen; the list follows its save through the document.
    // Made last, so the screen's own controls come first in a search by name.
    spiel_ = new TSpielEig(sitzung_, this);
    connect(this, &TErgebnisse::paarungOeffnen, spiel_, &TSpielEig::oeffnen);
    connect(this, &TErgebnisse::neuePaarung, spiel_, &TSpielEig::neuOeffnen);
    // Must run after the constructor's own connections, since it connects this dialog's plan
    // signals to the dialogs it creates.
    planDialogeEinrichten();
}

// The plan dialogs. Generation runs through two: the settings, then dates, order and preview.
void TErgebnisse::planDialogeEinrichten()
{
    // All four dialogs are children of this dialog and are made once. Each signal reuses the same
    // instance.
    auto* einstellung = new TPlanEinstellung(sitzung_, this);
    auto* generieren = new TPlanGenerieren(sitzung_, this);
    auto* nummerierung = new TNummerierung(sitzung_, this);
    auto* import = new TPlanImport(sitzung_, this);
    // SpielplanVorbereiten decides whether the settings dialog appears at all. A false result ends
    // the generation before any dialog shows.
    connect(this, &TErgebnisse::planGenerieren, einstellung, [this, einstellung](int half) {
        if (SpielplanVorbereiten(sitzung_, half))
            einstellung->zeigen(half);
    });
    // The settings dialog's uebernommen starts the second step, the dialog for dates, order and
    // preview.
    connect(einstellung, &TPlanEinstellung::uebernommen, generieren, &TPlanGenerieren::zeigen);
    connect(this, &TErgebnisse::spielplanNummerieren, nummerierung, &TNummerierung::zeigen);
    connect(this, &TErgebnisse::planImportieren, import, &TPlanImport::zeigen);
}

TErgebnisse::~TErgebnisse() = default;

// Two separate button groups, so the half and the view are each exclusive without affecting each
// other.
QWidget* TErgebnisse::kopfBauen()
{
    auto* kopf = new QWidget(this);
    auto* zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QLabel(QStringLiteral("Spielpaarungen und Ergebnisse"), kopf);
    titel->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel, "seitentitel");
    zeile->addWidget(titel);
    zeile->addStretch();

    auto* runden = new QButtonGroup(kopf);
    hinrunde_ = umschalter(QStringLiteral("&Hinrunde"), "Hinrunde", runden, kopf);
    rueckrunde_ = umschalter(QStringLiteral("&Rückrunde"), "Rueckrunde", runden, kopf);
    connect(hinrunde_, &QPushButton::clicked, this, &TErgebnisse::HinrundeClick);
    connect(rueckrunde_, &QPushButton::clicked, this, &TErgebnisse::RueckrundeClick);
    zeile->addWidget(hinrunde_);
    zeile->addWidget(rueckrunde_);
    zeile->addSpacing(18);

    auto* ansichten = new QButtonGroup(kopf);
    planansicht_ = umschalter(QStringLiteral("&Planansicht"), "Planansicht", ansichten, kopf);
    editormodus_ = umschalter(QStringLiteral("&Editormodus"), "Editormodus", ansichten, kopf);
    connect(planansicht_, &QPushButton::clicked, this, &TErgebnisse::PlanansichtClick);
    connect(editormodus_, &QPushButton::clicked, this, &TErgebnisse::EditormodusClick);
    zeile->addWidget(planansicht_);
    zeile->addWidget(editormodus_);
    return kopf;
}

// Makes a named button in this dialog and connects its click to a member slot. The footer uses it
// for most of its buttons.
QPushButton* TErgebnisse::knopf(const QString& text, const char* name, void (TErgebnisse::*slot)())
{
    QPushButton* k = knopfMitNamen(text, name, this);
    connect(k, &QPushButton::clicked, this, slot);
    return k;
}

QWidget* TErgebnisse::fussBauen()
{
    auto* fuss = new QWidget(this);
    auto* spalte = new QVBoxLayout(fuss);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* plan = new QHBoxLayout;
    plan->addWidget(knopf(QStringLiteral("&Neue Paarung hinzufügen"), "NeuePaarung", &TErgebnisse::NeuePaarungClick));
    QPushButton* generieren
        = knopf(QStringLiteral("Plan automatisch &generieren"), "PlanGenerieren", &TErgebnisse::PlanGenerierenClick);
    QPushButton* importieren = knopf(QStringLiteral("&Importieren"), "Importieren", &TErgebnisse::ImportierenClick);
    plan->addWidget(generieren);
    plan->addWidget(importieren);
    plan->addStretch();
    // Kept as members, because auffrischen enables these two only when the half has fixtures.
    alleLoeschen_ = knopf(QStringLiteral("&Alle Paarungen löschen"), "AlleLoeschen", &TErgebnisse::AlleLoeschenClick);
    neuNumerieren_
        = knopf(QStringLiteral("Paarungen neu n&umerieren"), "NeuNumerieren", &TErgebnisse::NeuNumerierenClick);
    plan->addWidget(alleLoeschen_);
    plan->addWidget(neuNumerieren_);
    spalte->addLayout(plan);

    auto* zurueckZeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(fuss);
    connect(hilfe, &QPushButton::clicked, this, &TErgebnisse::HilfeClick);
    zurueckZeile->addWidget(hilfe);
    zurueckZeile->addWidget(knopf(QStringLiteral("Team&check"), "Teamcheck", &TErgebnisse::TeamcheckClick));
    zurueckZeile->addStretch();
    QPushButton* zurueck = zurueckKnopf(fuss);
    connect(zurueck, &QPushButton::clicked, this, &TErgebnisse::ZurueckClick);
    zurueckZeile->addWidget(zurueck);
    spalte->addLayout(zurueckZeile);
    return fuss;
}

void TErgebnisse::listeEinrichten()
{
    liste_->setObjectName(QStringLiteral("Paarungen"));
    liste_->setAccessibleName(QStringLiteral("Spielpaarungen"));
    liste_->setModel(modell_);
    liste_->setItemDelegate(new UebersichtDelegate(sitzung_, liste_));
    liste_->verticalHeader()->hide();
    liste_->setShowGrid(false);
    liste_->setWordWrap(false);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row height is the font height plus 10 pixels.
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 10);
    QHeaderView* kopf = liste_->horizontalHeader();
    kopf->setSectionsClickable(true);
    kopf->setSortIndicatorShown(true);
    kopf->setHighlightSections(false);
    kopf->setStretchLastSection(true);
    const int zeichen = liste_->fontMetrics().averageCharWidth();
    // Column widths counted in average characters, one entry per column read for every index below
    // UebersichtModell::Spalten. For example, 12 characters at an average width of 7 pixels gives
    // 12 × 7 + 16 = 100 pixels.
    const int breiten[] = {7, 12, 16, 8, 26, 28, 14};
    for (int s = 0; s < UebersichtModell::Spalten; ++s)
        liste_->setColumnWidth(s, breiten[s] * zeichen + 16);
    // A click on a header that does not sort still moves Qt's indicator, so the handler sets it
    // back on the current sort's column.
    connect(kopf, &QHeaderView::sectionClicked, this, [this](int s) {
        if (const auto sortierung = sortierungVon(s))
            sortieren(*sortierung);
        else
            liste_->horizontalHeader()->setSortIndicator(spalteVon(sortierung_), Qt::AscendingOrder);
    });
    // A click opens the fixture, Enter as well; a double click whose first click already opened it
    // does not open it twice.
    connect(liste_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // In editor mode a click edits the cell instead of opening the fixture.
        if (editor_)
            return;
        // Starting the timer lets the doubleClicked handler see that this click already opened the
        // fixture.
        letzterKlick_.start();
        openFixtureFromList(i.row());
    });
    connect(liste_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // A double click opens the fixture only when no opening click happened within the system's
        // double-click interval. This keeps one gesture from opening the match screen twice.
        if (!editor_ && !(letzterKlick_.isValid() && letzterKlick_.elapsed() < QApplication::doubleClickInterval()))
            openFixtureFromList(i.row());
    });
    liste_->installEventFilter(this);
}

bool TErgebnisse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Outside editor mode, Enter on the list opens the current row. The key is consumed even when
    // no row is current, so it never reaches the dialog itself. In editor mode Enter passes
    // through to the list.
    if (objekt == liste_ && !editor_ && eingabetaste(ereignis)) {
        if (liste_->currentIndex().isValid())
            openFixtureFromList(liste_->currentIndex().row());
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Created on first use, as a child of this dialog, and reused after that.
TTeamcheck& TErgebnisse::teamcheck()
{
    if (!teamcheck_)
        teamcheck_ = new TTeamcheck(sitzung_, this);
    return *teamcheck_;
}

void TErgebnisse::zeigen(int half)
{
    // Values other than 1 or 2, including the default 0, keep the half that was shown last.
    if (half == 1 || half == 2)
        half_ = half;
    // Runs before auffrischen, so the rows are built from the league after this preparation.
    uebersichtOeffnen(sitzung_);
    ueberOeffnen(this);
    auffrischen();
    liste_->setFocus();
}

void TErgebnisse::halbWaehlen(int half)
{
    // Any value other than 2 selects the first half.
    half_ = half == 2 ? 2 : 1;
    auffrischen();
}

void TErgebnisse::sortieren(Sortierung sortierung)
{
    sortierung_ = sortierung;
    auffrischen();
}

void TErgebnisse::editorSetzen(bool editor)
{
    editor_ = editor;
    auffrischen();
}

void TErgebnisse::spaltenEinrichten()
{
    // Spans are cleared and rebuilt on every refresh, because the rows change with each refill and
    // sort.
    liste_->clearSpans();
    // A calendar entry's name runs over the time and team columns.
    for (int r = 0; r < modell_->rowCount(); ++r)
        if (modell_->nummer(r) == 0)
            liste_->setSpan(r, UebersichtModell::Zeit, 1, 3);
    // In editor mode, moving the cursor, typing, a double click or a click on the selected cell
    // opens an editor. The plan view opens no editors.
    liste_->setEditTriggers(editor_ ? QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                                          | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    // The plan view selects whole rows, and editor mode selects single cells.
    liste_->setSelectionBehavior(editor_ ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    liste_->setTabKeyNavigation(editor_);
    liste_->horizontalHeader()->setSortIndicator(spalteVon(sortierung_), Qt::AscendingOrder);
    // The picker writes the weekday in full.
    liste_->setColumnWidth(
        UebersichtModell::Datum, (editor_ ? 22 : 16) * liste_->fontMetrics().averageCharWidth() + 16);
}

void TErgebnisse::auffrischen()
{
    // Stores the fixture number and the column rather than the row, because a refill or a
    // different sort can move the fixture to another row.
    const QModelIndex vorher = liste_->currentIndex();
    const int nummer = vorher.isValid() ? modell_->nummer(vorher.row()) : 0;
    const int spalte = vorher.isValid() ? vorher.column() : 0;
    // Read before setzen refills the model, since the open editor does not survive the refill.
    const bool bearbeitet = editor_ && liste_->bearbeitet();
    modell_->setzen(half_, sortierung_, editor_);
    spaltenEinrichten();

    hinrunde_->setChecked(half_ == 1);
    rueckrunde_->setChecked(half_ == 2);
    planansicht_->setChecked(!editor_);
    editormodus_->setChecked(editor_);
    // The chosen half and view stand out more than the style's pressed look alone shows.
    for (QPushButton* k : {hinrunde_, rueckrunde_, planansicht_, editormodus_}) {
        QFont schrift = k->font();
        schrift.setBold(k->isChecked());
        k->setFont(schrift);
    }
    const bool vorhanden = hatPaarungen(sitzung_.liga(), half_);
    leerHinweis_->setVisible(!vorhanden);
    alleLoeschen_->setEnabled(vorhanden);
    neuNumerieren_->setEnabled(vorhanden);
    liste_->hintergrundSetzen(qt(rundenName(half_)));

    // Looks up the same fixture again. If it is gone, or no fixture was current, the loop takes
    // the first row with a nonzero number and skips calendar rows. For example, if fixture 12 was
    // deleted, the first fixture row becomes current. With no fixtures at all, nothing is made
    // current.
    int zeile = nummer != 0 ? modell_->zeileVon(nummer) : -1;
    for (int r = 0; zeile < 0 && r < modell_->rowCount(); ++r)
        if (modell_->nummer(r) != 0)
            zeile = r;
    if (zeile >= 0) {
        const QModelIndex ziel = modell_->index(zeile, spalte);
        // Placing the cursor is no edit: the editor opens when the user moves.
        const auto ausloeser = liste_->editTriggers();
        // Editor mode's triggers include CurrentChanged, so without this pause, setCurrentIndex
        // would open an editor on its own.
        liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        liste_->setCurrentIndex(ziel);
        liste_->setEditTriggers(ausloeser);
        // A refill after Enter must not take the next field's editor away.
        if (bearbeitet)
            liste_->edit(ziel);
    }
}

void TErgebnisse::openFixtureFromList(int zeile)
{
    const int nummer = modell_->nummer(zeile);
    // Calendar rows have number 0 and open nothing.
    if (nummer == 0)
        return;
    const int half = half_;
    // The match screen is asked for only when PaarungAusListeOeffnen returns true.
    if (PaarungAusListeOeffnen(sitzung_, half, nummer))
        emit paarungOeffnen(half, nummer);
}

void TErgebnisse::HinrundeClick()
{
    halbWaehlen(1);
}

void TErgebnisse::RueckrundeClick()
{
    halbWaehlen(2);
}

void TErgebnisse::PlanansichtClick()
{
    editorSetzen(false);
}

void TErgebnisse::EditormodusClick()
{
    editorSetzen(true);
}

void TErgebnisse::NeuePaarungClick()
{
    emit neuePaarung(half_);
}

void TErgebnisse::PlanGenerierenClick()
{
    emit planGenerieren(half_);
}

void TErgebnisse::AlleLoeschenClick()
{
    // The half is copied first, because the callback captures by reference. The confirmation
    // question runs inside the callback of a single bearbeiten step, and its result goes back to
    // bearbeiten.
    const int half = half_;
    sitzung_.bearbeiten("Alle Paarungen der " + std::string(rundenName(half)) + " gelöscht",
        Aenderung{Ligateil::Paarungen, 0, 0, half},
        [&](LigaDaten&) { return AllePaarungenLoeschenNachFrage(sitzung_, half); });
}

void TErgebnisse::NeuNumerierenClick()
{
    // With SpielNummern equal to 1, the numbering dialog takes over. Otherwise the fixtures are
    // renumbered directly, with no dialog.
    if (sitzung_.liga().SpielNummern == 1)
        emit spielplanNummerieren(half_);
    else
        PaarungenNeuNumerieren(sitzung_, half_);
}

void TErgebnisse::ImportierenClick()
{
    emit planImportieren(half_);
}

void TErgebnisse::TeamcheckClick()
{
    teamcheck().zeigen();
}

void TErgebnisse::HilfeClick()
{
    // Lines are separated with \r, as in the other texts passed to dialoge().
    sitzung_.dialoge().information(
        "Spielpaarungen und Ergebnisse\r\r"
        "Ein Klick (oder Enter) auf eine Paarung öffnet sie zum Eintragen des Ergebnisses.\r"
        "Die Spaltenköpfe \"Spiel\", \"Datum\", \"Heimverein\" und \"Gastverein\" sortieren die Liste "
        "(Strg+1 bis Strg+4); nach Datum stehen Feiertage (FT), Ferien (Fe) und Veranstaltungen (Ve) dazwischen.\r"
        "Im Editormodus werden Spielnummer, Datum, Uhrzeit und Teams direkt in der Liste geändert; "
        "Enter springt zum nächsten Feld.\r"
        "Marken am Datum: v verlegt, u verlegt ohne Datum, h Halle gewechselt, t Heimrecht getauscht, "
        "na nicht angetreten, uw umgewertet. Am Ergebnis: KL kampflos, MK Meldekopf, B Bericht, "
        "Zrk zurückgezogen, Gst gestrichen.");
}

void TErgebnisse::reject()
{
    // Escape takes the same path as the Zurück button, so the dialog is only hidden and the
    // document is told it closed.
    ZurueckClick();
}

void TErgebnisse::ZurueckClick()
{
    // The dialog is hidden, not destroyed. It stays available for the next zeigen, while the
    // document is told the screen has closed and geschlossen is emitted.
    hide();
    sitzung_.dokument().bildschirmGeschlossen(Bildschirm::Ergebnisse);
    emit geschlossen();
}

}  // namespace brax
