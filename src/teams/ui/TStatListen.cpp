/*
 * Edits three player lists of a team's statistics, for the whole season, the first half and the
 * second half. They are shown side by side, each with an on switch, a reload button, tickable rows
 * and up and down moves. zeigen opens a StatListenBearbeitung on the league data for the team.
 * Every later change goes through aendern, which runs it inside a named sitzung_ edit on that
 * object, and then the touched column is redrawn. Lists are numbered 1 to 3 and map to spalten_
 * index 0 to 2; positions passed to the edit object count from 1.
 */
#include "teams/ui/TStatListen.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/StatListen.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brax {

TStatListen::TStatListen(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("StatListenForm"));
    setWindowTitle(QStringLiteral("Spieler für Hin- und Rückrunde"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* titel = new QLabel(QStringLiteral("Spieler in den Teamstatistiken"), this);
    rolleSetzen(titel, "seitentitel");
    spalte->addWidget(titel);
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(18);
    const QString titelTexte[]
        = {QStringLiteral("&Ges. Saison"), QStringLiteral("&Hinrunde"), QStringLiteral("&Rückrunde")};
    for (int l = 1; l <= 3; ++l)
        reihe->addWidget(spalteBauen(l, titelTexte[l - 1]), 1);
    spalte->addLayout(reihe, 1);

    auto* fuss = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TStatListen::HilfeClick);
    fuss->addWidget(hilfe);
    fuss->addStretch();
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
    resize(900, 560);
}

TStatListen::~TStatListen() = default;

QWidget* TStatListen::spalteBauen(int liste, const QString& titel)
{
    Spalte& s = spalten_[static_cast<std::size_t>(liste - 1)];
    // The title without the & mnemonic marker is used in the accessible names.
    const QString name = QString(titel).remove(QLatin1Char('&'));
    auto* w = new QWidget(this);
    auto* gitter = new QGridLayout(w);
    gitter->setContentsMargins(0, 0, 0, 0);
    s.aktiv = new QCheckBox(titel, w);
    s.aktiv->setObjectName(QStringLiteral("Aktiv%1").arg(liste));
    s.neuEinlesen = new QPushButton(QStringLiteral("Neu einlesen"), w);
    s.neuEinlesen->setObjectName(QStringLiteral("NeuEinlesen%1").arg(liste));
    s.neuEinlesen->setAccessibleName(QStringLiteral("Neu einlesen ") + name);
    s.neuEinlesen->setAutoDefault(false);
    s.liste = new QListWidget(w);
    s.liste->setObjectName(QStringLiteral("Liste%1").arg(liste));
    s.liste->setAccessibleName(QStringLiteral("Spieler ") + name);
    s.liste->setMinimumWidth(240);
    s.hoch = new QToolButton(w);
    s.runter = new QToolButton(w);
    s.hoch->setArrowType(Qt::UpArrow);
    s.runter->setArrowType(Qt::DownArrow);
    s.hoch->setObjectName(QStringLiteral("Hoch%1").arg(liste));
    s.runter->setObjectName(QStringLiteral("Runter%1").arg(liste));
    s.hoch->setAccessibleName(QStringLiteral("Nach oben (") + name + QLatin1Char(')'));
    s.runter->setAccessibleName(QStringLiteral("Nach unten (") + name + QLatin1Char(')'));
    for (QToolButton* k : {s.hoch, s.runter}) {
        k->setToolTip(k->accessibleName() + QStringLiteral(" (Strg+Pfeil)"));
        k->setFixedSize(32, 32);
    }
    gitter->addWidget(s.aktiv, 0, 0);
    gitter->addWidget(s.neuEinlesen, 0, 1, 1, 2, Qt::AlignRight);
    gitter->addWidget(s.liste, 1, 0, 3, 2);
    gitter->addWidget(s.hoch, 1, 2);
    gitter->addWidget(s.runter, 2, 2);
    gitter->setRowStretch(3, 1);
    gitter->setColumnStretch(0, 1);

    s.liste->installEventFilter(this);
    // Each lambda captures its list number, so one set of slots serves all three columns.
    connect(s.aktiv, &QCheckBox::clicked, this, [this, liste](bool an) { aktivieren(liste, an); });
    connect(s.neuEinlesen, &QPushButton::clicked, this, [this, liste] { neuEinlesen(liste); });
    connect(s.liste, &QListWidget::itemChanged, this, [this, liste](QListWidgetItem* p) { angehakt(liste, p); });
    connect(s.hoch, &QToolButton::clicked, this, [this, liste] { verschieben(liste, true); });
    connect(s.runter, &QToolButton::clicked, this, [this, liste] { verschieben(liste, false); });
    return w;
}

