/*
 * Two dialogs edit one roster place. TSpielerEdit shows the player's fields and note for (team,
 * platz) and stores them. It owns one TVereinswechsel, which its change-club button opens with the
 * same place. zeigen must run before the save or change slots, since they use the team and place
 * it stores. When the change dialog moves the player to another team, its gewechselt signal makes
 * the edit dialog emit gespeichert and close as well.
 */
#include "teams/ui/TSpielerEdit.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/KaderAnzeige.h"
#include "teams/SpielerBearbeiten.h"
#include "teams/ui/SpielerFelder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brax {

TSpielerEdit::TSpielerEdit(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SpielerEditForm"));
    setWindowTitle(QStringLiteral("Spieler editieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    auto* daten = new QWidget(seiten_);
    auto* datenSpalte = new QVBoxLayout(daten);
    felder_ = new SpielerFelder(true, daten);
    datenSpalte->addWidget(felder_);
    auto* wechselZeile = new QHBoxLayout;
    wechselKnopf_ = new QPushButton(QStringLiteral("Vereins&wechsel"), daten);
    wechselKnopf_->setObjectName(QStringLiteral("Vereinswechsel"));
    // Not auto-default, so Enter in a field goes to the save button and not to the club change.
    wechselKnopf_->setAutoDefault(false);
    connect(wechselKnopf_, &QPushButton::clicked, this, &TSpielerEdit::VereinswechselClick);
    gewechselt_ = new QLabel(QStringLiteral("Der Spieler hat den Verein gewechselt"), daten);
    online_ = new QLabel(QString::fromUtf8(kOnlineSperre), daten);
    rolleSetzen(online_, "warnung");
    wechselZeile->addWidget(wechselKnopf_);
    wechselZeile->addWidget(gewechselt_);
    wechselZeile->addWidget(online_);
    wechselZeile->addStretch();
    datenSpalte->addLayout(wechselZeile);
    datenSpalte->addStretch();
    seiten_->addTab(daten, QStringLiteral("Spieler&daten"));

    auto* notiz = new QWidget(seiten_);
    auto* notizSpalte = new QVBoxLayout(notiz);
    vermerkHinweis_ = new QLabel(QStringLiteral("Es ist ein Vermerk zu dem Spieler vorhanden !"), notiz);
    vermerk_ = new QPlainTextEdit(notiz);
    vermerk_->setObjectName(QStringLiteral("Vermerk"));
    vermerk_->setAccessibleName(QStringLiteral("Vermerk zum Spieler"));
    vermerk_->setTabChangesFocus(true);
    notizSpalte->addWidget(vermerkHinweis_);
    notizSpalte->addWidget(vermerk_, 1);
    seiten_->addTab(notiz, QStringLiteral("Ver&merk zum Spieler"));
    spalte->addWidget(seiten_);

    auto* knoepfe = new QHBoxLayout;
    QPushButton* speichern = abschlussKnoepfe(this, knoepfe);
    speichern->setDefault(true);  // Enter in a field saves
    connect(speichern, &QPushButton::clicked, this, &TSpielerEdit::SpeichernClick);
    spalte->addLayout(knoepfe);

    // Created once and kept for the life of the edit dialog; the lambda below is the only path by
    // which a club change closes this dialog.
    wechsel_ = new TVereinswechsel(sitzung_, this);
    connect(wechsel_, &TVereinswechsel::gewechselt, this, [this] {
        emit gespeichert();
        accept();
    });
}

bool TSpielerEdit::zeigen(int team, int platz)
{
    // On a failed check nothing below runs, so the fields still hold the previous player's data
    // and team_ and platz_ keep their old values.
    if (!SpielerBearbeitenOeffnen(sitzung_, team, platz))
        return false;
    team_ = team;
    platz_ = platz;
    const LigaDaten& liga = sitzung_.liga();
    const SpielerDaten d = SpielerDatenLesen(sitzung_, team, platz);
    felder_->setzen(liga, d.angaben);
    vermerk_->setPlainText(qt(d.vermerk));
    vermerkHinweis_->setVisible(!d.vermerk.empty());
    // A live league shows the online warning and never offers the change button; a player who
    // already changed club shows the label instead of the button.
    const bool live = liga.IstLive == 1;
    online_->setVisible(live);
    wechselKnopf_->setVisible(!live && !d.vereinsWechsel);
    gewechselt_->setVisible(d.vereinsWechsel);
    // Each opening starts on the data page, whatever page was left open last time.
    seiten_->setCurrentIndex(0);
    ueberOeffnen(this);
    felder_->nachname()->setFocus();
    return true;
}

void TSpielerEdit::SpeichernClick()
{
    SpielerDaten d;
    d.angaben = felder_->angaben();
    d.vermerk = utf8(vermerk_->toPlainText());
    // A failed save keeps the dialog open with the typed values so they can be corrected.
    if (!SpielerSpeichern(sitzung_, team_, platz_, d))
        return;
    emit gespeichert();
    accept();
}

void TSpielerEdit::VereinswechselClick()
{
    wechsel_->zeigen(team_, platz_);
}

TVereinswechsel::TVereinswechsel(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("VereinswechselForm"));
    setWindowTitle(QStringLiteral("Vereinswechsel"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Titel"));
    teams_ = new QListWidget(this);
    teams_->setObjectName(QStringLiteral("Teams"));
    titel_->setBuddy(teams_);
    connect(teams_, &QListWidget::itemActivated, this, &TVereinswechsel::OkClick);
    spalte->addWidget(titel_);
    spalte->addWidget(teams_);
    auto* knoepfe = new QHBoxLayout;
    connect(abschlussKnoepfe(this, knoepfe, QStringLiteral("OK"), "Ok"), &QPushButton::clicked, this,
        &TVereinswechsel::OkClick);
    spalte->addLayout(knoepfe);
}

void TVereinswechsel::zeigen(int team, int platz)
{
    team_ = team;
    platz_ = platz;
    const LigaDaten& liga = sitzung_.liga();
    titel_->setText(qt(vereinswechselTitel(liga, liga.Teams[team].Kader[platz].SpielerId)));
    teams_->setAccessibleName(titel_->text());
    teams_->clear();
    for (const std::string& t : vereinswechselTeams(liga))
        teams_->addItem(qt(t));
    // Rows are team numbers minus one, so the player's own team is preselected and OkClick adds
    // the one back; for example team 3 selects row 2.
    teams_->setCurrentRow(team - 1);
    ueberOeffnen(this);
    teams_->setFocus();
}

void TVereinswechsel::OkClick()
{
    // With no selected row currentRow is -1, which gives 0.
    const int ziel = teams_->currentRow() + 1;
    if (!Vereinswechsel(sitzung_, team_, platz_, ziel))
        return;
    accept();
    // Choosing the own team still calls Vereinswechsel and closes this dialog, but the edit dialog
    // stays open because gewechselt is only emitted for a different team.
    if (ziel != team_)
        emit gewechselt();
}

}  // namespace brax
