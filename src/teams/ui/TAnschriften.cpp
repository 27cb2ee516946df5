/*
 * Shows and edits one team's contacts, one per address kind, plus the club home page, in a dialog
 * whose widgets are all built in the constructor. zeigen loads the roster names as suggestions and
 * calls artenFuellen, which rebuilds the kind list and the copy box from the league's non-empty
 * captions and shows kind 1. team_ and art_ tie the fields to one stored contact:
 * anschriftSpeichern writes the fields back into that kind when another kind is picked in the
 * list, before the organiser or label dialog opens, and on closing. The organiser, import and
 * label dialogs are created once, owned by this dialog, and report back through signals.
 */
#include "teams/ui/TAnschriften.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Kontakte.h"
#include "teams/ui/TAdressArten.h"
#include "teams/ui/TEtiketten.h"
#include "teams/ui/TVereinWaehlen.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

namespace {

// The roster of the team as name suggestions, walkover players left out.
QStringList kaderNamen(const LigaDaten& liga, int team)
{
    QStringList namen;
    for (const KaderPlatz& platz : liga.Teams[team].Kader) {
        // Empty roster slots (SpielerId 0) and walkover players are skipped; every other slot
        // gives "Vorname Nachname".
        if (platz.SpielerId == 0 || istKampflosSpieler(liga, platz.SpielerId))
            continue;
        const SpielerEintrag& s = liga.Spieler[platz.SpielerId];
        namen << qt(s.Vorname.text() + " " + s.Nachname.text());
    }
    return namen;
}

}  // namespace

