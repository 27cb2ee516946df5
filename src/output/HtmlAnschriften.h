#pragma once

namespace brax {

struct HtmlKontext;

// Which parts of a contact a published page may show, by PersHTML
// (0 everything, 1 name only, 2 + email, 3 + email and phones, 4 + email and address).
struct PersFreigabe {
    bool anschrift;
    bool telefon;
    bool email;
};
PersFreigabe persFreigabe(int persHtml);

// Team/Anschriften<k>.htm for every contact kind k with a caption.
void htmlAnschriften(HtmlKontext& k);

} // namespace brax
