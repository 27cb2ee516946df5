/*
 * Builds the results tab: 20 rows, each with player names, an editable result box, KL and Agg
 * check boxes, five set fields and a status label; rows above the system's AnzahlSpiele are
 * hidden. laden fills every row with fuellt_ raised and then summarises once. Each keystroke goes
 * through ergebnisGetippt or satzGetippt, which filter the text against the row's previous value
 * (vorher, satzVorher) and then call zusammenfassen. zusammenfassen recomputes the enabled fields,
 * the row labels and the totals from eingabe(), and emits geaendert. saetzeSichtbar_ (set mode or
 * result mode) decides whether a typed result clears the sets, and which fields Enter moves to.
 */
#include "results/ui/ErgebnisSeite.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "results/Eingaberegeln.h"
#include "results/SpielBeschriftung.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brax {

namespace {

// The six results offered in each dropdown. The box is editable with NoInsert, so text the user
// types is never added to this list.
const QStringList kErgebnisse = {QStringLiteral("3:0"), QStringLiteral("3:1"), QStringLiteral("3:2"),
    QStringLiteral("2:3"), QStringLiteral("1:3"), QStringLiteral("0:3")};

}  // namespace

ErgebnisSeite::ErgebnisSeite(Sitzung& sitzung, QWidget* eltern)
    : QWidget(eltern)
    , sitzung_(sitzung)
{
    auto* spalte = new QVBoxLayout(this);
    auto* flaeche = new QScrollArea(this);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    auto* innen = new QWidget(flaeche);
    auto* gitter = new QGridLayout(innen);
    gitter->setHorizontalSpacing(6);
    gitter->setVerticalSpacing(3);
    // This header spans grid columns 6 to 10, the set boxes of each row.
    saetzeKopf_ = new QLabel(QStringLiteral("Satz1  Satz2  Satz3  Satz4  Satz5 "), innen);
    gitter->addWidget(new QLabel(QStringLiteral("Heim"), innen), 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("Gast"), innen), 0, 2);
    gitter->addWidget(new QLabel(QStringLiteral("Ergebnis"), innen), 0, 3);
    gitter->addWidget(saetzeKopf_, 0, 6, 1, 5);
    // Game k sits in grid row k below the header row 0. Row 21 takes up the spare height.
    for (int k = 1; k <= 20; ++k)
        zeileBauen(gitter, k);
    gitter->setColumnStretch(1, 1);
    gitter->setColumnStretch(2, 1);
    gitter->setRowStretch(21, 1);
    flaeche->setWidget(innen);
    flaeche->verticalScrollBar()->setAccessibleName(QStringLiteral("Spiele blättern"));
    flaeche->horizontalScrollBar()->setAccessibleName(QStringLiteral("Spalten blättern"));
    spalte->addWidget(flaeche, 1);

    auto* fuss = new QHBoxLayout;
    endergebnis_ = new QLabel(this);
    endergebnis_->setObjectName(QStringLiteral("Endergebnis"));
    rolleSetzen(endergebnis_, "untertitel");
    umschalten_ = knopfMitNamen(QStringLiteral("Satzergebnisse >>"), "Umschalten", this);
    optionenKnopf_ = knopfMitNamen(QStringLiteral("&Optionen >>"), "Optionen", this);
    auto* loeschen = knopfMitNamen(QStringLiteral("Ergebnis &löschen"), "ErgebnisLoeschen", this);
    connect(umschalten_, &QPushButton::clicked, this, [this] { saetzeZeigen(!saetzeSichtbar_); });
    connect(optionenKnopf_, &QPushButton::clicked, this, [this] {
        optionenFeld_->setVisible(!optionenFeld_->isVisible());
        optionenKnopf_->setText(
            optionenFeld_->isVisible() ? QStringLiteral("Schließen <<") : QStringLiteral("&Optionen >>"));
    });
    // Clearing asks for confirmation first and touches only the result fields.
    connect(loeschen, &QPushButton::clicked, this, [this] {
        if (sitzung_.dialoge().frageJaNein("Sollen die Punkte wieder zurückgesetzt werden ?"))
            ergebnisLoeschen();
    });
    fuss->addWidget(endergebnis_);
    fuss->addStretch();
    fuss->addWidget(loeschen);
    fuss->addWidget(umschalten_);
    fuss->addWidget(optionenKnopf_);
    spalte->addLayout(fuss);
    // optionen() creates auto_, frei_ and abbruch_, which laden and zusammenfassen need, so it
    // must run before either of them.
    spalte->addWidget(optionen());
}

