#pragma once

#include "core/Datum.h"
#include "online/OnlineEinstellungen.h"
#include "online/SoapDienst.h"
#include "online/SyncHilfe.h"
#include "online/SyncListen.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Schluesselbund;
class Sitzung;

// What the main window's online-lock label does after a synchronisation.
struct Sperranzeige {
    enum class Aktion { Keine, Zeigen, Verbergen };
    Aktion aktion = Aktion::Keine;
    std::string text;
};

// "Die Online-Staffel ist bis HH:MM gesperrt !" for the time one hour after `jetzt`.
std::string sperrText(Datum jetzt);

// The synchronisation screen without its widgets: the login, the division
// list and the two directions of the exchange. The screen copies its fields
// into Gruppe, Benutzer, Passwort and Merken, calls the operations and shows
// the state read back; every message goes through the session's dialogs.
class ScorbexAbgleich {
public:
    ScorbexAbgleich(Sitzung& sitzung, OnlineEinstellungen einstellungen, Schluesselbund& schluessel);

    std::string Gruppe;
    std::string Benutzer;
    std::string Passwort;
    bool Merken = false;  // "Daten merken und beim nächsten mal automatisch einfügen"

    // Opening: the remembered login, the first page, nothing to synchronise yet.
    void oeffnen();
    // Leaving: remembers the login or forgets it. False when Data.ini cannot be written.
    bool verlassen();

    // "Daten vom Server holen": asks, then fills gruppen(). True when the list
    // was filled (the screen selects its first entry and drops it down).
    bool gruppenLaden();
    const std::vector<std::string>& gruppen() const { return gruppen_; }

    // "Am Server anmelden" / "Abmelden".
    void anmeldenKlick();
    bool angemeldet() const { return sitzungsNummer_ != 0; }
    int sitzungsNummer() const { return sitzungsNummer_; }
    std::string knopfText() const { return angemeldet() ? "Abmelden" : "Am Server anmelden"; }

    // Another division chosen in the box.
    void staffelWaehlen(std::size_t index);
    const std::vector<StaffelEintrag>& staffeln() const { return staffeln_; }
    std::optional<std::size_t> auswahl() const { return auswahl_; }
    const StaffelZustand& zustand() const { return zustand_; }
    Eintragsstil stil(std::size_t index) const;

    // "Daten von Scorbex HOLEN" / "Daten zu Scorbex SCHICKEN".
    Sperranzeige abgleichen(Richtung richtung);
    // The two action pictures; hidden while nothing can be synchronised.
    bool bilderSichtbar() const { return bilderSichtbar_; }
    Richtung vorgabe() const { return vorgabe_; }

    SyncSeite seite() const { return seite_; }
    std::string hilfe() const { return syncHilfe(seite_); }

private:
    void abmelden();
    void anmelden();
    void staffelWechsel();
    void holen(const DateiAuftrag& auftrag, Sperranzeige& anzeige);
    std::string kurzname() const;

    Sitzung& sitzung_;
    OnlineEinstellungen einstellungen_;
    Schluesselbund& schluessel_;
    SoapDienst dienst_;

    std::vector<std::string> gruppen_;
    int sitzungsNummer_ = 0;
    std::string anmeldeGruppe_;
    std::vector<StaffelEintrag> staffeln_;
    std::optional<std::size_t> auswahl_;
    StaffelZustand zustand_;
    bool bilderSichtbar_ = false;
    Richtung vorgabe_ = Richtung::Schicken;
    SyncSeite seite_ = SyncSeite::Verbindungsdaten;
};

}  // namespace brax
