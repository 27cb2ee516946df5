/*
 * File management dialog owned by the main menu: a grid of card buttons for leagues, backup,
 * settings, credits and exit, plus a back button. It opens in two ways. startAnsicht at program
 * start hides the back button and disables saving, and menueAnsicht from the main menu enables
 * both. Whether the back button is visible then decides what Escape and closing the window do.
 * schliessen hides the dialog, activates the league's game system and brings the main window
 * forward. The sub-dialogs are created once in the constructor and reused.
 */
#include "app/ui/TDateiVerwaltung.h"

#include "app/Startablauf.h"
#include "app/ui/TBackup.h"
#include "app/ui/TCredits.h"
#include "app/ui/TEinstellungen.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TProjektname.h"
#include "app/ui/TStaffeluebergreifend.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace brax {

namespace {

QString dateiDialog(QWidget* eltern, const QString& startOrdner)
{
    // The file filter offers *.Lga league files and *.tmp autosave files as two choices.
    return QFileDialog::getOpenFileName(eltern, QStringLiteral("Liga laden"), startOrdner,
        QStringLiteral("Tischtennis Liga Daten (*.Lga);;Autosave Dateien (*.tmp)"));
}

}  // namespace

TDateiVerwaltung::TDateiVerwaltung(Sitzung& sitzung, THauptmenue& hauptmenue)
    : QDialog(&hauptmenue)
    , dateiWahl(&dateiDialog)
    , sitzung_(sitzung)
    , haupt_(hauptmenue)
{
    setObjectName(QStringLiteral("DateiVerwaltung"));
    setWindowTitle(QStringLiteral("Braxmoor - Datei Verwaltung"));

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 20, 24, 18);
    spalte->setSpacing(14);
    auto* titel = new QLabel(QStringLiteral("Datei Verwaltung"), this);
    titel->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel, "seitentitel");
    auto* untertitel = new QLabel(QStringLiteral("Ligen anlegen, laden und sichern"), this);
    untertitel->setObjectName(QStringLiteral("Untertitel"));
    rolleSetzen(untertitel, "untertitel");
    spalte->addWidget(titel);
    spalte->addWidget(untertitel);

    auto* raster = new QGridLayout;
    raster->setSpacing(10);
    // One row per card. slot is a pointer to a member slot, and an entry with no action has null.
    const struct {
        const char* bild;
        const char* text;
        const char* name;
        const char* hinweis;
        void (TDateiVerwaltung::*slot)();
    } eintraege[] = {
        {"neu", "Neue Liga anlegen", "NeueLiga", "Hier klicken, um eine neue Liga zu verwalten",
            &TDateiVerwaltung::NeueLigaClick},
        {"laden", "Liga laden", "LigaLaden", "Hier klicken, um gespeicherte Daten zu laden",
            &TDateiVerwaltung::LigaLadenClick},
        {"speichern", "Liga speichern", "LigaSpeichern", "Eingegebene Daten speichern",
            &TDateiVerwaltung::LigaSpeichernClick},
        {"staffel", "Staffelübergreifend", "Staffeluebergreifend",
            "Framework für die Zusammenfassung  meherer Staffeln", &TDateiVerwaltung::StaffelClick},
        {"ftp", "FTP-Datei-Upload", "FTPUpload", "DTP-Upload Ihrer HTML-Daieten auf ihren Server", nullptr},
        {"backup", "Backup", "Backup", "Sicherheitskopie der Daten machen", &TDateiVerwaltung::BackupClick},
        {"einstellungen", "Einstellungen", "Einstellungen", "Allgemeine Einstellungen",
            &TDateiVerwaltung::EinstellungenClick},
        {"credits", "Credits", "Credits", "", &TDateiVerwaltung::CreditsClick},
        {"beenden", "BRAX beenden", "Beenden", "Das Programm beenden", &TDateiVerwaltung::BeendenClick},
    };
    int nr = 0;
    for (const auto& e : eintraege) {
        QToolButton* k = knopf(QString::fromUtf8(e.bild), QString::fromUtf8(e.text), QString::fromUtf8(e.name),
            QString::fromUtf8(e.hinweis));
        // Only entries with a slot get a click handler. The others are passed to spaeterFreigeben
        // together with their tooltip.
        if (e.slot)
            connect(k, &QToolButton::clicked, this, e.slot);
        else
            spaeterFreigeben(k, k->toolTip());
        // Three cards per row: entry index 4 goes to row 1, column 1.
        raster->addWidget(k, nr / 3, nr % 3);
        ++nr;
    }
    spalte->addLayout(raster);
    spalte->addStretch();

    // Looked up by the object names that knopf set from the table, so a renamed entry there would
    // leave these null.
    speichern_ = findChild<QToolButton*>(QStringLiteral("LigaSpeichern"));
    backupKnopf_ = findChild<QToolButton*>(QStringLiteral("Backup"));
    zurueck_ = knopf(
        QStringLiteral("zurueck"), QStringLiteral("Zurück zum Hauptmenü"), QStringLiteral("Zurueck"), QString());
    zurueck_->setFixedWidth(220);
    connect(zurueck_, &QToolButton::clicked, this, &TDateiVerwaltung::ZurueckClick);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(zurueck_);
    spalte->addLayout(unten);
    // The size is fixed once every card and the back button are in the layout.
    setFixedSize(sizeHint());

    // The sub-dialogs are children of this dialog and are deleted with it.
    projektname_ = new TProjektname(sitzung_, this);
    connect(projektname_, &QDialog::accepted, this, &TDateiVerwaltung::ProjektnameAccepted);
    einstellungen_ = new TEinstellungen(sitzung_, this);
    backup_ = new TBackup(sitzung_, this);
    staffel_ = new TStaffeluebergreifend(sitzung_, this);
}