// The default picker offers only *.Lga files; dateiWahl is a public member, so code holding the
// dialog can replace it.
TAnschriften::TAnschriften(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dateiWahl([](QWidget* e, const std::filesystem::path& start) {
        return dateiWaehlen(
            e, QStringLiteral("Adressen importieren"), start, QStringLiteral("BRAX Liga Dateien (*.Lga)"));
    })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("AnschriftenForm"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(12);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel_, "seitentitel");
    spalte->addWidget(titel_);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(18);
    auto* links = new QVBoxLayout;
    arten_ = new QListWidget(this);
    arten_->setObjectName(QStringLiteral("Arten"));
    arten_->setAccessibleName(QStringLiteral("Adressarten"));
    arten_->setFixedWidth(200);
    connect(arten_, &QListWidget::currentRowChanged, this, &TAnschriften::ArtenClick);
    links->addWidget(arten_, 1);
    QPushButton* organisieren = knopfMitNamen(QStringLiteral("O&rganisieren"), "Organisieren", this);
    connect(organisieren, &QPushButton::clicked, this, &TAnschriften::OrganisierenClick);
    links->addWidget(organisieren);
    mitte->addLayout(links);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    name_ = new QComboBox(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setAccessibleName(QStringLiteral("Name"));
    // Editable with NoInsert: a typed name stays in the edit text and is never added to the
    // suggestion list.
    name_->setEditable(true);
    name_->setInsertPolicy(QComboBox::NoInsert);
    name_->lineEdit()->setMaxLength(25);
    // The event filter makes Return move to the next field, as it does for every field made by
    // feld.
    name_->installEventFilter(this);
    strasse_ = feld("Strasse", 35);
    plzOrt_ = feld("PlzOrt", 25);
    telefon_ = feld("Telefon", 25);
    fax_ = feld("Fax", 25);
    mobil_ = feld("Mobil", 15);
    email_ = feld("Email", 50);
    dienst_ = feld("Dienst", 15);
    sonst_ = feld("Sonst", 30);
    // Each pair is a label with its mnemonic and the widget it focuses; r counts the grid rows, so
    // the copy box lands on the row after the nine fields.
    const std::pair<const char*, QWidget*> zeilen[]
        = {{"&Name", name_}, {"&Strasse", strasse_}, {"&Plz/Ort", plzOrt_}, {"&Telefon", telefon_}, {"&Fax", fax_},
            {"&Mobil", mobil_}, {"&Email", email_}, {"&Dienst", dienst_}, {"S&onst.", sonst_}};
    int r = 0;
    for (const auto& [text, steuer] : zeilen) {
        auto* beschriftung = new QLabel(QString::fromUtf8(text), this);
        beschriftung->setBuddy(steuer);
        raster->addWidget(beschriftung, r, 0);
        raster->addWidget(steuer, r++, 1);
    }
    // Fax, mobile, e-mail and office hours do not apply to the venue (kind 2).
    for (QLineEdit* f : {fax_, mobil_, email_, dienst_})
        rolleSetzen(f, "grau");
    kopieren_ = new QComboBox(this);
    kopieren_->setObjectName(QStringLiteral("KopierenVon"));
    kopieren_->setAccessibleName(QStringLiteral("Adresse kopieren von"));
    // activated fires only on a user's choice, not on the setCurrentIndex(-1) calls in
    // artenFuellen and KopierenChange.
    connect(kopieren_, &QComboBox::activated, this, &TAnschriften::KopierenChange);
    auto* kopierenText = new QLabel(QStringLiteral("Adresse &kopieren von"), this);
    kopierenText->setBuddy(kopieren_);
    raster->addWidget(kopierenText, r, 0);
    raster->addWidget(kopieren_, r, 1);
    raster->setColumnMinimumWidth(1, 340);
    mitte->addLayout(raster, 1);
    spalte->addLayout(mitte, 1);

    auto* homepage = new QHBoxLayout;
    homepage->setSpacing(6);
    auto* homepageText = new QLabel(QStringLiteral("Vereins&homepage :"), this);
    internet_ = feld("Internet", 80);
    homepageText->setBuddy(internet_);
    homepage->addWidget(homepageText);
    homepage->addSpacing(6);
    homepage->addWidget(new QLabel(QStringLiteral("http://"), this));
    homepage->addWidget(internet_, 1);
    spalte->addLayout(homepage);

    auto* fuss = new QHBoxLayout;
    QPushButton* importieren = knopfMitNamen(QStringLiteral("Adressen &importieren"), "Importieren", this);
    QPushButton* etiketten = knopfMitNamen(QStringLiteral("&Adress-Etiketten drucken"), "Etiketten", this);
    connect(importieren, &QPushButton::clicked, this, &TAnschriften::ImportierenClick);
    connect(etiketten, &QPushButton::clicked, this, &TAnschriften::EtikettenClick);
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(importieren);
    fuss->addWidget(etiketten);
    fuss->addStretch();
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);

    // Parented to this dialog, so Qt deletes them with it; the same instances serve every team.
    adressArten_ = new TAdressArten(sitzung_, this);
    vereinWaehlen_ = new TVereinWaehlen(sitzung_, this);
    etiketten_ = new TEtiketten(sitzung_, this);
    // The organiser may have renamed or deleted kinds: the fields start again with kind 1.
    connect(adressArten_, &TAdressArten::geschlossen, this, [this] {
        artenFuellen();
        name_->setFocus();
    });
    // After an import the current kind is shown again from league data, so any unsaved edits to it
    // are replaced by the stored values.
    connect(vereinWaehlen_, &TVereinWaehlen::eingelesen, this, [this] {
        anschriftZeigen(art_);
        internet_->setText(qt(sitzung_.liga().Teams[team_].Internet.text()));
    });
}

