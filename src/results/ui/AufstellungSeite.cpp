/*
 * Builds the line-up tab, with one column per side: a multi-selection candidate list whose
 * selected lines become the singles, six doubles boxes, and an options row. laden binds the tab to
 * one fixture (half, nummer) and a system, and reads each side's candidate list. Every later
 * change to a list goes through kandidatenNeu and zeigen, which redraw from paarung() with fuellt_
 * raised so the widgets' own change signals stay quiet until one geaendert at the end.
 * aufstellung() turns the current widget state back into an Aufstellung. The option dialogs report
 * back through connections that use sortiertWird_ to find the side that opened them.
 */
#include "results/ui/AufstellungSeite.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "results/AufstellungDoppel.h"
#include "results/AufstellungSpieler.h"
#include "results/ui/TDoppelauswahl.h"
#include "teams/ui/TSpielerNeu.h"
#include "teams/ui/TSpielerSortieren.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

namespace {

// Gives the side part of every object and accessible name, so "Liste" plus this becomes
// "ListeHeim" or "ListeGast".
QString seitenName(Seite seite)
{
    return seite == Seite::Heim ? QStringLiteral("Heim") : QStringLiteral("Gast");
}

}  // namespace

AufstellungSeite::AufstellungSeite(Sitzung& sitzung, QWidget* eltern)
    : QWidget(eltern)
    , sitzung_(sitzung)
    , spielerNeu_(new TSpielerNeu(sitzung, this))
    , sortieren_(new TSpielerSortieren(sitzung, this))
    , doppelauswahl_(new TDoppelauswahl(sitzung, this))
{
    auto* spalte = new QVBoxLayout(this);
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(24);
    reihe->addWidget(teilBauen(Seite::Heim), 1);
    reihe->addWidget(teilBauen(Seite::Gast), 1);
    spalte->addLayout(reihe, 1);
    // The suggestion dialog gets the stored fixture, the number of doubles and the current
    // line-up. Its uebernommen signal lands in doppelSetzen.
    auto* vorschlag = knopfMitNamen(QStringLiteral("&Doppel automatisch einstellen"), "DoppelAutomatisch", this);
    connect(vorschlag, &QPushButton::clicked, this, [this] {
        doppelauswahl_->zeigen(sitzung_.liga().Paarungen[half_][nummer_], system_.AnzahlDoppel, aufstellung());
    });
    connect(doppelauswahl_, &TDoppelauswahl::uebernommen, this, &AufstellungSeite::doppelSetzen);
    spalte->addWidget(vorschlag, 0, Qt::AlignCenter);
    // A player made for the side's team joins the end of its list; the line-up so far stays.
    connect(spielerNeu_, &TSpielerNeu::gespeichert, this, [this](int platz) {
        const LigaDaten& liga = sitzung_.liga();
        // sortiertWird_ was set when "Neuer Spieler" was clicked, so the new player goes to the
        // side that opened the dialog.
        const int team = seitenTeam(liga.Paarungen[half_][nummer_], sortiertWird_);
        const Byte id = liga.Teams[team].Kader[static_cast<std::size_t>(platz)].SpielerId;
        Kandidatenliste liste = teil(sortiertWird_).kandidaten;
        // Puts the id in the first empty slot (0), or stops where the id already stands. For
        // example, {5,7,0} with id 9 becomes {5,7,9}, while {5,9,0} stays the same. A list with no
        // 0 and without the id is left unchanged.
        for (Byte& e : liste)
            if (e == 0 || e == id) {
                e = id;
                break;
            }
        kandidatenNeu(sortiertWird_, liste);
    });
    // The re-sort dialog returns the whole reordered list for the side that opened it.
    connect(sortieren_, &TSpielerSortieren::sortiert, this,
        [this](const Feld<Byte, 40>& liste) { kandidatenNeu(sortiertWird_, liste); });
}

