/*
 * Owns the session and the main window and runs the start sequence. erstellen builds the session,
 * and starten schedules StartTimer. StartTimer either shows the main window with the command-line
 * league or shows the intro. Closing the intro leads to IntroClose and the file screen. Both paths
 * end by emitting bereit.
 */
#include "app/ui/Programm.h"

#include "app/Hauptmenueregeln.h"
#include "app/Startablauf.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/THauptmenue.h"
#include "app/ui/TIntro.h"
#include "core/Dialoge.h"
#include "ui/Fensterhilfen.h"

#include <QScreen>
#include <QTimer>

namespace brax {

std::unique_ptr<Programm> Programm::erstellen(const Start& start, Dialoge& dialoge)
{
    auto sitzung = sitzungStarten(start.programmPfad, dialoge, start.uhr);
    if (!sitzung)
        return nullptr;
    // The constructor is private, so make_unique cannot reach it and plain new is used.
    return std::unique_ptr<Programm>(new Programm(std::move(sitzung), start.argumente));
}

Programm::Programm(std::unique_ptr<Sitzung> sitzung, std::vector<std::string> argumente)
    : sitzung_(std::move(sitzung))
    , haupt_(std::make_unique<THauptmenue>(*sitzung_))
    , argumente_(std::move(argumente))
{
    // Passes the main window's beendet on as this object's own signal.
    connect(haupt_.get(), &THauptmenue::beendet, this, &Programm::beendet);
}

Programm::~Programm() = default;

void Programm::starten()
{
    // The single-shot timer runs StartTimer only once the event loop is running.
    QTimer::singleShot(10, this, &Programm::StartTimer);
}

void Programm::StartTimer()
{
    const auto liga = startLiga(argumente_);
    haupt_->zentrieren();
    if (startLigaLaden(*sitzung_, liga) == StartAnzeige::Hauptmenue) {
        // *liga is dereferenced only here; Hauptmenue is returned only when a league was given.
        haupt_->ligaBeschriftungSetzen(qt(ligaBeschriftung(*liga)));
        haupt_->ligaAnzeigen();
        haupt_->show();
        emit bereit();
        return;
    }
    haupt_->hide();
    // The intro is parented to the main window and deletes itself when closed.
    intro_ = new TIntro(haupt_.get());
    intro_->setAttribute(Qt::WA_DeleteOnClose);
    connect(intro_, &QDialog::finished, this, &Programm::IntroClose);
    intro_->show();
}

void Programm::IntroClose()
{
    // The screen is read before the intro is scheduled for deletion. intro_ is cleared so that
    // intro() reports no intro from now on.
    const QScreen* bildschirm = intro_->screen();
    intro_->deleteLater();
    intro_ = nullptr;
    // A null screen skips the large-font warning.
    if (bildschirm && grosseSchriften(bildschirm->logicalDotsPerInchX()))
        sitzung_->dialoge().information("Wie haben auf Ihrem System \"große Schriften\" eingestellt.\r"
                                        "Dies kann unter Umständen zu Fehldarstellungen führen.");
    haupt_->ligaAnzeigen();
    haupt_->dateiVerwaltung().startAnsicht();
    emit bereit();
}

}  // namespace brax
