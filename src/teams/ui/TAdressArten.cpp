/*
 * Dialog for naming the address kinds stored in liga.AnschriftArten. The list shows the used kinds
 * and carries each kind's index in Qt::UserRole; choosing one copies its name into the field and
 * enables the buttons as adressArtAenderbar allows. "Neue Adressart" clears the selection, so the
 * next save passes kind 0 to AdressArtUebernehmen. After a save or delete, fuellen rebuilds the
 * list and selects the kind returned. Closing by any path goes through done, which emits
 * geschlossen.
 */
#include "teams/ui/TAdressArten.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/Kontakte.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TAdressArten::TAdressArten(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("AdressArtenForm"));
    setWindowTitle(QStringLiteral("Adressen organisieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(10);
    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(16);
    arten_ = new QListWidget(this);
    arten_->setObjectName(QStringLiteral("Arten"));
    arten_->setAccessibleName(QStringLiteral("Adressarten"));
    arten_->setMinimumSize(220, 170);
    // Every change of the current row, by mouse or keys, runs ArtenClick.
    connect(arten_, &QListWidget::currentRowChanged, this, &TAdressArten::ArtenClick);
    mitte->addWidget(arten_);

    auto* rechts = new QVBoxLayout;
    auto* gruppe = new QGroupBox(QStringLiteral("Adressenart"), this);
    auto* gruppenSpalte = new QVBoxLayout(gruppe);
    auto* beschriftung = new QLabel(QStringLiteral("&Bezeichnung"), gruppe);
    bezeichnung_ = new QLineEdit(gruppe);
    bezeichnung_->setObjectName(QStringLiteral("Bezeichnung"));
    bezeichnung_->setMaxLength(30);
    bezeichnung_->setMinimumWidth(240);
    beschriftung->setBuddy(bezeichnung_);
    // Enter in the field saves just as the button does.
    connect(bezeichnung_, &QLineEdit::returnPressed, this, &TAdressArten::UebernehmenClick);
    auto* gruppenKnoepfe = new QHBoxLayout;
    uebernehmen_ = knopfMitNamen(QStringLiteral("&Übernehmen"), "Uebernehmen", gruppe);
    loeschen_ = knopfMitNamen(QStringLiteral("&Löschen"), "Loeschen", gruppe);
    connect(uebernehmen_, &QPushButton::clicked, this, &TAdressArten::UebernehmenClick);
    connect(loeschen_, &QPushButton::clicked, this, &TAdressArten::LoeschenClick);
    gruppenKnoepfe->addWidget(uebernehmen_);
    gruppenKnoepfe->addWidget(loeschen_);
    gruppenKnoepfe->addStretch();
    gruppenSpalte->addWidget(beschriftung);
    gruppenSpalte->addWidget(bezeichnung_);
    gruppenSpalte->addLayout(gruppenKnoepfe);
    rechts->addWidget(gruppe);
    QPushButton* neu = knopfMitNamen(QStringLiteral("&Neue Adressart"), "NeueAdressart", this);
    connect(neu, &QPushButton::clicked, this, &TAdressArten::NeueAdressartClick);
    rechts->addWidget(neu, 0, Qt::AlignLeft);
    rechts->addStretch();
    mitte->addLayout(rechts, 1);
    spalte->addLayout(mitte, 1);

    auto* hinweis
        = new QLabel(QStringLiteral("Sie können bis maximal 6 verschiedene Arten von Adressen organisieren."), this);
    rolleSetzen(hinweis, "untertitel");
    spalte->addWidget(hinweis);
    auto* fuss = new QHBoxLayout;
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    // Zurück accepts the dialog; done then emits geschlossen.
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addStretch();
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
}

void TAdressArten::zeigen()
{
    // Kinds start at 1, so 0 selects nothing.
    fuellen(0);
    bezeichnung_->clear();
    ueberOeffnen(this);
    arten_->setFocus();
}

void TAdressArten::fuellen(int art)
{
    const LigaDaten& liga = sitzung_.liga();
    // The blocker stops clear and setCurrentItem from running ArtenClick for each item; it runs
    // once at the end instead.
    const QSignalBlocker sperre(arten_);
    arten_->clear();
    for (int k = 1; k <= kAdressArten; ++k) {
        // Empty kinds are skipped, so a list row need not equal the kind index; the index travels
        // in UserRole.
        if (liga.AnschriftArten[k].leer())
            continue;
        auto* eintrag = new QListWidgetItem(qt(liga.AnschriftArten[k].text()), arten_);
        eintrag->setData(Qt::UserRole, k);
        if (k == art)
            arten_->setCurrentItem(eintrag);
    }
    ArtenClick();
}

int TAdressArten::gewaehlteArt() const
{
    const QListWidgetItem* eintrag = arten_->currentItem();
    // The current item must also be selected; a current but unselected item gives 0.
    return eintrag != nullptr && eintrag->isSelected() ? eintrag->data(Qt::UserRole).toInt() : 0;
}

void TAdressArten::ArtenClick()
{
    const int art = gewaehlteArt();
    // With kind 0 the field keeps its text while the buttons follow adressArtAenderbar(0).
    if (art != 0)
        bezeichnung_->setText(qt(sitzung_.liga().AnschriftArten[art].text()));
    uebernehmen_->setEnabled(adressArtAenderbar(art));
    loeschen_->setEnabled(adressArtAenderbar(art));
}

void TAdressArten::NeueAdressartClick()
{
    if (!neueAdressArtMoeglich(sitzung_))
        return;
    {
        // Blocked so ArtenClick does not reset the buttons, which are then enabled directly for
        // the new kind.
        const QSignalBlocker sperre(arten_);
        arten_->setCurrentRow(-1);
    }
    bezeichnung_->clear();
    bezeichnung_->setFocus();
    uebernehmen_->setEnabled(true);
    loeschen_->setEnabled(true);
}

void TAdressArten::UebernehmenClick()
{
    // Checking the button's state also stops Enter in the field while saving is disabled.
    if (bezeichnung_->text().isEmpty() || !uebernehmen_->isEnabled())
        return;
    const int art = AdressArtUebernehmen(sitzung_, gewaehlteArt(), utf8(bezeichnung_->text()));
    // A result of 0 leaves the list as it is.
    if (art != 0)
        fuellen(art);
}

void TAdressArten::LoeschenClick()
{
    const int art = gewaehlteArt();
    if (art == 0)
        return;
    // The kind returned is the one to select next; 0 leaves the list unchanged.
    const int danach = adressArtLoeschen(sitzung_, art);
    if (danach != 0)
        fuellen(danach);
}

void TAdressArten::done(int ergebnis)
{
    // The signal comes after the base class has closed the dialog, so receivers see it closed.
    QDialog::done(ergebnis);
    emit geschlossen();
}

}  // namespace brax
