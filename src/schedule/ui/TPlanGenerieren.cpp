/*
 * Last step of schedule creation. It takes a SpielplanEinstellung and a start week, the values
 * TPlanEinstellung's uebernommen carries, and proposes a date for each match day. The user places
 * the teams on the matrix positions while a preview tab shows each match day's pairings.
 * einstellung_ is the working copy that the date fields, Doppelrunde, the order list and the
 * preview all read and change; teams_ is fixed in zeigen. A summary line states how many pairings
 * will be created and how many of the half's existing ones will be deleted. After a yes/no
 * question, OkClick copies in the dates, runs SpielplanGenerieren, closes and emits erzeugt.
 */
#include "schedule/ui/TPlanGenerieren.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "schedule/Paarungsliste.h"
#include "schedule/Paarungsmatrix.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace brax {

TPlanGenerieren::TPlanGenerieren(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("PlanGenerierenForm"));
    setWindowTitle(QStringLiteral("Automatisch Paarungen erstellen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* oben = new QHBoxLayout;
    // The helper methods build the date group and the tab pages, and also set the member pointers
    // used later.
    oben->addWidget(datenBauen());
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    seiten_->setAccessibleName(QStringLiteral("Reihenfolge und Vorschau"));
    seiten_->addTab(reihenfolgeBauen(), QStringLiteral("&Reihenfolge der Teams"));
    seiten_->addTab(vorschauBauen(), QStringLiteral("&Vorschau"));
    oben->addWidget(seiten_, 1);
    spalte->addLayout(oben, 1);

    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("Zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    spalte->addWidget(zusammenfassung_);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TPlanGenerieren::HilfeClick);
    zeile->addWidget(hilfe);
    QPushButton* ok = abschlussKnoepfe(this, zeile, QStringLiteral("&OK"), "Ok");
    connect(ok, &QPushButton::clicked, this, &TPlanGenerieren::OkClick);
    spalte->addLayout(zeile);
    resize(860, 560);
}

QWidget* TPlanGenerieren::datenBauen()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Datum der Spielwochen festlegen"), this);
    auto* spalte = new QVBoxLayout(gruppe);
    auto* hinweis = new QLabel(QStringLiteral("Bitte legen Sie hier fest, an welchem Wocheende die einzelnen\n"
                                              "Spieltage stattfinden sollen. Bestenfalls wählen Sie den Samstag aus."),
        gruppe);
    rolleSetzen(hinweis, "text");
    spalte->addWidget(hinweis);
    auto* raster = new QGridLayout;
    // One field is built for every possible match day up to kSpieltageMax; datenZeigen later shows
    // only as many as the plan needs.
    for (int n = 1; n <= kSpieltageMax; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const QString text = QString::number(n) + QStringLiteral(". Spieltag");
        auto* feld = new QDateEdit(gruppe);
        feld->setObjectName(QStringLiteral("Spieltag%1").arg(n));
        feld->setAccessibleName(text);
        feld->setDisplayFormat(QStringLiteral("ddd, dd.MM.yyyy"));
        feld->setCalendarPopup(true);
        auto* label = new QLabel(text, gruppe);
        label->setBuddy(feld);
        // Two columns of eight keep all sixteen in view.
        const int zeile = (n - 1) % 8;
        // Grid position from the day number: n = 11 gives zeile 2 and spalteNr 2, so its label
        // goes in column 2 and its picker in column 3; days 1 to 8 fill columns 0 and 1.
        const int spalteNr = (n - 1) / 8 * 2;
        raster->addWidget(label, zeile, spalteNr);
        raster->addWidget(feld, zeile, spalteNr + 1);
        daten_[i] = feld;
        datenLabel_[i] = label;
    }
    // The pickers keep their own width; the free space stays right of them.
    raster->setColumnStretch(4, 1);
    spalte->addLayout(raster);
    doppelrunde_ = new QCheckBox(QStringLiteral("&Doppelrunde"), gruppe);
    doppelrunde_->setObjectName(QStringLiteral("Doppelrunde"));
    connect(doppelrunde_, &QCheckBox::toggled, this, &TPlanGenerieren::DoppelrundeClick);
    spalte->addWidget(doppelrunde_);
    spalte->addStretch();
    return gruppe;
}

QWidget* TPlanGenerieren::reihenfolgeBauen()
{
    auto* seite = new QWidget(this);
    auto* zeile = new QHBoxLayout(seite);
    reihenfolge_ = new QListWidget(seite);
    reihenfolge_->setObjectName(QStringLiteral("Reihenfolge"));
    reihenfolge_->setAccessibleName(QStringLiteral("Reihenfolge der Teams"));
    // The filter sends this list's Ctrl+Up and Ctrl+Down keys to eventFilter.
    reihenfolge_->installEventFilter(this);
    zeile->addWidget(reihenfolge_, 1);
    auto* pfeile = new QVBoxLayout;
    QPushButton* hoch = knopfMitNamen(QStringLiteral("▲"), "Hoch", seite);
    hoch->setAccessibleName(QStringLiteral("Nach oben"));
    hoch->setToolTip(QStringLiteral("Nach oben (Strg+Pfeil hoch)"));
    QPushButton* runter = knopfMitNamen(QStringLiteral("▼"), "Runter", seite);
    runter->setAccessibleName(QStringLiteral("Nach unten"));
    runter->setToolTip(QStringLiteral("Nach unten (Strg+Pfeil runter)"));
    connect(hoch, &QPushButton::clicked, this, &TPlanGenerieren::HochClick);
    connect(runter, &QPushButton::clicked, this, &TPlanGenerieren::RunterClick);
    pfeile->addStretch();
    pfeile->addWidget(hoch);
    pfeile->addWidget(runter);
    pfeile->addStretch();
    zeile->addLayout(pfeile);
    return seite;
}

QWidget* TPlanGenerieren::vorschauBauen()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* kopf = new QHBoxLayout;
    QPushButton* vorher = knopfMitNamen(QStringLiteral("◀"), "VorherigerSpieltag", seite);
    vorher->setAccessibleName(QStringLiteral("Voriger Spieltag"));
    QPushButton* naechster = knopfMitNamen(QStringLiteral("▶"), "NaechsterSpieltag", seite);
    naechster->setAccessibleName(QStringLiteral("Nächster Spieltag"));
    connect(vorher, &QPushButton::clicked, this, &TPlanGenerieren::VorherClick);
    connect(naechster, &QPushButton::clicked, this, &TPlanGenerieren::NaechsterClick);
    spieltagTitel_ = new QLabel(seite);
    spieltagTitel_->setObjectName(QStringLiteral("SpieltagTitel"));
    spieltagTitel_->setAlignment(Qt::AlignCenter);
    rolleSetzen(spieltagTitel_, "untertitel");
    kopf->addWidget(vorher);
    kopf->addWidget(spieltagTitel_, 1);
    kopf->addWidget(naechster);
    spalte->addLayout(kopf);
    // Starts with no rows; vorschauZeigen sets the row count for each match day.
    vorschau_ = new QTableWidget(0, 2, seite);
    vorschau_->setObjectName(QStringLiteral("Vorschau"));
    vorschau_->setAccessibleName(QStringLiteral("Paarungen des Spieltags"));
    vorschau_->setHorizontalHeaderLabels({QStringLiteral("Heim"), QStringLiteral("Gast")});
    vorschau_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vorschau_->verticalHeader()->hide();
    // The preview is read-only; with tab navigation off, Tab leaves the table instead of stepping
    // through its cells.
    vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vorschau_->setTabKeyNavigation(false);
    spalte->addWidget(vorschau_, 1);
    return seite;
}

