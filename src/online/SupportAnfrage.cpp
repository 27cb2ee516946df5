/*
 * Prepares and sends support mails. supportVorgaben and the sender helpers fill the dialog from
 * the mode and the league manager. supportText builds the body from the message lines and a footer
 * with the program version and the Windows name. SupportAnfrageSenden assembles a Mail with
 * optional attachments, sends it with the given mail settings and password, and reports the
 * outcome through the dialogs.
 */
#include "online/SupportAnfrage.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/Version.h"
#include "online/MailVersand.h"
#include "online/SupportEinstellungen.h"

namespace brax {

SupportVorgaben supportVorgaben(SupportModus modus)
{
    // Each mode gives title, subject and the opening message lines; every mode but Fehlfunktion
    // gets the general request texts.
    if (modus == SupportModus::Fehlfunktion)
        return {"Fehlfunktion von BRAX melden", "Fehlfunktion von BRAX melden",
            {"Hallo VRDX-Team !", "Ich möchte eine Fehlfunktion von BRAX melden :"}};
    return {"Supportanfrage an VRDX", "Supportanfrage zu BRAX",
        {"Hallo VRDX-Team !", "Ich habe eine Supportanfrage zu BRAX :"}};
}

std::string supportAbsenderName(const LigaDaten& liga)
{
    // First name, a space and surname; with both empty this is a single space.
    return liga.Staffelleiter.Vorname.text() + " " + liga.Staffelleiter.Name.text();
}

std::string supportAbsenderEmail(const LigaDaten& liga)
{
    return liga.Staffelleiter.Email.text();
}

std::filesystem::path supportAnhangVorschlag(const Sitzung& sitzung)
{
    return sitzung.ordner.FilesPfad / (sitzung.liga().Kurzname.text() + ".Lga");
}

std::string windowsName(const WindowsVersion& v)
{
    using P = WindowsVersion::Plattform;
    // The NT family goes by major and minor: major 6 or above gives Vista, 5.0 gives 2000, any
    // other 5.x gives XP, and anything lower gives NT.
    if (v.plattform == P::NT) {
        if (v.major >= 6)
            return "Windows Vista";
        if (v.major == 5)
            return v.minor == 0 ? "Windows 2000" : "Windows XP";
        return "Windows NT";
    }
    if (v.plattform == P::Win9x) {
        // Bits 16 to 23 of build; for example a value of 10 gives Windows 98 and 4 gives Windows
        // 95, as long as build stays within the limit tested next.
        const unsigned b = (v.build >> 16) & 0xFF;
        if (b >= 90 || v.build > 83886079u)
            return "Windows Millennium";
        return b >= 10 ? "Windows 98" : "Windows 95";
    }
    return {};
}

// A default WindowsVersion has the platform Andere, for which windowsName returns an empty string.
std::string laufendesWindows()
{
    // Only Windows has a name to report; elsewhere the line stays empty.
    return windowsName({});
}

std::string supportText(const SupportAnfrage& anfrage, const std::string& windows)
{
    std::string text;
    // Every line ends in CR LF; a blank line and 58 dashes then set off the footer, so two lines
    // give line one, line two, empty, dashes, version, Windows.
    for (const auto& zeile : anfrage.mitteilung)
        text += zeile + "\r\n";
    text += "\r\n" + std::string(58, '-') + "\r\n";
    text += std::string("BRAX Version : ") + kVersion + "\r\n";
    text += "Windows : " + windows + "\r\n";
    return text;
}

bool SupportAnfrageSenden(const SupportAnfrage& anfrage, const SupportEinstellungen& einstellungen,
    const std::string& passwort, const std::filesystem::path& filesPfad, Dialoge& dialoge)
{
    Mail mail;
    mail.absenderAdresse = anfrage.email;
    mail.absenderName = anfrage.name;
    mail.empfaenger = einstellungen.empfaenger;
    mail.betreff = anfrage.betreff;
    mail.text = supportText(anfrage, laufendesWindows());
    // Only a malfunction report is sent with the highest priority.
    mail.hoechstePrioritaet = anfrage.modus == SupportModus::Fehlfunktion;
    std::error_code ec;
    // The shared error_code makes a failed check count as no file instead of throwing; the
    // catalogue is only considered when the league file goes along.
    if (!anfrage.anhang.empty() && std::filesystem::is_regular_file(anfrage.anhang, ec)) {
        mail.anhaenge.push_back(anfrage.anhang);
        // Without the catalogue the league file still helps; a missing one
        // must not stop the request.
        const auto katalog = filesPfad / "SplSystem.ssy";
        if (std::filesystem::is_regular_file(katalog, ec))
            mail.anhaenge.push_back(katalog);
    }
    // mailSenden gives an error text on failure and nothing on success.
    const auto fehler = mailSenden(mail, {einstellungen.server, einstellungen.port, einstellungen.benutzer, passwort});
    if (fehler) {
        dialoge.fehler("Die Anfrage konnte nicht versand werden. Es trat folgender Fehler auf : \r" + *fehler);
        return false;
    }
    dialoge.information("Vielen Dank für Ihre Anfrage. Wir werden diese schnellstmöglich bearbeiten.");
    return true;
}

}  // namespace brax
