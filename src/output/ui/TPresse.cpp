/*
 * Builds and runs the press-report dialog. zeigen fills the period list for the league's season,
 * then loads the league rows: from the frame-settings file when it exists, otherwise from the
 * league files found in the Files folder. The list widget mirrors stand_.zeilen, and
 * hakenUebernehmen copies its ticks back into the rows before any step reads them: building a job,
 * reordering or saving. A tick, a reorder or a reset sets geaendert_, and done then writes the
 * rows back into the frame settings. StartClick packs the options into a PresseAuftrag and writes
 * the documents in a background run on a session copy, opening them afterwards on the GUI thread.
 */
#include "output/ui/TPresse.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/docx/DocxZiel.h"
#include "output/ui/TFrameworkReihe.h"
#include "ui/Fensterhilfen.h"
#include "ui/Hintergrundlauf.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Statistic per check box: entry i belongs to statistiken_[i], so this order must match the box
// order built in statistikenBauen, because auftrag relies on the shared index.
constexpr std::array<PresseStatistik, 6> kStatistiken{PresseStatistik::Tabelle, PresseStatistik::Spielplan,
    PresseStatistik::Einzel, PresseStatistik::Doppel, PresseStatistik::Adressen, PresseStatistik::Aufstellungen};

// An empty entry list leaves the box empty for later filling, as the period box is filled in
// zeigen.
QComboBox* auswahl(QWidget* eltern, const char* name, const QStringList& eintraege)
{
    auto* box = new QComboBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(eintraege);
    return box;
}

}  // namespace

TPresse::TPresse(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen([](const fs::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("WordPresse"));
    setWindowTitle(QStringLiteral("Word Presseberichte"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Word Presseberichte"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    ligen_ = new QListWidget(this);
    ligen_->setObjectName(QStringLiteral("Ligen"));
    auto* kopf = new QLabel(QStringLiteral("Nehmen  &Ligabezeichnung"), this);
    kopf->setBuddy(ligen_);
    ligen_->setAccessibleName(QStringLiteral("Ligen"));
    // Any item change, including a tick, marks the rows as changed; zeilenZeigen blocks this
    // signal while it refills the list, so a reload does not count as a change.
    connect(ligen_, &QListWidget::itemChanged, this, [this] { geaendert_ = true; });
    links->addWidget(kopf);
    links->addWidget(ligen_, 1);
    auto* zeilenKnoepfe = new QHBoxLayout;
    QPushButton* reihenfolge = knopfMitNamen(QStringLiteral("&Reihenfolge ändern"), "Reihenfolge", this);
    connect(reihenfolge, &QPushButton::clicked, this, &TPresse::ReihenfolgeClick);
    QPushButton* reset = knopfMitNamen(QStringLiteral("&Daten Reset"), "Reset", this);
    connect(reset, &QPushButton::clicked, this, &TPresse::ResetClick);
    zeilenKnoepfe->addWidget(reihenfolge);
    zeilenKnoepfe->addWidget(reset);
    links->addLayout(zeilenKnoepfe);
    mitte->addLayout(links, 1);
    mitte->addWidget(optionenBauen());
    spalte->addLayout(mitte, 1);

    auto* fuss = new QHBoxLayout;
    start_ = knopfMitNamen(QStringLiteral("Statistik &erstellen"), "Start", this);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &TPresse::StartClick);
    fuss->addWidget(start_);
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    // Like every way of closing, Zurück passes through the overridden done, which saves changed
    // rows.
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
    resize(720, 480);
}

QWidget* TPresse::optionenBauen()
{
    auto* rahmen = new QWidget(this);
    auto* raster = new QGridLayout(rahmen);
    raster->setContentsMargins(0, 0, 0, 0);
    // The entry order is the value order: auftrag casts the current index straight to
    // PresseDarstellung, so the entries must line up with that enum.
    darstellung_ = auswahl(rahmen, "DarstellungBox",
        {QStringLiteral("Nur ein Dokument nach Staffeln sortiert"),
            QStringLiteral("Nur ein Dokument nach Statistik sortiert"),
            QStringLiteral("Mehrere Dokumente nach Staffeln getrennt"),
            QStringLiteral("Mehrere Dokumente nach Statistik getrennt")});
    zeitraum_ = auswahl(rahmen, "ZeitraumBox", {});
    // As with Darstellung, the index of these entries is cast directly to PresseDetails.
    details_ = auswahl(rahmen, "StatDetailBox",
        {QStringLiteral("Wie Staffelleiter-Statistiken"), QStringLiteral("Reduzierte Spalten"),
            QStringLiteral("Minimale Spalten und Daten")});
    const std::array<std::pair<QString, QComboBox*>, 2> oben{
        {{QStringLiteral("D&arstellung :"), darstellung_}, {QStringLiteral("Zeitrau&m :"), zeitraum_}}};
    int zeile = 0;
    for (const auto& [text, box] : oben) {
        auto* label = new QLabel(text, rahmen);
        label->setBuddy(box);
        // The accessible name is the label without its mnemonic and trailing colon, so
        // "D&arstellung :" becomes "Darstellung".
        box->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral(" :")));
        raster->addWidget(label, zeile, 0);
        raster->addWidget(box, zeile++, 1);
    }
    // The check-box group spans both columns, between the two upper rows and the details row.
    raster->addWidget(statistikenBauen(), zeile++, 0, 1, 2);
    auto* detailLabel = new QLabel(QStringLiteral("Statisti&kdetails :"), rahmen);
    detailLabel->setBuddy(details_);
    details_->setAccessibleName(QStringLiteral("Statistikdetails"));
    raster->addWidget(detailLabel, zeile, 0);
    raster->addWidget(details_, zeile++, 1);
    // The empty row below the last widget takes any spare height, keeping the controls at the top.
    raster->setRowStretch(zeile, 1);
    return rahmen;
}