QWidget* ErgebnisSeite::optionen()
{
    optionenFeld_ = new QWidget(this);
    auto* zeile = new QHBoxLayout(optionenFeld_);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto_ = new QCheckBox(QStringLiteral("Auto.Sätzevervollständigung"), optionenFeld_);
    auto_->setObjectName(QStringLiteral("AutoVervollstaendigung"));
    frei_ = new QCheckBox(QStringLiteral("freie Eingabereihenfolge"), optionenFeld_);
    frei_->setObjectName(QStringLiteral("FreieReihenfolge"));
    abbruch_ = new QCheckBox(QStringLiteral("Das Spiel so werten, wie es jetzt steht"), optionenFeld_);
    abbruch_->setObjectName(QStringLiteral("Abgebrochen"));
    auto* standard = knopfMitNamen(QStringLiteral("Als Standard speichern"), "AlsStandard", optionenFeld_);
    connect(frei_, &QCheckBox::toggled, this, [this] {
        if (!fuellt_)
            zusammenfassen();
    });
    // clicked fires only on user clicks, not on setChecked. So the notice appears only when the
    // user ticks the box, not when laden or typing changes it.
    connect(abbruch_, &QCheckBox::clicked, this, [this](bool an) {
        if (an)
            sitzung_.dialoge().information("Das Spiel wird hiermit mit dem aktuellen Stand gewertet !");
        zusammenfassen();
    });
    connect(standard, &QPushButton::clicked, this, [this] {
        // Stores the two check boxes as the league defaults, which laden reads back for every
        // fixture.
        sitzung_.bearbeiten("Eingabe-Standard gespeichert", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& l) {
            l.AutoVollStandard = auto_->isChecked() ? 1 : 0;
            l.FreiReihenfolgeStandard = frei_->isChecked() ? 1 : 0;
        });
        sitzung_.dialoge().information("Die Werte werden nun standardmäßig angewendet.");
    });
    for (QWidget* w : std::initializer_list<QWidget*>{auto_, frei_, abbruch_, standard})
        zeile->addWidget(w);
    zeile->addStretch();
    optionenFeld_->hide();
    return optionenFeld_;
}

void ErgebnisSeite::zeileBauen(QGridLayout* gitter, int k)
{
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    QWidget* innen = gitter->parentWidget();
    const QString spiel = QStringLiteral("Spiel %1").arg(k);
    z.nummer = new QLabel(QString::number(k), innen);
    z.heim = new QLabel(innen);
    z.gast = new QLabel(innen);
    z.ergebnis = new QComboBox(innen);
    z.ergebnis->setObjectName(QStringLiteral("Ergebnis%1").arg(k));
    // A result holds at most three characters, such as "3:1".
    z.ergebnis->setEditable(true);
    z.ergebnis->addItems(kErgebnisse);
    z.ergebnis->setCurrentIndex(-1);
    z.ergebnis->setInsertPolicy(QComboBox::NoInsert);
    z.ergebnis->lineEdit()->setMaxLength(3);
    z.ergebnis->setAccessibleName(spiel + QStringLiteral(" Ergebnis"));
    z.ergebnis->setFixedWidth(72);
    // The filter catches Enter in the result field so it moves to the next field instead of acting
    // as Enter in the box.
    z.ergebnis->lineEdit()->installEventFilter(this);
    // textEdited and activated fire only on user input, so setEditText calls made elsewhere do not
    // call back into ergebnisGetippt.
    connect(
        z.ergebnis->lineEdit(), &QLineEdit::textEdited, this, [this, k](const QString& t) { ergebnisGetippt(k, t); });
    connect(z.ergebnis, &QComboBox::activated, this,
        [this, k](int i) { ergebnisGetippt(k, zeilen_[static_cast<std::size_t>(k - 1)].ergebnis->itemText(i)); });
    z.kl = new QCheckBox(QStringLiteral("KL"), innen);
    z.kl->setAccessibleName(spiel + QStringLiteral(" KL"));
    z.agg = new QCheckBox(QStringLiteral("Agg"), innen);
    z.agg->setAccessibleName(spiel + QStringLiteral(" Agg"));
    connect(z.kl, &QCheckBox::clicked, this, [this, k](bool an) { klGeklickt(k, an); });
    // Agg only reports the change; its colour effect comes from beschriftungenSetzen.
    connect(z.agg, &QCheckBox::clicked, this, [this] { emit geaendert(); });
    gitter->addWidget(z.nummer, k, 0);
    gitter->addWidget(z.heim, k, 1);
    gitter->addWidget(z.gast, k, 2);
    gitter->addWidget(z.ergebnis, k, 3);
    gitter->addWidget(z.kl, k, 4);
    gitter->addWidget(z.agg, k, 5);
    for (int s = 1; s <= 5; ++s) {
        auto* feld = new QLineEdit(innen);
        // The "Satz" prefix of this name is what eventFilter uses to let Space advance from a set
        // field.
        feld->setObjectName(QStringLiteral("Satz%1_%2").arg(k).arg(s));
        feld->setAccessibleName(spiel + QStringLiteral(" Satz %1").arg(s));
        feld->setMaxLength(3);
        feld->setFixedWidth(44);
        feld->setAlignment(Qt::AlignCenter);
        feld->installEventFilter(this);
        connect(feld, &QLineEdit::textEdited, this, [this, k, s](const QString& t) { satzGetippt(k, s, t); });
        z.saetze[static_cast<std::size_t>(s - 1)] = feld;
        gitter->addWidget(feld, k, 5 + s);
    }
    z.label = new QLabel(innen);
    z.label->setObjectName(QStringLiteral("Label%1").arg(k));
    z.label->setMinimumWidth(48);
    gitter->addWidget(z.label, k, 11);
}

