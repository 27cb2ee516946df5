/*
 * Edits the receipt settings (kind, euro and cent amount, place and date) and writes one receipt
 * per team through quittungenErstellen. zeigen loads the settings with quittungOeffnen into
 * geoeffnet_, which stays as the snapshot of what was stored; eingabe reads the widgets back into
 * the same form. done compares the two and, only when something differs, stores the input in a
 * single session edit. The amount fields filter every keystroke through betragFeld, keeping the
 * last accepted text in a widget property.
 */
#include "teams/ui/TQuittungen.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "ui/Fensterhilfen.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brax {

namespace {

bool gleich(const QuittungEingabe& a, const QuittungEingabe& b)
{
    // All five fields must match; because eingabe keeps the stored date when the day is unchanged,
    // a time of day never causes a false difference.
    return a.art == b.art && a.euro == b.euro && a.cent == b.cent && a.ort == b.ort && a.datum == b.datum;
}

QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

}  // namespace

TQuittungen::TQuittungen(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , dokumentOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("QuittungenForm"));
    setWindowTitle(QStringLiteral("Team Quittungen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    spalte->setSpacing(12);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(10);

    art_ = new QLineEdit(this);
    art_->setObjectName(QStringLiteral("Art"));
    art_->setMaxLength(60);
    art_->setMinimumWidth(320);
    raster->addWidget(beschriftung(QStringLiteral("&Art der Quittung"), art_, this), 0, 0);
    raster->addWidget(art_, 0, 1);

    // Euro takes up to three digits, cent two; the flag tells betragFeld which rules apply.
    euro_ = betragEingabe("Euro", 3, false);
    cent_ = betragEingabe("Cent", 2, true);
    euro_->setAccessibleName(QStringLiteral("Betrag Euro"));
    cent_->setAccessibleName(QStringLiteral("Betrag Cent"));
    auto* betrag = new QHBoxLayout;
    betrag->addWidget(euro_);
    betrag->addWidget(new QLabel(QStringLiteral(","), this));
    betrag->addWidget(cent_);
    betrag->addWidget(new QLabel(QStringLiteral("€"), this));
    betrag->addStretch();
    raster->addWidget(beschriftung(QStringLiteral("&Betrag"), euro_, this), 1, 0);
    raster->addLayout(betrag, 1, 1);

    ort_ = new QLineEdit(this);
    ort_->setObjectName(QStringLiteral("Ort"));
    ort_->setMaxLength(60);
    raster->addWidget(beschriftung(QStringLiteral("Ausstellungs&ort"), ort_, this), 2, 0);
    raster->addWidget(ort_, 2, 1);

    datum_ = new QDateEdit(this);
    datum_->setObjectName(QStringLiteral("Datum"));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    datum_->setMinimumDate(QDate(1899, 12, 30));
    raster->addWidget(beschriftung(QStringLiteral("Ausstellungs&datum"), datum_, this), 3, 0);
    raster->addWidget(datum_, 3, 1, Qt::AlignLeft);
    spalte->addLayout(raster);
    spalte->addStretch();

    auto* fuss = new QHBoxLayout;
    QPushButton* hilfe = hilfeKnopf(this);
    connect(hilfe, &QPushButton::clicked, this, &TQuittungen::HilfeClick);
    auto* erstellen = new QPushButton(QStringLiteral("&Quittungen erstellen"), this);
    erstellen->setObjectName(QStringLiteral("Erstellen"));
    // Not auto-default, so Return in a field does not create the receipts.
    erstellen->setAutoDefault(false);
    connect(erstellen, &QPushButton::clicked, this, &TQuittungen::ErstellenClick);
    QPushButton* zurueck = zurueckKnopf(this, QStringLiteral("&Zurück"));
    connect(zurueck, &QPushButton::clicked, this, &QDialog::accept);
    fuss->addWidget(hilfe);
    fuss->addWidget(erstellen);
    fuss->addStretch();
    fuss->addWidget(zurueck);
    spalte->addLayout(fuss);
}

QLineEdit* TQuittungen::betragEingabe(const char* name, int laenge, bool cent)
{
    auto* feld = new QLineEdit(this);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMaxLength(laenge);
    feld->setFixedWidth(64);
    feld->setAlignment(Qt::AlignRight);
    // "vorher" is the text before each typed change; a change that is no whole number goes back to it.
    connect(feld, &QLineEdit::textEdited, this, [feld, cent](const QString& neu) {
        const QString vorher = feld->property("vorher").toString();
        const QString gilt = qt(betragFeld(utf8(neu), utf8(vorher), cent));
        if (gilt != feld->text())
            feld->setText(gilt);
        // The accepted text becomes the fallback for the next edit.
        feld->setProperty("vorher", gilt);
    });
    return feld;
}

void TQuittungen::zeigen()
{
    geoeffnet_ = quittungOeffnen(sitzung_.liga());
    art_->setText(qt(geoeffnet_.art));
    euro_->setText(qt(geoeffnet_.euro));
    cent_->setText(qt(geoeffnet_.cent));
    // Seeding "vorher" with the loaded texts lets the first rejected edit fall back to them rather
    // than to an empty property.
    for (QLineEdit* feld : {euro_, cent_})
        feld->setProperty("vorher", feld->text());
    ort_->setText(qt(geoeffnet_.ort));
    datum_->setDate(qDatum(geoeffnet_.datum));
    ueberOeffnen(this);
    art_->setFocus();
}

QuittungEingabe TQuittungen::eingabe() const
{
    // An untouched date keeps its stored value, time of day included.
    const Datum tag = datum_->date() == qDatum(geoeffnet_.datum) ? geoeffnet_.datum : datum(datum_->date());
    return {utf8(art_->text()), utf8(euro_->text()), utf8(cent_->text()), utf8(ort_->text()), tag};
}

void TQuittungen::ErstellenClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The receipts use what is on screen, even before those values are stored on closing.
    quittungenErstellen(sitzung_, eingabe(), dokumentOeffnen);
    QApplication::restoreOverrideCursor();
}

void TQuittungen::HilfeClick()
{
    sitzung_.dialoge().information(quittungHilfe());
}

void TQuittungen::done(int ergebnis)
{
    const QuittungEingabe e = eingabe();
    // An unchanged dialog makes no edit, so closing it leaves the league data untouched; a change
    // is marked as touching the base data.
    if (!gleich(e, geoeffnet_))
        sitzung_.bearbeiten("Quittung geändert", Aenderung::von(Ligateil::Grunddaten),
            [&](LigaDaten& liga) { quittungSpeichern(liga, e); });
    QDialog::done(ergebnis);
    emit geschlossen();
}

}  // namespace brax
