/*
 * Loads and saves the remembered login. Group and user name go to Data.ini in the program folder,
 * and the password goes to the credential store behind Schluesselbund, under
 * kOnlineSchluesseldienst with the user name as account. Reading falls back from the file to the
 * store. Writing first clears store entries that no longer belong to the remembered user, then
 * rewrites the three keys.
 */
#include "online/SyncAnmeldedaten.h"

#include "core/IniDatei.h"
#include "online/Schluesselbund.h"

namespace brax {

namespace {

constexpr const char* kAbschnitt = "Scorbex";

std::filesystem::path dataIni(const std::filesystem::path& programmPfad)
{
    return programmPfad / "Data.ini";
}

}  // namespace

std::optional<Anmeldedaten> anmeldedatenLesen(const std::filesystem::path& programmPfad, Schluesselbund& schluessel)
{
    std::error_code ec;
    // An existence check that fails with an error counts the same as no file.
    if (!std::filesystem::exists(dataIni(programmPfad), ec))
        return std::nullopt;
    const IniDatei ini = IniDatei::lesen(dataIni(programmPfad));
    Anmeldedaten d;
    d.Gruppe = ini.wert(kAbschnitt, "Gruppe").value_or("");
    d.Benutzer = ini.wert(kAbschnitt, "Benutzer").value_or("");
    d.Passwort = ini.wert(kAbschnitt, "Passwort").value_or("");
    // A password still standing in the file wins; the store is asked only when there is a user
    // name to look it up under.
    if (d.Passwort.empty() && !d.Benutzer.empty())
        d.Passwort = schluessel.lesen(kOnlineSchluesseldienst, d.Benutzer).value_or("");
    return d;
}

bool anmeldedatenSchreiben(
    const std::filesystem::path& programmPfad, const Anmeldedaten& daten, bool merken, Schluesselbund& schluessel)
{
    IniDatei ini = IniDatei::lesen(dataIni(programmPfad));
    const std::string bisher = ini.wert(kAbschnitt, "Benutzer").value_or("");
    // The previous user's stored password goes when nothing is to be remembered or the user
    // changed. For example, with "a" stored and "b" given with merken, a's entry is removed and
    // b's is then saved.
    if (!bisher.empty() && (!merken || bisher != daten.Benutzer))
        schluessel.loeschen(kOnlineSchluesseldienst, bisher);
    if (merken && !daten.Benutzer.empty()) {
        if (daten.Passwort.empty())
            schluessel.loeschen(kOnlineSchluesseldienst, daten.Benutzer);
        else
            schluessel.speichern(kOnlineSchluesseldienst, daten.Benutzer, daten.Passwort);
    }
    ini.setzen(kAbschnitt, "Gruppe", merken ? daten.Gruppe : "");
    ini.setzen(kAbschnitt, "Benutzer", merken ? daten.Benutzer : "");
    ini.setzen(kAbschnitt, "Passwort", "");
    return static_cast<bool>(ini.schreiben(dataIni(programmPfad)));
}

}  // namespace brax
