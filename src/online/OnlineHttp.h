#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

// A call to the online service that brought no usable answer: no connection,
// an HTTP error, a SOAP fault or an answer that is no SOAP message. The text
// is shown to the user.
class OnlineFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpAntwort {
    long status = 0;
    std::string koerper;
};

// Answers larger than this are refused; every answer of the service is far smaller.
inline constexpr std::size_t kHoechsteAntwort = 32u * 1024u * 1024u;

// One POST over HTTP or HTTPS with the given header lines. Throws OnlineFehler
// when no answer arrives; any status is returned.
HttpAntwort httpPost(const std::string& url, const std::vector<std::string>& kopfzeilen, std::string_view koerper,
    std::size_t hoechstens = kHoechsteAntwort);

// One GET. Throws OnlineFehler when no answer arrives or the status is an error.
std::string httpGet(const std::string& url, std::size_t hoechstens = kHoechsteAntwort);

// Throws OnlineFehler for any status but 2xx.
void httpStatusPruefen(const HttpAntwort& antwort);

}  // namespace brax
