/*
 * Keeps the list of players barred for one team. The list shows the lines from sperrlistenZeilen,
 * the fields add a name with a team and place text, and the delete button removes the selected
 * line. zeigen sets team_ and fills the list; after each successful add or delete, fuellen
 * rebuilds the list from the league data instead of patching it. The delete button is enabled only
 * while a row is selected.
 */
#include "teams/ui/TSperrliste.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "teams/Sperrliste.h"
#include "ui/Fensterhilfen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TSperrliste::TSperrliste(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SperrlisteForm"));
    setWindowTitle(QStringLiteral("Gesperrte Spieler Liste"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Gesperrte &Spieler"), this);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setAccessibleName(QStringLiteral("Gesperrte Spieler"));
    liste_->setMinimumSize(320, 200);
    titel->setBuddy(liste_);
    spalte->addWidget(titel);
    spalte->addWidget(liste_);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setMaxLength(20);
    teamNr_ = new QLineEdit(this);
    teamNr_->setObjectName(QStringLiteral("TeamNr"));
    teamNr_->setMaxLength(6);
    teamNr_->setPlaceholderText(QStringLiteral("z.B. II/6"));
    form->addRow(QStringLiteral("&Name"), name_);
    form->addRow(QStringLiteral("&Team/Nr"), teamNr_);
    spalte->addLayout(form);
    // Return in either field tries to add the entry.
    connect(name_, &QLineEdit::returnPressed, this, &TSperrliste::HinzufuegenClick);
    connect(teamNr_, &QLineEdit::returnPressed, this, &TSperrliste::HinzufuegenClick);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    auto* hinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    hinzufuegen->setObjectName(QStringLiteral("Hinzufuegen"));
    loeschen_ = new QPushButton(QStringLiteral("&Löschen"), this);
    loeschen_->setObjectName(QStringLiteral("Loeschen"));
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    // No button is auto-default, so Return in a field only reaches the returnPressed connections.
    for (QPushButton* k : {hilfe, hinzufuegen, loeschen_, schliessen}) {
        k->setAutoDefault(false);
        zeile->addWidget(k);
    }
    // Index 3 is before the close button, pushing it to the right edge.
    zeile->insertStretch(3);
    connect(hilfe, &QPushButton::clicked, this, &TSperrliste::HilfeClick);
    connect(hinzufuegen, &QPushButton::clicked, this, &TSperrliste::HinzufuegenClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSperrliste::LoeschenClick);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(
        liste_, &QListWidget::currentRowChanged, this, [this](int gewaehlt) { loeschen_->setEnabled(gewaehlt >= 0); });
    spalte->addLayout(zeile);
}

void TSperrliste::zeigen(int team)
{
    // team_ is not range-checked here; it goes straight to the list functions.
    team_ = team;
    name_->clear();
    teamNr_->clear();
    fuellen();
    ueberOeffnen(this);
    name_->setFocus();
}

void TSperrliste::fuellen()
{
    liste_->clear();
    for (const std::string& zeile : sperrlistenZeilen(sitzung_.liga(), team_))
        liste_->addItem(qt(zeile));
    // After clear no row is current, so the delete button stays disabled until a row is chosen.
    loeschen_->setEnabled(liste_->currentRow() >= 0);
}

void TSperrliste::HinzufuegenClick()
{
    // The inputs are trimmed first; on failure the fields keep their text so it can be corrected.
    if (!SperrlisteHinzufuegen(sitzung_, team_, utf8(name_->text().trimmed()), utf8(teamNr_->text().trimmed())))
        return;
    name_->clear();
    teamNr_->clear();
    fuellen();
    name_->setFocus();
}

void TSperrliste::LoeschenClick()
{
    const int zeile = liste_->currentRow();
    // The store counts entries from 1, so row 0 is entry 1.
    if (zeile < 0 || !SperrlisteLoeschen(sitzung_, team_, zeile + 1))
        return;
    fuellen();
    // The selection stays on the same row or moves to the last one: deleting row 4 of 5 leaves 4
    // rows and selects min(4, 3) = 3; deleting the only row gives -1 and no selection.
    liste_->setCurrentRow(std::min(zeile, liste_->count() - 1));
}

void TSperrliste::HilfeClick()
{
    // Help text explaining the team/place pattern used in the second field.
    sitzung_.dialoge().information("Hier werden Spieler eingetragen, die für dieses Team gesperrt sind.\r"
                                   "Der Text neben dem Namen folgt dem Muster  II/6  (zweites Team, Platz 6).");
}

}  // namespace brax
