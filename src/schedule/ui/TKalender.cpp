/*
 * Edits the league's list of calendar entries through the session. The list on the left mirrors
 * the league's Termine. The edit area on the right shows either the selected entry (index_ > 0) or
 * a new one (index_ == 0). Each action button passes its change, with the session, to a schedule
 * function; on success the list is rebuilt from the league and the edit area reset. The fuellt_
 * flag marks filling by code, so signals fired by setText, setDate or setCurrentRow during a
 * refill neither load an entry nor mark the input as changed.
 */
#include "schedule/ui/TKalender.h"

#include "core/Sitzung.h"
#include "schedule/Feiertage.h"
#include "schedule/Kalender.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brax {

namespace {

// Builds a date picker showing day.month.year with a popup calendar; the given text becomes the
// object name, so each field can be looked up by name.
QDateEdit* datumFeld(const char* name, QWidget* eltern)
{
    auto* feld = new QDateEdit(eltern);
    feld->setObjectName(QString::fromUtf8(name));
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    feld->setCalendarPopup(true);
    return feld;
}

}  // namespace

TKalender::TKalender(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* e, const std::filesystem::path& start) {
        return dateiWaehlen(e, QStringLiteral("Liga Datei"), start, QStringLiteral("Liga Datei (*.Lga)"));
    })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Kalender"));
    setWindowTitle(QStringLiteral("Feiertage, Ferien und andere Termine"));
    auto* zeilen = new QHBoxLayout(this);
    zeilen->setContentsMargins(18, 16, 18, 14);
    zeilen->setSpacing(16);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setAccessibleName(QStringLiteral("Termine"));
    liste_->setMinimumSize(420, 380);
    connect(liste_, &QListWidget::itemSelectionChanged, this, &TKalender::ListeClick);
    zeilen->addWidget(liste_, 1);

    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(8);
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(8);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setMaxLength(30);
    connect(name_, &QLineEdit::textEdited, this, &TKalender::NameChange);
    auto* nameLabel = new QLabel(QStringLiteral("&Name"), this);
    nameLabel->setBuddy(name_);
    raster->addWidget(nameLabel, 0, 0);
    raster->addWidget(name_, 0, 1);

    auto* typ = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    const char* artNamen[] = {"Feiertag", "Ferien", "Veranstalt."};
    for (int art = 0; art < 3; ++art) {
        arten_[art] = new QRadioButton(QString::fromUtf8(artNamen[art]), this);
        arten_[art]->setObjectName(QStringLiteral("Art%1").arg(art));
        // The button id equals the art index 0 to 2, so the id from idClicked, the index into
        // arten_ and the art value built by eingabe all agree.
        gruppe->addButton(arten_[art], art);
        typ->addWidget(arten_[art]);
    }
    // idClicked is emitted only for clicks, not for setChecked, which is why eingabeZeigen calls
    // ArtClick itself.
    connect(gruppe, &QButtonGroup::idClicked, this, &TKalender::ArtClick);
    raster->addWidget(new QLabel(QStringLiteral("Type"), this), 1, 0);
    raster->addLayout(typ, 1, 1);

    von_ = datumFeld("Startdatum", this);
    bis_ = datumFeld("Endedatum", this);
    connect(von_, &QDateEdit::dateChanged, this, &TKalender::VonChange);
    connect(bis_, &QDateEdit::dateChanged, this, &TKalender::BisChange);
    auto* vonLabel = new QLabel(QStringLiteral("&Startdatum"), this);
    vonLabel->setBuddy(von_);
    bisLabel_ = new QLabel(QStringLiteral("&Endedatum"), this);
    bisLabel_->setBuddy(bis_);
    raster->addWidget(vonLabel, 2, 0);
    raster->addWidget(von_, 2, 1);
    raster->addWidget(bisLabel_, 3, 0);
    raster->addWidget(bis_, 3, 1);
    spalte->addLayout(raster);

    speichern_ = knopfMitNamen(QStringLiteral("Speichern"), "Speichern", this);
    loeschen_ = knopfMitNamen(QStringLiteral("Löschen"), "Loeschen", this);
    neu_ = knopfMitNamen(QStringLiteral("Neuer Eintrag"), "NeuerEintrag", this);
    auto* alle = knopfMitNamen(QStringLiteral("Alle löschen"), "AlleLoeschen", this);
    connect(speichern_, &QPushButton::clicked, this, &TKalender::SpeichernClick);
    connect(loeschen_, &QPushButton::clicked, this, &TKalender::LoeschenClick);
    connect(neu_, &QPushButton::clicked, this, &TKalender::NeuClick);
    connect(alle, &QPushButton::clicked, this, &TKalender::AlleLoeschenClick);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(speichern_, 0, 0);
    knoepfe->addWidget(loeschen_, 0, 1);
    knoepfe->addWidget(neu_, 1, 0);
    knoepfe->addWidget(alle, 1, 1);
    spalte->addLayout(knoepfe);

    auto* generieren = knopfMitNamen(QStringLiteral("Feiertage generieren für"), "Generieren", this);
    connect(generieren, &QPushButton::clicked, this, &TKalender::GenerierenClick);
    land_ = new QComboBox(this);
    land_->setObjectName(QStringLiteral("Bundesland"));
    land_->setAccessibleName(QStringLiteral("Bundesland"));
    // Items are added for land numbers 0 to kFuerAlle in order, so the combo's current index is
    // the land number that GenerierenClick passes on.
    for (int land = 0; land <= kFuerAlle; ++land)
        land_->addItem(qt(bundeslandName(land)));
    spalte->addSpacing(8);
    spalte->addWidget(generieren);
    spalte->addWidget(land_);
    auto* importieren = knopfMitNamen(QStringLiteral("Importieren"), "Importieren", this);
    connect(importieren, &QPushButton::clicked, this, &TKalender::ImportierenClick);
    spalte->addWidget(importieren);
    spalte->addStretch();
    auto* zurueck = knopfMitNamen(QStringLiteral("Zurück"), "Zurueck", this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addWidget(zurueck);
    zeilen->addLayout(spalte);
}

