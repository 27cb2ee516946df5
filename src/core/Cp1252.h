#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

// The record and the program's other record files hold text as single-byte
// Windows-1252; everything outside them speaks UTF-8.

// Converts Windows-1252 bytes to UTF-8. The five unassigned bytes map to the
// C1 control code points of the same value, as Windows does.
std::string cp1252NachUtf8(std::string_view cp1252);

// Converts UTF-8 to Windows-1252; a character without a Windows-1252 byte and a
// malformed UTF-8 sequence each become one "?".
std::string utf8NachCp1252(std::string_view utf8);

// Converts at most maxZeichen characters of UTF-8 text to Windows-1252.
std::string utf8NachCp1252(std::string_view utf8, std::size_t maxZeichen);

// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in
// the order they first appear. A letter followed by combining marks counts as
// one character; it is held when it composes into one Windows-1252 letter.
std::vector<std::string> nichtInCp1252(std::string_view utf8);

// The text with every character Windows-1252 cannot hold replaced by its
// nearest letters ("Łukasz Yılmaz-Şahin" -> "Lukasz Yilmaz-Sahin", "ő" -> "ö");
// one without a nearest letter becomes "?". Held characters stay, a letter
// with a combining mark as its composed form.
std::string naechsteBuchstaben(std::string_view utf8);

}  // namespace brax