void TPlanGenerieren::zeigen(const SpielplanEinstellung& einstellung, const QDate& startwoche)
{
    einstellung_ = einstellung;
    const LigaDaten& liga = sitzung_.liga();
    teams_ = teamAnzahl(liga);
    // standardSpieltage proposes one date per field index from the start week; the loop below
    // reads tage[i] for every field, visible or not.
    const auto tage = standardSpieltage(datum(startwoche), liga.Saison);
    for (std::size_t i = 0; i < daten_.size(); ++i) {
        // The range is set first, so the proposed date falls inside it rather than being held to
        // the range of an earlier opening.
        daten_[i]->setDateRange(QDate(liga.Saison, 1, 1), QDate(liga.Saison + 1, 12, 31));
        daten_[i]->setDate(qDatum(tage[i]));
    }
    doppelrunde_->setVisible(doppelrundeMoeglich(teams_));
    // setChecked(false) emits toggled only if the box was checked, so the flag is also cleared
    // directly.
    doppelrunde_->setChecked(false);
    einstellung_.doppelrunde = false;
    // The preview starts on day 1, and the order list on its first row.
    spieltag_ = 1;
    datenZeigen();
    reihenfolgeZeigen(0);
    seiten_->setCurrentIndex(0);
    ueberOeffnen(this);
    daten_[0]->setFocus();
}

