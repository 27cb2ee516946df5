/*
 * Builds the player form shared by the two dialogs: five line edits in a form layout beside a grid
 * of flag boxes, and moves SpielerAngaben into and out of them. kHaken ties each box's object name
 * and label to a bool member of SpielerAngaben, so the constructor, setzen and angaben all walk
 * the same table. Boxes marked nurBearbeiten exist only in edit mode; setzen and angaben find them
 * through haken_ and skip the missing ones.
 */
#include "teams/ui/SpielerFelder.h"

#include "core/LigaDaten.h"
#include "ui/Fensterhilfen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace brax {

namespace {

// One flag box: object name, label, the member it reads and writes, and whether only the edit
// dialog shows it.
struct Haken {
    const char* name;
    const char* text;
    bool SpielerAngaben::*feld;
    bool nurBearbeiten;
};

constexpr Haken kHaken[] = {
    {"Jugend", "Jugendfreigabe (JFG)", &SpielerAngaben::jugend, false},
    {"JES", "Jugendersatz (JES)", &SpielerAngaben::jes, false},
    {"Sperrvermerk", "Sperrvermerk", &SpielerAngaben::sperrvermerk, false},
    {"Reserve", "Reserve", &SpielerAngaben::reserve, false},
    {"SES", "SES (Sonderersatz)", &SpielerAngaben::ses, false},
    {"Weiblich", "Weiblich (in Herrenteam)", &SpielerAngaben::weiblich, false},
    {"WenigSpiele", "Wenig Spiele Vorsaison", &SpielerAngaben::wenigSpiele, false},
    {"JuFo", "Jugendförderung", &SpielerAngaben::juFo, false},
    {"Gesperrt", "Gesperrt", &SpielerAngaben::gesperrt, true},
    {"HES", "HES Herrenersatz", &SpielerAngaben::hes, true},
};

}  // namespace

SpielerFelder::SpielerFelder(bool bearbeiten, QWidget* eltern)
    : QWidget(eltern)
{
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    // setMaxLength caps the characters that can be typed in each field.
    const auto feld = [&](const char* name, const char* text, int zeichen) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaxLength(zeichen);
        form->addRow(QString::fromUtf8(text), f);
        return f;
    };
    vorname_ = feld("Vorname", "&Vorname", 25);
    nachname_ = feld("Nachname", "&Nachname", 25);
    gebDatum_ = feld("GebDatum", "&Geburtsdatum", 10);
    gebDatum_->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    // In create mode the label asks for team and place, in the form the tooltip shows ("III/6").
    ersatz_ = feld("Ersatz", bearbeiten ? "&Ersatzspieler" : "&Ersatz aus Team/Pos", 6);
    ersatz_->setToolTip(QStringLiteral("Bitte wie folgt eintragen :  III/6  (für -> 3.Team, Platz 6)"));
    spielerNr_ = feld("SpielerNr", "Sp&ielernummer", 15);
    zeile->addLayout(form, 1);

    auto* boxen = new QGridLayout;
    int i = 0;
    // Boxes fill the grid column by column, five per column: indices 0..4 go to column 0 and 5..9
    // to column 1, so create mode shows 5 and 3. letzter_ ends as the last box made, HES when
    // editing, JuFo otherwise.
    for (const Haken& h : kHaken) {
        if (h.nurBearbeiten && !bearbeiten)
            continue;
        auto* b = new QCheckBox(QString::fromUtf8(h.text), this);
        b->setObjectName(QString::fromLatin1(h.name));
        haken_[h.name] = b;
        boxen->addWidget(b, i % 5, i / 5);
        letzter_ = b;
        ++i;
    }
    zeile->addLayout(boxen);
}

void SpielerFelder::optionenAnwenden(const LigaDaten& liga)
{
    // Each field is enabled only when its option is exactly 1.
    gebDatum_->setEnabled(liga.GebDatPflicht == 1);
    spielerNr_->setEnabled(liga.SplNummern == 1);
}

void SpielerFelder::leeren(const LigaDaten& liga)
{
    for (QLineEdit* f : {vorname_, nachname_, gebDatum_, ersatz_})
        f->clear();
    // The number field starts with the league's prefix instead of empty.
    spielerNr_->setText(qt(liga.SplNummerPrefix.text()));
    for (auto& [name, b] : haken_)
        b->setChecked(false);
    optionenAnwenden(liga);
}

void SpielerFelder::setzen(const LigaDaten& liga, const SpielerAngaben& a)
{
    vorname_->setText(qt(a.vorname));
    nachname_->setText(qt(a.nachname));
    gebDatum_->setText(qt(a.gebDatum));
    ersatz_->setText(qt(a.ersatzPosition));
    spielerNr_->setText(qt(a.spielerNr));
    for (const Haken& h : kHaken)
        if (auto it = haken_.find(h.name); it != haken_.end())
            it->second->setChecked(a.*h.feld);
    optionenAnwenden(liga);
}

SpielerAngaben SpielerFelder::angaben() const
{
    SpielerAngaben a;
    // Texts are trimmed; flags without a box keep the default of a new SpielerAngaben.
    a.vorname = utf8(vorname_->text().trimmed());
    a.nachname = utf8(nachname_->text().trimmed());
    a.gebDatum = utf8(gebDatum_->text().trimmed());
    a.ersatzPosition = utf8(ersatz_->text().trimmed());
    a.spielerNr = utf8(spielerNr_->text().trimmed());
    for (const Haken& h : kHaken)
        if (auto it = haken_.find(h.name); it != haken_.end())
            a.*h.feld = it->second->isChecked();
    return a;
}

}  // namespace brax
