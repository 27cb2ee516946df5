/*
 * Builds rpc-style SOAP requests for the two online services, sends them with httpPost and unpacks
 * the string result or fault with pugixml. A SoapDienst finds each service's endpoint lazily. The
 * first call to a service fetches its WSDL document from the base address, reads the port's
 * location and caches it. When the document or location is missing, it caches the fixed path below
 * the base instead. aufrufen then posts the envelope with a SOAPAction header, and soapErgebnis
 * tells a result from a fault or an unreadable answer, the last falling back to the HTTP status.
 */
#include "online/SoapDienst.h"

#include "online/OnlineHttp.h"

#include <cstring>
#include <pugixml.hpp>

namespace brax {

namespace {

// One entry per service: its namespace, the WSDL path below the base, the service and port names
// looked up in the WSDL, and the fixed endpoint path used without it.
struct Beschreibung {
    const char* ns;
    const char* wsdl;
    const char* dienst;
    const char* port;
    const char* direkt;
};

// Indexed by Schnittstelle, so the entries must stay in the order ServerInfo = 0, FileGenerator =
// 1.
constexpr Beschreibung kSchnittstellen[] = {
    {"urn:ServerInfoIntf-IServerInfo", "/XML/IServerInfo90.xml", "IServerInfoservice", "IServerInfoPort",
        "/ScorbexWS90.exe/soap/IServerInfo"},
    {"urn:FileGeneratorIntf-IFileGenerator", "/XML/IFileGenerator90.xml", "IFileGeneratorservice", "IFileGeneratorPort",
        "/ScorbexWS90.exe/soap/IFileGenerator"},
};

// Escapes the five XML special characters so a parameter value cannot break the envelope; for
// example a<b becomes a&lt;b. Every other byte, UTF-8 included, passes unchanged.
std::string xmlText(const std::string& s)
{
    std::string aus;
    aus.reserve(s.size());
    for (const char c : s) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&apos;"; break;
        default: aus += c;
        }
    }
    return aus;
}

// The name without its namespace prefix.
const char* lokal(const char* name)
{
    // Uses the last colon, so soap:address gives address and a name without a prefix comes back
    // whole.
    const char* doppelpunkt = std::strrchr(name, ':');
    return doppelpunkt ? doppelpunkt + 1 : name;
}

// Only direct children are searched, by local name, so any namespace prefix matches; the first
// match wins and a null node means none.
pugi::xml_node kind(pugi::xml_node eltern, const char* lokalerName)
{
    for (pugi::xml_node k = eltern.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element && std::strcmp(lokal(k.name()), lokalerName) == 0)
            return k;
    return {};
}

// Skips text, comments and processing instructions; the XML declaration is no element, so on a
// document this yields the root element.
pugi::xml_node erstesElement(pugi::xml_node eltern)
{
    for (pugi::xml_node k = eltern.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element)
            return k;
    return {};
}

// All character data directly inside the element, CDATA included.
std::string inhalt(pugi::xml_node element)
{
    std::string s;
    // On a null node first_child is null, so the result is then an empty string.
    for (pugi::xml_node k = element.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata)
            s += k.value();
    return s;
}

// Depth-first search through all descendants of wurzel for an element with this local name whose
// name attribute equals name; a missing attribute reads as empty.
pugi::xml_node suchen(pugi::xml_node wurzel, const char* lokalerName, const char* name)
{
    return wurzel.find_node([&](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::strcmp(lokal(n.name()), lokalerName) == 0
               && std::strcmp(n.attribute("name").value(), name) == 0;
    });
}

bool istWebAdresse(const std::string& s)
{
    return s.starts_with("http://") || s.starts_with("https://");
}

}  // namespace

std::string soapUmschlag(const std::string& ns, const std::string& operation,
    const std::vector<std::pair<std::string, std::string>>& parameter)
{
    // The operation element carries the namespace under the prefix NS1; operation and ns are
    // inserted as given, unescaped.
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
                    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                    " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                    "<NS1:"
                    + operation + " xmlns:NS1=\"" + ns + "\">";
    // Parameters appear in vector order, each typed xsd:string; only the value is escaped.
    for (const auto& [name, wert] : parameter)
        s += "<" + name + " xsi:type=\"xsd:string\">" + xmlText(wert) + "</" + name + ">";
    s += "</NS1:" + operation + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return s;
}