// Match days of the plan: one pass, or two with "Doppelrunde".
int TPlanGenerieren::spieltage() const
{
    // With 7 match days per pass, for example, Doppelrunde gives 14, otherwise 7.
    return spieltageJeDurchgang(teams_) * (einstellung_.doppelrunde ? 2 : 1);
}

void TPlanGenerieren::datenZeigen()
{
    for (int n = 1; n <= kSpieltageMax; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        daten_[i]->setVisible(n <= spieltage());
        datenLabel_[i]->setVisible(n <= spieltage());
    }
    // Keeps the preview inside the plan: switching Doppelrunde off while on day 12 of 14 (7 per
    // pass) moves the preview to day 7.
    spieltag_ = std::min(spieltag_, spieltage());
    vorschauZeigen();
    zusammenfassungZeigen();
}

void TPlanGenerieren::reihenfolgeZeigen(int zeile)
{
    const LigaDaten& liga = sitzung_.liga();
    reihenfolge_->clear();
    for (int p = 1; p <= teams_; ++p) {
        // Position p shows the team number stored at reihenfolge[p - 1]; list row p - 1 is
        // position p.
        const int team = einstellung_.reihenfolge[static_cast<std::size_t>(p - 1)];
        reihenfolge_->addItem(
            QString::number(p) + QStringLiteral(") ") + qt(teamListenName(liga.Teams[team], liga.Nummerierung)));
    }
    // Reselecting the given row lets repeated moves keep working on the moved team.
    reihenfolge_->setCurrentRow(zeile);
}

void TPlanGenerieren::vorschauZeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    spieltagTitel_->setText(QStringLiteral("Spieltag ") + QString::number(spieltag_));
    const auto paarungen = spieltagVorschau(einstellung_, teams_, spieltag_);
    // Shrinking the row count drops surplus rows; the table takes ownership of the new items.
    vorschau_->setRowCount(static_cast<int>(paarungen.size()));
    for (int r = 0; r < vorschau_->rowCount(); ++r) {
        const VorschauPaarung& p = paarungen[static_cast<std::size_t>(r)];
        vorschau_->setItem(r, 0, new QTableWidgetItem(qt(teamListenName(liga.Teams[p.heim], liga.Nummerierung))));
        vorschau_->setItem(r, 1, new QTableWidgetItem(qt(teamListenName(liga.Teams[p.gast], liga.Nummerierung))));
    }
}

