#pragma once

#include <optional>
#include <string>

namespace brax {

// The desktop's credential store, where remembered passwords live instead of a
// settings file. The desktop program binds it to the system keyring; without
// one nothing is remembered.
class Schluesselbund {
public:
    virtual ~Schluesselbund() = default;
    // dienst names the use ("BRAX Online", "BRAX FTP", "BRAX Support"), konto the login.
    virtual std::optional<std::string> lesen(const std::string& dienst, const std::string& konto) = 0;
    virtual bool speichern(const std::string& dienst, const std::string& konto, const std::string& passwort) = 0;
    virtual void loeschen(const std::string& dienst, const std::string& konto) = 0;
};

// No credential store: passwords are never remembered.
class KeinSchluesselbund final : public Schluesselbund {
public:
    std::optional<std::string> lesen(const std::string&, const std::string&) override { return std::nullopt; }
    bool speichern(const std::string&, const std::string&, const std::string&) override { return false; }
    void loeschen(const std::string&, const std::string&) override { }
};

}  // namespace brax
