/*
 * Drives the synchronisation screen between the open league and the online service. oeffnen
 * restores the remembered login. anmelden calls CheckLogIn and keeps the session number, which
 * marks being logged in, and the division list. It preselects the division matching the league's
 * short name, and staffelWechsel derives that division's state, which gates abgleichen. abgleichen
 * asks first, then either uploads the league or takes the server data into it as an undoable edit,
 * clearing the temporary sync files around the exchange; verlassen drops the session and stores or
 * forgets the login.
 */
#include "online/Sync.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "online/OnlineHttp.h"
#include "online/SyncAnmeldedaten.h"
#include "online/SyncDateien.h"
#include "online/SyncDownload.h"
#include "online/SyncUpload.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace brax {

namespace {

constexpr const char* kListenFehler = "Achtung es trat folgender Fehler auf :\r";
constexpr const char* kVerbindungsHinweis
    = "1.) Haben sie eine Internetverbundung hergestellt ?\r2.) Ist Port 80 an ihrer Firewall freigegeben ?";

}  // namespace

// Adds one hour to the day count and takes the time of day in milliseconds, wrapped into
// 0..86399999 even for negative values; for example a day count ending in .5 gives 46800000 ms,
// shown as 13:00.
std::string sperrText(Datum jetzt)
{
    const long long ms = std::llround((jetzt.tage + 1.0 / 24.0) * 86400000.0);
    const long long imTag = ((ms % 86400000) + 86400000) % 86400000;
    // Room for HH:MM and the terminating zero.
    char zeit[8];
    std::snprintf(zeit, sizeof zeit, "%02lld:%02lld", imTag / 3600000, imTag / 60000 % 60);
    return std::string("Die Online-Staffel ist bis ") + zeit + " gesperrt !";
}

ScorbexAbgleich::ScorbexAbgleich(Sitzung& sitzung, OnlineEinstellungen einstellungen, Schluesselbund& schluessel)
    : sitzung_(sitzung)
    , einstellungen_(std::move(einstellungen))
    , schluessel_(schluessel)
    , dienst_(einstellungen_.SoapBasis)
{
}

std::string ScorbexAbgleich::kurzname() const
{
    return sitzung_.liga().Kurzname.text();
}

void ScorbexAbgleich::oeffnen()
{
    // When nothing is read the fields keep their values; Merken turns on only if some remembered
    // field is not empty.
    if (const auto daten = anmeldedatenLesen(sitzung_.ordner.ProgrammPfad, schluessel_)) {
        Gruppe = daten->Gruppe;
        Benutzer = daten->Benutzer;
        Passwort = daten->Passwort;
        Merken = !Gruppe.empty() || !Benutzer.empty() || !Passwort.empty();
    }
    seite_ = SyncSeite::Verbindungsdaten;
    vorgabe_ = Richtung::Schicken;
    bilderSichtbar_ = false;
    // The division state is reset, so nothing can be synchronised until a login selects a
    // division.
    zustand_ = {};
}

bool ScorbexAbgleich::verlassen()
{
    // The login ends here; the service is not told.
    sitzungsNummer_ = 0;
    return anmeldedatenSchreiben(sitzung_.ordner.ProgrammPfad, {Gruppe, Benutzer, Passwort}, Merken, schluessel_);
}

bool ScorbexAbgleich::gruppenLaden()
{
    Dialoge& dialoge = sitzung_.dialoge();
    // Answering No leaves the previous list untouched.
    if (!dialoge.frageJaNein("Wollen Sie alle verfügbaren Verbände vom Server einlesen ?"))
        return false;
    std::string antwort;
    try {
        antwort = dienst_.GetAllGroups();
    } catch (const OnlineFehler& e) {
        dialoge.fehler(e.what());
        return false;
    }
    // gruppenLesen gives nothing for an answer it cannot read, and that answer is then shown as
    // the error text.
    const auto gruppen = gruppenLesen(antwort);
    if (!gruppen) {
        dialoge.fehler(kListenFehler + antwort);
        return false;
    }
    if (gruppen->empty()) {
        dialoge.fehler(std::string(kListenFehler) + "Die Liste vom Server war leer.");
        return false;
    }
    gruppen_ = *gruppen;
    return true;
}

void ScorbexAbgleich::anmeldenKlick()
{
    if (angemeldet())
        abmelden();
    else
        anmelden();
}

void ScorbexAbgleich::abmelden()
{
    sitzungsNummer_ = 0;
    bilderSichtbar_ = false;
    sitzung_.dialoge().information("Sie sind jetzt wieder abgemeldet !");
}

void ScorbexAbgleich::anmelden()
{
    Dialoge& dialoge = sitzung_.dialoge();
    std::string antwort;
    try {
        antwort = dienst_.CheckLogIn(Gruppe, Benutzer, Passwort);
    } catch (const OnlineFehler&) {
        // Any OnlineFehler, a fault included, is reported as the service not being found, with the
        // connection hints.
        dialoge.fehler(std::string("Achtung der Webservice konnte nicht gefunden werden !\r\r") + kVerbindungsHinweis
                       + "\r\rBitte probieren sie später noch einmal. Sollte das Problem\r"
                         "weiterhin bestehen, wenden sie sich bitte an Vardel Software.");
        return;
    }
    // An answer without the #*# marker is taken as the service's own message and shown as it is.
    if (!antwort.starts_with("#*#")) {
        dialoge.fehler(kListenFehler + antwort);
        return;
    }
    auto liste = staffelListeLesen(antwort);
    if (!liste) {
        dialoge.fehler(std::string(kListenFehler) + "Die Liste der Staffel wurde nicht korrekt geladen !");
        return;
    }
    // A non-zero session number is what angemeldet() tests; the group is kept apart so later file
    // requests use the group logged in with, even if Gruppe is edited afterwards.
    sitzungsNummer_ = liste->Sitzung;
    anmeldeGruppe_ = Gruppe;
    dialoge.information("Sie sind jetzt am Server angemeldet !\rBitte wählen Sie eine Staffel für den Abgleich aus !");
    seite_ = SyncSeite::Datenabgleich;
    staffeln_ = std::move(liste->Staffeln);
    auswahl_.reset();
    // startStaffel picks the entry to preselect for the league's short name; with no entries
    // auswahl_ stays empty.
    if (!staffeln_.empty())
        auswahl_ = startStaffel(staffeln_, kurzname());
    staffelWechsel();
}

