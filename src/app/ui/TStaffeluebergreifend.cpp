#include "app/ui/TStaffeluebergreifend.h"

#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TStaffeluebergreifend::TStaffeluebergreifend(QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("Staffeluebergreifend"));
    setWindowTitle(QStringLiteral("Staffelübergreifend"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(22, 18, 22, 16);
    spalte->setSpacing(10);
    auto* titel = new QLabel(QStringLiteral("Mehrere Staffeln zusammenfassen"), this);
    rolleSetzen(titel, "titel");
    spalte->addWidget(titel);
    const struct {
        const char* text;
        const char* name;
        const char* hinweis;
    } knoepfe[] = {
        {"HTML Framework", "HTMLFramework", "Internetseiten über mehrere Staffeln"},
        {"Word Presseberichte", "Presseberichte", "Presseberichte über mehrere Staffeln"},
        {"Übersichtsexporte", "Uebersichtsexporte", "Kontrolllisten über mehrere Staffeln"},
    };
    for (const auto& k : knoepfe) {
        auto* knopf = new QPushButton(symbol(QStringLiteral("staffel")), QString::fromUtf8(k.text), this);
        knopf->setObjectName(QString::fromUtf8(k.name));
        rolleSetzen(knopf, "eintrag");
        spaeterFreigeben(knopf, QString::fromUtf8(k.hinweis));
        spalte->addWidget(knopf);
    }
    auto* zurueck = new QPushButton(symbol(QStringLiteral("zurueck")), QStringLiteral("Zurück"), this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addSpacing(6);
    spalte->addWidget(zurueck);
    setMinimumWidth(340);
}

}  // namespace brax
