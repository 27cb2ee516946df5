/*
 * Edits which catalogue systems a league lets its fixtures use, and which one is the master.
 * zeigen fills a combo box and a checkable list from the same display list, so position i means
 * the same system in both. MasterChange keeps the master's row ticked. ZurueckClick rebuilds that
 * list, reads the ticks by position, stores them with the master through one session edit, then
 * hides the dialog and emits gespeichert with the master's position.
 */
#include "stats/ui/TVarSystem.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"
#include "ui/Fensterhilfen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TVarSystem::TVarSystem(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("VarSystemForm"));
    setWindowTitle(QStringLiteral("Variable Spielsystemauswahl"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    master_ = new QComboBox(this);
    master_->setObjectName(QStringLiteral("MasterBox"));
    master_->setAccessibleName(QStringLiteral("Master-System"));
    connect(master_, &QComboBox::currentIndexChanged, this, &TVarSystem::MasterChange);
    auswahl_ = new QListWidget(this);
    auswahl_->setObjectName(QStringLiteral("AuswahlBox"));
    auswahl_->setAccessibleName(QStringLiteral("Erlaubte Systeme"));
    auswahl_->setMinimumSize(380, 220);
    // The master system stays allowed whatever is clicked.
    connect(auswahl_, &QListWidget::itemChanged, this, &TVarSystem::MasterChange);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Master-System"), master_);
    form->addRow(QStringLiteral("Erlaubte Systeme"), auswahl_);
    spalte->addLayout(form);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    QPushButton* zurueck = zurueckKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TVarSystem::HilfeClick);
    connect(zurueck, &QPushButton::clicked, this, &TVarSystem::ZurueckClick);
    zeile->addWidget(hilfe);
    zeile->addStretch();
    zeile->addWidget(zurueck);
    spalte->addLayout(zeile);
}

void TVarSystem::zeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    const auto systeme = systemDisplayList(sitzung_.katalog, liga, false);
    // Signals stay blocked while both widgets are cleared and refilled, so MasterChange never
    // looks at a half-built list; it runs once at the end instead.
    auswahl_->blockSignals(true);
    master_->blockSignals(true);
    master_->clear();
    auswahl_->clear();
    for (const auto& s : systeme) {
        master_->addItem(qt(s.text));
        auto* eintrag = new QListWidgetItem(qt(s.text), auswahl_);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        // A row starts ticked only when the league's flag for that system number is exactly 1.
        const bool erlaubt = liga.VarSysteme[static_cast<std::size_t>(s.nummer)] == 1;
        eintrag->setCheckState(erlaubt ? Qt::Checked : Qt::Unchecked);
    }
    // SpielSystem is taken as list position plus one: system 3 selects position 2; 0 gives -1 and,
    // like any index past the end, falls back to position 0.
    const int master = liga.SpielSystem - 1;
    master_->setCurrentIndex(master >= 0 && master < master_->count() ? master : 0);
    master_->blockSignals(false);
    auswahl_->blockSignals(false);
    MasterChange();
    ueberOeffnen(this);
}

void TVarSystem::MasterChange()
{
    QListWidgetItem* eintrag = auswahl_->item(master_->currentIndex());
    if (eintrag && eintrag->checkState() != Qt::Checked)
        eintrag->setCheckState(Qt::Checked);
}

void TVarSystem::HilfeClick()
{
    sitzung_.dialoge().information("Über diese Liste können Sie festlegen, welche Systeme für die einzelnen\r"
                                   "Spielpaarungen zur Verfügung stehen sollen.\r"
                                   "Das Master-System dient zum einen als Vorbelegung bei Spielpaarungen, zum\r"
                                   "anderen werden die Eigenschaften dieses Systems aber auch für die Darstellung\r"
                                   "der Statistiken verwendet.");
}

void TVarSystem::ZurueckClick()
{
    // The list is built again with the same arguments as in zeigen, so its positions line up with
    // the rows as long as catalogue and league did not change while the dialog was open.
    const auto systeme = systemDisplayList(sitzung_.katalog, sitzung_.liga(), false);
    std::vector<bool> angehakt;
    for (int i = 0; i < auswahl_->count(); ++i)
        angehakt.push_back(auswahl_->item(i)->checkState() == Qt::Checked);
    // currentIndex is -1 for an empty combo box; clamped to 0 it is not below the empty list's
    // size, so variableSystemeSpeichern leaves SpielSystem as it was.
    const auto master = static_cast<std::size_t>(std::max(0, master_->currentIndex()));
    sitzung_.bearbeiten("Systemauswahl geändert", Aenderung::von(Ligateil::Spielsystem),
        [&](LigaDaten& liga) { variableSystemeSpeichern(liga, systeme, angehakt, master); });
    hide();
    emit gespeichert(static_cast<int>(master));
}

}  // namespace brax
