/*
 * Builds the name dialog for a new league: a label, a name field of at most 20 characters, and the
 * buttons Hilfe, Abbrechen and Übernehmen. Each edit runs the text through ligaNameBereinigen and
 * writes the result back, shifting the cursor left by the number of characters removed. Übernehmen
 * is enabled only while ligaNameUebernehmbar accepts the cleaned name. Enter in the field and the
 * Übernehmen button both reach UebernehmenClick, which accepts the dialog only when
 * NeueLigaAnlegen reports Angelegt. oeffnen resets the field and the button before each showing.
 */
#include "app/ui/TProjektname.h"

#include "core/Dialoge.h"
#include "core/NeueLiga.h"
#include "core/Sitzung.h"
#include "ui/Fensterhilfen.h"
#include "ui/QtDialoge.h"
#include "ui/Stil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TProjektname::TProjektname(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Projektname"));
    setWindowTitle(QStringLiteral("Projektname definieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(22, 20, 22, 18);
    spalte->setSpacing(12);
    auto* text = new QLabel(
        meldungsText("Bitte geben Sie Ihrer Liga einen kurzen\rund eindeutigen Namen (z.B. BezLiga2001) :"), this);
    rolleSetzen(text, "text");
    spalte->addWidget(text);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    text->setBuddy(name_);
    rolleSetzen(name_, "gross");
    name_->setMaxLength(20);
    name_->setMinimumWidth(320);
    spalte->addWidget(name_);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    // Enter is handled by the field alone, so it never creates a league twice.
    for (auto* k : {hilfe, abbrechen, uebernehmen_})
        k->setAutoDefault(false);
    zeile->addWidget(hilfe);
    zeile->addStretch();
    zeile->addWidget(abbrechen);
    zeile->addWidget(uebernehmen_);
    spalte->addLayout(zeile);
    // The size is fixed only after every widget and layout is in place, so it matches the finished
    // content and the user cannot resize the dialog.
    setFixedSize(sizeHint());

    connect(name_, &QLineEdit::textEdited, this, &TProjektname::NameEdited);
    connect(name_, &QLineEdit::returnPressed, this, &TProjektname::UebernehmenClick);
    connect(uebernehmen_, &QPushButton::clicked, this, &TProjektname::UebernehmenClick);
    connect(hilfe, &QPushButton::clicked, this, &TProjektname::HilfeClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TProjektname::oeffnen()
{
    // The same dialog object is shown again and again, so each opening starts empty. clear() does
    // not emit textEdited, so NameEdited does not run here and the button has to be disabled
    // explicitly.
    name_->clear();
    uebernehmen_->setEnabled(false);
    ueberOeffnen(this);
    name_->setFocus();
}

QString TProjektname::name() const
{
    return name_->text();
}

void TProjektname::NameEdited(const QString& text)
{
    const QString bereinigt = qt(ligaNameBereinigen(utf8(text)));
    if (bereinigt != text) {
        // If the typed text had 12 characters and the cleaned one has 10, entfernt is 2 and a
        // cursor at 12 moves to 10. std::max keeps the cursor at 0 when more characters were
        // removed than stood before it.
        const int entfernt = static_cast<int>(text.size() - bereinigt.size());
        const int cursor = name_->cursorPosition();
        // setText emits textChanged but not textEdited, so writing the cleaned text back does not
        // call this slot again.
        name_->setText(bereinigt);
        name_->setCursorPosition(std::max(0, cursor - entfernt));
    }
    uebernehmen_->setEnabled(ligaNameUebernehmbar(utf8(bereinigt)));
}

void TProjektname::UebernehmenClick()
{
    // returnPressed arrives even while the button is disabled, so this guard stops Enter from
    // creating a league from a name that is not acceptable.
    if (!uebernehmen_->isEnabled())
        return;
    // On any result other than Angelegt the dialog stays open with the name unchanged, so the user
    // can correct it.
    if (NeueLigaAnlegen(sitzung_, utf8(name_->text())) == NeueLigaErgebnis::Angelegt)
        accept();
}

void TProjektname::HilfeClick()
{
    sitzung_.dialoge().information(ligaNameHilfetext());
}

}  // namespace brax