void TKalender::zeigen()
{
    // Opening always starts with nothing selected and an empty new entry.
    listeFuellen(0);
    NeuClick();
    ueberOeffnen(this);
}

void TKalender::listeFuellen(int auswahl)
{
    // Clearing the list, adding rows and setting the current row emit itemSelectionChanged; with
    // fuellt_ set, ListeClick ignores them, so index_ and the edit area stay as the caller leaves
    // them.
    fuellt_ = true;
    liste_->clear();
    const LigaDaten& liga = sitzung_.liga();
    // League entries are numbered from 1, so list row r shows Termine[r + 1]; auswahl uses the
    // same numbering, e.g. auswahl 3 selects row 2, and 0 selects nothing.
    for (int nr = 1; nr <= belegteTermine(liga); ++nr)
        liste_->addItem(qt(terminZeile(liga.Termine[static_cast<std::size_t>(nr)])));
    if (auswahl >= 1 && auswahl <= liste_->count())
        liste_->setCurrentRow(auswahl - 1);
    // Neuer Eintrag is enabled only when neuerTerminMoeglich allows another entry for the current
    // league.
    neu_->setEnabled(neuerTerminMoeglich(liga));
    fuellt_ = false;
}

void TKalender::eingabeZeigen(const TerminEingabe& eingabe)
{
    fuellt_ = true;
    name_->setText(qt(eingabe.name));
    // eingabe.art indexes arten_ directly and must be 0 to 2; ListeClick maps stored values above
    // kArtVeranstaltung to a holiday before calling.
    arten_[eingabe.art]->setChecked(true);
    von_->setDate(qDatum(eingabe.von));
    bis_->setDate(qDatum(eingabe.bis));
    fuellt_ = false;
    // fuellt_ is cleared first, so ArtClick shows or hides the end date and also marks the input
    // as changed; callers undo that mark with knoepfeSetzen(false) right after.
    ArtClick();
}

TerminEingabe TKalender::eingabe() const
{
    // Falls back to a holiday when no button is checked; the exclusive group allows at most one
    // checked button.
    Byte art = kArtFeiertag;
    for (Byte a = 0; a < 3; ++a)
        if (arten_[a]->isChecked())
            art = a;
    return {utf8(name_->text()), art, datum(von_->date()), datum(bis_->date())};
}

void TKalender::knoepfeSetzen(bool geaendert)
{
    // Saving needs a change since the last load and approval from terminSpeichernMoeglich for this
    // index and name, so an unchanged entry cannot be stored again.
    speichern_->setEnabled(geaendert && terminSpeichernMoeglich(sitzung_.liga(), index_, utf8(name_->text())));
    // Deleting applies only to an existing entry; a new one (index_ 0) has nothing to delete.
    loeschen_->setEnabled(index_ != 0);
}

