/*
 * Shows the doubles pairings of home and guest side by side and lets each side step through
 * candidates. zeigen builds a fresh Doppelauswahl from the league, the fixture and the number of
 * doubles, copies the line-up, fills the labels and opens the dialog. The search buttons move one
 * side's selection forward or back and redraw both sides. Taking over writes the selection into
 * the copied line-up, emits uebernommen with it and accepts; Cancel rejects and changes nothing.
 */
#include "results/ui/TDoppelauswahl.h"

#include "core/Sitzung.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

namespace {

// Heim maps to 0 and any other side to 1, the slot in titel_, nummer_ and paare_.
int index(Seite seite)
{
    return seite == Seite::Heim ? 0 : 1;
}

}  // namespace

TDoppelauswahl::TDoppelauswahl(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("DoppelauswahlForm"));
    setWindowTitle(QStringLiteral("Doppelauswahl"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(24);
    reihe->addWidget(seiteBauen(Seite::Heim), 1);
    reihe->addWidget(seiteBauen(Seite::Gast), 1);
    spalte->addLayout(reihe, 1);
    auto* fuss = new QHBoxLayout;
    fuss->addStretch();
    QPushButton* uebernehmen = zurueckKnopf(this);
    auto* abbrechen = knopfMitNamen(QStringLiteral("Abbrechen"), "Abbrechen", this);
    // Before the first zeigen there is no selection; the dialog then only closes.
    connect(uebernehmen, &QPushButton::clicked, this, [this] {
        if (auswahl_) {
            auswahl_->uebernehmen(aufstellung_);
            emit uebernommen(aufstellung_);
        }
        accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    fuss->addWidget(uebernehmen);
    fuss->addWidget(abbrechen);
    spalte->addLayout(fuss);
}

QWidget* TDoppelauswahl::seiteBauen(Seite seite)
{
    const int i = index(seite);
    const QString name = seite == Seite::Heim ? QStringLiteral("Heim") : QStringLiteral("Gast");
    auto* w = new QWidget(this);
    auto* spalte = new QVBoxLayout(w);
    titel_[i] = new QLabel(w);
    rolleSetzen(titel_[i], "untertitel");
    nummer_[i] = new QLabel(w);
    nummer_[i]->setObjectName(QStringLiteral("Nummer") + name);
    paare_[i] = new QLabel(w);
    paare_[i]->setObjectName(QStringLiteral("Paare") + name);
    paare_[i]->setMinimumWidth(260);
    // The object names join the prefix and the side, for example "WeiterHeim" or
    // "RueckwaertsGast".
    auto* weiter = knopfMitNamen(QStringLiteral("Weiter suchen >>"), ("Weiter" + utf8(name)).c_str(), w);
    auto* zurueck = knopfMitNamen(QStringLiteral("<< Rückwärts suchen"), ("Rueckwaerts" + utf8(name)).c_str(), w);
    weiter->setAccessibleName(QStringLiteral("Weiter suchen ") + name);
    zurueck->setAccessibleName(QStringLiteral("Rückwärts suchen ") + name);
    connect(weiter, &QPushButton::clicked, this, [this, seite] {
        if (auswahl_) {
            auswahl_->weiter(seite);
            anzeigen();
        }
    });
    connect(zurueck, &QPushButton::clicked, this, [this, seite] {
        if (auswahl_) {
            auswahl_->zurueck(seite);
            anzeigen();
        }
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(weiter);
    spalte->addWidget(titel_[i]);
    spalte->addWidget(nummer_[i]);
    spalte->addWidget(paare_[i], 1);
    spalte->addLayout(knoepfe);
    return w;
}

void TDoppelauswahl::zeigen(const PaarungEintrag& paarung, int anzahlDoppel, const Aufstellung& aufstellung)
{
    // Each call replaces the previous selection, so search steps from an earlier opening are
    // dropped.
    auswahl_ = std::make_unique<Doppelauswahl>(sitzung_.liga(), paarung, anzahlDoppel);
    aufstellung_ = aufstellung;
    anzeigen();
    ueberOeffnen(this);
}

// Dereferences auswahl_, so it must run only after zeigen has created it; the button handlers
// check for that first.
void TDoppelauswahl::anzeigen()
{
    for (Seite s : {Seite::Heim, Seite::Gast}) {
        const int i = index(s);
        titel_[i]->setText(qt(auswahl_->titel(s)));
        nummer_[i]->setText(qt(auswahl_->nummer(s)));
        QStringList zeilen;
        int paar = 1;
        for (const std::string& z : auswahl_->paare(s))
            zeilen << QStringLiteral("Doppel %1 :  ").arg(paar++) + qt(z);
        paare_[i]->setText(zeilen.join(QLatin1Char('\n')));
    }
}

}  // namespace brax
