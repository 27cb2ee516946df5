/*
 * Lets the user pick a team from another league file and copies that team's contacts into the
 * current team. `zeigen` loads the source, lists its teams with each team's slot stored in the
 * item, and opens the dialog over its opener without waiting. Activating an item, or "Zurück" with
 * an item selected, passes the chosen slot to `anschriftenUebernehmen`, closes the dialog and
 * emits `eingelesen`. `done` drops the loaded source every time the dialog closes.
 */
#include "teams/ui/TVereinWaehlen.h"

#include "core/Sitzung.h"
#include "teams/Kontakte.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TVereinWaehlen::TVereinWaehlen(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("VereinWaehlenForm"));
    setWindowTitle(QStringLiteral("Verein auswählen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel_, "titel");
    spalte->addWidget(titel_);
    auto* frage = new QLabel(QStringLiteral("&Von welchem Verein soll importiert werden :"), this);
    teams_ = new QListWidget(this);
    teams_->setObjectName(QStringLiteral("Teams"));
    teams_->setAccessibleName(frage->text().remove(QLatin1Char('&')));
    teams_->setMinimumSize(320, 260);
    frage->setBuddy(teams_);
    // Activation, by double click or Enter depending on the platform, takes the choice.
    connect(teams_, &QListWidget::itemActivated, this, &TVereinWaehlen::TeamsDblClick);
    spalte->addWidget(frage);
    spalte->addWidget(teams_, 1);

    auto* fuss = new QHBoxLayout;
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &TVereinWaehlen::ZurueckClick);
    fuss->addStretch();
    fuss->addWidget(abbrechen);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
}

TVereinWaehlen::~TVereinWaehlen() = default;

// When the file cannot be loaded, this returns false and nothing is shown. The team is kept for
// `TeamsDblClick`.
bool TVereinWaehlen::zeigen(int team, const std::filesystem::path& datei)
{
    quelle_ = anschriftenQuelleLaden(sitzung_, datei);
    if (!quelle_)
        return false;
    team_ = team;
    titel_->setText(qt(quelle_->titel));
    teams_->clear();
    for (const AnschriftenQuelle::Team& t : quelle_->teams) {
        auto* eintrag = new QListWidgetItem(qt(t.label), teams_);
        // The source's slot, not the row, identifies the chosen team later.
        eintrag->setData(Qt::UserRole, t.slot);
    }
    // This returns right after showing. The result arrives later through `eingelesen`.
    ueberOeffnen(this);
    teams_->setFocus();
    return true;
}

void TVereinWaehlen::TeamsDblClick()
{
    const QListWidgetItem* eintrag = teams_->currentItem();
    // Nothing happens without a selected current item or a loaded source, as after the dialog has
    // closed.
    if (eintrag == nullptr || !eintrag->isSelected() || !quelle_)
        return;
    anschriftenUebernehmen(sitzung_, team_, *quelle_, eintrag->data(Qt::UserRole).toInt());
    // `accept` runs `done`, which resets `quelle_`, so `quelle_` must be used before this line.
    // The signal is emitted after the dialog is closed.
    accept();
    emit eingelesen();
}

void TVereinWaehlen::ZurueckClick()
{
    const QListWidgetItem* eintrag = teams_->currentItem();
    // With a selection, "Zurück" takes it over as a double click would. Otherwise it cancels.
    if (eintrag != nullptr && eintrag->isSelected())
        TeamsDblClick();
    else
        reject();
}

void TVereinWaehlen::done(int ergebnis)
{
    QDialog::done(ergebnis);
    // The source is dropped after every close, accepted or rejected.
    quelle_.reset();
}

}  // namespace brax
