/*
 * Builds the settings dialog that edits five folder paths of the session's folder settings, one
 * grid row for each entry of a fixed table that pairs a label, an object name and a pointer to an
 * Ordner member. zeigen copies the current paths into the line edits before opening the dialog.
 * Each "Durchsuchen" button passes its row to DurchsuchenClick, which asks the replaceable
 * ordnerWahl function for a folder. ZurueckClick writes all five fields back into the session and
 * then into Setting.ini, so edited fields reach the session only there.
 */
#include "app/ui/TEinstellungen.h"

#include "app/ui/TOrdnerWahl.h"
#include "core/Dialoge.h"
#include "core/Ordner.h"
#include "core/Sitzung.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

namespace {

struct Ordnerfeld {
    const char* beschriftung;
    const char* name;
    // A pointer to an Ordner member, so one loop can read and write each path of any Ordner with
    // `ordner.*pfad`.
    std::filesystem::path Ordner::*pfad;
};

// The array position is the row number: grid row nr, felder_[nr] and the button name
// "Durchsuchen<nr>" all refer to kFelder[nr]; for example the button "Durchsuchen2" edits
// TempPfad.
constexpr Ordnerfeld kFelder[5] = {
    {"Speicherort Liga Dateien", "FilesPfad", &Ordner::FilesPfad},
    {"Speicherort Exporte", "ExportPfad", &Ordner::ExportPfad},
    {"Speicherort Temp-Dateien", "TempPfad", &Ordner::TempPfad},
    {"Speicherort HTML-Export", "HTMLPfad", &Ordner::HTMLPfad},
    {"Speicherort Bericht-Dateien", "BerichtPfad", &Ordner::BerichtPfad},
};

}  // namespace

TEinstellungen::TEinstellungen(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , ordnerWahl(&TOrdnerWahl::waehlen)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Einstellungen"));
    setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(22, 18, 22, 16);
    spalte->setSpacing(12);
    auto* titel = new QLabel(QStringLiteral("Speicherorte"), this);
    titel->setObjectName(QStringLiteral("Titel"));
    rolleSetzen(titel, "titel");
    spalte->addWidget(titel);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    for (int nr = 0; nr < 5; ++nr) {
        auto* beschriftung = new QLabel(QString::fromUtf8(kFelder[nr].beschriftung), this);
        raster->addWidget(beschriftung, nr, 0);
        felder_[nr] = new QLineEdit(this);
        beschriftung->setBuddy(felder_[nr]);
        felder_[nr]->setObjectName(QString::fromUtf8(kFelder[nr].name));
        felder_[nr]->setMinimumWidth(360);
        raster->addWidget(felder_[nr], nr, 1);
        auto* durchsuchen = new QPushButton(QStringLiteral("Durchsuchen"), this);
        durchsuchen->setObjectName(QStringLiteral("Durchsuchen%1").arg(nr));
        durchsuchen->setAccessibleName(QStringLiteral("Durchsuchen: ") + beschriftung->text());
        // With autoDefault off, Enter in a field does not press a browse button.
        durchsuchen->setAutoDefault(false);
        // nr is captured by value, so each button keeps its own row after the loop moves on.
        connect(durchsuchen, &QPushButton::clicked, this, [this, nr] { DurchsuchenClick(nr); });
        raster->addWidget(durchsuchen, nr, 2);
    }
    spalte->addLayout(raster);

    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    auto* zurueck = new QPushButton(symbol(QStringLiteral("zurueck")), QStringLiteral("Zurück"), this);
    zurueck->setObjectName(QStringLiteral("Zurueck"));
    zurueck->setAutoDefault(false);
    connect(zurueck, &QPushButton::clicked, this, &TEinstellungen::ZurueckClick);
    zeile->addWidget(zurueck);
    spalte->addLayout(zeile);
}

void TEinstellungen::zeigen()
{
    for (int nr = 0; nr < 5; ++nr)
        felder_[nr]->setText(qtPfad(sitzung_.ordner.*kFelder[nr].pfad));
    ueberOeffnen(this);
}

void TEinstellungen::DurchsuchenClick(int nr)
{
    // An empty optional means the folder dialog was cancelled and the field keeps its text; a
    // chosen folder only changes the field, not the session.
    if (const auto gewaehlt = ordnerWahl(this, felder_[nr]->text()))
        felder_[nr]->setText(*gewaehlt);
}

void TEinstellungen::ZurueckClick()
{
    // Fields are taken as typed, with no check that the folders exist, and the session holds the
    // new paths even if writing the file fails below.
    for (int nr = 0; nr < 5; ++nr)
        sitzung_.ordner.*kFelder[nr].pfad = pfad(felder_[nr]->text());
    // Lost settings would only show at the next start: say so now.
    if (const Ergebnis<void> gespeichert = ordnerEinstellungenSchreiben(sitzung_.ordner); !gespeichert)
        sitzung_.dialoge().fehler(
            "Die Einstellungen konnten nicht in \"Setting.ini\" gespeichert werden !\r(" + gespeichert.grund() + ")");
    // Runs in either case: a failed write is reported, but the dialog still closes with the new
    // paths in use.
    accept();
}

}  // namespace brax
