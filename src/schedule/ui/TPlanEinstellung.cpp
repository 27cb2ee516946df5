/*
 * Collects the settings for generating one half of the schedule: an optional first-day derby, the
 * matrix file, individual game numbers and the start week. zeigen fills every field from the
 * league on each opening. It returns false without opening when no matrix file is found. OkClick
 * packs the choices into a SpielplanEinstellung and lets GrundeinstellungUebernehmen apply them.
 * On success it closes and emits uebernommen with the settings and the chosen start week.
 */
#include "schedule/ui/TPlanEinstellung.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "schedule/ui/NummernFelder.h"
#include "schedule/ui/TNummerierung.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brax {

TPlanEinstellung::TPlanEinstellung(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("PlanEinstellungForm"));
    setWindowTitle(QStringLiteral("Grundeinstellungen für die Erstellung"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);

    auto* derby = new QGroupBox(QStringLiteral("Soll für den 1. Spieltag eine Paarung festgelegt werden ?"), this);
    auto* derbyRaster = new QGridLayout(derby);
    derbyNein_ = new QRadioButton(QStringLiteral("&Nein"), derby);
    derbyNein_->setObjectName(QStringLiteral("DerbyNein"));
    derbyJa_ = new QRadioButton(QStringLiteral("&Ja"), derby);
    derbyJa_->setObjectName(QStringLiteral("DerbyJa"));
    auto* gruppe = new QButtonGroup(derby);
    gruppe->addButton(derbyNein_);
    gruppe->addButton(derbyJa_);
    // One slot is enough: in the exclusive group, a click on either button toggles derbyNein_.
    connect(derbyNein_, &QRadioButton::toggled, this, &TPlanEinstellung::DerbyClick);
    derby1_ = teamAuswahl("Derby1", QStringLiteral("Heimteam des Derbys"));
    derby2_ = teamAuswahl("Derby2", QStringLiteral("Gastteam des Derbys"));
    derbyRaster->addWidget(derbyNein_, 0, 0);
    derbyRaster->addWidget(derbyJa_, 1, 0);
    derbyRaster->addWidget(derby1_, 1, 1);
    derbyRaster->addWidget(new QLabel(QStringLiteral("–"), derby), 1, 2);
    derbyRaster->addWidget(derby2_, 1, 3);
    // The two team boxes share the free width, and the dash column stays narrow.
    derbyRaster->setColumnStretch(1, 1);
    derbyRaster->setColumnStretch(3, 1);
    auto* derbyHilfe = new QLabel(QStringLiteral("Sollten sie ein Vereinsderbie in der Liga haben, können\n"
                                                 "Sie hiermit diese Partie auf den 1. Spieltag setzen"),
        derby);
    rolleSetzen(derbyHilfe, "text");
    derbyRaster->addWidget(derbyHilfe, 2, 0, 1, 4);
    spalte->addWidget(derby);

    auto* raster = new QGridLayout;
    matrix_ = new QComboBox(this);
    matrix_->setObjectName(QStringLiteral("Matrix"));
    matrix_->setAccessibleName(QStringLiteral("Matrix auswählen"));
    auto* matrixLabel = new QLabel(QStringLiteral("&Matrix auswählen :"), this);
    matrixLabel->setBuddy(matrix_);
    raster->addWidget(matrixLabel, 0, 0);
    raster->addWidget(matrix_, 0, 1);

    auto* nummernTitel = new QLabel(QStringLiteral("Individuelle Spielnummern :"), this);
    nummern_ = new NummernFelder(this);
    raster->addWidget(nummernTitel, 1, 0, Qt::AlignTop);
    raster->addWidget(nummern_, 1, 1);

    startwoche_ = new QDateEdit(this);
    startwoche_->setObjectName(QStringLiteral("Startwoche"));
    startwoche_->setAccessibleName(QStringLiteral("Startwoche der Runde"));
    startwoche_->setDisplayFormat(QStringLiteral("ddd, dd.MM.yyyy"));
    startwoche_->setCalendarPopup(true);
    auto* startLabel = new QLabel(QStringLiteral("&Startwoche der Runde :"), this);
    startLabel->setBuddy(startwoche_);
    raster->addWidget(startLabel, 2, 0);
    raster->addWidget(startwoche_, 2, 1, Qt::AlignLeft);
    raster->setColumnStretch(1, 1);
    spalte->addLayout(raster);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TPlanEinstellung::HilfeClick);
    zeile->addWidget(hilfe);
    QPushButton* ok = abschlussKnoepfe(this, zeile, QStringLiteral("&OK"), "Ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TPlanEinstellung::OkClick);
    spalte->addLayout(zeile);
}

