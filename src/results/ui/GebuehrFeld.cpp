/*
 * Builds the group box that asks for a relocation fee: an amount field, a choice of addressee and
 * three buttons. The box starts hidden until zeigen records a half and fixture number, fills the
 * amount from the league and shows itself. Each request button first saves a changed amount into
 * the league through the session, then builds the letter for side 1 (home) or 2 (away) and passes
 * its path to dokumentOeffnen. The box hides after a request, whether it worked or failed, and
 * after Cancel.
 */
#include "results/ui/GebuehrFeld.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/docx/DocxAuswahl.h"
#include "output/docx/DocxXml.h"
#include "results/SpieldatenGebuehr.h"
#include "ui/Fensterhilfen.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace brax {

GebuehrFeld::GebuehrFeld(Sitzung& sitzung, QWidget* eltern)
    : QGroupBox(QStringLiteral("Gebühr für Verlegung einfordern"), eltern)
    , dokumentOeffnen(
          [](const std::filesystem::path& p) { return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPfad(p))); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Gebuehr"));
    auto* form = new QFormLayout(this);
    betrag_ = new QLineEdit(this);
    betrag_->setObjectName(QStringLiteral("Betrag"));
    // The amount is kept to five characters.
    betrag_->setMaxLength(5);
    adressat_ = new QComboBox(this);
    adressat_->setObjectName(QStringLiteral("Adressat"));
    adressat_->setAccessibleName(QStringLiteral("Brief an"));
    // The index of the chosen entry, 0 or 1, goes unchanged to gebuehrenbriefErstellen as the
    // addressee.
    adressat_->addItems({QStringLiteral("Mannschaftsführer"), QStringLiteral("Abteilungsleiter")});
    form->addRow(QStringLiteral("Die Gebühr be&trägt :"), betrag_);
    form->addRow(QStringLiteral("Brief an "), adressat_);
    betrag_->setAccessibleName(QStringLiteral("Die Gebühr beträgt"));
    auto* knoepfe = new QHBoxLayout;
    auto* heim = knopfMitNamen(QStringLiteral("Von Heimteam einfordern"), "VonHeimteam", this);
    auto* gast = knopfMitNamen(QStringLiteral("Von Auswärtsteam einfordern"), "VonAuswaertsteam", this);
    auto* abbrechen = knopfMitNamen(QStringLiteral("Abbrechen"), "GebuehrAbbrechen", this);
    abbrechen->setAccessibleName(QStringLiteral("Gebühr abbrechen"));
    // Side 1 asks the home team and side 2 the away team; the number goes straight to the letter
    // builder.
    connect(heim, &QPushButton::clicked, this, [this] { einfordern(1); });
    connect(gast, &QPushButton::clicked, this, [this] { einfordern(2); });
    // Cancel still stores a changed amount, so an amount edited and then cancelled is kept in the
    // league.
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        betragSpeichern();
        hide();
    });
    for (QPushButton* k : {heim, gast, abbrechen})
        knoepfe->addWidget(k);
    form->addRow(knoepfe);
    hide();
}

void GebuehrFeld::zeigen(int half, int nummer)
{
    half_ = half;
    nummer_ = nummer;
    const LigaDaten& liga = sitzung_.liga();
    // The exemption hint is only shown as information; the box opens anyway.
    if (const std::string hinweis = gebuehrBefreitHinweis(liga, liga.Paarungen[half][nummer]); !hinweis.empty())
        sitzung_.dialoge().information(hinweis);
    // Each call reloads the amount from the league and puts the addressee back on the first entry,
    // so earlier edits left in the box do not carry over.
    betrag_->setText(qt(gebuehrBetrag(liga)));
    adressat_->setCurrentIndex(0);
    show();
    betrag_->setFocus();
}

void GebuehrFeld::betragSpeichern()
{
    const std::string betrag = utf8(betrag_->text());
    // An unchanged amount returns here, so no edit is recorded in the session.
    if (sitzung_.liga().Gebuehr == betrag)
        return;
    sitzung_.bearbeiten(
        "Gebühr geändert", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) { liga.Gebuehr.setzen(betrag); });
}

void GebuehrFeld::einfordern(int seite)
{
    betragSpeichern();
    // The wait cursor is restored on the success path and in the DocxFehler handler, each time
    // before a dialog can appear.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const auto brief = gebuehrenbriefErstellen(sitzung_, half_, nummer_, seite, adressat_->currentIndex());
        QApplication::restoreOverrideCursor();
        // A false return means the document could not be shown; the message quotes the file's
        // path.
        if (!dokumentOeffnen(brief))
            sitzung_.dialoge().fehler("Das Word-Dokument konnte nicht angezeigt werden :\r\r" + brief.string());
    } catch (const DocxFehler& f) {
        QApplication::restoreOverrideCursor();
        sitzung_.dialoge().fehler(std::string("Es trat ein Fehler beim Export auf : \r\r") + f.what());
    }
    hide();
}

}  // namespace brax
