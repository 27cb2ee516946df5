/*
 * Provides a modal folder picker: a tree of directories from a file system model above a read-only
 * line that shows the chosen path. waehlen creates the dialog, runs it and returns that line's
 * text, or an empty optional if the dialog was not accepted. Moving the tree selection updates the
 * line, and the start folder is preselected when the model can resolve it.
 */
#include "app/ui/TOrdnerWahl.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace brax {

TOrdnerWahl::TOrdnerWahl(const QString& start, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Ordner wählen"));
    auto* spalte = new QVBoxLayout(this);
    modell_ = new QFileSystemModel(this);
    // Lists only directories and drives, without "." and "..".
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modell_->setRootPath(QDir::rootPath());
    liste_ = new QTreeView(this);
    liste_->setModel(modell_);
    // Only the name column stays; the other model columns are hidden.
    for (int spalteNr = 1; spalteNr < modell_->columnCount(); ++spalteNr)
        liste_->hideColumn(spalteNr);
    liste_->header()->hide();
    liste_->setMinimumSize(420, 320);
    spalte->addWidget(liste_);
    gewaehlt_ = new QLineEdit(this);
    gewaehlt_->setReadOnly(true);
    spalte->addWidget(gewaehlt_);

    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    zeile->addWidget(uebernehmen);
    zeile->addWidget(abbrechen);
    spalte->addLayout(zeile);
    connect(uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The line, not the tree, is what ordner() returns, so every move of the current item rewrites
    // it with the full path.
    connect(liste_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& aktuell) { gewaehlt_->setText(modell_->filePath(aktuell)); });
    ordnerSetzen(start);
}

QString TOrdnerWahl::ordner() const
{
    return gewaehlt_->text();
}

void TOrdnerWahl::ordnerSetzen(const QString& ordner)
{
    // cleanPath normalises the start, for example "C:/Liga/./" to "C:/Liga"; if the model has no
    // index for it, the tree selection stays as it is.
    const QModelIndex index = modell_->index(QDir::cleanPath(ordner));
    if (index.isValid()) {
        liste_->setCurrentIndex(index);
        liste_->scrollTo(index);
    }
    // Set after the selection, so the line shows the start text as given; accepting without
    // choosing returns it unchanged.
    gewaehlt_->setText(ordner);
}

std::optional<QString> TOrdnerWahl::waehlen(QWidget* eltern, const QString& start)
{
    TOrdnerWahl wahl(start, eltern);
    // Abbrechen, Escape or closing the window all give an empty optional.
    if (wahl.exec() != QDialog::Accepted)
        return std::nullopt;
    return wahl.ordner();
}

}  // namespace brax
