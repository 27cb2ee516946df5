/*
 * Turns pasted lines into players for one team. Three role boxes and two separator boxes form a
 * SpielerlistenFormat. Every edit of the text or change of a box parses the text again with that
 * format and shows the named rows in a read-only table. Importieren passes the same text and
 * format to SpielerlisteImportieren and closes only when it succeeds.
 */
#include "teams/ui/TSpielerliste.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "teams/Spielerliste.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brax {

namespace {

ListenRolle rolleAus(const QComboBox* box, bool ohneLeer)
{
    // The first role box lacks the first role text, so its index is shifted by one: its index 0 is
    // role 1, while index 0 of the other boxes is role 0.
    return static_cast<ListenRolle>(box->currentIndex() + (ohneLeer ? 1 : 0));
}

}  // namespace

TSpielerliste::TSpielerliste(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("SpielerlisteForm"));
    setWindowTitle(QStringLiteral("Spielerliste aus Excel importieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* textTitel = new QLabel(QStringLiteral("&Spielerliste (aus Excel kopiert und hier eingefügt) :"), this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setAccessibleName(QStringLiteral("Spielerliste"));
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMinimumSize(520, 150);
    textTitel->setBuddy(text_);
    spalte->addWidget(textTitel);
    spalte->addWidget(text_, 1);

    auto* spalten = new QGridLayout;
    rolle1_ = auswahl("Rolle1", QStringLiteral("1. Spalte"));
    trenner1_ = auswahl("Trenner1", QStringLiteral("1. Trennzeichen"));
    rolle2_ = auswahl("Rolle2", QStringLiteral("2. Spalte"));
    trenner2_ = auswahl("Trenner2", QStringLiteral("2. Trennzeichen"));
    rolle3_ = auswahl("Rolle3", QStringLiteral("3. Spalte"));
    // Starting at 1 leaves out the first role text for the first column only.
    for (std::size_t i = 1; i < kRollenTexte.size(); ++i)
        rolle1_->addItem(qt(kRollenTexte[i]));
    for (QComboBox* r : {rolle2_, rolle3_})
        for (std::string_view t : kRollenTexte)
            r->addItem(qt(t));
    for (QComboBox* t : {trenner1_, trenner2_})
        for (std::string_view z : kTrennerTexte)
            t->addItem(z == " " ? QStringLiteral("Leerzeichen") : qt(z));
    // With the first box on index 0, the defaults read roles 1, 2 and 3 in column order.
    rolle2_->setCurrentIndex(2);
    rolle3_->setCurrentIndex(3);
    int s = 0;
    for (QComboBox* box : {rolle1_, trenner1_, rolle2_, trenner2_, rolle3_}) {
        auto* label = new QLabel(box->accessibleName(), this);
        label->setBuddy(box);
        spalten->addWidget(label, 0, s);
        spalten->addWidget(box, 1, s++);
        // Connected only after the boxes are filled and preset; the preview table is created
        // further down, so a signal during filling would reach vorschauZeigen before vorschau_
        // exists.
        connect(box, &QComboBox::currentIndexChanged, this, &TSpielerliste::vorschauZeigen);
    }
    spalte->addLayout(spalten);

    auto* warnung = new QLabel(qt(kSpielerlisteWarnung), this);
    warnung->setObjectName(QStringLiteral("Warnung"));
    warnung->setWordWrap(true);
    rolleSetzen(warnung, "warnung");
    spalte->addWidget(warnung);

    auto* vorschauTitel = new QLabel(QStringLiteral("&Vorschau"), this);
    vorschau_ = new QTableWidget(0, 3, this);
    vorschau_->setObjectName(QStringLiteral("Vorschau"));
    vorschau_->setAccessibleName(QStringLiteral("Vorschau"));
    vorschau_->setHorizontalHeaderLabels(
        {QStringLiteral("Vorname"), QStringLiteral("Nachname"), QStringLiteral("Geb.datum")});
    vorschau_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vorschau_->setTabKeyNavigation(false);
    vorschau_->setMinimumHeight(140);
    vorschauTitel->setBuddy(vorschau_);
    spalte->addWidget(vorschauTitel);
    spalte->addWidget(vorschau_, 1);
    connect(text_, &QPlainTextEdit::textChanged, this, &TSpielerliste::vorschauZeigen);

    auto* zeile = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TSpielerliste::HilfeClick);
    zeile->addWidget(hilfe);
    QPushButton* ok = abschlussKnoepfe(this, zeile, QStringLiteral("&Importieren"), "Importieren");
    connect(ok, &QPushButton::clicked, this, &TSpielerliste::ImportierenClick);
    spalte->addLayout(zeile);
    resize(640, 560);
}

QComboBox* TSpielerliste::auswahl(const char* name, const QString& text)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(text);
    return box;
}

SpielerlistenFormat TSpielerliste::format() const
{
    SpielerlistenFormat f;
    f.rolle1 = rolleAus(rolle1_, true);
    f.rolle2 = rolleAus(rolle2_, false);
    f.rolle3 = rolleAus(rolle3_, false);
    // An empty box has index -1; the max keeps the lookup at the first separator.
    f.trenner1 = kTrennerZeichen[static_cast<std::size_t>(std::max(trenner1_->currentIndex(), 0))];
    f.trenner2 = kTrennerZeichen[static_cast<std::size_t>(std::max(trenner2_->currentIndex(), 0))];
    return f;
}

void TSpielerliste::zeigen(int team)
{
    team_ = team;
    text_->clear();
    // The explicit call empties the table even if clearing sent no change.
    vorschauZeigen();
    ueberOeffnen(this);
    text_->setFocus();
}

// Only the lines the import would take; the rows without names are left out as the import does.
void TSpielerliste::vorschauZeigen()
{
    const auto zeilen = listenZeilen(utf8(text_->toPlainText()));
    const GeleseneListe liste = spielerlisteLesen(zeilen, format(), sitzung_.jetzt());
    // Rows are rebuilt from scratch on every call.
    vorschau_->setRowCount(0);
    for (const ListenSpieler& z : liste.zeilen) {
        if (!z.hatNamen())
            continue;
        const int r = vorschau_->rowCount();
        vorschau_->insertRow(r);
        int s = 0;
        for (const std::string* feld : {&z.vorname, &z.nachname, &z.gebDatum})
            vorschau_->setItem(r, s++, new QTableWidgetItem(qt(*feld)));
    }
}

void TSpielerliste::ImportierenClick()
{
    // team_ is 0 until zeigen sets it, so an import before the first opening does nothing.
    if (team_ == 0 || !SpielerlisteImportieren(sitzung_, team_, utf8(text_->toPlainText()), format()))
        return;
    emit importiert();
    accept();
}

void TSpielerliste::HilfeClick()
{
    // Lines in this text are broken with carriage returns.
    sitzung_.dialoge().information("Spielerliste importieren\r\r"
                                   "Die Spieler werden zeilenweise aus Excel kopiert und hier eingefügt.\r"
                                   "Jede Zeile enthält die Felder Vorname - Nachname - Geburtsdatum in der\r"
                                   "gewählten Reihenfolge, getrennt durch die gewählten Trennzeichen.\r\r"
                                   "Beispiele :\r"
                                   "Dudiviv, Zurezu, 01.01.1970\r"
                                   "05.03.1976 Vadide Ridu");
}

}  // namespace brax