QWidget* AufstellungSeite::teilBauen(Seite seite)
{
    Teil& t = teil(seite);
    const QString name = seitenName(seite);
    auto* w = new QWidget(this);
    auto* spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(0, 0, 0, 0);
    t.titel = new QLabel(w);
    t.titel->setObjectName(QStringLiteral("Titel") + name);
    rolleSetzen(t.titel, "untertitel");
    t.liste = new QListWidget(w);
    t.liste->setObjectName(QStringLiteral("Liste") + name);
    t.liste->setAccessibleName(QStringLiteral("Spieler ") + name);
    // In MultiSelection a click toggles a line without a modifier key. The order of clicks is not
    // kept, because aufstellung() reads the selected rows from the top down.
    t.liste->setSelectionMode(QAbstractItemView::MultiSelection);
    t.titel->setBuddy(t.liste);
    connect(t.liste, &QListWidget::itemSelectionChanged, this, [this] {
        // Selection changes made while zeigen fills the list are muted; zeigen emits a single
        // geaendert when it is done.
        if (!fuellt_)
            emit geaendert();
    });
    spalte->addWidget(t.titel);
    spalte->addWidget(t.liste, 1);

    auto* doppel = new QGridLayout;
    for (int paar = 1; paar <= 3; ++paar) {
        auto* label = new QLabel(QStringLiteral("Doppel %1").arg(paar), w);
        doppel->addWidget(label, paar - 1, 0);
        for (int sp = 1; sp <= 2; ++sp) {
            auto* box = new QComboBox(w);
            box->setObjectName(QStringLiteral("Doppel%1%2_%3").arg(name).arg(paar).arg(sp));
            box->setAccessibleName(QStringLiteral("Doppel %1 Spieler %2 ").arg(paar).arg(sp) + name);
            connect(box, &QComboBox::currentIndexChanged, this, [this, seite] {
                if (!fuellt_)
                    doppelGeaendert(seite);
            });
            // The slot is (paar-1)*2 + (sp-1), so pair 2, player 1 goes to slot 2. doppelBox,
            // zeigen, aufstellung and doppelSetzen all use the same formula.
            t.doppel[static_cast<std::size_t>((paar - 1) * 2 + sp - 1)] = box;
            doppel->addWidget(box, paar - 1, sp);
        }
    }
    doppel->setColumnStretch(1, 1);
    doppel->setColumnStretch(2, 1);
    spalte->addLayout(doppel);

    t.optionen = knopfMitNamen(seite == Seite::Heim ? QStringLiteral("Optionen >>") : QStringLiteral("<< Optionen"),
        seite == Seite::Heim ? "OptionenHeim" : "OptionenGast", w);
    t.optionen->setAccessibleName(QStringLiteral("Optionen ") + name);
    t.optionenFeld = new QWidget(w);
    auto* knoepfe = new QHBoxLayout(t.optionenFeld);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    struct Knopf {
        const char* text;
        const char* name;
    };
    // Each option button's object name is its key plus the side, for example "NeuerSpielerGast".
    // The click handler dispatches on the key alone.
    for (const Knopf& k : {Knopf{"Neuer Spieler", "NeuerSpieler"}, Knopf{"Kampflosspieler", "Kampflosspieler"},
             Knopf{"Spieler neu einlesen", "NeuEinlesen"}, Knopf{"Neu sortieren", "NeuSortieren"}}) {
        QPushButton* b
            = knopfMitNamen(QString::fromUtf8(k.text), (std::string(k.name) + utf8(name)).c_str(), t.optionenFeld);
        b->setAccessibleName(QString::fromUtf8(k.text) + QLatin1Char(' ') + name);
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, seite, n = std::string(k.name)] {
            // Records the side for the dialogs, whose signals carry no side of their own.
            sortiertWird_ = seite;
            if (n == "NeuerSpieler") {
                spielerNeu_->zeigen(seitenTeam(sitzung_.liga().Paarungen[half_][nummer_], seite));
            } else if (n == "Kampflosspieler") {
                // An empty result from addWalkoverPlayer or spielerNeuEinlesen leaves the list and
                // the display as they were.
                if (auto neu = addWalkoverPlayer(sitzung_, half_, nummer_, seite); neu)
                    kandidatenNeu(seite, *neu);
            } else if (n == "NeuEinlesen") {
                if (auto neu = spielerNeuEinlesen(sitzung_, half_, nummer_, seite); neu)
                    kandidatenNeu(seite, *neu);
            } else {
                sortieren_->zeigen(
                    seitenTeam(sitzung_.liga().Paarungen[half_][nummer_], seite), teil(seite).kandidaten);
            }
        });
    }
    knoepfe->addStretch();
    // The options row starts hidden. The button text points its arrows toward the row when closed
    // and away when open, mirrored for the away side.
    t.optionenFeld->hide();
    connect(t.optionen, &QPushButton::clicked, this, [this, seite] {
        Teil& x = teil(seite);
        x.optionenFeld->setVisible(!x.optionenFeld->isVisible());
        const bool offen = x.optionenFeld->isVisible();
        x.optionen->setText(seite == Seite::Heim
                                ? (offen ? QStringLiteral("Schließen <<") : QStringLiteral("Optionen >>"))
                                : (offen ? QStringLiteral(">> Schließen") : QStringLiteral("<< Optionen")));
    });
    spalte->addWidget(t.optionen, 0, seite == Seite::Heim ? Qt::AlignLeft : Qt::AlignRight);
    spalte->addWidget(t.optionenFeld);
    return w;
}

