#pragma once

// A small tag scanner for the written pages: enough to read table rows and links.

#include <string>
#include <vector>

namespace brax::test {

// The cells of every "<tr" row, each cell's inner HTML, in page order.
inline std::vector<std::vector<std::string>> tabellenZeilen(const std::string& html)
{
    std::vector<std::vector<std::string>> zeilen;
    std::size_t pos = 0;
    while ((pos = html.find("<tr", pos)) != std::string::npos) {
        const std::size_t ende = html.find("</tr>", pos);
        const std::string zeile = html.substr(pos, ende - pos);
        std::vector<std::string> zellen;
        std::size_t z = 0;
        while ((z = zeile.find("<td", z)) != std::string::npos) {
            const std::size_t auf = zeile.find('>', z) + 1;
            const std::size_t zu = zeile.find("</td>", auf);
            zellen.push_back(zeile.substr(auf, zu - auf));
            z = zu;
        }
        zeilen.push_back(zellen);
        pos = ende == std::string::npos ? html.size() : ende;
    }
    return zeilen;
}

// The opening tag of the row (to read its attributes).
inline std::vector<std::string> zeilenTags(const std::string& html)
{
    std::vector<std::string> tags;
    std::size_t pos = 0;
    while ((pos = html.find("<tr", pos)) != std::string::npos) {
        const std::size_t ende = html.find('>', pos);
        tags.push_back(html.substr(pos, ende - pos + 1));
        pos = ende;
    }
    return tags;
}

// Values of every href="..." and src="..." attribute.
inline std::vector<std::string> verweise(const std::string& html)
{
    std::vector<std::string> ziele;
    for (const std::string attr : {"href=\"", "src=\""}) {
        std::size_t pos = 0;
        while ((pos = html.find(attr, pos)) != std::string::npos) {
            pos += attr.size();
            ziele.push_back(html.substr(pos, html.find('"', pos) - pos));
        }
    }
    return ziele;
}

// The text inside a link: "<a ...>text</a>" -> text.
inline std::string linkText(const std::string& zelle)
{
    const std::size_t auf = zelle.find('>');
    const std::size_t zu = zelle.find("</a>");
    if (zelle.rfind("<a ", 0) != 0 || auf == std::string::npos || zu == std::string::npos)
        return zelle;
    return zelle.substr(auf + 1, zu - auf - 1);
}

}  // namespace brax::test
