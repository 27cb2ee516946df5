/*
 * Implements FtpTransfer's session, browsing and deletion steps on top of FtpClient. The
 * constructor routes the client's status texts into the log and the destructor removes that hook.
 * protokollieren appends each line to protokoll_ and forwards it to beiProtokoll. zeilen_ mirrors
 * the current server folder: it is cleared on login and logout, and rebuilt by listen after each
 * successful change of folder and after deletions. Row indices from the screen are checked against
 * zeilen_ before use.
 */
#include "online/FtpTransfer.h"

#include "core/Dialoge.h"

#include <algorithm>

namespace brax {

FtpTransfer::FtpTransfer(FtpClient& client, Dialoge& dialoge)
    : client_(client)
    , dialoge_(dialoge)
{
    // The lambda holds this; the destructor clears it so the client cannot call into a destroyed
    // FtpTransfer.
    client_.ereignisse.status = [this](const std::string& text) { protokollieren(text); };
}

FtpTransfer::~FtpTransfer()
{
    client_.ereignisse.status = nullptr;
}

void FtpTransfer::protokollieren(const std::string& zeile)
{
    // The line is stored first, so the log is complete even when no screen listens.
    protokoll_.push_back(zeile);
    if (beiProtokoll)
        beiProtokoll(zeile);
}

bool FtpTransfer::anmelden(const FtpProfil& profil)
{
    FtpZugang zugang;
    zugang.server = profil.server;
    zugang.port = profil.port;
    zugang.benutzer = profil.benutzer;
    zugang.passwort = profil.passwort;
    zugang.passiv = profil.passiv;
    zugang.ascii = profil.ascii;
    // Rows of an earlier session are dropped before connecting, so a failed login shows an empty
    // list.
    zeilen_.clear();
    startverzeichnis_ = profil.startverzeichnis;
    if (const FtpErgebnis e = client_.verbinden(zugang); !e) {
        dialoge_.fehler(e.fehler);
        return false;
    }
    // A start folder that cannot be entered has logged its failure already.
    if (ordnerWechseln(startverzeichnis_))
        protokollieren("Verzeichnis gewechselt : " + startverzeichnis_);
    return true;
}

void FtpTransfer::listen()
{
    zeilen_.clear();
    const std::string& ordner = client_.aktuellerOrdner();
    // The parent row is added only below the root, and it is marked eltern so that opening and
    // deleting treat it apart from real entries.
    if (!ordner.empty() && ordner != "/")
        zeilen_.push_back({"<..>", 0, true, true});
    std::vector<FtpEintrag> eintraege;
    // A failed listing leaves only the parent row, and the error goes to the log.
    if (const FtpErgebnis e = client_.auflisten(eintraege); !e) {
        protokollieren(e.fehler);
        return;
    }
    for (auto& eintrag : eintraege)
        zeilen_.push_back({std::move(eintrag.name), eintrag.groesse, eintrag.istOrdner, false});
}

// By value: callers pass the start folder, which a successful change replaces.
bool FtpTransfer::ordnerWechseln(std::string ziel)  // NOLINT(performance-unnecessary-value-param)
{
    if (!client_.wechseln(ziel)) {
        protokollieren("Verzeichnis nicht gewechselt : " + ziel);
        return false;
    }
    // The folder is read back from the server, so after ".." the field shows the real path rather
    // than "..".
    startverzeichnis_ = client_.aktuellerOrdner();
    listen();
    protokollieren("Verzeichnis gewechselt : " + ziel);
    return true;
}

void FtpTransfer::zeileOeffnen(std::size_t zeile)
{
    if (!client_.verbunden() || zeile >= zeilen_.size())
        return;
    // A copy, because ordnerWechseln rebuilds zeilen_ and a reference would then dangle.
    const FtpZeile z = zeilen_[zeile];
    if (z.eltern)
        nachOben();
    else if (z.istOrdner)
        ordnerWechseln(z.name);
}

void FtpTransfer::nachOben()
{
    if (client_.verbunden())
        ordnerWechseln("..");
}

bool FtpTransfer::loeschenMoeglich(const std::vector<std::size_t>& auswahl) const
{
    // An empty selection, or one holding only the parent row or out-of-range indices, gives false.
    return std::ranges::any_of(auswahl, [&](std::size_t i) { return i < zeilen_.size() && !zeilen_[i].eltern; });
}

void FtpTransfer::dateienLoeschen(const std::vector<std::size_t>& auswahl)
{
    if (!dialoge_.frageJaNein("Sollen die Dateien wirklich gelöscht werden ?"))
        return;
    // Sorting and removing duplicates means each row is handled once: {3, 1, 3} becomes {1, 3}.
    // The indices stay valid because zeilen_ is rebuilt only after the loop.
    std::vector<std::size_t> reihe = auswahl;
    std::ranges::sort(reihe);
    reihe.erase(std::unique(reihe.begin(), reihe.end()), reihe.end());

    bool geloescht = false;
    for (const std::size_t i : reihe) {
        if (i >= zeilen_.size() || zeilen_[i].eltern)
            continue;
        const FtpZeile& z = zeilen_[i];
        if (z.istOrdner) {
            // A folder that cannot be removed is reported and the rest go on; a file that cannot
            // be deleted stops the loop.
            if (const FtpErgebnis e = client_.ordnerEntfernen(z.name); !e) {
                dialoge_.fehler("Das Verzeichnis konnte nicht gelöscht werden :\r" + e.fehler);
                continue;
            }
        } else if (!client_.dateiLoeschen(z.name)) {
            dialoge_.fehler("Es trat ein Fehler beim Löschen auf !");
            break;
        }
        geloescht = true;
    }
    // Also after an error: the listing must not show what is gone.
    if (geloescht)
        listen();
}

void FtpTransfer::transferAbbrechen()
{
    // abmelden then clears the rows, so no listing of the aborted session remains.
    client_.abbrechen();
    protokollieren("Transfer manuell abgebrochen");
    abmelden();
}

void FtpTransfer::abmelden()
{
    // A running transfer is stopped before logging off.
    client_.abbrechen();
    client_.abmelden();
    zeilen_.clear();
}

}  // namespace brax
