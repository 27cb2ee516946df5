#pragma once

#include <string>
#include <sys/types.h>

namespace brax::test {

// The stand-in online service (scorbex_stub.py) on 127.0.0.1, started for a
// test and stopped with the object.
class StubDienst {
public:
    StubDienst();
    ~StubDienst();
    StubDienst(const StubDienst&) = delete;
    StubDienst& operator=(const StubDienst&) = delete;

    // Empty when the stub runs, else why it could not be started.
    const std::string& fehler() const { return fehler_; }
    // "http://127.0.0.1:port"
    const std::string& basis() const { return basis_; }

    // An answer or switch of the stub: "CheckLogIn", "GetAllGroups", "FileGeneration",
    // "FileUpload" (the result text), "fault" (a SOAP fault text for every call),
    // "upload_status", "download_status" (HTTP status), "wsdl" ("0" hides the WSDL documents).
    void setzen(const std::string& schluessel, const std::string& wert);
    // Bytes the download serves as /Download/<name>.
    void datei(const std::string& name, const std::string& inhalt);
    // The raw paths of all requests so far, one a line.
    std::string pfade();
    // Body and header lines of the last request to a path.
    std::string koerper(const std::string& pfad);
    std::string kopf(const std::string& pfad);
    // Stops the stub: the service is down from now on.
    void beenden();

private:
    void steuern(const std::string& pfad, const std::string& koerper);
    bool starten();

    pid_t pid_ = -1;
    std::string basis_;
    std::string fehler_;
};

}  // namespace brax::test