// Clearing systemGewechselt_ makes paarung() return the stored fixture, line-up included, again.
void AufstellungSeite::laden(int half, int nummer, const AktivesSystem& system)
{
    half_ = half;
    nummer_ = nummer;
    system_ = system;
    systemGewechselt_ = false;
    const LigaDaten& liga = sitzung_.liga();
    const PaarungEintrag& p = liga.Paarungen[half][nummer];
    for (Seite s : {Seite::Heim, Seite::Gast}) {
        Teil& t = teil(s);
        t.titel->setText(qt(teamListenName(liga.Teams[seitenTeam(p, s)], liga.Nummerierung)));
        t.kandidaten = buildCandidateList(sitzung_, half, nummer, s);
        zeigen(s);
    }
}

void AufstellungSeite::systemWechseln(const AktivesSystem& system)
{
    system_ = system;
    systemGewechselt_ = true;
    // A copy is taken once, so both sides are built from the same adjusted fixture.
    const PaarungEintrag p = paarung();
    for (Seite s : {Seite::Heim, Seite::Gast}) {
        // Uses the overload that takes the fixture itself, so the candidates come from the fixture
        // without its stored line-up.
        teil(s).kandidaten = buildCandidateList(sitzung_, half_, p, s);
        zeigen(s);
    }
}

PaarungEintrag AufstellungSeite::paarung() const
{
    // The change is applied only to this copy; the fixture in the league stays untouched until it
    // is saved.
    PaarungEintrag p = sitzung_.liga().Paarungen[half_][nummer_];
    if (systemGewechselt_)
        aufstellungFuerSystemwechsel(p);
    return p;
}

// The lines and selection for the side's list as stored in the fixture; the doubles boxes likewise.
void AufstellungSeite::zeigen(Seite seite)
{
    Teil& t = teil(seite);
    const LigaDaten& liga = sitzung_.liga();
    const SeitenAnzeige a = showLineUp(liga, paarung(), seite, t.kandidaten, system_);
    // While this is raised, setSelected and setCurrentIndex below fire signals that the handlers
    // ignore.
    fuellt_ = true;
    t.liste->clear();
    for (const std::string& z : a.zeilen)
        t.liste->addItem(qt(z));
    for (int i : a.ausgewaehlt)
        t.liste->item(i)->setSelected(true);
    for (int paar = 1; paar <= 3; ++paar)
        for (int sp = 1; sp <= 2; ++sp) {
            QComboBox* box = t.doppel[static_cast<std::size_t>((paar - 1) * 2 + sp - 1)];
            box->clear();
            for (const std::string& z : a.doppelZeilen)
                box->addItem(qt(z));
            // doppelWahl is indexed by pair and player number from 1, the same way as the loops
            // here.
            box->setCurrentIndex(a.doppelWahl[static_cast<std::size_t>(paar)][static_cast<std::size_t>(sp)]);
            // Boxes above AnzahlDoppel are hidden but still filled, and aufstellung() still reads
            // them.
            box->setVisible(paar <= system_.AnzahlDoppel);
        }
    fuellt_ = false;
    emit geaendert();
}