// Every field gets its maximum length and this dialog's event filter.
QLineEdit* TAnschriften::feld(const char* name, int laenge)
{
    auto* f = new QLineEdit(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(laenge);
    f->installEventFilter(this);
    return f;
}

void TAnschriften::zeigen(int team)
{
    // Teams are numbered 1 to kTeams; any other number returns without changing team_ or opening
    // the dialog.
    if (team < 1 || team > kTeams)
        return;
    // team_ must be set before artenFuellen, because anschriftZeigen reads Teams[team_].
    team_ = team;
    const LigaDaten& liga = sitzung_.liga();
    const QString titel = QStringLiteral("Anschriften ") + qt(teamListenName(liga.Teams[team], liga.Nummerierung));
    setWindowTitle(titel);
    titel_->setText(titel);
    name_->clear();
    name_->addItems(kaderNamen(liga, team));
    artenFuellen();
    internet_->setText(qt(liga.Teams[team].Internet.text()));
    ueberOeffnen(this);
    name_->setFocus();
}

void TAnschriften::artenFuellen()
{
    const LigaDaten& liga = sitzung_.liga();
    // Without the blockers, setCurrentRow(0) would run ArtenClick, which would store the fields
    // into whatever kind art_ still holds.
    const QSignalBlocker sperreArten(arten_);
    const QSignalBlocker sperreKopieren(kopieren_);
    arten_->clear();
    kopieren_->clear();
    // Kinds with an empty caption are skipped and each entry carries its kind number, so row and
    // kind can differ: with kind 4 empty, kind 5 sits in row 3.
    for (int k = 1; k <= kAdressArten; ++k) {
        if (liga.AnschriftArten[k].leer())
            continue;
        const QString text = qt(liga.AnschriftArten[k].text());
        auto* eintrag = new QListWidgetItem(text, arten_);
        eintrag->setData(Qt::UserRole, k);
        kopieren_->addItem(text, k);
    }
    arten_->setCurrentRow(0);
    kopieren_->setCurrentIndex(-1);
    anschriftZeigen(1);
}

void TAnschriften::anschriftZeigen(int art)
{
    // art_ is set first so the next save goes into the kind now shown.
    art_ = art;
    const AnschriftFelder f = anschriftFelder(sitzung_.liga().Teams[team_].Anschriften[art]);
    name_->setEditText(qt(f.name));
    strasse_->setText(qt(f.strasse));
    plzOrt_->setText(qt(f.plzOrt));
    telefon_->setText(qt(f.telefon));
    fax_->setText(qt(f.fax));
    mobil_->setText(qt(f.mobil));
    email_->setText(qt(f.email));
    dienst_->setText(qt(f.dienst));
    sonst_->setText(qt(f.sonst));
    // Kind 2 is the venue, so fax, mobile, e-mail and office hours are disabled for it and enabled
    // for every other kind.
    for (QLineEdit* feld : {fax_, mobil_, email_, dienst_})
        feld->setEnabled(art != 2);
}

AnschriftFelder TAnschriften::felder() const
{
    // The order must match the members of AnschriftFelder; the name comes from currentText so a
    // typed name counts.
    return {utf8(name_->currentText()), utf8(strasse_->text()), utf8(plzOrt_->text()), utf8(telefon_->text()),
        utf8(fax_->text()), utf8(mobil_->text()), utf8(email_->text()), utf8(dienst_->text()), utf8(sonst_->text())};
}

void TAnschriften::anschriftSpeichern()
{
    AnschriftSpeichern(sitzung_, team_, art_, felder());
}

void TAnschriften::ArtenClick()
{
    const QListWidgetItem* eintrag = arten_->currentItem();
    // Reselecting the shown kind does nothing, so the fields are neither saved nor reloaded.
    if (eintrag == nullptr || eintrag->data(Qt::UserRole).toInt() == art_)
        return;
    // Saving comes before showing, because anschriftZeigen replaces art_ and the field texts.
    anschriftSpeichern();
    anschriftZeigen(eintrag->data(Qt::UserRole).toInt());
}

void TAnschriften::KopierenChange(int zeile)
{
    // The item's kind number; 0 when the row has no data.
    const int von = kopieren_->itemData(zeile).toInt();
    if (von != 0 && adresseKopieren(sitzung_, team_, von, art_))
        anschriftZeigen(art_);
    // Clearing the selection keeps the box blank between copies.
    kopieren_->setCurrentIndex(-1);
}

void TAnschriften::OrganisierenClick()
{
    // Edits are stored first; when the organiser closes, artenFuellen runs and kind 1 is shown.
    anschriftSpeichern();
    adressArten_->zeigen();
}

void TAnschriften::ImportierenClick()
{
    // A cancelled picker returns no path and nothing happens; the picker starts in the session's
    // files folder.
    const auto datei = dateiWahl(this, sitzung_.ordner.FilesPfad);
    if (datei)
        vereinWaehlen_->zeigen(team_, *datei);
}

void TAnschriften::EtikettenClick()
{
    // The labels take what is on screen too.
    anschriftSpeichern();
    etiketten_->zeigen();
}

bool TAnschriften::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Return or Enter on any watched widget moves focus on and is consumed, so it never
        // reaches a default button.
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && objekt->isWidgetType()) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TAnschriften::done(int ergebnis)
{
    // done runs for accept and reject alike, so both the contact and the home page are stored on
    // every close, and geschlossen is emitted only after the base class has closed the dialog.
    anschriftSpeichern();
    InternetSetzen(sitzung_, team_, utf8(internet_->text()));
    QDialog::done(ergebnis);
    emit geschlossen();
}

}  // namespace brax