std::string soapErgebnis(const std::string& antwort)
{
    pugi::xml_document doc;
    // A parse failure leaves a null envelope, which falls through to the unreadable case below.
    const pugi::xml_node umschlag
        = doc.load_buffer(antwort.data(), antwort.size()) ? erstesElement(doc) : pugi::xml_node{};
    // Envelope and Body are matched by local name, so whatever prefix the server uses is accepted.
    const pugi::xml_node body
        = umschlag && std::strcmp(lokal(umschlag.name()), "Envelope") == 0 ? kind(umschlag, "Body") : pugi::xml_node{};
    if (!body)
        throw SoapUnlesbar("Die Antwort des Webservice konnte nicht gelesen werden.");
    const pugi::xml_node antwortElement = erstesElement(body);
    if (!antwortElement)
        throw SoapUnlesbar("Die Antwort des Webservice enthält kein Ergebnis.");
    // A fault throws plain OnlineFehler rather than SoapUnlesbar, so aufrufen passes it on without
    // looking at the HTTP status.
    if (std::strcmp(lokal(antwortElement.name()), "Fault") == 0) {
        const std::string text = inhalt(kind(antwortElement, "faultstring"));
        throw OnlineFehler(text.empty() ? "Der Webservice meldete einen Fehler." : text);
    }
    // The response element's first child holds the result; a response without a child element
    // yields an empty string, not an error.
    const pugi::xml_node ergebnis = erstesElement(antwortElement);
    return ergebnis ? inhalt(ergebnis) : std::string();
}

std::optional<std::string> wsdlEndpunkt(const std::string& wsdl, const std::string& dienst, const std::string& port)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(wsdl.data(), wsdl.size()))
        return std::nullopt;
    const pugi::xml_node d = suchen(doc, "service", dienst.c_str());
    const pugi::xml_node p = d ? suchen(d, "port", port.c_str()) : pugi::xml_node{};
    const pugi::xml_node adresse = p ? kind(p, "address") : pugi::xml_node{};
    const std::string ort = adresse.attribute("location").value();
    if (!istWebAdresse(ort))
        return std::nullopt;
    return ort;
}

SoapDienst::SoapDienst(std::string soapBasis)
    : basis_(std::move(soapBasis))
{
}

const std::string& SoapDienst::endpunkt(Schnittstelle s)
{
    // A reference into the cache: whatever is assigned here, fetched or fixed, is kept, so the
    // WSDL is requested at most once per service and object.
    auto& gemerkt = endpunkte_[s];
    if (!gemerkt) {
        const Beschreibung& b = kSchnittstellen[s];
        try {
            // The WSDL download is capped at 1 MiB, below the general answer limit.
            gemerkt = wsdlEndpunkt(httpGet(basis_ + b.wsdl, 1024 * 1024), b.dienst, b.port);
        } catch (const OnlineFehler&) {
            // Without the document the fixed endpoint serves.
        }
        // Reached both when the download threw and when the document held no usable location.
        if (!gemerkt)
            gemerkt = basis_ + b.direkt;
    }
    return *gemerkt;
}

std::string SoapDienst::aufrufen(
    Schnittstelle s, const std::string& operation, const std::string& aktion, const Parameter& parameter)
{
    const Beschreibung& b = kSchnittstellen[s];
    const std::string url = endpunkt(s);
    // The SOAPAction header is the namespace, #, and the action, which may differ from the
    // operation name as in GetAllGroups.
    const HttpAntwort antwort = httpPost(url,
        {"Content-Type: text/xml; charset=utf-8", std::string("SOAPAction: \"") + b.ns + "#" + aktion + "\""},
        soapUmschlag(b.ns, operation, parameter));
    // A fault comes with status 500 and carries the better text; other
    // answers that are no SOAP message are told by their status.
    try {
        return soapErgebnis(antwort.koerper);
    } catch (const SoapUnlesbar&) {
        // For a non-2xx status this throws an OnlineFehler about the status instead; with a 2xx
        // status the unreadable-answer error is rethrown.
        httpStatusPruefen(antwort);
        throw;
    }
}

std::string SoapDienst::CheckLogIn(const std::string& group, const std::string& email, const std::string& password)
{
    return aufrufen(
        ServerInfo, "CheckLogIn", "CheckLogIn", {{"Group", group}, {"Email", email}, {"Password", password}});
}

std::string SoapDienst::GetAllGroups()
{
    // The service expects the login action for this call too.
    return aufrufen(ServerInfo, "GetAllGroups", "CheckLogIn", {});
}

namespace {

// The order of this list is the order of the parameters on the wire.
std::vector<std::pair<std::string, std::string>> dateiParameter(const DateiAuftrag& a)
{
    return {{"Loggy", a.Loggy}, {"Group", a.Group}, {"StaffelID", a.StaffelID}, {"Filename", a.Filename},
        {"BRAXVersion", a.BRAXVersion}};
}

}  // namespace

// Both file calls send the same five parameters and differ only in operation and action.
std::string SoapDienst::FileGeneration(const DateiAuftrag& auftrag)
{
    return aufrufen(FileGenerator, "FileGeneration", "FileGeneration", dateiParameter(auftrag));
}

std::string SoapDienst::FileUpload(const DateiAuftrag& auftrag)
{
    return aufrufen(FileGenerator, "FileUpload", "FileUpload", dateiParameter(auftrag));
}

}  // namespace brax
