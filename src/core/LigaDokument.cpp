/*
 * Holds the league record with edit transactions, undo and redo, and change notices. liga_ is the
 * live record, and stand_ the state after the last committed edit. The outermost beginnen
 * refreshes stand_ when it has gone stale. beenden either copies stand_ back on failure or stores
 * the byte difference as a history step and brings stand_ level. Undo and redo apply a step's
 * difference to both copies, so outside an edit the two stay equal. Observers added by beobachten
 * get each Mitteilung until the Abo returned for them is destroyed or assigned over.
 */
#include "core/LigaDokument.h"

#include <cassert>
#include <cstring>
#include <span>

namespace brax {

namespace {

std::span<std::byte> bytes(LigaDaten& liga)
{
    return {reinterpret_cast<std::byte*>(&liga), kLigaGroesse};
}

}  // namespace

// The current subscription is dropped first. The source's dokument_ is set to null, so its
// destructor does not unsubscribe the one taken over.
Abo& Abo::operator=(Abo&& anderes) noexcept
{
    if (this != &anderes) {
        if (dokument_)
            dokument_->abmelden(nummer_);
        dokument_ = std::exchange(anderes.dokument_, nullptr);
        nummer_ = anderes.nummer_;
    }
    return *this;
}

Abo::~Abo()
{
    if (dokument_)
        dokument_->abmelden(nummer_);
}

// stand_ is zeroed as well, so both copies start equal.
LigaDokument::LigaDokument()
    : liga_(std::make_unique<LigaDaten>())  // value-initialised: all bytes zero
    , stand_(std::make_unique<LigaDaten>())
{
}

LigaDokument::~LigaDokument() = default;

// Without abschliessen, the destructor ends the edit as failed.
LigaDokument::Bearbeitung::Bearbeitung(LigaDokument& dokument, std::string_view name, const Aenderung& aenderung)
    : dokument_(dokument)
{
    dokument_.beginnen(name, aenderung);
}

LigaDokument::Bearbeitung::~Bearbeitung()
{
    if (!fertig_)
        dokument_.beenden(false);
}

void LigaDokument::Bearbeitung::abschliessen()
{
    fertig_ = true;
    dokument_.beenden(true);
}

void LigaDokument::beginnen(std::string_view name, const Aenderung& aenderung)
{
    // A nested edit only widens the outer Aenderung; the outer name and snapshot stay.
    if (tiefe_++ > 0) {
        aenderung_.erweitern(aenderung);
        return;
    }
    // stand_ is copied only when neuBegonnen has marked it stale.
    if (standVeraltet_) {
        std::memcpy(stand_.get(), liga_.get(), kLigaGroesse);
        standVeraltet_ = false;
    }
    name_.assign(name);
    aenderung_ = aenderung;
}

void LigaDokument::beenden(bool erfolgreich)
{
    assert(tiefe_ > 0);
    // An inner end only counts down; the outermost end's success decides what happens to the
    // bytes.
    if (--tiefe_ > 0)
        return;
    if (!erfolgreich) {
        // An edit that failed half-way leaves nothing behind.
        std::memcpy(liga_.get(), stand_.get(), kLigaGroesse);
        return;
    }
    Bytedifferenz differenz = Bytedifferenz::zwischen(bytes(*stand_), bytes(*liga_));
    // An edit that changed no byte adds no step, sends no notice and leaves the saved state alone.
    if (differenz.leer())
        return;
    // Applying the difference to stand_ brings it level with liga_ without a full copy.
    differenz.wiederholen(bytes(*stand_));
    verlauf_.hinzufuegen({name_, aenderung_, std::move(differenz)});
    gesichert_ = false;
    mitteilen({Anlass::Bearbeitung, name_, aenderung_, gesichert_});
}

void LigaDokument::neuBegonnen()
{
    // Must run outside an edit; clearing the history keeps undo from reaching into the previous
    // league.
    assert(tiefe_ == 0);
    // The first edit takes the copy: loading stays a single read.
    standVeraltet_ = true;
    verlauf_.leeren();
    mitteilen({Anlass::NeueDaten, {}, Aenderung::alles(), gesichert_});
}

bool LigaDokument::rueckgaengig()
{
    assert(tiefe_ == 0);
    const Schritt* schritt = verlauf_.rueckgaengig();
    if (!schritt)
        return false;
    // Both copies get the change, so the next edit's difference starts from the undone state.
    schritt->differenz.rueckgaengig(bytes(*liga_));
    schritt->differenz.rueckgaengig(bytes(*stand_));
    gesichert_ = false;
    mitteilen({Anlass::Rueckgaengig, schritt->name, schritt->aenderung, gesichert_});
    return true;
}

bool LigaDokument::wiederholen()
{
    assert(tiefe_ == 0);
    const Schritt* schritt = verlauf_.wiederholen();
    if (!schritt)
        return false;
    schritt->differenz.wiederholen(bytes(*liga_));
    schritt->differenz.wiederholen(bytes(*stand_));
    gesichert_ = false;
    mitteilen({Anlass::Wiederholung, schritt->name, schritt->aenderung, gesichert_});
    return true;
}

void LigaDokument::speicherstand(bool gesichert)
{
    // A notice goes out only when the state actually changes.
    if (gesichert_ == gesichert)
        return;
    gesichert_ = gesichert;
    mitteilen({Anlass::Speicherstand, {}, Aenderung::alles(), gesichert_});
}

void LigaDokument::bildschirmGeoeffnet(Bildschirm)
{
    ungesichertMarkieren();
}

bool LigaDokument::bildschirmGeschlossen(Bildschirm bildschirm)
{
    // Closing Statistik, or closing any screen while no autosave is set, counts as success.
    if (bildschirm == Bildschirm::Statistik || !zwischenspeichern_)
        return true;
    return zwischenspeichern_();
}

Abo LigaDokument::beobachten(Beobachter beobachter)
{
    // Numbers only grow and are never reused, so a stale Abo cannot remove a later observer.
    const int nummer = naechsterBeobachter_++;
    beobachter_.emplace_back(nummer, std::move(beobachter));
    return Abo(this, nummer);
}

void LigaDokument::abmelden(int nummer)
{
    // An unknown number removes nothing.
    std::erase_if(beobachter_, [nummer](const auto& b) { return b.first == nummer; });
}

void LigaDokument::mitteilen(const Mitteilung& mitteilung)
{
    // A copy: an observer may subscribe or leave while it is told.
    const auto alle = beobachter_;
    for (const auto& [nummer, beobachter] : alle)
        beobachter(mitteilung);
}

}  // namespace brax
