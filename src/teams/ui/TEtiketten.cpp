/*
 * Collects a print job, made up of the sender team, the checked address kinds and the number of
 * labels per address, and hands it to etikettenDrucken. zeigen refills the sender box and the kind
 * list from the league each time the dialog opens, so renamed or deleted kinds appear.
 * druckenFreigeben keeps the print button enabled only while at least one kind is checked.
 * dokumentOeffnen is passed along so the written document can be opened afterwards.
 */
#include "teams/ui/TEtiketten.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/docx/WordEtiketten.h"
#include "teams/Kontakte.h"
#include "ui/Fensterhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

// The default opener hands the local file to the desktop's URL handler and returns whether that
// succeeded.
TEtiketten::TEtiketten(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("EtikettenForm"));
    setWindowTitle(QStringLiteral("Adressetiketten drucken"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(10);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(10);

    vonWem_ = new QComboBox(this);
    vonWem_->setObjectName(QStringLiteral("VonWem"));
    vonWem_->setAccessibleName(QStringLiteral("Von wem :"));
    vonWem_->setMinimumWidth(260);
    auto* vonWemText = new QLabel(QStringLiteral("&Von wem :"), this);
    vonWemText->setBuddy(vonWem_);
    raster->addWidget(vonWemText, 0, 0);
    raster->addWidget(vonWem_, 0, 1, 1, 2);

    arten_ = new QListWidget(this);
    arten_->setObjectName(QStringLiteral("Arten"));
    arten_->setAccessibleName(QStringLiteral("Welche Adressen :"));
    arten_->setMinimumHeight(150);
    // itemChanged also fires when a check box is toggled, so the button follows each click.
    connect(arten_, &QListWidget::itemChanged, this, &TEtiketten::druckenFreigeben);
    auto* artenText = new QLabel(QStringLiteral("&Welche    Adressen :"), this);
    artenText->setBuddy(arten_);
    raster->addWidget(artenText, 1, 0, Qt::AlignTop);
    raster->addWidget(arten_, 1, 1, 1, 2);

    anzahl_ = new QSpinBox(this);
    anzahl_->setObjectName(QStringLiteral("Anzahl"));
    // With a start of 10 and steps of 2, the values run 2, 4, … 50.
    anzahl_->setRange(2, 50);
    anzahl_->setSingleStep(2);
    anzahl_->setValue(10);
    anzahl_->setMinimumWidth(80);
    // Only the arrows change the count, so it stays even.
    anzahl_->findChild<QLineEdit*>()->setReadOnly(true);
    auto* anzahlText = new QLabel(QStringLiteral("A&nzahl :"), this);
    anzahlText->setBuddy(anzahl_);
    raster->addWidget(anzahlText, 2, 0);
    raster->addWidget(anzahl_, 2, 1);
    raster->addWidget(new QLabel(QStringLiteral("(Etiketten pro Adresse)"), this), 2, 2);
    raster->setColumnStretch(2, 1);
    spalte->addLayout(raster);

    wordZeigen_ = new QCheckBox(QStringLiteral("W&ord während des Exports anzeigen"), this);
    wordZeigen_->setObjectName(QStringLiteral("WordZeigen"));
    spalte->addWidget(wordZeigen_);
    spalte->addStretch();

    auto* fuss = new QHBoxLayout;
    drucken_ = new QPushButton(QStringLiteral("&Etiketten drucken (MS Word)"), this);
    drucken_->setObjectName(QStringLiteral("Drucken"));
    // Not auto-default, so focusing it does not make Return start a print.
    drucken_->setAutoDefault(false);
    connect(drucken_, &QPushButton::clicked, this, &TEtiketten::DruckenClick);
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(drucken_);
    fuss->addStretch();
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
}

void TEtiketten::zeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    vonWem_->clear();
    for (const VonWemEintrag& e : etikettenVonWem(liga))
        vonWem_->addItem(qt(e.text), e.team);
    {
        // Blocked so adding the items does not call druckenFreigeben once per item; it is called
        // once below.
        const QSignalBlocker sperre(arten_);
        arten_->clear();
        for (int k = 1; k <= kAdressArten; ++k) {
            if (liga.AnschriftArten[k].leer())
                continue;
            auto* eintrag = new QListWidgetItem(qt(liga.AnschriftArten[k].text()), arten_);
            // Every listed kind starts unchecked and carries its kind number, so the print button
            // starts disabled.
            eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
            eintrag->setCheckState(Qt::Unchecked);
            eintrag->setData(Qt::UserRole, k);
        }
    }
    druckenFreigeben();
    ueberOeffnen(this);
    vonWem_->setFocus();
}

void TEtiketten::druckenFreigeben()
{
    bool angehakt = false;
    // An empty list leaves angehakt false and the button disabled.
    for (int r = 0; r < arten_->count(); ++r)
        angehakt = angehakt || arten_->item(r)->checkState() == Qt::Checked;
    drucken_->setEnabled(angehakt);
}

void TEtiketten::DruckenClick()
{
    EtikettenAuftrag auftrag;
    // An empty sender box yields an invalid value, which converts to team 0.
    auftrag.team = vonWem_->currentData().toInt();
    auftrag.anzahl = anzahl_->value();
    // Checked kinds are collected in list order, that is, by ascending kind number.
    for (int r = 0; r < arten_->count(); ++r)
        if (arten_->item(r)->checkState() == Qt::Checked)
            auftrag.arten.push_back(arten_->item(r)->data(Qt::UserRole).toInt());
    // The wait cursor covers the whole document export.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    etikettenDrucken(sitzung_, auftrag, dokumentOeffnen);
    QApplication::restoreOverrideCursor();
}

void TEtiketten::done(int ergebnis)
{
    // Nothing is stored on closing; only geschlossen is emitted after the base class closes.
    QDialog::done(ergebnis);
    emit geschlossen();
}

}  // namespace brax
