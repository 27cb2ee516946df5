/*
 * Runs the data export dialog, which starts one export in the background. Three radio buttons pick
 * spreadsheet, database file or MySQL scripts, a combo box picks the part of the season, and the
 * Staffel ID field appears only for MySQL. zeigen loads the league's Staffel ID and sets that
 * field's visibility before the dialog opens. StartClick hands the chosen export to
 * Hintergrundlauf, and its beendet signal drives fertig, which restores the window. Every close
 * passes through done, which writes a changed Staffel ID back into the league.
 */
#include "exchange/ui/TDatenExport.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "exchange/MysqlSkript.h"
#include "exchange/SqliteExport.h"
#include "exchange/XlsxExport.h"
#include "ui/Fensterhilfen.h"
#include "ui/Hintergrundlauf.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

TDatenExport::TDatenExport(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , ordnerOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("DatenExport"));
    setWindowTitle(QStringLiteral("Excel Export"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Daten Export"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);

    excel_ = new QRadioButton(QStringLiteral("Microsoft &Excel"), this);
    excel_->setObjectName(QStringLiteral("Excel"));
    // The database is an SQLite file, which every database program reads; there is no Access file to promise.
    datenbank_ = new QRadioButton(QStringLiteral("&Datenbank (SQLite, statt Microsoft Access)"), this);
    datenbank_->setObjectName(QStringLiteral("Access"));
    mysql_ = new QRadioButton(QStringLiteral("&MySQL"), this);
    mysql_->setObjectName(QStringLiteral("MySQL"));
    // This is checked before the toggled connections exist, so no ArtClick runs here; the first
    // visibility comes from zeigen.
    excel_->setChecked(true);
    for (QRadioButton* r : {excel_, datenbank_, mysql_}) {
        spalte->addWidget(r);
        // A switch between buttons emits toggled twice, once for the button that loses the check
        // and once for the one that gains it. ArtClick only reads the current state, so the repeat
        // does no harm.
        connect(r, &QRadioButton::toggled, this, &TDatenExport::ArtClick);
    }

    auto* raster = new QGridLayout;
    staffelId_ = new QLineEdit(this);
    staffelId_->setObjectName(QStringLiteral("StaffelId"));
    staffelId_->setAccessibleName(QStringLiteral("Staffel ID"));
    staffelId_->setMaxLength(10);
    staffelLabel_ = new QLabel(QStringLiteral("&Staffel ID :"), this);
    staffelLabel_->setBuddy(staffelId_);
    raster->addWidget(staffelLabel_, 0, 0);
    raster->addWidget(staffelId_, 0, 1);
    halbe_ = new QComboBox(this);
    halbe_->setObjectName(QStringLiteral("Halbserie"));
    halbe_->setAccessibleName(QStringLiteral("Zeitraum"));
    halbe_->addItems(
        {QStringLiteral("Gesamte Saison"), QStringLiteral("Nur Hinrunde"), QStringLiteral("Nur Rückrunde")});
    auto* halbeLabel = new QLabel(QStringLiteral("&Zeitraum :"), this);
    halbeLabel->setBuddy(halbe_);
    raster->addWidget(halbeLabel, 1, 0);
    raster->addWidget(halbe_, 1, 1);
    raster->setColumnStretch(1, 1);
    spalte->addLayout(raster);

    warten_ = new QLabel(QStringLiteral("Der Export dauert einige Sekunden, bitte warten"), this);
    warten_->setObjectName(QStringLiteral("Warten"));
    rolleSetzen(warten_, "warnung");
    // The notice is visible only while an export runs, and its text doubles as the background
    // run's message.
    warten_->hide();
    spalte->addWidget(warten_);
    spalte->addStretch();

    auto* fuss = new QHBoxLayout;
    start_ = knopfMitNamen(QStringLiteral("Export &starten"), "Start", this);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &TDatenExport::StartClick);
    fuss->addWidget(start_);
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
    resize(460, 300);
}

void TDatenExport::zeigen()
{
    // The field is reloaded on each opening, so it shows what done last stored in the league.
    staffelId_->setText(qt(sitzung_.liga().MySQLStaffelId.text()));
    ArtClick();
    ueberOeffnen(this);
}

void TDatenExport::ArtClick()
{
    // Only the MySQL export takes a Staffel ID, so the label and the field follow that one button.
    staffelLabel_->setVisible(mysql_->isChecked());
    staffelId_->setVisible(mysql_->isChecked());
}

void TDatenExport::StartClick()
{
    // currentIndex is -1 when the box has no current item; max folds that into 0, the whole
    // season.
    const int halb = std::max(halbe_->currentIndex(), 0);
    const int art = excel_->isChecked() ? 0 : datenbank_->isChecked() ? 1 : 2;
    // All inputs are copied out of the widgets here and captured by value, so the background work
    // reads no widget.
    const std::string staffel = utf8(staffelId_->text());
    laeuft_ = true;
    halbe_->hide();
    warten_->show();
    auto* lauf = Hintergrundlauf::starten(sitzung_, this, warten_->text(),
        [this, halb, art, staffel](Sitzung& kopie, const Hintergrundlauf::Fortschritt&) -> std::function<void()> {
            // The export runs against the Sitzung the background run supplies, not against
            // sitzung_. For example, with the database button checked art is 1, so AccessExport
            // runs.
            const auto ziel = art == 0   ? ExcelExport(kopie, halb)
                              : art == 1 ? AccessExport(kopie, halb)
                                         : MySQLExport(kopie, halb, staffel);
            // A false result gives an empty function, so no completion question follows.
            if (!ziel)
                return {};
            // This closure uses the dialog's own sitzung_ for the question and the folder, and
            // calls ordnerOeffnen only on a yes.
            return [this] {
                if (sitzung_.dialoge().frageJaNein("Die Export wurde erfolgreich abgeschlossen. Soll das Export "
                                                   "Verzeichnis geöffnet werden ?"))
                    ordnerOeffnen(sitzung_.ordner.ExportPfad);
            };
        });
    connect(lauf, &Hintergrundlauf::beendet, this, &TDatenExport::fertig);
}

void TDatenExport::fertig()
{
    laeuft_ = false;
    warten_->hide();
    halbe_->show();
}

// Leaving keeps the Staffel ID with the league.
void TDatenExport::done(int ergebnis)
{
    // Both accept from Zurück and reject end here, so the typed ID is kept either way; an
    // unchanged ID records no edit.
    const std::string staffel = utf8(staffelId_->text());
    if (staffel != sitzung_.liga().MySQLStaffelId.text())
        sitzung_.bearbeiten("Staffel ID", Aenderung::von(Ligateil::Grunddaten),
            [&](LigaDaten& liga) { liga.MySQLStaffelId.setzen(staffel); });
    QDialog::done(ergebnis);
}

}  // namespace brax