void AufstellungSeite::kandidatenNeu(Seite seite, const Kandidatenliste& liste)
{
    teil(seite).kandidaten = liste;
    zeigen(seite);
}

// Reads the selected row indices top-down and the box indices per pair. einzelAusAuswahl and
// doppelAusBoxen map these onto the side's candidate list.
Aufstellung AufstellungSeite::aufstellung() const
{
    Aufstellung a;
    a.kandidatenHeim = heim_.kandidaten;
    a.kandidatenGast = gast_.kandidaten;
    for (Seite s : {Seite::Heim, Seite::Gast}) {
        const Teil& t = teil(s);
        std::vector<int> gewaehlt;
        for (int i = 0; i < t.liste->count(); ++i)
            if (t.liste->item(i)->isSelected())
                gewaehlt.push_back(i);
        Feld<Feld<int, 2>, 3> boxen{};
        for (std::size_t paar = 1; paar <= 3; ++paar)
            for (std::size_t sp = 1; sp <= 2; ++sp)
                boxen[paar][sp] = std::max(t.doppel[(paar - 1) * 2 + sp - 1]->currentIndex(), 0);
        (s == Seite::Heim ? a.einzelHeim : a.einzelGast) = einzelAusAuswahl(t.kandidaten, gewaehlt, system_);
        (s == Seite::Heim ? a.doppelHeim : a.doppelGast) = doppelAusBoxen(t.kandidaten, boxen);
    }
    return a;
}

// Box index = position in kandidaten(...) + 1. For example, a player at position 2 is set to index
// 3, because index 0 is the box's first line. A pair entry of 0 leaves its box unchanged.
void AufstellungSeite::doppelSetzen(const Aufstellung& a)
{
    fuellt_ = true;
    for (Seite s : {Seite::Heim, Seite::Gast}) {
        const Teil& t = teil(s);
        const Doppelpaare& paare = s == Seite::Heim ? a.doppelHeim : a.doppelGast;
        const std::vector<int> liste = kandidaten(t.kandidaten);
        for (std::size_t paar = 1; paar <= 3; ++paar)
            for (std::size_t sp = 1; sp <= 2; ++sp) {
                const auto stelle = std::find(liste.begin(), liste.end(), int{paare[paar][sp]});
                if (paare[paar][sp] != 0 && stelle != liste.end())
                    t.doppel[(paar - 1) * 2 + sp - 1]->setCurrentIndex(static_cast<int>(stelle - liste.begin()) + 1);
            }
    }
    // The boxes were set with signals muted, so both sides are checked once here, and each check
    // emits geaendert.
    fuellt_ = false;
    doppelGeaendert(Seite::Heim);
    doppelGeaendert(Seite::Gast);
}

void AufstellungSeite::doppelGeaendert(Seite seite)
{
    const Aufstellung a = aufstellung();
    // The team is taken from the stored fixture, while the doubles come from the current widgets.
    const PaarungEintrag& p = sitzung_.liga().Paarungen[half_][nummer_];
    checkDoubles(sitzung_, system_, seitenTeam(p, seite), teil(seite).kandidaten,
        seite == Seite::Heim ? a.doppelHeim : a.doppelGast);
    emit geaendert();
}

}  // namespace brax