void ErgebnisSeite::laden(const PaarungEintrag& p, const AktivesSystem& system)
{
    fuellt_ = true;
    system_ = system;
    const LigaDaten& liga = sitzung_.liga();
    for (int k = 1; k <= 20; ++k) {
        Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
        const auto i = static_cast<std::size_t>(k);
        z.ergebnis->setEditText(qt(ergebnisText(p.Ergebnis[i])));
        // The loaded text becomes the previous value, so the first keystroke is filtered against
        // what the fixture held.
        z.vorher = z.ergebnis->currentText();
        for (std::size_t s = 1; s <= 5; ++s) {
            z.saetze[s - 1]->setText(qt(satzText(p.Saetze[i][s])));
            z.satzVorher[s - 1] = z.saetze[s - 1]->text();
        }
        z.kl->setChecked(p.SpielKampflos[i] != 0);
        z.agg->setChecked(p.SpielAufgegeben[i] != 0);
        // The set boxes are left out here; saetzeZeigen decides their visibility using the same
        // AnzahlSpiele limit.
        const bool sichtbar = k <= system.AnzahlSpiele;
        for (QWidget* w : std::initializer_list<QWidget*>{z.nummer, z.heim, z.gast, z.ergebnis, z.kl, z.agg, z.label})
            w->setVisible(sichtbar);
    }
    auto_->setChecked(liga.AutoVollStandard != 0);
    frei_->setChecked(liga.FreiReihenfolgeStandard != 0);
    abbruch_->setChecked(p.Abgebrochen != 0);
    // The options row opens for a fixture that was scored as it stood, so the ticked box can be
    // seen.
    optionenFeld_->setVisible(p.Abgebrochen != 0);
    optionenKnopf_->setText(
        optionenFeld_->isVisible() ? QStringLiteral("Schließen <<") : QStringLiteral("&Optionen >>"));
    saetzeZeigen(liga.ErgebEingabeSaetze != 0);
    // Rows that hold sets get their result text rewritten from those sets while signals are still
    // muted.
    for (int k = 1; k <= system.AnzahlSpiele; ++k)
        satzZeileZeigen(k);
    fuellt_ = false;
    // Lowering fuellt_ before this call is needed, because zusammenfassen returns at once while it
    // is raised.
    zusammenfassen();
}

void ErgebnisSeite::saetzeZeigen(bool sichtbar)
{
    saetzeSichtbar_ = sichtbar;
    saetzeKopf_->setVisible(sichtbar);
    for (int k = 1; k <= 20; ++k)
        for (QLineEdit* f : zeilen_[static_cast<std::size_t>(k - 1)].saetze)
            f->setVisible(sichtbar && k <= system_.AnzahlSpiele);
    umschalten_->setText(sichtbar ? QStringLiteral("Endergebnis >>") : QStringLiteral("Satzergebnisse >>"));
}