QWidget* TPresse::statistikenBauen()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Statistiken :"), this);
    auto* raster = new QGridLayout(gruppe);
    const std::array<std::pair<const char*, const char*>, 6> boxen{{{"TabelleCheck", "&Tabelle"},
        {"SpielplanCheck", "&Spielplan"}, {"EinzelCheck", "E&inzelstatistiken"}, {"DoppelCheck", "D&oppelstatistiken"},
        {"AdresseCheck", "Adresse&n"}, {"AufstellungenCheck", "A&ufstellungen"}}};
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        statistiken_[i] = new QCheckBox(QString::fromUtf8(boxen[i].second), gruppe);
        statistiken_[i]->setObjectName(QString::fromLatin1(boxen[i].first));
        // Two boxes per row: i / 2 is the row and i % 2 the column, so box 3 (Doppel) lands in row
        // 1, column 1, giving three rows in all.
        raster->addWidget(statistiken_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    return gruppe;
}

void TPresse::zeigen()
{
    // The periods of the open league's season.
    const int saison = sitzung_.liga().Saison > 0 ? sitzung_.liga().Saison : sitzung_.jetzt().jahr();
    // zeitraeume_ and the combo entries are kept in the same order, so auftrag can pick the period
    // by the combo index.
    zeitraeume_ = presseZeitraeume(saison);
    zeitraum_->clear();
    for (const PresseZeitraum& z : zeitraeume_)
        zeitraum_->addItem(qt(z.text));
    // The rows are read again from disk each time the dialog is shown.
    zeilenLesen();
    ueberOeffnen(this);
}

// The frame settings when there are any; without them every league file as an unticked row.
void TPresse::zeilenLesen()
{
    const fs::path files = sitzung_.ordner.FilesPfad;
    std::error_code fehler;
    // The error-code form of exists: a failing check counts as no file and takes the fallback path
    // instead of throwing.
    if (fs::exists(frameworkDatei(files), fehler)) {
        stand_ = frameworkOeffnen(files, sitzung_.dialoge());
    } else {
        const std::vector<fs::path> dateien = frameworkLigaDateien(files);
        if (dateien.empty())
            sitzung_.dialoge().information("Es wurden keine vorhandenen Datenbestände gefunden.");
        stand_ = FrameworkStand{};
        // Fresh rows are built against the fresh, empty frame data.
        stand_.zeilen = frameworkZeilenAufbauen(stand_.daten, dateien);
    }
    // Freshly loaded rows are no change, so closing straight away writes nothing.
    geaendert_ = false;
    zeilenZeigen();
}

void TPresse::zeilenZeigen()
{
    // This blocks itemChanged while filling; otherwise each setCheckState would set geaendert_.
    const QSignalBlocker still(ligen_);
    ligen_->clear();
    for (const FrameworkZeile& z : stand_.zeilen) {
        auto* eintrag = new QListWidgetItem(qt(z.name), ligen_);
        // The items are checkable but not editable, so the league name cannot be changed in the
        // list.
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(z.nehmen ? Qt::Checked : Qt::Unchecked);
    }
}

