/*
 * Dialog for the HTML framework that joins several leagues under one frameset. The dialog has a
 * scrolling grid with one row per league (take, name, link name, group), a settings form and a
 * button bar. zeigen loads the stored state from the files folder and fills both parts. speichern
 * writes the controls back into stand_.daten and its file, and done saves on every close unless a
 * run is going on. FrameworkDoButClick saves, packs the settings and rows into a FrameworkAuftrag
 * and starts a background run on a copy of the session. The run's result comes back through
 * lauffertig, and laeuft_ blocks a second run and closing while one is active.
 */
#include "output/ui/TFramework.h"

#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "output/framework/FrameworkLauf.h"
#include "output/ui/TFrameworkReihe.h"
#include "ui/Fensterhilfen.h"
#include "ui/Hintergrundlauf.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace brax {

namespace {

// Maximum length of the framework title field.
constexpr int kTitelLaenge = 50;

QLineEdit* feld(int laenge, QWidget* eltern)
{
    // A line edit that refuses input beyond laenge characters.
    auto* f = new QLineEdit(eltern);
    f->setMaxLength(laenge);
    return f;
}

QLabel* mitBuddy(const QString& text, QWidget* buddy, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    // The label's &-shortcut moves the focus to the buddy control.
    l->setBuddy(buddy);
    return l;
}

// The memo keeps "\n"; the file holds its lines as Windows writes them.
std::string scriptAusMemo(const QString& memo)
{
    // A memo of only whitespace gives no script at all.
    if (memo.trimmed().isEmpty())
        return {};
    QString text = memo;
    // CRLF is first reduced to LF so existing pairs are not doubled, then every LF becomes CRLF;
    // "a\r\nb" turns into "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    return utf8(text);
}

// The weeks start on the open league's first fixture day and end on its last;
// without fixtures a season from today.
std::pair<Datum, Datum> vorgabeZeitraum(const Sitzung& sitzung)
{
    std::optional<std::pair<Datum, Datum>> raum;
    // Scans both halves; slots without a home team or without a readable date are skipped, and
    // only the day part is kept.
    for (const auto& halb : sitzung.liga().Paarungen)
        for (const PaarungEintrag& p : halb) {
            const auto tag = Datum::lesen(p.Datum.roh());
            if (p.Heim == 0 || !tag)
                continue;
            const Datum d = tag->nurTag();
            raum = raum ? std::pair{std::min(raum->first, d), std::max(raum->second, d)} : std::pair{d, d};
        }
    const Datum heute = sitzung.jetzt().nurTag();
    // Without any dated fixture the range runs 39 weeks (273 days) from today.
    return raum.value_or(std::pair{heute, heute.plusTage(39 * 7)});
}

}  // namespace