// Sets each game's names and keeps its walkover flag for klGeklickt. A missing player is marked
// "warnung", and a game marked KL or Agg is "blau". The colours reflect the check boxes at the
// time of this call.
void ErgebnisSeite::beschriftungenSetzen(const Aufstellung& aufstellung)
{
    const LigaDaten& liga = sitzung_.liga();
    for (int k = 1; k <= system_.AnzahlSpiele; ++k) {
        Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
        const SpielBeschriftung b = spielBeschriftung(liga, system_, aufstellung, k);
        z.heim->setText(qt(b.heim.text));
        z.gast->setText(qt(b.gast.text));
        z.kampflos = b.kampflos;
        const bool blau = z.kl->isChecked() || z.agg->isChecked();
        rolleSetzen(z.heim, b.heim.fehlt ? "warnung" : (blau ? "blau" : ""));
        rolleSetzen(z.gast, b.gast.fehlt ? "warnung" : (blau ? "blau" : ""));
    }
}

ErgebnisEingabe ErgebnisSeite::eingabe() const
{
    ErgebnisEingabe e;
    e.freieReihenfolge = frei_->isChecked();
    // All 20 rows are read as raw text, hidden ones included.
    for (std::size_t k = 0; k < 20; ++k) {
        const Zeile& z = zeilen_[k];
        e.spiele[k].ergebnis = utf8(z.ergebnis->currentText());
        for (std::size_t s = 0; s < 5; ++s)
            e.spiele[k].saetze[s] = utf8(z.saetze[s]->text());
        e.spiele[k].kl = z.kl->isChecked();
        e.spiele[k].agg = z.agg->isChecked();
    }
    return e;
}

bool ErgebnisSeite::abgebrochen() const
{
    return abbruch_->isChecked();
}

void ErgebnisSeite::abgebrochenSetzen(bool an)
{
    abbruch_->setChecked(an);
}

// "Ergebnis löschen": the result fields only; the set boxes stay.
void ErgebnisSeite::ergebnisLoeschen()
{
    for (Zeile& z : zeilen_) {
        z.ergebnis->setEditText(QString());
        // vorher is cleared too, so the next keystroke is filtered against an empty field.
        z.vorher.clear();
    }
    zusammenfassen();
}

void ErgebnisSeite::ergebnisGetippt(int k, const QString& text)
{
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    // The filter returns the corrected text and whether to move on. Auto-completion follows the
    // option box.
    const ErgebnisFeldText neu = ergebnisFeldTippen(utf8(z.vorher), utf8(text), auto_->isChecked());
    z.vorher = qt(neu.text);
    // The text is written back only when the filter changed what was typed.
    if (z.ergebnis->currentText() != z.vorher)
        z.ergebnis->setEditText(z.vorher);
    // In result mode a typed result replaces the sets it no longer matches.
    if (!saetzeSichtbar_)
        for (std::size_t s = 0; s < 5; ++s) {
            z.saetze[s]->clear();
            z.satzVorher[s].clear();
        }
    // Any edit drops "score as it stands", because the match is being entered again.
    abbruch_->setChecked(false);
    zusammenfassen();
    // neu.weiter is acted on last, after the summary has updated which fields are enabled.
    if (neu.weiter)
        weiter(z.ergebnis->lineEdit());
}

void ErgebnisSeite::satzGetippt(int k, int satz, const QString& text)
{
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    const auto s = static_cast<std::size_t>(satz - 1);
    const QString neu = qt(satzFeldTippen(utf8(z.satzVorher[s]), utf8(text)));
    z.satzVorher[s] = neu;
    if (z.saetze[s]->text() != neu)
        z.saetze[s]->setText(neu);
    // Sets drive the result, so the row's result and box states are recomputed before the summary.
    satzZeileZeigen(k);
    abbruch_->setChecked(false);
    zusammenfassen();
}

// Boxes after the deciding set turn grey; true when the row holds any set.
bool ErgebnisSeite::satzFelderFreigeben(int k, std::string& ergebnis)
{
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    std::array<std::string, 5> saetze;
    bool leer = true;
    for (std::size_t s = 0; s < 5; ++s) {
        saetze[s] = utf8(z.saetze[s]->text());
        leer = leer && saetze[s].empty();
    }
    // satzZeileAuswerten reports per box whether it may be filled, and the result the sets add up
    // to; ergebnis returns the latter.
    const SatzZeile zeile = satzZeileAuswerten(saetze);
    for (std::size_t s = 0; s < 5; ++s) {
        z.saetze[s]->setEnabled(zeile.aktiv[s]);
        // A decided game has no set after the deciding one: a score left there from an
        // earlier entry would be stored and printed as a set that was never played.
        if (!zeile.aktiv[s] && !saetze[s].empty()) {
            z.saetze[s]->clear();
            z.satzVorher[s].clear();
        }
    }
    ergebnis = zeile.ergebnis;
    return !leer;
}

