/*
 * Builds the "Spieldaten" tab from three group boxes and the fee box, fills every field from one
 * fixture in laden and reads the edits back in daten. While laden fills the widgets, fuellt_ is
 * set and the change handlers stay silent; at the end datumGeaendert runs once, refreshes the
 * weekday and holiday labels and emits a single geaendert. The team boxes carry team numbers as
 * item data, so heim and gast read those numbers rather than positions. The header-result boxes
 * hold a blank followed by 0 up to the walkover points, and meldekopf turns their indices back
 * into scores by subtracting one.
 */
#include "results/ui/SpieldatenSeite.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/SpieldatenDatum.h"
#include "results/SpieldatenNeu.h"
#include "results/ui/GebuehrFeld.h"
#include "systems/SystemKatalog.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace brax {

namespace {

// The fractional part of the day count is the time of day. For example, tage 45000.75 leaves 0.75,
// and 0.75 × 86400 = 64800 s gives 18:00. The % 86400 makes a fraction that rounds up to a whole
// day show as 00:00 instead of wrapping through addSecs.
QTime uhrzeit(Datum d)
{
    const double anteil = d.tage - std::floor(d.tage);
    return QTime(0, 0).addSecs(static_cast<int>(std::lround(anteil * 86400.0)) % 86400);
}

// The buddy makes the &-mnemonic in the label text move focus to the field.
QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

QLineEdit* textFeld(const char* name, int laenge, QWidget* eltern)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(laenge);
    return f;
}

}  // namespace

SpieldatenSeite::SpieldatenSeite(Sitzung& sitzung, QWidget* eltern)
    : QWidget(eltern)
    , sitzung_(sitzung)
{
    // The team group sits top left with the scoring group below it. The report group spans both
    // rows on the right, and the fee box runs across both columns in row 2. The stretch on row 3
    // pushes everything to the top.
    auto* gitter = new QGridLayout(this);
    gitter->setHorizontalSpacing(24);
    gitter->addWidget(teamGruppe(), 0, 0);
    gitter->addWidget(wertungGruppe(), 1, 0);
    gitter->addWidget(berichtGruppe(), 0, 1, 2, 1);
    gebuehr_ = new GebuehrFeld(sitzung_, this);
    gitter->addWidget(gebuehr_, 2, 0, 1, 2);
    gitter->setRowStretch(3, 1);
}

// Each check box made here emits geaendert when toggled, except while laden is filling the page.
QCheckBox* SpieldatenSeite::box(const QString& text, const char* name, QWidget* eltern)
{
    auto* b = new QCheckBox(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QCheckBox::toggled, this, [this] {
        if (!fuellt_)
            emit geaendert();
    });
    return b;
}

