/*
 * Offers the control and overview exports. The league files of the Files folder appear as
 * checkable entries, two boxes choose sort orders, and each of six buttons starts kontrollexport
 * for one list kind. zeigen must run before a button is used, since it fills both the league list
 * and dateien_, which auftrag pairs by index. A click collects the settings into a
 * KontrollAuftrag, disables all list buttons and hands the export to Hintergrundlauf. The written
 * document is opened afterwards, and the buttons come back when the run ends.
 */
#include "output/ui/TKontrolle.h"

#include "core/Sitzung.h"
#include "output/docx/DocxZiel.h"
#include "output/framework/FrameworkZeilen.h"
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

#include <array>
#include <utility>

namespace brax {

namespace fs = std::filesystem;

namespace {

// One export button: the list kind it starts, the button's object name and the label shown beside
// it.
struct Liste {
    KontrollListe art;
    const char* name;
    const char* text;
};

// The array order is the row order of the buttons in the Listen group.
constexpr std::array<Liste, 6> kListen{{
    {KontrollListe::Spieler, "Spielerliste", "Liste aller Spieler"},
    {KontrollListe::Adressen, "Adressliste", "Adressliste"},
    {KontrollListe::Ergebnisse, "Ergebnisse", "Ergebnisüberprüfung (Kampflos/offen/MK)"},
    {KontrollListe::Teamstatistiken, "Teamstatistiken", "Teamstatistiken erstellen"},
    {KontrollListe::Vereinsplaene, "Vereinsplaene", "Vereinsspielpläne erstellen"},
    {KontrollListe::Hallenplaene, "Hallenplaene", "Hallenbelegungspläne erstellen"},
}};

}  // namespace

// The default opener hands the document to the desktop's associated program as a local file URL;
// as a public member it can be swapped.
TKontrolle::TKontrolle(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen([](const fs::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Kontrollexport"));
    setWindowTitle(QStringLiteral("Kontrollexport"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Kontroll- und Übersichtsexport"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    ligen_ = new QListWidget(this);
    ligen_->setObjectName(QStringLiteral("LgaBox"));
    auto* kopf = new QLabel(QStringLiteral("&Ligen :"), this);
    kopf->setBuddy(ligen_);
    ligen_->setAccessibleName(QStringLiteral("Ligen"));
    links->addWidget(kopf);
    links->addWidget(ligen_, 1);
    mitte->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(optionenBauen());
    rechts->addWidget(listenBauen());
    rechts->addStretch();
    mitte->addLayout(rechts);
    spalte->addLayout(mitte, 1);

    auto* fuss = new QHBoxLayout;
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
    resize(720, 460);
}

QWidget* TKontrolle::optionenBauen()
{
    auto* rahmen = new QWidget(this);
    auto* raster = new QGridLayout(rahmen);
    raster->setContentsMargins(0, 0, 0, 0);
    spielerSort_ = new QComboBox(rahmen);
    spielerSort_->setObjectName(QStringLiteral("SpielerSortBox"));
    // auftrag casts the current index straight to SpielerSortierung, so these three entries must
    // stay in that enum's order.
    spielerSort_->addItems(
        {QStringLiteral("Alphabetisch"), QStringLiteral("Nach Verein"), QStringLiteral("Nach Liga")});
    // Left empty here; zeigen fills it from the current league each time the dialog opens.
    adressSort_ = new QComboBox(rahmen);
    adressSort_->setObjectName(QStringLiteral("AdressSortBox"));
    const std::array<std::pair<QString, QComboBox*>, 2> boxen{{{QStringLiteral("&Spieler sortieren :"), spielerSort_},
        {QStringLiteral("A&dressen sortieren :"), adressSort_}}};
    int zeile = 0;
    for (const auto& [text, box] : boxen) {
        auto* label = new QLabel(text, rahmen);
        label->setBuddy(box);
        // For example "&Spieler sortieren :" becomes the accessible name "Spieler sortieren".
        box->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral(" :")));
        raster->addWidget(label, zeile, 0);
        raster->addWidget(box, zeile++, 1);
    }
    wordZeigen_ = new QCheckBox(QStringLiteral("Word während des Exports anzeigen"), rahmen);
    wordZeigen_->setObjectName(QStringLiteral("ShowWordBool"));
    // No word processor is driven: the document is written whole and opened afterwards.
    wordZeigen_->setEnabled(false);
    wordZeigen_->setToolTip(QStringLiteral("Das Dokument wird nach dem Export mit dem Textprogramm geöffnet."));
    raster->addWidget(wordZeigen_, zeile, 0, 1, 2);
    return rahmen;
}

QWidget* TKontrolle::listenBauen()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Listen"), this);
    auto* raster = new QGridLayout(gruppe);
    int zeile = 0;
    for (const Liste& l : kListen) {
        auto* knopf = knopfMitNamen(QStringLiteral("MS Word"), l.name, gruppe);
        // six buttons of one caption: the list names them apart
        knopf->setAccessibleName(QString::fromUtf8(l.text) + QStringLiteral(" (MS Word)"));
        // Copied into the lambda by value so each button keeps its own kind.
        const KontrollListe art = l.art;
        connect(knopf, &QPushButton::clicked, this, [this, art] { ListeClick(art); });
        raster->addWidget(new QLabel(QString::fromUtf8(l.text), gruppe), zeile, 0);
        raster->addWidget(knopf, zeile++, 1);
        // Kept so a run can disable all six buttons and re-enable them afterwards.
        knoepfe_.push_back(knopf);
    }
    return gruppe;
}

void TKontrolle::zeigen()
{
    // Read afresh on each call, so leagues added to the folder since the last opening show up;
    // every entry starts checked.
    dateien_ = frameworkLigaDateien(sitzung_.ordner.FilesPfad);
    ligen_->clear();
    for (const fs::path& d : dateien_) {
        auto* eintrag = new QListWidgetItem(qtPfad(d.stem()), ligen_);
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Checked);
    }
    adressSort_->clear();
    // The sort choices depend on the current league, so the box is refilled on each opening and
    // its selection returns to the first entry.
    for (const std::string& e : kontrollAdressSortierungen(sitzung_.liga()))
        adressSort_->addItem(qt(e));
    ueberOeffnen(this);
}

KontrollAuftrag TKontrolle::auftrag() const
{
    KontrollAuftrag a;
    // Item i stands for dateien_[i] because both were built in the same order; the double bound
    // keeps the index inside both.
    for (int i = 0; i < ligen_->count() && i < static_cast<int>(dateien_.size()); ++i)
        if (ligen_->item(i)->checkState() == Qt::Checked)
            a.ligen.push_back(dateien_[static_cast<std::size_t>(i)]);
    // An empty box reports index -1; std::max turns that into 0, the first sort order.
    a.spielerSortierung = static_cast<SpielerSortierung>(std::max(spielerSort_->currentIndex(), 0));
    a.adressSortierung = std::max(adressSort_->currentIndex(), 0);
    return a;
}

void TKontrolle::ListeClick(KontrollListe liste)
{
    // Taken from the widgets before the run starts, so the background work uses only this copy.
    KontrollAuftrag a = auftrag();
    laeuft_ = true;
    for (QPushButton* k : knoepfe_)
        k->setEnabled(false);
    auto* lauf = Hintergrundlauf::starten(sitzung_, this, QStringLiteral("... bitte warten..."),
        [this, liste, a](Sitzung& kopie, const Hintergrundlauf::Fortschritt& f) mutable -> std::function<void()> {
            // mutable lets the captured copy take the progress callback before it is passed on.
            a.fortschritt = f;
            const auto datei = kontrollexport(kopie, liste, a);
            // No file: the empty function leaves nothing to do afterwards.
            if (!datei)
                return {};
            // the document opens from the GUI thread
            return [this, d = *datei] { docxZeigen(sitzung_.dialoge(), d, dokumentOeffnen); };
        });
    // When the run ends, laeuft_ is cleared and the buttons are freed for the next export.
    connect(lauf, &Hintergrundlauf::beendet, this, [this] {
        laeuft_ = false;
        for (QPushButton* k : knoepfe_)
            k->setEnabled(true);
    });
}

}  // namespace brax