void ScorbexAbgleich::staffelWaehlen(std::size_t index)
{
    // An index outside the list is ignored.
    if (index < staffeln_.size()) {
        auswahl_ = index;
        staffelWechsel();
    }
}

void ScorbexAbgleich::staffelWechsel()
{
    // Without any division there is nothing to show or synchronise.
    zustand_ = auswahl_ ? staffelZustand(staffeln_[*auswahl_], kurzname()) : StaffelZustand{};
    // The pictures follow whether the division can be synchronised; the default direction is only
    // taken from a synchronisable division, otherwise the previous one stays.
    bilderSichtbar_ = zustand_.Abgleichbar;
    if (zustand_.Abgleichbar)
        vorgabe_ = zustand_.Vorgabe;
}

Eintragsstil ScorbexAbgleich::stil(std::size_t index) const
{
    // at() throws for an index outside the list.
    return staffelStil(staffeln_.at(index), kurzname());
}

Sperranzeige ScorbexAbgleich::abgleichen(Richtung richtung)
{
    Sperranzeige anzeige;
    // Without a login, a selection and a synchronisable division nothing happens and the label is
    // left as it is.
    if (!angemeldet() || !auswahl_ || !zustand_.Abgleichbar)
        return anzeige;
    Dialoge& dialoge = sitzung_.dialoge();
    const StaffelEintrag& staffel = staffeln_[*auswahl_];
    // The access code goes as Loggy, together with the group logged in with; BRAXVersion keeps its
    // default.
    const DateiAuftrag auftrag{einstellungen_.Zugangscode, anmeldeGruppe_, staffel.StaffelID, staffel.Datei};

    // The pictures stay hidden while the question and the exchange run.
    bilderSichtbar_ = false;
    const bool ja = dialoge.frageJaNein(
        richtung == Richtung::Schicken ? "Achtung ! Die Server-Daten werden jetzt durch die BRAX-Daten überschrieben !"
                                       : "Achtung ! Ihre Daten werden jetzt durch die Scorbex-Daten überschrieben!\r\r"
                                         "Die Online-Staffel wird zum Schutz vor Datenverlust für 1 Stunde gesperrt.\r"
                                         "Sie können sie Sperre durch einen Abgleich ZUM Server wieder aufheben.");
    if (ja) {
        std::error_code ec;
        // An error creating the temp folder is ignored here; old sync files are removed before the
        // exchange so none is taken for new data.
        std::filesystem::create_directories(sitzung_.ordner.TempPfad, ec);
        syncDateienLoeschen(sitzung_);
        try {
            if (richtung == Richtung::Holen) {
                holen(auftrag, anzeige);
            } else if (LgaToServer(sitzung_, dienst_, einstellungen_, auftrag)) {
                dialoge.information("Der Abgleich wurde erfolgreich durchgeführt !");
                anzeige.aktion = Sperranzeige::Aktion::Verbergen;
            } else {
                // A failed upload keeps its files for a look until the next synchronisation.
                bilderSichtbar_ = true;
                // Returns before the cleanup below, leaving the files in place.
                return anzeige;
            }
        } catch (const std::exception& e) {
            dialoge.fehler(e.what());
            dialoge.fehler(
                std::string("Achtung der Webservice konnte nicht ausgeführt werden !\r\r") + kVerbindungsHinweis);
        }
    }
    // Reached after success, refusal or error: the pictures come back and the temp files are
    // removed.
    bilderSichtbar_ = true;
    syncDateienLoeschen(sitzung_);
    return anzeige;
}

void ScorbexAbgleich::holen(const DateiAuftrag& auftrag, Sperranzeige& anzeige)
{
    // A failed download or an unreadable server league returns without touching the league or the
    // label.
    if (!ServerToLga(sitzung_, dienst_, einstellungen_, auftrag))
        return;
    const auto server = serverLigaLesen(sitzung_);
    if (!server)
        return;
    // The files go before the edit, since the server data has already been read into server.
    syncDateienLoeschen(sitzung_);
    // An edit like any other: the record now differs from its file, and the takeover can be undone.
    sitzung_.bearbeiten(
        "Abgleich vom Server übernommen", Aenderung::alles(), [&](LigaDaten& liga) { CopyValuesToLga(liga, *server); });
    sitzung_.dialoge().information(
        "Der Abgleich wurde erfolgreich durchgeführt !\r\rBitte beachten sie, dass die Online Bearbeitung der Staffel\r"
        "für 1 STUNDE gesperrt wird. Dies ermöglich Ihnen\rin dieser Zeit eine sichere Arbeit ohne Datenverlust.\r\r"
        "Die Sperre wird automatisch oder durch einen\rAbgleich ZUM Server aufgehoben.");
    // Only a completed fetch shows the lock label, with the time one hour from now.
    anzeige.aktion = Sperranzeige::Aktion::Zeigen;
    anzeige.text = sperrText(sitzung_.jetzt());
}

}  // namespace brax
