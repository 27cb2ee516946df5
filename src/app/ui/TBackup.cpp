/*
 * Dialog that lets the user pick a target folder on one of the listed drives and runs the backup
 * there. The drive box and the folder tree both feed ordnerSetzen, which turns the chosen folder
 * into the dated target in the read-only field. "Backup starten" passes that field's text to
 * BackupAusfuehren and closes the dialog only on success. zeigen refills the drives and preselects
 * the league folder each time the dialog opens.
 */
#include "app/ui/TBackup.h"

#include "app/Backup.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace brax {

TBackup::TBackup(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Backup"));
    setWindowTitle(QStringLiteral("Daten-Backup"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(22, 18, 22, 16);
    spalte->setSpacing(10);
    auto* titel = new QLabel(QStringLiteral("Sicherheitskopie der Liga-Dateien"), this);
    titel->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel, "titel");
    spalte->addWidget(titel);

    laufwerke_ = new QComboBox(this);
    laufwerke_->setObjectName(QStringLiteral("Laufwerk"));
    laufwerke_->setAccessibleName(QStringLiteral("Laufwerk"));
    modell_ = new QFileSystemModel(this);
    // The tree lists folders only, without "." and "..".
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ordnerListe_ = new QTreeView(this);
    ordnerListe_->setObjectName(QStringLiteral("Ordnerliste"));
    ordnerListe_->setAccessibleName(QStringLiteral("Ordner"));  // item views do not read their form label
    ordnerListe_->setModel(modell_);
    // Column 0 is the name; the size, type and date columns are hidden.
    for (int nr = 1; nr < modell_->columnCount(); ++nr)
        ordnerListe_->hideColumn(nr);
    ordnerListe_->header()->hide();
    ordnerListe_->setMinimumSize(460, 260);
    ziel_ = new QLineEdit(this);
    ziel_->setObjectName(QStringLiteral("Ziel"));
    // The target changes only through the drive or folder choice.
    ziel_->setReadOnly(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Laufwerk"), laufwerke_);
    form->addRow(QStringLiteral("Ordner"), ordnerListe_);
    form->addRow(QStringLiteral("Ziel"), ziel_);
    spalte->addLayout(form);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    auto* starten = new QPushButton(symbol(QStringLiteral("backup")), QStringLiteral("Backup starten"), this);
    starten->setObjectName(QStringLiteral("BackupStarten"));
    auto* zurueck = new QPushButton(symbol(QStringLiteral("zurueck")), QStringLiteral("Zurück"), this);
    // With autoDefault off, a focused button does not become the default, so Enter does not start
    // a backup.
    for (auto* k : {hilfe, starten, zurueck})
        k->setAutoDefault(false);
    zeile->addWidget(hilfe);
    zeile->addStretch();
    zeile->addWidget(starten);
    zeile->addWidget(zurueck);
    spalte->addLayout(zeile);

    // activated fires only on a user choice, so the setCurrentIndex call in zeigen does not reset
    // the target.
    connect(laufwerke_, &QComboBox::activated, this, &TBackup::LaufwerkChange);
    // Moving the current folder in the tree recomputes the target.
    connect(ordnerListe_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& aktuell) { ordnerSetzen(modell_->filePath(aktuell)); });
    connect(starten, &QPushButton::clicked, this, &TBackup::BackupStartenClick);
    connect(hilfe, &QPushButton::clicked, this, &TBackup::HilfeClick);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TBackup::laufwerkeFuellen()
{
    laufwerke_->clear();
    // The root and the home folder always come first. Only mounts under /media, /mnt or /run/media
    // that are valid and ready are added after them.
    QStringList wurzeln{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes()) {
        const QString wurzel = laufwerk.rootPath();
        if (laufwerk.isValid() && laufwerk.isReady()
            && (wurzel.startsWith(QStringLiteral("/media/")) || wurzel.startsWith(QStringLiteral("/mnt/"))
                || wurzel.startsWith(QStringLiteral("/run/media/"))))
            wurzeln << wurzel;
    }
    // removeDuplicates keeps the first occurrence, so a mount equal to an earlier root is listed
    // once.
    wurzeln.removeDuplicates();
    for (const QString& wurzel : wurzeln)
        laufwerke_->addItem(wurzel, wurzel);
}

void TBackup::zeigen()
{
    laufwerkeFuellen();
    const QString files = qtPfad(sitzung_.ordner.FilesPfad);
    // The drive holding the league folder, as the folder list's root.
    int passend = 0;
    // The longest root that prefixes the league folder wins. For "/home/u/Files" with roots "/"
    // and "/home/u", entry "/home/u" is chosen. With no match the first entry stays selected.
    for (int nr = 0; nr < laufwerke_->count(); ++nr)
        if (files.startsWith(laufwerke_->itemData(nr).toString())
            && laufwerke_->itemData(nr).toString().size() >= laufwerke_->itemData(passend).toString().size())
            passend = nr;
    laufwerke_->setCurrentIndex(passend);
    const QString wurzel = laufwerke_->itemData(passend).toString();
    // setRootPath returns the model index of that root, which the tree then shows as its top.
    ordnerListe_->setRootIndex(modell_->setRootPath(wurzel));
    // The target is set directly, because the selection change below is silenced.
    ordnerSetzen(files);
    const QModelIndex index = modell_->index(files);
    if (index.isValid()) {
        // Blocking the selection model keeps setCurrentIndex from firing currentChanged and
        // calling ordnerSetzen a second time.
        QSignalBlocker stumm(ordnerListe_->selectionModel());
        ordnerListe_->setCurrentIndex(index);
        ordnerListe_->scrollTo(index);
    }
    ueberOeffnen(this);
}

void TBackup::LaufwerkChange(int index)
{
    const QString wurzel = laufwerke_->itemData(index).toString();
    ordnerListe_->setRootIndex(modell_->setRootPath(wurzel));
    // After a drive change the target sits directly under that drive's root.
    ordnerSetzen(wurzel);
}

void TBackup::ordnerSetzen(const QString& ordner)
{
    // The date comes from the session clock, so the folder name follows sitzung_.jetzt().
    ziel_->setText(qtPfad(backupZiel(pfad(ordner), sitzung_.jetzt())));
}

QString TBackup::ziel() const
{
    return ziel_->text();
}

void TBackup::BackupStartenClick()
{
    // On failure the dialog stays open for another choice; BackupAusfuehren has already shown the
    // message.
    if (BackupAusfuehren(sitzung_, pfad(ziel_->text())))
        accept();
}

void TBackup::HilfeClick()
{
    sitzung_.dialoge().information(backupHilfetext());
}

}  // namespace brax