TFramework::TFramework(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("THTMLFramework"));
    setWindowTitle(QStringLiteral("HTML Framework"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("HTML Framework"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);
    auto* mitte = new QHBoxLayout;
    // The rows take three parts of the width, the settings two.
    mitte->addWidget(zeilenBereich(), 3);
    mitte->addWidget(einstellungenBereich(), 2);
    spalte->addLayout(mitte, 1);
    spalte->addWidget(knopfLeiste());
    resize(1100, 680);
}

QWidget* TFramework::zeilenBereich()
{
    auto* bereich = new QScrollArea(this);
    bereich->setObjectName(QStringLiteral("LigenBereich"));
    bereich->setWidgetResizable(true);
    bereich->verticalScrollBar()->setAccessibleName(QStringLiteral("Ligen senkrecht blättern"));
    bereich->horizontalScrollBar()->setAccessibleName(QStringLiteral("Ligen waagrecht blättern"));
    auto* innen = new QWidget(bereich);
    // raster_ is kept because zeilenAufbauen places the league rows into it from row 1 on; row 0
    // holds the captions.
    raster_ = new QGridLayout(innen);
    raster_->setColumnStretch(2, 1);
    // The columns' captions; the whole header line is their accessible name.
    const QString kopf
        = QStringLiteral("Nehmen  Ligabez.                  Linkname                             Gruppe");
    int spalte = 0;
    for (const QString& text :
        {QStringLiteral("Nehmen"), QStringLiteral("Ligabez."), QStringLiteral("Linkname"), QStringLiteral("Gruppe")}) {
        auto* l = new QLabel(text, innen);
        rolleSetzen(l, "untertitel");
        l->setAccessibleDescription(kopf);
        raster_->addWidget(l, 0, spalte++);
    }
    // The stretch row below the last possible league row keeps the rows packed at the top; column
    // 2, the link name, takes the spare width.
    raster_->setRowStretch(kFrameworkZeilen + 1, 1);
    bereich->setWidget(innen);
    return bereich;
}

QWidget* TFramework::einstellungenBereich()
{
    auto* bereich = new QWidget(this);
    auto* form = new QFormLayout(bereich);
    form->setContentsMargins(0, 0, 0, 0);
    titel_ = feld(kTitelLaenge, bereich);
    titel_->setObjectName(QStringLiteral("TitelEdit"));
    form->addRow(mitBuddy(QStringLiteral("&Titel :"), titel_, bereich), titel_);

    wochen_ = new QCheckBox(QStringLiteral("&Wochenübersichten erstellen"), bereich);
    wochen_->setObjectName(QStringLiteral("WochenChk"));
    form->addRow(wochen_);
    jeGruppe_ = new QCheckBox(QStringLiteral("Für jede Gruppe getrennt"), bereich);
    jeGruppe_->setObjectName(QStringLiteral("GruppenChk"));
    form->addRow(jeGruppe_);
    startDat_ = new QDateEdit(bereich);
    startDat_->setObjectName(QStringLiteral("Startdat"));
    endeDat_ = new QDateEdit(bereich);
    endeDat_->setObjectName(QStringLiteral("EndeDat"));
    for (QDateEdit* d : {startDat_, endeDat_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    form->addRow(mitBuddy(QStringLiteral("Wochen &von :"), startDat_, bereich), startDat_);
    form->addRow(mitBuddy(QStringLiteral("&bis :"), endeDat_, bereich), endeDat_);
    // The group option and both dates only matter for weekly overviews, so they follow that
    // checkbox.
    connect(wochen_, &QCheckBox::toggled, this, [this](bool an) {
        for (QWidget* w : std::initializer_list<QWidget*>{jeGruppe_, startDat_, endeDat_})
            w->setEnabled(an);
    });

    homeAn_ = new QCheckBox(QStringLiteral("Link zur &Homepage"), bereich);
    homeAn_->setObjectName(QStringLiteral("HomeChk"));
    form->addRow(homeAn_);
    homeAdresse_ = feld(100, bereich);
    homeAdresse_->setObjectName(QStringLiteral("HomeAdresse"));
    form->addRow(mitBuddy(QStringLiteral("Adresse :"), homeAdresse_, bereich), homeAdresse_);
    homeTitel_ = feld(30, bereich);
    homeTitel_->setObjectName(QStringLiteral("HomeTitel"));
    form->addRow(mitBuddy(QStringLiteral("Linktitel :"), homeTitel_, bereich), homeTitel_);

    emailAn_ = new QCheckBox(QStringLiteral("&E-Mail-Adresse angeben"), bereich);
    emailAn_->setObjectName(QStringLiteral("EmailChk"));
    form->addRow(emailAn_);
    emailAdresse_ = feld(100, bereich);
    emailAdresse_->setObjectName(QStringLiteral("EmailAdresse"));
    form->addRow(mitBuddy(QStringLiteral("E-Mail :"), emailAdresse_, bereich), emailAdresse_);
    emailTitel_ = feld(30, bereich);
    emailTitel_->setObjectName(QStringLiteral("EmailTitel"));
    form->addRow(mitBuddy(QStringLiteral("E-Mail-Titel :"), emailTitel_, bereich), emailTitel_);

    script_ = new QPlainTextEdit(bereich);
    script_->setObjectName(QStringLiteral("HTMLScriptMemo"));
    form->addRow(mitBuddy(QStringLiteral("Eigenes HTML Script einbinden (im Inhaltsframe) :"), script_, bereich));
    form->addRow(script_);
    alle_ = new QCheckBox(
        QStringLiteral("Alle BRAX-Staffel-Statistiken erstellen (Achtung !! Dauert lange !!)"), bereich);
    alle_->setObjectName(QStringLiteral("AlleChk"));
    form->addRow(alle_);
    return bereich;
}

QWidget* TFramework::knopfLeiste()
{
    auto* leiste = new QWidget(this);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    QPushButton* hilfe = hilfeKnopf(leiste);
    hilfe->setObjectName(QStringLiteral("SpeedButton1"));
    connect(hilfe, &QPushButton::clicked, this, &TFramework::SpeedButton1Click);
    zeile->addWidget(hilfe);
    QPushButton* reihe = knopfMitNamen(QStringLiteral("Reihenfolge ändern"), "BitBtn1", leiste);
    connect(reihe, &QPushButton::clicked, this, &TFramework::BitBtn1Click);
    zeile->addWidget(reihe);
    QPushButton* reset = knopfMitNamen(QStringLiteral("Reset / Neu einlesen"), "Button1", leiste);
    connect(reset, &QPushButton::clicked, this, &TFramework::Button1Click);
    zeile->addWidget(reset);
    zeile->addStretch();
    erstellen_ = knopfMitNamen(QStringLiteral("&Frame erstellen"), "FrameworkDoBut", leiste);
    connect(erstellen_, &QPushButton::clicked, this, &TFramework::FrameworkDoButClick);
    zeile->addWidget(erstellen_);
    QPushButton* zurueck = zurueckKnopf(leiste, QStringLiteral("&Zurück"));
    // Zurück goes through done, which saves the settings unless a run is active.
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    zeile->addWidget(zurueck);
    return leiste;
}

void TFramework::zeigen()
{
    // stand_ has to be loaded before einstellungenZeigen and zeilenAufbauen read it.
    stand_ = frameworkOeffnen(sitzung_.ordner.FilesPfad, sitzung_.dialoge());
    einstellungenZeigen();
    zeilenAufbauen(stand_.zeilen);
    ueberOeffnen(this);
}

void TFramework::einstellungenZeigen()
{
    const FrameworkDaten& d = stand_.daten;
    titel_->setText(qt(d.Titel.text()));
    wochen_->setChecked(d.Wochen != 0);
    jeGruppe_->setChecked(d.WochenJeGruppe != 0);
    // Set explicitly because setChecked emits toggled only when the state changes, so the lambda
    // in einstellungenBereich would not run for an unchanged box.
    for (QWidget* w : std::initializer_list<QWidget*>{jeGruppe_, startDat_, endeDat_})
        w->setEnabled(d.Wochen != 0);
    // The week range is never taken from the stored data; it is derived from the open league's
    // fixtures each time.
    const auto [von, bis] = vorgabeZeitraum(sitzung_);
    startDat_->setDate(qDatum(von));
    endeDat_->setDate(qDatum(bis));
    homeAn_->setChecked(d.HomeLinkAn != 0);
    homeAdresse_->setText(qt(d.HomeAdresse.text()));
    homeTitel_->setText(qt(d.HomeTitel.text()));
    emailAn_->setChecked(d.EmailAn != 0);
    emailAdresse_->setText(qt(d.EmailAdresse.text()));
    emailTitel_->setText(qt(d.EmailTitel.text()));
    // The memo shows bare line breaks; scriptAusMemo puts the CR back when a run starts.
    script_->setPlainText(qt(stand_.script).remove(QLatin1Char('\r')));
}

// The rows' controls are made anew; their names carry the row number.
void TFramework::zeilenAufbauen(const std::vector<FrameworkZeile>& zeilen)
{
    // Deleting the old widgets also takes them out of the grid. dateien_ is rebuilt in step with
    // zeilen_, since both are read by the same index.
    for (const Zeile& z : zeilen_)
        for (QWidget* w : std::initializer_list<QWidget*>{z.nehmen, z.name, z.link, z.gruppe})
            delete w;
    zeilen_.clear();
    dateien_.clear();
    QWidget* innen = raster_->parentWidget();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const FrameworkZeile& f = zeilen[i];
        const QString n = QString::number(i + 1);
        const QString name = qt(f.name);
        Zeile z;
        z.nehmen = new QCheckBox(innen);
        z.nehmen->setObjectName(QStringLiteral("LigaChk") + n);
        z.nehmen->setAccessibleName(QStringLiteral("Nehmen ") + name);
        z.nehmen->setChecked(f.nehmen);
        z.name = new QLabel(name, innen);
        z.name->setObjectName(QStringLiteral("LigaLab") + n);
        z.link = feld(25, innen);
        z.link->setObjectName(QStringLiteral("LigaBox") + n);
        z.link->setAccessibleName(QStringLiteral("Linkname ") + name);
        z.link->setText(qt(f.linkName));
        z.gruppe = new QComboBox(innen);
        z.gruppe->setObjectName(QStringLiteral("LigaGruppe") + n);
        z.gruppe->setAccessibleName(QStringLiteral("Gruppe ") + name);
        for (int g = 1; g <= kFrameworkGruppen; ++g)
            z.gruppe->addItem(QString::number(g));
        // Groups are stored 1-based, while the combo box index is 0-based.
        z.gruppe->setCurrentIndex(f.gruppe - 1);
        // Grid rows start at 1 because row 0 holds the captions.
        const int reihe = static_cast<int>(i) + 1;
        raster_->addWidget(z.nehmen, reihe, 0, Qt::AlignCenter);
        raster_->addWidget(z.name, reihe, 1);
        raster_->addWidget(z.link, reihe, 2);
        raster_->addWidget(z.gruppe, reihe, 3);
        zeilen_.push_back(z);
        dateien_.push_back(f.datei);
    }
}

std::vector<FrameworkZeile> TFramework::zeilen() const
{
    std::vector<FrameworkZeile> ergebnis;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const Zeile& z = zeilen_[i];
        // Each row's file comes from dateien_ at the same index, because the controls do not show
        // it.
        ergebnis.push_back({utf8(z.name->text()), dateien_[i], utf8(z.link->text()), z.nehmen->isChecked(),
            z.gruppe->currentIndex() + 1});
    }
    return ergebnis;
}

bool TFramework::speichern()
{
    FrameworkDaten& d = stand_.daten;
    // The rows go into the data first, then the form fields. The week dates are not part of the
    // stored data.
    frameworkZeilenSpeichern(zeilen(), d);
    d.Titel.setzen(utf8(titel_->text()));
    d.Wochen = wochen_->isChecked() ? 1 : 0;
    d.WochenJeGruppe = jeGruppe_->isChecked() ? 1 : 0;
    d.HomeLinkAn = homeAn_->isChecked() ? 1 : 0;
    d.EmailAn = emailAn_->isChecked() ? 1 : 0;
    d.HomeAdresse.setzen(utf8(homeAdresse_->text()));
    d.EmailAdresse.setzen(utf8(emailAdresse_->text()));
    d.HomeTitel.setzen(utf8(homeTitel_->text()));
    d.EmailTitel.setzen(utf8(emailTitel_->text()));
    // The result of writing the file is returned; done ignores it and closes anyway.
    return frameworkSchreiben(frameworkDatei(sitzung_.ordner.FilesPfad), d, sitzung_.dialoge());
}

void TFramework::done(int ergebnis)
{
    // A run still writes into the folder; the settings are stored once it has ended.
    if (laeuft_)
        return;
    // Every way of closing saves the current controls, whether the dialog is accepted or rejected.
    speichern();
    QDialog::done(ergebnis);
}

void TFramework::FrameworkDoButClick()
{
    // A second click during a run does nothing.
    if (laeuft_)
        return;
    // Saved first, so the stored settings match what the run uses.
    speichern();
    FrameworkAuftrag auftrag;
    auftrag.daten = stand_.daten;
    auftrag.zeilen = zeilen();
    auftrag.script = scriptAusMemo(script_->toPlainText());
    auftrag.alleErstellen = alle_->isChecked();
    // Without weekly overviews, von and bis stay as FrameworkAuftrag sets them.
    if (wochen_->isChecked()) {
        auftrag.von = datum(startDat_->date());
        auftrag.bis = datum(endeDat_->date());
    }
    // The run works on a copy whose league counts as saved: whether the open
    // league was saved is asked here, before it is replaced.
    const bool eineLiga = std::ranges::any_of(auftrag.zeilen, &FrameworkZeile::nehmen);
    if (auftrag.alleErstellen && eineLiga && !sitzung_.dokument().gesichert()
        && !sitzung_.dialoge().frageOkAbbrechen("Haben Sie den aktuellen Datenstand gesichert ?\r"
                                                "Sonst werden die Änderungen verworfen"))
        return;
    laeuft_ = true;
    // The work function runs on the session copy and captures the order by value, so later edits
    // in the dialog do not reach the run.
    auto* lauf = Hintergrundlauf::starten(sitzung_, this, QStringLiteral("Bitte warten - Der Export läuft"),
        [this, auftrag](Sitzung& kopie, const Hintergrundlauf::Fortschritt& f) -> std::function<void()> {
            // std::function needs a copyable callable; the shared_ptr lets the returned closure
            // carry the result without copying it.
            auto ergebnis = std::make_shared<FrameworkErgebnis>(frameErstellen(kopie, auftrag, f));
            // A regenerating run leaves its last league open in the copy.
            const std::filesystem::path offen = kopie.dokument().LigaPfad;
            return [this, ergebnis, offen] { lauffertig(*ergebnis, offen); };
        });
    // laeuft_ is cleared only by the run's beendet signal, which frees the button and closing
    // again.
    connect(lauf, &Hintergrundlauf::beendet, this, [this] { laeuft_ = false; });
}

// Back on the GUI thread: the open league becomes the last one produced, as
// the question before warned; then the pages that failed and the frameset.
void TFramework::lauffertig(const FrameworkErgebnis& ergebnis, const std::filesystem::path& offen)
{
    // The league is reloaded only when the run left a path that istAktuelleLigaDatei accepts.
    if (!offen.empty() && istAktuelleLigaDatei(offen)) {
        LigaLaden(sitzung_, offen, false);
        sitzung_.dokument().LigaDateiName = offen.filename().string();
    }
    // Failed pages are reported first; the offer to open the frameset follows only when an index
    // page was produced.
    ergebnis.fehler.melden(sitzung_.dialoge());
    if (ergebnis.index && sitzung_.dialoge().frageJaNein("Wollen Sie die die Datei jetzt ansehen ?"))
        dokumentOeffnen(*ergebnis.index);
}

void TFramework::BitBtn1Click()
{
    // The reorder dialog works on the current controls, and only an accepted order rebuilds the
    // rows.
    TFrameworkReihe reihe(zeilen(), this);
    if (reihe.exec() == QDialog::Accepted)
        zeilenAufbauen(reihe.zeilen());
}

void TFramework::Button1Click()
{
    // The rows are rebuilt only when resetting from the league files succeeds, since stand_.zeilen
    // is what the reset fills.
    if (frameworkZuruecksetzen(stand_, frameworkLigaDateien(sitzung_.ordner.FilesPfad), sitzung_.dialoge()))
        zeilenAufbauen(stand_.zeilen);
}

void TFramework::SpeedButton1Click()
{
    // Help text; its \r separators are the line breaks the other dialog texts also use.
    sitzung_.dialoge().information(
        "HTML Framework\r\r"
        "Das Framework fasst mehrere Staffeln unter einer gemeinsamen Internetseite zusammen: links eine "
        "Navigationsleiste mit einem Link je ausgewählter Staffel (nach Gruppen geordnet), rechts der Inhalt.\r"
        "Das Frameset wird als \"index.htm\" im HTML-Verzeichnis gespeichert; die Seiten jeder Staffel liegen in "
        "deren eigenem Unterordner.\r\r"
        "Der Titel erscheint in der Titelleiste des Browsers und auf der Startseite, z.B. "
        "\"Tischtennis-Kreisverband - Alle Staffeln der Saison\".");
}

}  // namespace brax
