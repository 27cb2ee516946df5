/*
 * Reads section "Online" of Setting.ini in the given program folder. Each key present replaces its
 * empty default, and the three base addresses lose trailing slashes so callers can append "/" and
 * a path.
 */
#include "online/OnlineEinstellungen.h"

#include "core/IniDatei.h"

namespace brax {

namespace {

// "http://host/" and "http://host" name the same base; the paths are appended with "/".
std::string ohneSchraegstrichAmEnde(std::string basis)
{
    while (!basis.empty() && basis.back() == '/')
        basis.pop_back();
    return basis;
}

}  // namespace

OnlineEinstellungen onlineEinstellungenLesen(const std::filesystem::path& programmPfad)
{
    OnlineEinstellungen e;
    const IniDatei ini = IniDatei::lesen(programmPfad / "Setting.ini");
    // A missing key leaves the field as it was.
    const auto lesen = [&](const char* schluessel, std::string& ziel) {
        if (auto wert = ini.wert("Online", schluessel))
            ziel = *wert;
    };
    lesen("Host", e.Host);
    lesen("SoapBasis", e.SoapBasis);
    lesen("UploadBasis", e.UploadBasis);
    lesen("DownloadBasis", e.DownloadBasis);
    lesen("Zugangscode", e.Zugangscode);
    e.SoapBasis = ohneSchraegstrichAmEnde(e.SoapBasis);
    e.UploadBasis = ohneSchraegstrichAmEnde(e.UploadBasis);
    e.DownloadBasis = ohneSchraegstrichAmEnde(e.DownloadBasis);
    return e;
}

}  // namespace brax
