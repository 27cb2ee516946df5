#pragma once

#include "core/Version.h"
#include "online/OnlineHttp.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brax {

// The parameters of the two file operations, in their order on the wire.
struct DateiAuftrag {
    std::string Loggy;
    std::string Group;
    std::string StaffelID;
    std::string Filename;
    std::string BRAXVersion = kVersion;
};

// The two web services of the online results service. Each call sends one
// SOAP request in UTF-8 and returns the string result; it throws OnlineFehler
// when the service cannot be reached or answers with a fault. The endpoint of
// each service is read from its WSDL document once; when that document cannot
// be had the fixed endpoint below the base is used.
class SoapDienst {
public:
    explicit SoapDienst(std::string soapBasis);

    std::string CheckLogIn(const std::string& group, const std::string& email, const std::string& password);
    std::string GetAllGroups();
    std::string FileGeneration(const DateiAuftrag& auftrag);
    std::string FileUpload(const DateiAuftrag& auftrag);

private:
    enum Schnittstelle { ServerInfo = 0, FileGenerator = 1 };
    // The address calls of this service go to (fetches the WSDL document on first use).
    const std::string& endpunkt(Schnittstelle s);

    using Parameter = std::vector<std::pair<std::string, std::string>>;
    std::string aufrufen(
        Schnittstelle s, const std::string& operation, const std::string& aktion, const Parameter& parameter);

    std::string basis_;
    std::optional<std::string> endpunkte_[2];
};

// The request envelope of one call (rpc style, every parameter an xsd:string).
std::string soapUmschlag(const std::string& ns, const std::string& operation,
    const std::vector<std::pair<std::string, std::string>>& parameter);

// An answer that is no SOAP response at all.
class SoapUnlesbar : public OnlineFehler {
public:
    using OnlineFehler::OnlineFehler;
};

// The string result of a response envelope; throws OnlineFehler with the
// fault's text for a fault, SoapUnlesbar for a text that is no SOAP response.
std::string soapErgebnis(const std::string& antwort);

// The location of service/port in a WSDL document, when it is an http(s) address.
std::optional<std::string> wsdlEndpunkt(const std::string& wsdl, const std::string& dienst, const std::string& port);

}  // namespace brax