QWidget* SpieldatenSeite::teamGruppe()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Paarung"), this);
    auto* form = new QFormLayout(gruppe);
    heim_ = new QComboBox(gruppe);
    heim_->setObjectName(QStringLiteral("Heimverein"));
    gast_ = new QComboBox(gruppe);
    gast_->setObjectName(QStringLiteral("Gastverein"));
    datum_ = new QDateEdit(gruppe);
    datum_->setObjectName(QStringLiteral("Datum"));
    datum_->setCalendarPopup(true);
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    wochentag_ = new QLabel(gruppe);
    auto* datumZeile = new QHBoxLayout;
    datumZeile->addWidget(wochentag_);
    datumZeile->addWidget(datum_, 1);
    feiertag_ = new QLabel(gruppe);
    feiertagZeile_ = new QLabel(gruppe);
    for (QLabel* l : {feiertag_, feiertagZeile_})
        rolleSetzen(l, "warnung");
    // Five characters are enough for a start time such as "19:30".
    zeit_ = textFeld("Spielbeginn", 5, gruppe);
    prefix_ = new QLabel(gruppe);
    spielNr_ = textFeld("SpielNr", 3, gruppe);
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(prefix_);
    nummer->addWidget(spielNr_, 1);
    form->addRow(QStringLiteral("&Heimverein"), heim_);
    form->addRow(QStringLiteral("&Gastverein"), gast_);
    form->addRow(beschriftung(QStringLiteral("&Datum"), datum_, gruppe), datumZeile);
    form->addRow(feiertag_, feiertagZeile_);
    form->addRow(QStringLiteral("Spiel&beginn :"), zeit_);
    form->addRow(beschriftung(QStringLiteral("Individuelle Spiel&nummer :"), spielNr_, gruppe), nummer);
    heim_->setAccessibleName(QStringLiteral("Heimverein"));
    gast_->setAccessibleName(QStringLiteral("Gastverein"));
    datum_->setAccessibleName(QStringLiteral("Datum"));
    zeit_->setAccessibleName(QStringLiteral("Spielbeginn"));
    spielNr_->setAccessibleName(QStringLiteral("Individuelle Spielnummer"));
    verlegt_ = box(QStringLiteral("Das Spiel wurde &verlegt"), "Verlegt", gruppe);
    verlegtOhneDatum_ = box(QStringLiteral("Das Spiel wurde verlegt (Datum &unbekannt)"), "VerlegtOhneDatum", gruppe);
    heimrechtGetauscht_ = box(QStringLiteral("Heimrecht ge&tauscht"), "HeimrechtGetauscht", gruppe);
    halleGewechselt_ = box(QStringLiteral("Spielstätte ge&wechselt"), "HalleGewechselt", gruppe);
    for (QCheckBox* b : {verlegt_, verlegtOhneDatum_, heimrechtGetauscht_, halleGewechselt_})
        form->addRow(b);
    heimrecht_ = knopfMitNamen(QStringLiteral("He&imrecht tauschen"), "HeimrechtTauschen", gruppe);
    gebuehrKnopf_ = knopfMitNamen(QStringLiteral("Gebühr"), "GebuehrEinfordern", gruppe);
    gebuehrKnopf_->setToolTip(QStringLiteral("Gebühr für Verlegung einfordern"));
    auto* aktionen = new QHBoxLayout;
    aktionen->addWidget(heimrecht_, 1);
    aktionen->addWidget(gebuehrKnopf_);
    form->addRow(aktionen);
    // The fee box opens only for an existing fixture; laden also disables this button when nummer
    // is 0.
    connect(gebuehrKnopf_, &QPushButton::clicked, this, [this] {
        if (nummer_ != 0)
            gebuehr_->zeigen(half_, nummer_);
    });

    connect(heim_, &QComboBox::activated, this, &SpieldatenSeite::heimGewaehlt);
    // Choosing the home team again as guest resets the guest to blank; index 0, the blank, is
    // allowed on both sides. Comparing indices works because laden fills both boxes with the same
    // items in the same order.
    connect(gast_, &QComboBox::activated, this, [this](int i) {
        if (i != 0 && i == heim_->currentIndex())
            gast_->setCurrentIndex(0);
        emit teamsGewaehlt();
    });
    connect(datum_, &QDateEdit::dateChanged, this, &SpieldatenSeite::datumGeaendert);
    // editingFinished fires on Enter and on leaving the field; only typed text goes through
    // spielbeginnVerlassen, which may show dialogs and returns the text to display. Clearing the
    // flag means leaving the field again without typing skips the check.
    connect(zeit_, &QLineEdit::editingFinished, this, [this] {
        if (zeit_->isModified())
            zeit_->setText(qt(spielbeginnVerlassen(sitzung_.dialoge(), utf8(zeit_->text()))));
        zeit_->setModified(false);
    });
    return gruppe;
}

QWidget* SpieldatenSeite::wertungGruppe()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Wertung"), this);
    auto* form = new QFormLayout(gruppe);
    kampflos_ = new QComboBox(gruppe);
    kampflos_->setObjectName(QStringLiteral("Kampflos"));
    kampflos_->setAccessibleName(QStringLiteral("Kampflos gegen"));
    // The index is the walkover code itself: kampflos() returns it, and laden sets it from the
    // fixture's value capped at 3.
    kampflos_->addItems({QStringLiteral(" "), QStringLiteral("Heimteam"), QStringLiteral("Auswärtsteam"),
        QStringLiteral("Beide Mannschaften")});
    meldekopfHeim_ = new QComboBox(gruppe);
    meldekopfHeim_->setObjectName(QStringLiteral("MeldekopfHeim"));
    meldekopfHeim_->setAccessibleName(QStringLiteral("Meldekopf Heim"));
    meldekopfGast_ = new QComboBox(gruppe);
    meldekopfGast_->setObjectName(QStringLiteral("MeldekopfGast"));
    meldekopfGast_->setAccessibleName(QStringLiteral("Meldekopf Gast"));
    auto* meldekopf = new QHBoxLayout;
    meldekopf->addWidget(meldekopfHeim_);
    meldekopf->addWidget(new QLabel(QStringLiteral(":"), gruppe));
    meldekopf->addWidget(meldekopfGast_);
    meldekopf->addStretch();
    form->addRow(QStringLiteral("&Kampflos gegen :"), kampflos_);
    form->addRow(beschriftung(QStringLiteral("&Meldekopffunktion"), meldekopfHeim_, gruppe), meldekopf);
    nichtAngetreten_ = box(QStringLiteral("Mannscha&ft nicht angetreten"), "NichtAngetreten", gruppe);
    umgewertet_ = box(QStringLiteral("Ergebnis v&om Leiter umgewertet"), "Umgewertet", gruppe);
    form->addRow(nichtAngetreten_);
    form->addRow(umgewertet_);
    // This reacts to any index change, including changes made in code, so fuellt_ is what keeps
    // laden from emitting here.
    connect(kampflos_, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellt_)
            emit geaendert();
    });
    // activated fires only on a user choice, so laden's setCurrentIndex never triggers the score
    // message.
    for (QComboBox* b : {meldekopfHeim_, meldekopfGast_})
        connect(b, &QComboBox::activated, this, &SpieldatenSeite::meldekopfGeaendert);
    return gruppe;
}