// A row's sets decide its result.
void ErgebnisSeite::satzZeileZeigen(int k)
{
    std::string ergebnis;
    // A row with no sets keeps whatever result was typed; sets overwrite the result only when
    // there are some.
    if (!satzFelderFreigeben(k, ergebnis))
        return;
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    z.vorher = qt(ergebnis);
    z.ergebnis->setEditText(z.vorher);
}

void ErgebnisSeite::klGeklickt(int k, bool an)
{
    Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
    // z.kampflos comes from beschriftungenSetzen. Unticking KL on such a game is undone after the
    // warning.
    if (!an && z.kampflos) {
        sitzung_.dialoge().warnung("Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !");
        z.kl->setChecked(true);
    }
    emit geaendert();
}

void ErgebnisSeite::zusammenfassen()
{
    if (fuellt_)
        return;
    const ErgebnisEingabe e = eingabe();
    const ErgebnisUebersicht u = ergebnisUebersicht(system_, e);
    // These counts hold only the wins of rows above k, because they are updated after row k's
    // openness check.
    int heimSiege = 0;
    int gastSiege = 0;
    for (int k = 1; k <= system_.AnzahlSpiele; ++k) {
        Zeile& z = zeilen_[static_cast<std::size_t>(k - 1)];
        const SpielAnzeige& a = u.spiele[static_cast<std::size_t>(k - 1)];
        // A result in a row that may not be evaluated is removed, so it counts no win below.
        if (!a.aktiv && !z.ergebnis->currentText().isEmpty()) {
            z.ergebnis->setEditText(QString());
            z.vorher.clear();
        }
        z.ergebnis->setEnabled(a.aktiv);
        z.label->setText(qt(a.label));
        rolleSetzen(z.label, a.label == "Fehler" ? "warnung" : "");
        // Later rows keep their set boxes open while the match is still open.
        const bool offen = satzZeileOffen(system_, k, heimSiege, gastSiege, e.freieReihenfolge);
        std::string ergebnis;
        if (offen)
            satzFelderFreigeben(k, ergebnis);
        else
            for (QLineEdit* f : z.saetze)
                f->setEnabled(false);
        // Read after the clearing above, so an inactive row adds nothing to heimSiege or
        // gastSiege.
        const int code = ergebnisCode(utf8(z.ergebnis->currentText()));
        heimSiege += heimSieg(code) ? 1 : 0;
        gastSiege += gastSieg(code) ? 1 : 0;
    }
    endergebnis_->setText(
        QStringLiteral("Endergebnis :   Sätze ") + qt(u.saetzeText) + QStringLiteral("   Spiele ") + qt(u.punkteText));
    emit geaendert();
}

// The next field to type into: check boxes are passed over, and in set mode the result fields too.
bool ErgebnisSeite::eingabeFeld(const QWidget* w) const
{
    if (!w->isEnabled() || !w->isVisible() || w->focusPolicy() == Qt::NoFocus || qobject_cast<const QCheckBox*>(w))
        return false;
    // The result box's line edit has the combo box as its parent, so both the box and its editor
    // count as result fields.
    const bool ergebnisFeld
        = qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr;
    // In set mode the result follows from the sets, so focus skips the result fields.
    return !(saetzeSichtbar_ && ergebnisFeld);
}

void ErgebnisSeite::weiter(QWidget* von)
{
    // Walks the focus chain until an eligible field is found. If it wraps back to von or runs out,
    // focus stays where it is.
    QWidget* naechstes = von->nextInFocusChain();
    while (naechstes != nullptr && naechstes != von && !eingabeFeld(naechstes))
        naechstes = naechstes->nextInFocusChain();
    if (naechstes != nullptr && naechstes != von)
        naechstes->setFocus(Qt::TabFocusReason);
}

// Enter in any field, and a blank in a set box, move to the next field.
bool ErgebnisSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        const bool satzFeld = feld != nullptr && feld->objectName().startsWith(QStringLiteral("Satz"));
        if (feld != nullptr
            && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter
                || (satzFeld && taste->key() == Qt::Key_Space))) {
            weiter(feld);
            // The key is consumed, so the blank is not typed into the set field and Enter does
            // nothing else.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace brax
