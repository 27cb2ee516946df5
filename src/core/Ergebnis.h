#pragma once

#include <string>
#include <utility>
#include <variant>

namespace brax {

// Why an operation failed, in words for the user ("Datenträger voll").
struct Fehler {
    std::string grund;
};

// The value of an operation that can fail, or the reason it failed. The
// caller must look: the type is [[nodiscard]].
template <class T>
class [[nodiscard]] Ergebnis {
public:
    Ergebnis(T wert)
        : inhalt_(std::move(wert))
    {
    }
    Ergebnis(Fehler fehler)
        : inhalt_(std::move(fehler))
    {
    }

    explicit operator bool() const { return std::holds_alternative<T>(inhalt_); }
    const T& operator*() const { return std::get<T>(inhalt_); }
    T& operator*() { return std::get<T>(inhalt_); }
    const T* operator->() const { return &std::get<T>(inhalt_); }
    const std::string& grund() const { return std::get<Fehler>(inhalt_).grund; }

private:
    std::variant<T, Fehler> inhalt_;
};

// An operation without a value: success, or the reason it failed.
template <>
class [[nodiscard]] Ergebnis<void> {
public:
    Ergebnis() = default;
    Ergebnis(Fehler fehler)
        : fehler_(std::move(fehler.grund))
        , gescheitert_(true)
    {
    }

    explicit operator bool() const { return !gescheitert_; }
    const std::string& grund() const { return fehler_; }

private:
    std::string fehler_;
    bool gescheitert_ = false;
};

}  // namespace brax
