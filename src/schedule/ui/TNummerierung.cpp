/*
 * Renumbers one half of the schedule. zeigen loads default numbering and the league's game number
 * prefix into a NummernFelder and names the half. OkClick hands the entered numbering to
 * SpielplanNummerieren. nummerierungHilfe holds the help text shared with TPlanEinstellung.
 */
#include "schedule/ui/TNummerierung.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "schedule/Paarungsliste.h"
#include "schedule/ui/NummernFelder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

const char* nummerierungHilfe()
{
    // Lines are separated by carriage returns, the same break the other help texts passed to
    // information use.
    return "An dieser Stelle können sie die Nummerierung festlegen:\r"
           "- Startwert: Mit dieser Nummer fängt der Plan an\r"
           "- Stellenzahl: Legen sie eine feste Stellenzahl fest: z.B. \"001\" stat \"1\"\r"
           "- Multiplikator: Wie soll der Plan weiter gefürht werden: 1, 5, 11,...";
}

TNummerierung::TNummerierung(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("NummerierungForm"));
    setWindowTitle(QStringLiteral("Spielplan neu nummerieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    felder_ = new NummernFelder(this);
    spalte->addWidget(felder_);

    runde_ = new QLabel(this);
    runde_->setObjectName(QStringLiteral("Runde"));
    runde_->setAlignment(Qt::AlignCenter);
    rolleSetzen(runde_, "gross");
    spalte->addSpacing(8);
    spalte->addWidget(runde_);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TNummerierung::HilfeClick);
    zeile->addWidget(hilfe);
    QPushButton* ok = abschlussKnoepfe(this, zeile, QStringLiteral("&OK"), "Ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TNummerierung::OkClick);
    spalte->addLayout(zeile);
}

void TNummerierung::zeigen(int half)
{
    half_ = half;
    // Each opening starts from default numbering, not from the values of the previous run.
    felder_->setzen(Nummerierung{}, qt(sitzung_.liga().SpielNrPrefix.text()));
    runde_->setText(qt(rundenName(half)));
    ueberOeffnen(this);
    // Focusing and selecting the start value lets typing replace it at once.
    felder_->startwert()->setFocus();
    felder_->startwert()->selectAll();
}

void TNummerierung::OkClick()
{
    const Nummerierung nummerierung = felder_->wert();
    // SpielplanNummerieren is called even when the start value is not a number; only closing the
    // dialog depends on startwertLesen below.
    SpielplanNummerieren(sitzung_, half_, nummerierung);
    // A start value that is no number keeps the dialog open for correcting it.
    if (startwertLesen(nummerierung.startwert))
        accept();
}

void TNummerierung::HilfeClick()
{
    sitzung_.dialoge().information(nummerierungHilfe());
}

}  // namespace brax
