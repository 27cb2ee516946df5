/*
 * Lets the user reorder the framework's rows. The dialog keeps its own copy of the rows and shows
 * their names in a list. Each Hoch or Runter click asks frameworkZeileHoch or frameworkZeileRunter
 * to move the current row within that copy, then rebuilds the list from it. The list widget is
 * only a view of the vector, and the caller reads the new order through zeilen() after the dialog
 * is accepted.
 */
#include "output/ui/TFrameworkReihe.h"

#include "ui/Fensterhilfen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TFrameworkReihe::TFrameworkReihe(std::vector<FrameworkZeile> zeilen, QWidget* eltern)
    : QDialog(eltern)
    , zeilen_(std::move(zeilen))
    , liste_(new QListWidget(this))
{
    setObjectName(QStringLiteral("TFrameWkReihe"));
    setWindowTitle(QStringLiteral("Reihenfolge ändern"));
    auto* spalte = new QVBoxLayout(this);
    auto* ueber = new QLabel(QStringLiteral("&Ligen in der Reihenfolge des Frames :"), this);
    ueber->setBuddy(liste_);
    spalte->addWidget(ueber);
    liste_->setObjectName(QStringLiteral("ReiheListe"));
    // A list reads out its current entry; the label alone does not name it.
    liste_->setAccessibleName(QStringLiteral("Ligen in der Reihenfolge des Frames"));
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(liste_, 1);
    auto* pfeile = new QVBoxLayout;
    QPushButton* hoch = knopfMitNamen(QStringLiteral("&Hoch"), "HochBut", this);
    connect(hoch, &QPushButton::clicked, this, &TFrameworkReihe::HochClick);
    QPushButton* runter = knopfMitNamen(QStringLiteral("&Runter"), "RunterBut", this);
    connect(runter, &QPushButton::clicked, this, &TFrameworkReihe::RunterClick);
    pfeile->addWidget(hoch);
    pfeile->addWidget(runter);
    pfeile->addStretch();
    mitte->addLayout(pfeile);
    spalte->addLayout(mitte, 1);
    auto* fuss = new QHBoxLayout;
    QPushButton* ok = abschlussKnoepfe(this, fuss, QStringLiteral("&Übernehmen"), "OkBut");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addLayout(fuss);
    // Selects the first row; with no rows nothing becomes current, currentRow() stays -1 and both
    // click handlers do nothing.
    listeFuellen(0);
    resize(420, 460);
}

// Rebuilt whole from zeilen_ so list and vector cannot drift apart; auswahl is the row to select
// afterwards.
void TFrameworkReihe::listeFuellen(int auswahl)
{
    liste_->clear();
    for (const FrameworkZeile& z : zeilen_)
        liste_->addItem(qt(z.name));
    liste_->setCurrentRow(auswahl);
}

void TFrameworkReihe::HochClick()
{
    const int i = liste_->currentRow();
    // The list is refreshed only when frameworkZeileHoch reports a move, and the selection then
    // follows the moved row, e.g. from row 3 to row 2.
    if (i >= 0 && frameworkZeileHoch(zeilen_, static_cast<std::size_t>(i)))
        listeFuellen(i - 1);
}

void TFrameworkReihe::RunterClick()
{
    const int i = liste_->currentRow();
    // The same in the other direction: a row moved down from row 2 stays selected at row 3.
    if (i >= 0 && frameworkZeileRunter(zeilen_, static_cast<std::size_t>(i)))
        listeFuellen(i + 1);
}

}  // namespace brax