QWidget* SpieldatenSeite::berichtGruppe()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Spielbericht"), this);
    auto* form = new QFormLayout(gruppe);
    beginn_ = new QTimeEdit(gruppe);
    beginn_->setObjectName(QStringLiteral("Start"));
    beginn_->setAccessibleName(QStringLiteral("Start"));
    ende_ = new QTimeEdit(gruppe);
    ende_->setObjectName(QStringLiteral("Ende"));
    ende_->setAccessibleName(QStringLiteral("Ende"));
    for (QTimeEdit* t : {beginn_, ende_})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    form->addRow(QStringLiteral("Start:"), beginn_);
    form->addRow(QStringLiteral("Ende:"), ende_);
    trikotsHeim_ = box(QStringLiteral("Heimteam"), "TrikotsHeim", gruppe);
    trikotsGast_ = box(QStringLiteral("Gastteam"), "TrikotsGast", gruppe);
    trikotsHeim_->setAccessibleName(QStringLiteral("Einheitliche Trikots Heimteam"));
    trikotsGast_->setAccessibleName(QStringLiteral("Einheitliche Trikots Gastteam"));
    auto* trikots = new QHBoxLayout;
    trikots->addWidget(trikotsHeim_);
    trikots->addWidget(trikotsGast_);
    form->addRow(QStringLiteral("Einheitliche Triktots:"), trikots);
    banden_ = box(QStringLiteral("Spielfeldbanden"), "Banden", gruppe);
    zaehlgeraete_ = box(QStringLiteral("Zählgeräte"), "Zaehlgeraete", gruppe);
    form->addRow(banden_);
    form->addRow(zaehlgeraete_);
    form->addRow(new QLabel(QStringLiteral("Unterschrift auf Spielbericht"), gruppe));
    unterschriftHeim_ = textFeld("UnterschriftHeim", 30, gruppe);
    unterschriftGast_ = textFeld("UnterschriftGast", 30, gruppe);
    unterschriftSR_ = textFeld("UnterschriftSR", 30, gruppe);
    form->addRow(QStringLiteral("Heim"), unterschriftHeim_);
    form->addRow(QStringLiteral("Gast"), unterschriftGast_);
    form->addRow(QStringLiteral("Schiedsrichter"), unterschriftSR_);
    unterschriftHeim_->setAccessibleName(QStringLiteral("Unterschrift Heim"));
    unterschriftGast_->setAccessibleName(QStringLiteral("Unterschrift Gast"));
    unterschriftSR_->setAccessibleName(QStringLiteral("Unterschrift Schiedsrichter"));
    form->addRow(new QLabel(QStringLiteral("Bestätigung für korrekten Online-Bericht"), gruppe));
    akzeptiertHeim_ = textFeld("AkzeptiertHeim", 30, gruppe);
    akzeptiertGast_ = textFeld("AkzeptiertGast", 30, gruppe);
    // Read-only. laden fills these from the fixture's online confirmations, and daten does not
    // read them back.
    akzeptiertHeim_->setReadOnly(true);
    akzeptiertGast_->setReadOnly(true);
    akzeptiertHeim_->setAccessibleName(QStringLiteral("Online-Bestätigung Heim"));
    akzeptiertGast_->setAccessibleName(QStringLiteral("Online-Bestätigung Gast"));
    form->addRow(QStringLiteral("Heim"), akzeptiertHeim_);
    form->addRow(QStringLiteral("Gast"), akzeptiertGast_);
    bestaetigt_ = box(QStringLiteral("Bestätigung vom Staffelleiter"), "Bestaetigt", gruppe);
    form->addRow(bestaetigt_);
    return gruppe;
}