QToolButton* TDateiVerwaltung::knopf(
    const QString& bild, const QString& text, const QString& name, const QString& hinweis)
{
    auto* k = new QToolButton(this);
    k->setObjectName(name);
    rolleSetzen(k, "karte");
    k->setText(text);
    k->setToolTip(hinweis);
    k->setIcon(symbol(bild));
    k->setIconSize(QSize(32, 32));
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    k->setCursor(Qt::PointingHandCursor);
    k->setFixedSize(220, 52);
    return k;
}

void TDateiVerwaltung::startAnsicht()
{
    zurueck_->hide();
    // The backup button's state is left as it is; only menueAnsicht enables it.
    speichern_->setEnabled(false);
    ueberOeffnen(this);
}

void TDateiVerwaltung::menueAnsicht()
{
    speichern_->setEnabled(true);
    backupKnopf_->setEnabled(true);
    zurueck_->show();
    ueberOeffnen(this);
}

void TDateiVerwaltung::schliessen()
{
    hide();
    // Leaving activates the league's game system before the main window is shown.
    activateSystem(sitzung_, sitzung_.liga().SpielSystem);
    haupt_.show();
    haupt_.raise();
    haupt_.activateWindow();
}

void TDateiVerwaltung::NeueLigaClick()
{
    // If the user keeps the current data, nothing changes.
    if (!DatenVerwerfenBestaetigt(sitzung_))
        return;
    haupt_.onlineSperreVerbergen();
    sitzung_.dokument().VorschlagDatum = sitzung_.jetzt();
    projektname_->oeffnen();
}

void TDateiVerwaltung::ProjektnameAccepted()
{
    haupt_.ligaBeschriftungSetzen(projektname_->name());
    haupt_.ligaAnzeigen();
    // After 200 ms the window is centred and this screen closed. The league is marked saved only
    // then, so the new league starts unchanged.
    QTimer::singleShot(200, this, [this] {
        haupt_.zentrieren();
        schliessen();
        sitzung_.dokument().gesichertMarkieren();
    });
}

void TDateiVerwaltung::LigaLadenClick()
{
    if (!DatenVerwerfenBestaetigt(sitzung_))
        return;
    // An empty result means the file dialog was cancelled.
    const QString datei = dateiWahl(this, qtPfad(sitzung_.ordner.FilesPfad));
    if (!datei.isEmpty()) {
        const std::filesystem::path liga = pfad(datei);
        const LadeErgebnis ergebnis = LigaLadenBefehl(sitzung_, liga);
        haupt_.ligaBeschriftungSetzen(qt(ligaBeschriftung(liga)));
        haupt_.ligaAnzeigen();
        // On a failed load the screen stays open without a back button, so another league must be
        // chosen.
        if (ergebnis == LadeErgebnis::NichtGeladen)
            zurueck_->hide();
        else
            schliessen();
    }
    // The online-lock label is hidden even when the dialog was cancelled.
    haupt_.onlineSperreVerbergen();
}

void TDateiVerwaltung::LigaSpeichernClick()
{
    LigaSpeichern(sitzung_);
}

void TDateiVerwaltung::StaffelClick()
{
    ueberOeffnen(staffel_);
}

void TDateiVerwaltung::BackupClick()
{
    backup_->zeigen();
}

void TDateiVerwaltung::EinstellungenClick()
{
    einstellungen_->zeigen();
}

void TDateiVerwaltung::CreditsClick()
{
    haupt_.credits().zeigenUeber(this);
}

void TDateiVerwaltung::BeendenClick()
{
    // Ending goes through the main window's own close handling.
    haupt_.close();
}

void TDateiVerwaltung::ZurueckClick()
{
    schliessen();
}

// Overrides the default reject, which would only hide the dialog.
void TDateiVerwaltung::reject()
{
    // Escape acts as the back button, and only while there is one.
    if (!zurueck_->isHidden())
        schliessen();
}

void TDateiVerwaltung::closeEvent(QCloseEvent* e)
{
    // The close event is always ignored. With no back button, closing this screen closes the main
    // window instead.
    e->ignore();
    if (!zurueck_->isHidden())
        schliessen();
    else
        haupt_.close();
}

}  // namespace brax
