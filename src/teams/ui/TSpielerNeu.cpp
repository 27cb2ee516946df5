/*
 * Collects one new roster entry for a team in one of three ways, chosen by radio buttons: typed
 * fields, fields filled from a list of players of other leagues, or a pick from the players of
 * other teams of the club. zeigen must run first; it sets the team, resets the fields and lists
 * and selects the first way. ArtClick enables the widgets of the chosen way, ListeBClick copies a
 * list entry into the fields, and SpeichernClick stores by the chosen way and reports the roster
 * place through gespeichert. Enter is routed by the event filter.
 */
#include "teams/ui/TSpielerNeu.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "teams/Kader.h"
#include "teams/ui/SpielerFelder.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brax {

TSpielerNeu::TSpielerNeu(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SpielerNeuForm"));
    setWindowTitle(QStringLiteral("Neuen Spieler hinzufügen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    neu_ = new QRadioButton(QStringLiteral("Neuen Spieler &hinzufügen :"), this);
    neu_->setObjectName(QStringLiteral("ArtA"));
    felder_ = new SpielerFelder(false, this);
    andereLiga_
        = new QRadioButton(QStringLiteral("Den Spieler aus einer anderen &Liga als Ersatzspieler übernehmen :"), this);
    andereLiga_->setObjectName(QStringLiteral("ArtB"));
    listeBBox_ = new QListWidget(this);
    listeBBox_->setObjectName(QStringLiteral("ListeB"));
    listeBBox_->setAccessibleName(QStringLiteral("Spieler aus anderen Ligen"));
    QPushButton* hilfeB = hilfeKnopf(this);
    hilfeB->setAccessibleName(QStringLiteral("Hilfe zu anderen Ligen"));
    ersatz_ = new QRadioButton(QStringLiteral("Der Spieler spielt in einer anderen &Mannschaft in dieser Liga und "
                                              "soll als Ersatzspieler ausgenommen werden :"),
        this);
    ersatz_->setObjectName(QStringLiteral("ArtC"));
    listeCBox_ = new QListWidget(this);
    listeCBox_->setObjectName(QStringLiteral("ListeC"));
    listeCBox_->setAccessibleName(QStringLiteral("Spieler anderer Mannschaften des Vereins"));
    for (QListWidget* l : {listeBBox_, listeCBox_}) {
        l->setMinimumHeight(110);
        // The filter makes Enter in either list save.
        l->installEventFilter(this);
    }
    spalte->addWidget(neu_);
    spalte->addWidget(felder_);
    spalte->addWidget(andereLiga_);
    auto* zeileB = new QHBoxLayout;
    zeileB->addWidget(listeBBox_, 1);
    zeileB->addWidget(hilfeB, 0, Qt::AlignTop);
    spalte->addLayout(zeileB);
    spalte->addWidget(ersatz_);
    spalte->addWidget(listeCBox_);
    for (QRadioButton* r : {neu_, andereLiga_, ersatz_})
        connect(r, &QRadioButton::clicked, this, &TSpielerNeu::ArtClick);
    connect(listeBBox_, &QListWidget::currentRowChanged, this, &TSpielerNeu::ListeBClick);
    connect(hilfeB, &QPushButton::clicked, this, &TSpielerNeu::ListeBHilfeClick);
    // Enter in any line edit of the fields moves focus on, and on the last check box it saves.
    for (QLineEdit* f : felder_->findChildren<QLineEdit*>())
        f->installEventFilter(this);
    felder_->letzterHaken()->installEventFilter(this);

    auto* knoepfe = new QHBoxLayout;
    connect(abschlussKnoepfe(this, knoepfe), &QPushButton::clicked, this, &TSpielerNeu::SpeichernClick);
    spalte->addLayout(knoepfe);
}

void TSpielerNeu::zeigen(int team)
{
    team_ = team;
    felder_->leeren(sitzung_.liga());
    // The other-league list is read on the first opening only and its rows are kept; each opening
    // only clears the selection.
    if (!listeB_) {
        listeB_ = listeBAufbauen(sitzung_);
        for (const ListeBEintrag& e : listeB_->eintraege)
            listeBBox_->addItem(qt(e.text));
    }
    listeBBox_->setCurrentRow(-1);
    // The same-club list depends on the team, so it is rebuilt on every opening.
    listeC_ = listeC(sitzung_.liga(), team);
    listeCBox_->clear();
    for (const ListeCEintrag& e : listeC_)
        listeCBox_->addItem(qt(e.text));
    neu_->setChecked(true);
    ArtClick();
    ueberOeffnen(this);
    felder_->vorname()->setFocus();
}

// A and B edit the fields (B fills them from its list); C picks from its own list.
void TSpielerNeu::ArtClick()
{
    const bool c = ersatz_->isChecked();
    felder_->setEnabled(!c);
    listeBBox_->setEnabled(!c);
    listeCBox_->setEnabled(c);
    if (!c)
        return;
    // Choosing C reads the candidates again into listeC_, which SpeichernClick indexes by the
    // selected row; when nothing is selected the first entry is preselected.
    listeC_ = ListeCWaehlen(sitzung_, team_);
    if (!listeC_.empty() && listeCBox_->currentRow() < 0)
        listeCBox_->setCurrentRow(0);
    listeCBox_->setFocus();
}

void TSpielerNeu::ListeBClick()
{
    const int zeile = listeBBox_->currentRow();
    // Also guards the -1 that clearing the selection sends, as zeigen does.
    if (!listeB_ || zeile < 0 || zeile >= static_cast<int>(listeB_->eintraege.size()))
        return;
    // setChecked does not emit clicked, so ArtClick does not run here; the fields are already
    // enabled because this list is only enabled while C is not chosen.
    if (!andereLiga_->isChecked())
        andereLiga_->setChecked(true);
    felder_->setzen(sitzung_.liga(), angabenAusListeB(sitzung_.liga(), listeB_->eintraege[zeile]));
}

void TSpielerNeu::ListeBHilfeClick()
{
    sitzung_.dialoge().information(listeBHilfe(listeB_.value_or(ListeB{})));
}

void TSpielerNeu::SpeichernClick()
{
    if (ersatz_->isChecked()) {
        const int zeile = listeCBox_->currentRow();
        // A missing or out-of-range row gives id 0, which is left to ErsatzHinzufuegen.
        const int id = zeile >= 0 && zeile < static_cast<int>(listeC_.size()) ? listeC_[zeile].spielerId : 0;
        if (!ErsatzHinzufuegen(sitzung_, team_, id))
            return;
        // The place is looked up after the add, in the team's roster as it now stands.
        emit gespeichert(kaderPlatzVon(sitzung_.liga().Teams[team_], id));
        accept();
        return;
    }
    const SpielerAufnahme aufnahme = SpielerHinzufuegen(sitzung_, team_, felder_->angaben());
    if (!aufnahme.gespeichert) {
        felder_->nachname()->setFocus();
        return;
    }
    emit gespeichert(aufnahme.platz);
    // When the player is stored and weiter is set, the dialog stays open and resets to way A for
    // the next player; every stored player is reported either way.
    if (!aufnahme.weiter) {
        accept();
        return;
    }
    felder_->leeren(sitzung_.liga());
    neu_->setChecked(true);
    ArtClick();
    felder_->vorname()->setFocus();
}

// Enter moves on from a field; in a list or on the last box it saves.
bool TSpielerNeu::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (qobject_cast<QLineEdit*>(objekt))
                focusNextChild();
            else
                SpeichernClick();
            // Swallowing the key keeps the dialog's default button from also reacting to it.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace brax
