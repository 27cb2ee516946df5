/*
 * About dialog built entirely in the constructor: the program icon, name and version, a
 * description with an external link, and a close button. zeigenUeber re-parents the one instance
 * to whichever window opens it before showing it, so the same dialog appears over either opener.
 */
#include "app/ui/TCredits.h"

#include "core/Version.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TCredits::TCredits(QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("Credits"));
    setWindowTitle(QStringLiteral("Credits"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(26, 22, 26, 18);
    spalte->setSpacing(14);

    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(16);
    auto* bild = new QLabel(this);
    // The icon is drawn as a 72×72 pixmap and kept at the top of the header row.
    bild->setPixmap(programmSymbol().pixmap(72, 72));
    kopf->addWidget(bild, 0, Qt::AlignTop);
    auto* titel = new QLabel(QStringLiteral("<div style='font-size:18pt; font-weight:bold; color:#1d4e89'>BRAX</div>"
                                            "<div style='color:#5b6b7f'>Staffelverwaltung für Tischtennis"
                                            "<br>Version %1</div>")
                                 .arg(QLatin1String(kVersion)),
        this);
    kopf->addWidget(titel, 1);
    spalte->addLayout(kopf);

    auto* text = new QLabel(
        QStringLiteral("<p>BRAX führt eine ganze Saison einer Tischtennis-Staffel: Mannschaften, Spieler, "
                       "Spielplan, Ergebnisse, Tabellen und Ranglisten – und veröffentlicht sie als "
                       "Internetseiten, Dokumente und Exporte.</p>"
                       "<p><b>Vardel Software</b><br>Kontakt über die Homepage "
                       "<a href='https://www.vardel-software.de/'>www.vardel-software.de</a></p>"
                       "<p style='color:#5b6b7f'>Gebaut mit Qt 6. Die Bilder sind eigene Zeichnungen.</p>"),
        this);
    text->setWordWrap(true);
    // Clicking the link hands it to the desktop browser; no handler of its own is needed.
    text->setOpenExternalLinks(true);
    // A minimum width keeps word wrap from squeezing the text into a tall, narrow column.
    text->setMinimumWidth(380);
    spalte->addWidget(text);

    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    zeile->addWidget(schliessen);
    spalte->addLayout(zeile);
}

void TCredits::zeigenUeber(QWidget* oeffner)
{
    // setParent resets the window flags, so passing the current ones keeps it a dialog window. The
    // call is skipped when the opener is already the parent.
    if (parentWidget() != oeffner)
        setParent(oeffner, windowFlags());
    ueberOeffnen(this);
}

}  // namespace brax
