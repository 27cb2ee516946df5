/*
 * Reorders a 40-element list of player ids for one team in a list with up and down buttons and
 * Ctrl+arrow keys. zeigen copies the list, and every move swaps elements in that copy and redraws
 * the rows from it. Closing by any path runs done, which first applies the order to the team's
 * roster when the global box is ticked and then emits sortiert with the copy.
 */
#include "teams/ui/TSpielerSortieren.h"

#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "teams/Kader.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace brax {

TSpielerSortieren::TSpielerSortieren(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SpielerSortierenForm"));
    setWindowTitle(QStringLiteral("Spieler neu sortieren"));
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("&Spieler"), this);
    anzeige_ = new QListWidget(this);
    anzeige_->setObjectName(QStringLiteral("Liste"));
    anzeige_->setAccessibleName(QStringLiteral("Spieler"));
    anzeige_->setMinimumSize(300, 320);
    // The filter turns Ctrl+Up and Ctrl+Down in this list into the arrow buttons.
    anzeige_->installEventFilter(this);
    titel->setBuddy(anzeige_);
    auto* hoch = new QToolButton(this);
    auto* runter = new QToolButton(this);
    hoch->setArrowType(Qt::UpArrow);
    runter->setArrowType(Qt::DownArrow);
    hoch->setObjectName(QStringLiteral("Hoch"));
    runter->setObjectName(QStringLiteral("Runter"));
    hoch->setAccessibleName(QStringLiteral("Spieler nach oben"));
    runter->setAccessibleName(QStringLiteral("Spieler nach unten"));
    for (QToolButton* k : {hoch, runter}) {
        k->setToolTip(k->accessibleName() + QStringLiteral(" (Strg+Pfeil)"));
        k->setFixedSize(32, 32);
    }
    connect(hoch, &QToolButton::clicked, this, &TSpielerSortieren::HochClick);
    connect(runter, &QToolButton::clicked, this, &TSpielerSortieren::RunterClick);
    global_ = new QCheckBox(QStringLiteral("Sortierung &global übernehmen"), this);
    global_->setObjectName(QStringLiteral("Global"));
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    gitter->addWidget(titel, 0, 0);
    gitter->addWidget(anzeige_, 1, 0, 3, 1);
    gitter->addWidget(hoch, 1, 1);
    gitter->addWidget(runter, 2, 1);
    gitter->setRowStretch(3, 1);
    gitter->addWidget(global_, 4, 0, 1, 2);
    gitter->addWidget(schliessen, 5, 0, 1, 2, Qt::AlignRight);
}

void TSpielerSortieren::zeigen(int team, const Feld<Byte, 40>& liste)
{
    team_ = team;
    liste_ = liste;
    // The global box is reset on each opening, so a roster sort needs a fresh tick every time.
    global_->setChecked(false);
    fuellen(1);
    ueberOeffnen(this);
    anzeige_->setFocus();
}

// One line per list element with a player; empty elements keep their place in the list.
void TSpielerSortieren::fuellen(int auswahl)
{
    anzeige_->clear();
    // Ids of 0 are empty elements and get no row; auswahl is a 1-based row, clamped to the rows
    // present.
    for (const Byte id : liste_)
        if (id != 0)
            anzeige_->addItem(qt(spielerName(sitzung_.liga(), id)));
    if (anzeige_->count() > 0)
        anzeige_->setCurrentRow(std::clamp(auswahl, 1, anzeige_->count()) - 1);
}

// Rows count only the used elements; the swap is of the elements behind them.
void TSpielerSortieren::tauschen(int von, int nach)
{
    // Moving above the first or below the last row, or with no row selected, changes nothing.
    if (von < 0 || nach < 0 || nach >= anzeige_->count())
        return;
    int zeile = -1;
    std::size_t a = 0;
    std::size_t b = 0;
    // Elements are indexed 1 to 40. Example: elements 5, 0, 7 give rows 0 and 1 for elements 1 and
    // 3; moving row 1 up swaps elements 3 and 1, giving 7, 0, 5 with the empty element still
    // second.
    for (std::size_t e = 1; e <= 40; ++e) {
        if (liste_[e] == 0)
            continue;
        ++zeile;
        if (zeile == von)
            a = e;
        if (zeile == nach)
            b = e;
    }
    std::swap(liste_[a], liste_[b]);
    // Reselects the moved player at its new row.
    fuellen(nach + 1);
}

void TSpielerSortieren::HochClick()
{
    tauschen(anzeige_->currentRow(), anzeige_->currentRow() - 1);
}

void TSpielerSortieren::RunterClick()
{
    tauschen(anzeige_->currentRow(), anzeige_->currentRow() + 1);
}

bool TSpielerSortieren::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == anzeige_ && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            k->key() == Qt::Key_Up ? HochClick() : RunterClick();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSpielerSortieren::done(int ergebnis)
{
    // done runs for Close, Escape and the window's close button alike, so the new order is emitted
    // on every close.
    if (global_->isChecked())
        KaderGlobalSortieren(sitzung_, team_, liste_);
    emit sortiert(liste_);
    QDialog::done(ergebnis);
}

}  // namespace brax
