#pragma once

#include <filesystem>
#include <string>

namespace brax {

// Where the online results service lives and the access code it expects. They
// are deployment settings: section "Online" of Setting.ini in the program
// folder; a missing key keeps its default.
struct OnlineEinstellungen {
    std::string Host;
    std::string SoapBasis;  // base of the web services and their WSDL documents
    std::string UploadBasis;  // base of the archive upload
    std::string DownloadBasis;  // base of the archive download
    std::string Zugangscode;  // the access code sent with every file operation
};

// The defaults are empty: no address is contacted until the deployment names one.
OnlineEinstellungen onlineEinstellungenLesen(const std::filesystem::path& programmPfad);

}  // namespace brax