template <class F>
void TStatListen::aendern(const char* name, F&& f)
{
    // The league passed by bearbeiten is not used; the change reaches it through bearbeitung_,
    // which zeigen must have created.
    sitzung_.bearbeiten(name, Aenderung::fuerTeam(team_), [&](LigaDaten&) { f(*bearbeitung_); });
}

void TStatListen::zeigen(int team)
{
    team_ = team;
    // Creating the edit object runs inside a named edit for the team, so whatever it changes in
    // the league on creation is recorded like any other change.
    sitzung_.bearbeiten("Statistiklisten bereinigt", Aenderung::fuerTeam(team_),
        [&](LigaDaten& liga) { bearbeitung_ = std::make_unique<StatListenBearbeitung>(liga, team_); });
    // All three columns are drawn from the new edit object before the dialog opens.
    for (int l = 1; l <= 3; ++l)
        zeigenListe(l);
    ueberOeffnen(this);
    spalten_[0].aktiv->setFocus();
}

void TStatListen::zeigenListe(int liste, int auswahl)
{
    Spalte& s = spalten_[static_cast<std::size_t>(liste - 1)];
    const bool an = bearbeitung_->aktiv(liste);
    // While set, angehakt ignores the itemChanged signals that adding and checking rows send.
    fuellt_ = true;
    s.aktiv->setChecked(an);
    s.liste->clear();
    for (const StatListenPunkt& p : bearbeitung_->anzeige(liste)) {
        auto* punkt = new QListWidgetItem(qt(p.text), s.liste);
        punkt->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        punkt->setCheckState(p.angehakt ? Qt::Checked : Qt::Unchecked);
    }
    if (s.liste->count() > 0)
        s.liste->setCurrentRow(std::clamp(auswahl, 1, s.liste->count()) - 1);
    for (QWidget* w : std::initializer_list<QWidget*>{s.liste, s.hoch, s.runter})
        w->setEnabled(an);
    fuellt_ = false;
}

void TStatListen::aktivieren(int liste, bool an)
{
    aendern("Statistikliste geändert", [&](StatListenBearbeitung& b) { b.aktivieren(liste, an); });
    // Redrawing reads the list back from the edit object, so the column shows what it now holds.
    zeigenListe(liste);
}

void TStatListen::neuEinlesen(int liste)
{
    aendern("Statistikliste neu eingelesen", [&](StatListenBearbeitung& b) { b.neuEinlesen(liste); });
    zeigenListe(liste);
}

void TStatListen::angehakt(int liste, QListWidgetItem* punkt)
{
    if (fuellt_)
        return;
    const QListWidget* l = spalten_[static_cast<std::size_t>(liste - 1)].liste;
    const int zeile = l->row(punkt);
    aendern("Statistikliste geändert", [&](StatListenBearbeitung& b) {
        // The row is converted to the 1-based position the edit object expects, and the same row
        // is selected again after the redraw.
        b.anhaken(liste, static_cast<std::size_t>(zeile + 1), punkt->checkState() == Qt::Checked);
    });
    zeigenListe(liste, zeile + 1);
}

void TStatListen::verschieben(int liste, bool hoch)
{
    const int zeile = spalten_[static_cast<std::size_t>(liste - 1)].liste->currentRow();
    // With no selected row nothing moves.
    if (zeile < 0)
        return;
    std::size_t neu = 0;
    aendern("Statistikliste umsortiert", [&](StatListenBearbeitung& b) {
        const auto punkt = static_cast<std::size_t>(zeile + 1);
        // nachOben and nachUnten return the point's new position, which keeps it selected after
        // the redraw.
        neu = hoch ? b.nachOben(liste, punkt) : b.nachUnten(liste, punkt);
    });
    zeigenListe(liste, static_cast<int>(neu));
}

// Ctrl+Up and Ctrl+Down in a list are its arrows.
bool TStatListen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objekt, ereignis);
    const auto* k = static_cast<QKeyEvent*>(ereignis);
    if (k->modifiers() != Qt::ControlModifier || (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down))
        return QDialog::eventFilter(objekt, ereignis);
    // Only a key on one of the three lists is taken; the loop finds its number.
    for (int l = 1; l <= 3; ++l)
        if (objekt == spalten_[static_cast<std::size_t>(l - 1)].liste) {
            verschieben(l, k->key() == Qt::Key_Up);
            return true;
        }
    return QDialog::eventFilter(objekt, ereignis);
}

void TStatListen::HilfeClick()
{
    sitzung_.dialoge().information(statListenHilfe());
}

}  // namespace brax
