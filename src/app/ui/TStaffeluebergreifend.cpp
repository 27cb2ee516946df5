/*
 * Builds the cross-league menu from a table of three button descriptions. Each description pairs a
 * label, an object name, a tooltip and a callback that opens one output dialog. framework(),
 * presse() and kontrolle() create their dialog lazily on first use and parent it to this menu, so
 * Qt deletes it with the menu. Later clicks reuse the same dialog. Zurück closes the menu by
 * accepting it.
 */
#include "app/ui/TStaffeluebergreifend.h"

#include "output/ui/TFramework.h"
#include "output/ui/TKontrolle.h"
#include "output/ui/TPresse.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace brax {

TStaffeluebergreifend::TStaffeluebergreifend(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Staffeluebergreifend"));
    setWindowTitle(QStringLiteral("Staffelübergreifend"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(22, 18, 22, 16);
    spalte->setSpacing(10);
    auto* titel = new QLabel(QStringLiteral("Mehrere Staffeln zusammenfassen"), this);
    rolleSetzen(titel, "titel");
    spalte->addWidget(titel);
    // The table exists only during construction. connect stores its own copy of each
    // std::function, and the lambdas capture only this, so the buttons keep working after the
    // array is gone.
    const struct {
        const char* text;
        const char* name;
        const char* hinweis;
        std::function<void()> oeffnen;
    } knoepfe[] = {
        {"HTML Framework", "HTMLFramework", "Internetseiten über mehrere Staffeln", [this] { framework().zeigen(); }},
        {"Word Presseberichte", "Presseberichte", "Presseberichte über mehrere Staffeln",
            [this] { presse().zeigen(); }},
        {"Übersichtsexporte", "Uebersichtsexporte", "Kontrolllisten über mehrere Staffeln",
            [this] { kontrolle().zeigen(); }},
    };
    for (const auto& k : knoepfe) {
        // The char literals contain umlauts, so they are decoded with fromUtf8 rather than as
        // Latin-1.
        auto* knopf = new QPushButton(symbol(QStringLiteral("staffel")), QString::fromUtf8(k.text), this);
        knopf->setObjectName(QString::fromUtf8(k.name));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        rolleSetzen(knopf, "eintrag");
        // A click reaches the accessor, which creates the dialog on the first click, before zeigen
        // is called on it.
        connect(knopf, &QPushButton::clicked, this, k.oeffnen);
        spalte->addWidget(knopf);
    }
    auto* zurueck = new QPushButton(symbol(QStringLiteral("zurueck")), QStringLiteral("Zurück"), this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addSpacing(6);
    spalte->addWidget(zurueck);
    setMinimumWidth(340);
}

TFramework& TStaffeluebergreifend::framework()
{
    // The pointer starts as nullptr, so only the first call creates the dialog. Later calls return
    // the same object, which keeps its state between openings.
    if (!framework_)
        framework_ = new TFramework(sitzung_, this);
    return *framework_;
}

TPresse& TStaffeluebergreifend::presse()
{
    if (!presse_)
        presse_ = new TPresse(sitzung_, this);
    return *presse_;
}

TKontrolle& TStaffeluebergreifend::kontrolle()
{
    if (!kontrolle_)
        kontrolle_ = new TKontrolle(sitzung_, this);
    return *kontrolle_;
}

}  // namespace brax
