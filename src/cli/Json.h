#pragma once

#include <string>
#include <string_view>

namespace brax {

// A small writer for the command line's JSON answers: values are appended in
// order, commas are placed automatically.
class Json {
public:
    Json& objektAnfang();
    Json& objektEnde();
    Json& listeAnfang();
    Json& listeEnde();
    Json& schluessel(std::string_view name);
    Json& wert(std::string_view text);
    Json& wert(const char* text) { return wert(std::string_view(text)); }
    Json& wert(long long zahl);
    Json& wert(int zahl) { return wert(static_cast<long long>(zahl)); }
    Json& wert(double zahl);
    Json& wert(bool b);
    Json& null();

    template <class T>
    Json& feld(std::string_view name, const T& w)
    {
        schluessel(name);
        return wert(w);
    }

    const std::string& text() const { return text_; }

private:
    void trenner();
    std::string text_;
    bool erstes_ = true;
};

}  // namespace brax