void TPresse::hakenUebernehmen()
{
    // The loop runs only as far as both the list and the rows reach, so a count mismatch never
    // indexes past either.
    for (int i = 0; i < ligen_->count() && i < static_cast<int>(stand_.zeilen.size()); ++i)
        stand_.zeilen[static_cast<std::size_t>(i)].nehmen = ligen_->item(i)->checkState() == Qt::Checked;
}

PresseAuftrag TPresse::auftrag()
{
    // The ticks are taken over first, so that angehakteLigen sees what the list shows.
    hakenUebernehmen();
    PresseAuftrag a;
    a.ligen = angehakteLigen(stand_.zeilen);
    // currentIndex is -1 when nothing is selected; max clamps this to the first enum value.
    a.darstellung = static_cast<PresseDarstellung>(std::max(darstellung_->currentIndex(), 0));
    a.details = static_cast<PresseDetails>(std::max(details_->currentIndex(), 0));
    const int z = zeitraum_->currentIndex();
    // With no valid period chosen, for example an empty period list, the job keeps its default
    // zeitraum.
    if (z >= 0 && z < static_cast<int>(zeitraeume_.size()))
        a.zeitraum = zeitraeume_[static_cast<std::size_t>(z)];
    // Only ticked statistics go in, and they go in kStatistiken order rather than click order.
    for (std::size_t i = 0; i < kStatistiken.size(); ++i)
        if (statistiken_[i]->isChecked())
            a.statistiken.push_back(kStatistiken[i]);
    return a;
}

void TPresse::StartClick()
{
    // The job is built here on the GUI thread, before the run, because it reads widgets.
    PresseAuftrag a = auftrag();
    laeuft_ = true;
    start_->setEnabled(false);
    // The work lambda holds its own copy of the job and is mutable, so the progress callback can
    // be stored into that copy; it works on a session copy.
    auto* lauf = Hintergrundlauf::starten(sitzung_, this, QStringLiteral("... bitte warten..."),
        [this, a](Sitzung& kopie, const Hintergrundlauf::Fortschritt& f) mutable -> std::function<void()> {
            a.fortschritt = f;
            // This runs off the GUI thread against the copy; the returned closure carries only the
            // written paths.
            const std::vector<fs::path> dateien = presseberichte(kopie, a);
            // the documents open from the GUI thread
            return [this, dateien] {
                for (const fs::path& d : dateien)
                    docxZeigen(sitzung_.dialoge(), d, dokumentOeffnen);
            };
        });
    // Start is enabled again when the run ends, so the button cannot start a second run while one
    // is going.
    connect(lauf, &Hintergrundlauf::beendet, this, [this] {
        laeuft_ = false;
        start_->setEnabled(true);
    });
}

void TPresse::ResetClick()
{
    // When presseZuruecksetzen returns false nothing changes; otherwise the reset rows are shown
    // and are saved on closing.
    if (!presseZuruecksetzen(stand_, frameworkLigaDateien(sitzung_.ordner.FilesPfad), sitzung_.dialoge()))
        return;
    geaendert_ = true;
    zeilenZeigen();
}

void TPresse::ReihenfolgeClick()
{
    // The reorder dialog starts from stand_.zeilen and its result replaces them, so ticks not yet
    // copied into the rows would be lost.
    hakenUebernehmen();
    auto* dialog = new TFrameworkReihe(stand_.zeilen, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only acceptance takes over the new order; a rejected reorder leaves the rows as they were.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        stand_.zeilen = dialog->zeilen();
        geaendert_ = true;
        zeilenZeigen();
    });
    ueberOeffnen(dialog);
}

// Ticks and order that changed go back into the frame settings.
void TPresse::done(int ergebnis)
{
    // Both accept and reject end in done, so changes are saved even when the dialog is closed with
    // Escape.
    if (geaendert_) {
        hakenUebernehmen();
        // The rows go into the frame data first, then the data goes to the file; the file is
        // written from stand_.daten, so this order matters.
        frameworkZeilenSpeichern(stand_.zeilen, stand_.daten);
        frameworkSchreiben(frameworkDatei(sitzung_.ordner.FilesPfad), stand_.daten, sitzung_.dialoge());
        geaendert_ = false;
    }
    QDialog::done(ergebnis);
}

}  // namespace brax