// What OK will do to the half, so that nothing is replaced unseen.
void TPlanGenerieren::zusammenfassungZeigen()
{
    const LigaDaten& liga = sitzung_.liga();
    // alt counts the half's existing pairings; the deletion sentence is added only when there are
    // any.
    const int alt = belegtePaarungen(liga, einstellung_.half);
    QString text = QStringLiteral("Es werden %1 Paarungen an %2 Spieltagen angelegt.")
                       .arg(geplantePaarungen(einstellung_, teams_))
                       .arg(spieltage());
    if (alt > 0)
        text += QStringLiteral(" Die %1 bisherigen Paarungen der %2 werden gelöscht.")
                    .arg(alt)
                    .arg(qt(rundenName(einstellung_.half)));
    zusammenfassung_->setText(text);
}

void TPlanGenerieren::DoppelrundeClick()
{
    // The flag is set only when teams_ allows a double round, whatever the box says.
    einstellung_.doppelrunde = doppelrunde_->isChecked() && doppelrundeMoeglich(teams_);
    // Redraws field visibility, the preview and the summary for the new number of match days.
    datenZeigen();
}

void TPlanGenerieren::verschieben(bool hoch)
{
    const int zeile = reihenfolge_->currentRow();
    const int ziel = hoch ? zeile - 1 : zeile + 1;
    // currentRow is -1 when nothing is selected; moving the first team up or the last team down
    // leaves the order unchanged.
    if (zeile < 0 || ziel < 0 || ziel >= teams_)
        return;
    // The derby names teams, so it follows them to their new positions by itself.
    std::swap(einstellung_.reihenfolge[static_cast<std::size_t>(zeile)],
        einstellung_.reihenfolge[static_cast<std::size_t>(ziel)]);
    reihenfolgeZeigen(ziel);
    // The preview returns to day 1 after every move.
    spieltag_ = 1;
    vorschauZeigen();
}

void TPlanGenerieren::HochClick()
{
    verschieben(true);
}

void TPlanGenerieren::RunterClick()
{
    verschieben(false);
}

void TPlanGenerieren::VorherClick()
{
    // Paging keeps the preview within days 1 to spieltage(), here and in NaechsterClick.
    if (spieltag_ > 1) {
        --spieltag_;
        vorschauZeigen();
    }
}

void TPlanGenerieren::NaechsterClick()
{
    if (spieltag_ < spieltage()) {
        ++spieltag_;
        vorschauZeigen();
    }
}

void TPlanGenerieren::OkClick()
{
    if (!sitzung_.dialoge().frageJaNein("Sollen jetzt alle Paarungen angelegt werden ?"))
        return;
    // All kSpieltageMax dates are copied, including hidden ones beyond the plan's match days.
    for (std::size_t i = 0; i < daten_.size(); ++i)
        einstellung_.spieltage[i] = datum(daten_[i]->date());
    // The dialog closes after the run even when a check refused it: the overview shows what is there.
    SpielplanGenerieren(sitzung_, einstellung_);
    // accept comes before the signal, so receivers of erzeugt find the dialog closed.
    accept();
    emit erzeugt();
}

void TPlanGenerieren::HilfeClick()
{
    sitzung_.dialoge().information(
        "Automatisch Paarungen erstellen\r\r"
        "Links legen Sie fest, an welchem Wochenende die einzelnen Spieltage stattfinden. Jede Paarung "
        "fällt auf den Spieltag und die Uhrzeit des Heimteams in dieser Woche.\r"
        "Unter \"Reihenfolge der Teams\" setzen Sie die Teams mit den Pfeilen (oder Strg+Pfeil) auf die "
        "Plätze der Matrix; die \"Vorschau\" zeigt die Paarungen jedes Spieltags.\r"
        "\"Doppelrunde\": jede Paarung zweimal in dieser Runde, mit getauschtem Heimrecht.");
}

// Ctrl+Up and Ctrl+Down in the order list are its arrows.
bool TPlanGenerieren::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == reihenfolge_ && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Only plain Ctrl counts; with Shift or Alt added, the key reaches the list as usual.
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            verschieben(k->key() == Qt::Key_Up);
            // Returning true consumes the key, so the list does not also move its current row.
            return true;
        }
    }
    // All other events get the dialog's default handling.
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace brax