void SpieldatenSeite::laden(int half, int nummer, Datum datum)
{
    // Set first, so that the clears, setters and setChecked calls below emit no geaendert.
    fuellt_ = true;
    half_ = half;
    nummer_ = nummer;
    const LigaDaten& liga = sitzung_.liga();
    // Each item carries its team number as data and the blank carries 0. Teams with empty names
    // are skipped, so a position need not equal a team number; that is why findData is used below.
    for (QComboBox* b : {heim_, gast_}) {
        b->clear();
        b->addItem(QStringLiteral(" "), 0);
        for (int t = 1; t <= kTeams; ++t)
            if (!liga.Teams[t].Name.leer())
                b->addItem(qt(teamListenName(liga.Teams[t], liga.Nummerierung)), t);
    }
    const Datumsfenster fenster = datumsFenster(liga);
    datum_->setDateRange(qDatum(fenster.von), qDatum(fenster.bis));
    const PaarungEintrag leer{};
    // A new fixture (nummer 0) reads from a default-built entry, so every field starts from its
    // defaults.
    const PaarungEintrag& p = nummer == 0 ? leer : liga.Paarungen[half][nummer];
    // findData gives -1 for a team that is not listed, such as 0 or an unnamed team; max falls
    // back to the blank.
    heim_->setCurrentIndex(std::max(heim_->findData(int{p.Heim}), 0));
    gast_->setCurrentIndex(std::max(gast_->findData(int{p.Gast}), 0));
    // Teams can be chosen only for a new fixture, while the home-swap and fee buttons need an
    // existing one.
    heim_->setEnabled(nummer == 0);
    gast_->setEnabled(nummer == 0);
    heimrecht_->setEnabled(nummer != 0);
    gebuehrKnopf_->setEnabled(nummer != 0);
    gebuehr_->hide();
    const Spieldaten d = spieldatenLesen(p, datum);
    datum_->setDate(qDatum(d.datum));
    zeit_->setText(qt(d.zeit));
    verlegt_->setChecked(d.verlegt);
    verlegtOhneDatum_->setChecked(d.verlegtOhneDatum);
    heimrechtGetauscht_->setChecked(d.heimrechtGetauscht);
    halleGewechselt_->setChecked(d.halleGewechselt);
    nichtAngetreten_->setChecked(d.nichtAngetreten);
    umgewertet_->setChecked(d.umgewertet);
    prefix_->setText(qt(liga.SpielNrPrefix.text()));
    spielNr_->setText(qt(d.spielNr));
    spielNr_->setEnabled(liga.SpielNummern != 0);
    // Codes above 3 show as "Beide Mannschaften".
    kampflos_->setCurrentIndex(std::min<int>(p.Kampflos, 3));
    // A new fixture takes its points from the fixture values, an existing one from kampflosPunkte.
    // With 2 points the boxes list " ", 0, 1, 2, so a score s sits at index s + 1.
    const int punkte = nummer == 0 ? paarungsWerte(sitzung_.katalog, liga, p).KampflosPunkte
                                   : kampflosPunkte(sitzung_.katalog, liga, p);
    for (QComboBox* b : {meldekopfHeim_, meldekopfGast_}) {
        b->clear();
        b->addItem(QStringLiteral(" "));
        for (int i = 0; i <= punkte; ++i)
            b->addItem(QString::number(i));
    }
    // Only when the fixture's Status is 5 do the stored points show in the header boxes; otherwise
    // both stay blank.
    const bool mk = p.Status == 5;
    meldekopfHeim_->setCurrentIndex(mk ? p.PunkteHeim + 1 : 0);
    meldekopfGast_->setCurrentIndex(mk ? p.PunkteGast + 1 : 0);
    // The full stored values are kept so daten can combine them with the edited clock times.
    beginnTag_ = d.spielbeginn;
    endeTag_ = d.spielende;
    beginn_->setTime(uhrzeit(d.spielbeginn));
    ende_->setTime(uhrzeit(d.spielende));
    trikotsHeim_->setChecked(d.trikotsHeim);
    trikotsGast_->setChecked(d.trikotsGast);
    banden_->setChecked(d.banden);
    zaehlgeraete_->setChecked(d.zaehlgeraete);
    unterschriftHeim_->setText(qt(d.unterschriftHeim));
    unterschriftGast_->setText(qt(d.unterschriftGast));
    unterschriftSR_->setText(qt(d.unterschriftSR));
    akzeptiertHeim_->setText(qt(p.AkzeptiertHeim.text()));
    akzeptiertGast_->setText(qt(p.AkzeptiertGast.text()));
    bestaetigt_->setChecked(d.bestaetigt);
    // Cleared before datumGeaendert so that its geaendert is emitted exactly once per laden.
    fuellt_ = false;
    datumGeaendert();
}