void TKalender::ListeClick()
{
    // The empty-selection case covers clearSelection in NeuClick, which also emits
    // itemSelectionChanged.
    if (fuellt_ || liste_->selectedItems().isEmpty())
        return;
    // List row 0 is entry 1, the same numbering listeFuellen uses.
    index_ = liste_->currentRow() + 1;
    const TerminEintrag& t = sitzung_.liga().Termine[static_cast<std::size_t>(index_)];
    // An art value outside 0 to kArtVeranstaltung is shown as a holiday, so eingabeZeigen never
    // indexes past arten_.
    eingabeZeigen({t.Bezeichnung.text(), t.Art <= kArtVeranstaltung ? t.Art : kArtFeiertag, t.Von, t.Bis});
    // A freshly loaded entry counts as unchanged, overriding the change mark set by ArtClick
    // inside eingabeZeigen.
    knoepfeSetzen(false);
}

// A holiday has one day: its end date is not asked.
void TKalender::ArtClick()
{
    const bool mehrtaegig = !arten_[kArtFeiertag]->isChecked();
    bis_->setVisible(mehrtaegig);
    bisLabel_->setVisible(mehrtaegig);
    if (!fuellt_)
        knoepfeSetzen(true);
}

void TKalender::VonChange()
{
    // Keeps the range non-empty: a start after the end pulls the end up to the start. The
    // BisChange this triggers finds no conflict, so the two slots do not call each other in a
    // loop.
    if (von_->date() > bis_->date())
        bis_->setDate(von_->date());
    if (!fuellt_)
        knoepfeSetzen(true);
}

void TKalender::BisChange()
{
    // The mirror rule: an end before the start pulls the start back to it.
    if (bis_->date() < von_->date())
        von_->setDate(bis_->date());
    if (!fuellt_)
        knoepfeSetzen(true);
}

// No fuellt_ check is needed, because textEdited is emitted only for typing, not for setText in
// eingabeZeigen.
void TKalender::NameChange()
{
    knoepfeSetzen(true);
}

void TKalender::SpeichernClick()
{
    // TerminSpeichern returns the 1-based position of the stored entry, or 0 when nothing was
    // stored; in that case the edit area keeps what was typed.
    const int gespeichert = TerminSpeichern(sitzung_, index_, eingabe());
    if (gespeichert == 0)
        return;
    listeFuellen(gespeichert);
    // index_ is set here because listeFuellen's selection is ignored while fuellt_ is set. For
    // example, an entry stored at position 4 selects row 3 and becomes index_ 4.
    index_ = gespeichert;
    knoepfeSetzen(false);
}

void TKalender::LoeschenClick()
{
    // On false from terminLoeschen the list and edit area stay unchanged.
    if (index_ == 0 || !terminLoeschen(sitzung_, index_))
        return;
    listeFuellen(0);
    NeuClick();
}

void TKalender::NeuClick()
{
    index_ = 0;
    // Clearing the selection runs ListeClick, which returns at once because nothing is selected,
    // so index_ stays 0.
    liste_->clearSelection();
    const Datum heute = sitzung_.jetzt();
    // A new entry starts as Ferien, one day long from today to today, with an empty name.
    eingabeZeigen({"", kArtFerien, heute, heute});
    knoepfeSetzen(false);
    name_->setFocus();
}

void TKalender::AlleLoeschenClick()
{
    // The bulk actions share one pattern: on false the dialog is left as it is; on success the
    // list is rebuilt and a new entry started.
    if (!alleTermineLoeschen(sitzung_))
        return;
    listeFuellen(0);
    NeuClick();
}

void TKalender::GenerierenClick()
{
    if (!FeiertageGenerieren(sitzung_, land_->currentIndex()))
        return;
    listeFuellen(0);
    NeuClick();
}

void TKalender::ImportierenClick()
{
    // The import receives a callback that opens dateiWahl with this dialog as parent and the start
    // path the import supplies.
    if (!termineImportieren(sitzung_, [this](const std::filesystem::path& start) { return dateiWahl(this, start); }))
        return;
    listeFuellen(0);
    NeuClick();
}

}  // namespace brax