QComboBox* TPlanEinstellung::teamAuswahl(const char* name, const QString& text)
{
    auto* box = new QComboBox(this);
    // Latin-1 is enough for the plain ASCII object names passed here.
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(text);
    box->setMinimumContentsLength(18);
    return box;
}

bool TPlanEinstellung::zeigen(int half)
{
    const auto namen = MatrixDateienSuchen(sitzung_);
    // Nothing has been reset before this check, so a missing matrix leaves the dialog's fields as
    // they were.
    if (namen.empty())
        return false;
    half_ = half;
    const LigaDaten& liga = sitzung_.liga();
    matrix_->clear();
    for (const auto& n : namen)
        matrix_->addItem(qt(n));
    // The combo rows follow namen in order, so the index from matrixVorauswahl selects the
    // matching file.
    matrix_->setCurrentIndex(matrixVorauswahl(namen, liga));

    for (QComboBox* box : {derby1_, derby2_}) {
        box->clear();
        // Row 0 is blank with data 0, so "no team" reads as 0 in OkClick; team t carries data t,
        // e.g. the third team yields 3.
        box->addItem(QString(), 0);
        for (int t = 1; t <= teamAnzahl(liga); ++t)
            box->addItem(qt(derbyTeamName(liga, t)), t);
    }
    // DerbyClick is called here because setChecked emits toggled only when the state actually
    // changes.
    derbyNein_->setChecked(true);
    DerbyClick();

    // Only SpielNummern equal to 1 enables the number fields; any other value leaves them grey and
    // empty.
    const bool eigeneNummern = liga.SpielNummern == 1;
    nummern_->setzen(Nummerierung{}, qt(liga.SpielNrPrefix.text()));
    nummern_->freigeben(eigeneNummern);

    // The range spans two calendar years: for season S, from 1 January of S to 31 December of S +
    // 1.
    startwoche_->setDateRange(QDate(liga.Saison, 1, 1), QDate(liga.Saison + 1, 12, 31));
    startwoche_->setDate(qDatum(standardStartwoche(liga.Saison, half)));
    ueberOeffnen(this);
    derbyNein_->setFocus();
    return true;
}

void TPlanEinstellung::DerbyClick()
{
    derby1_->setEnabled(derbyJa_->isChecked());
    derby2_->setEnabled(derbyJa_->isChecked());
}

void TPlanEinstellung::OkClick()
{
    SpielplanEinstellung einstellung;
    einstellung.half = half_;
    // The boxes are read even with "Nein" checked; the checked state of derbyJa_ goes along
    // separately below.
    einstellung.derby = {derby1_->currentData().toInt(), derby2_->currentData().toInt()};
    einstellung.nummern = nummern_->wert();
    bool schliessen = false;
    // On failure, the out-parameter schliessen decides whether the dialog closes as rejected or
    // stays open for correction.
    if (GrundeinstellungUebernehmen(
            sitzung_, einstellung, derbyJa_->isChecked(), utf8(matrix_->currentText()), schliessen)) {
        // accept comes before the signal, so receivers find the dialog already closed, as the
        // signal's comment states.
        accept();
        emit uebernommen(einstellung, startwoche_->date());
    } else if (schliessen) {
        reject();
    }
}

void TPlanEinstellung::HilfeClick()
{
    // The help repeats the derby hint and then appends the numbering help shared with
    // TNummerierung.
    sitzung_.dialoge().information(std::string("Sollten sie ein Vereinsderbie in der Liga haben, können\r"
                                               "Sie hiermit diese Partie auf den 1. Spieltag setzen\r\r")
                                   + nummerierungHilfe());
}

}  // namespace brax