void SpieldatenSeite::datumGeaendert()
{
    // Qualified with brax:: to call the free function of the same name rather than this member.
    const DatumHinweis h = brax::datumGeaendert(sitzung_.liga(), datum(datum_->date()));
    wochentag_->setText(qt(h.wochentag));
    feiertag_->setVisible(h.feiertag.has_value());
    feiertagZeile_->setVisible(h.feiertag.has_value());
    // Both labels are hidden when the date is not a holiday.
    if (h.feiertag) {
        feiertag_->setText(qt(h.feiertag->label));
        feiertagZeile_->setText(qt(h.feiertag->zeile));
    }
    if (!fuellt_)
        emit geaendert();
}

// The home team brings its time and its match day in the week of the date.
void SpieldatenSeite::heimGewaehlt()
{
    // The current guest, date and time go in; heimteamWaehlen may change the home team, the time
    // and the date, and the results are written back into the widgets. setDate triggers
    // datumGeaendert when the date moves.
    NeuePaarung p;
    p.gast = gast_->currentData().toInt();
    p.datum = datum(datum_->date());
    p.zeit = utf8(zeit_->text());
    heimteamWaehlen(sitzung_.liga(), p, heim_->currentData().toInt());
    // The home team that comes back is looked up by its data; a team that is not listed selects
    // the blank.
    heim_->setCurrentIndex(std::max(heim_->findData(p.heim), 0));
    zeit_->setText(qt(p.zeit));
    datum_->setDate(qDatum(p.datum));
    emit teamsGewaehlt();
}

void SpieldatenSeite::meldekopfGeaendert()
{
    // The message appears only when both sides hold a number.
    if (const auto mk = meldekopf())
        sitzung_.dialoge().information(
            "Das Ergebnis wurde auf " + std::to_string(mk->first) + ":" + std::to_string(mk->second) + " gesetzt");
    // geaendert is emitted even when one side was set back to blank.
    emit geaendert();
}

Spieldaten SpieldatenSeite::daten() const
{
    Spieldaten d;
    d.datum = datum(datum_->date());
    d.zeit = utf8(zeit_->text());
    d.verlegt = verlegt_->isChecked();
    d.verlegtOhneDatum = verlegtOhneDatum_->isChecked();
    d.heimrechtGetauscht = heimrechtGetauscht_->isChecked();
    d.halleGewechselt = halleGewechselt_->isChecked();
    d.nichtAngetreten = nichtAngetreten_->isChecked();
    d.umgewertet = umgewertet_->isChecked();
    d.spielNr = utf8(spielNr_->text());
    // The clock time goes in as seconds since midnight; for example, 19:30 gives 70200.
    d.spielbeginn = mitUhrzeit(d.datum, beginn_->time().msecsSinceStartOfDay() / 1000, beginnTag_);
    d.spielende = mitUhrzeit(d.datum, ende_->time().msecsSinceStartOfDay() / 1000, endeTag_);
    d.trikotsHeim = trikotsHeim_->isChecked();
    d.trikotsGast = trikotsGast_->isChecked();
    d.banden = banden_->isChecked();
    d.zaehlgeraete = zaehlgeraete_->isChecked();
    d.unterschriftHeim = utf8(unterschriftHeim_->text());
    d.unterschriftGast = utf8(unterschriftGast_->text());
    d.unterschriftSR = utf8(unterschriftSR_->text());
    d.bestaetigt = bestaetigt_->isChecked();
    return d;
}

int SpieldatenSeite::heim() const
{
    return heim_->currentData().toInt();
}

int SpieldatenSeite::gast() const
{
    return gast_->currentData().toInt();
}

Byte SpieldatenSeite::kampflos() const
{
    // max turns a -1, from a box with no current item, into 0.
    return static_cast<Byte>(std::max(kampflos_->currentIndex(), 0));
}

std::optional<std::pair<int, int>> SpieldatenSeite::meldekopf() const
{
    // Index 0 is the blank, so the score is each index minus one; indices 3 and 1 give 2:0.
    if (meldekopfHeim_->currentIndex() <= 0 || meldekopfGast_->currentIndex() <= 0)
        return std::nullopt;
    return std::pair{meldekopfHeim_->currentIndex() - 1, meldekopfGast_->currentIndex() - 1};
}

}  // namespace brax
