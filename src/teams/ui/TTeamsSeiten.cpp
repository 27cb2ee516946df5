/*
 * Builds the widgets of the teams screen: the team column and the pages "Spieler", "Teamdaten" and
 * "Vermerke". Each builder creates its widgets, keeps them in members, registers buttons in
 * `steuer_` by name and connects them to the slots of `TTeams`. `teamModell_` and `kaderModell_`
 * must already exist when `teamSpalte` and `spielerSeite` run, because the views take them as
 * their models. While `fuellt_` is set, selection changes and memo edits are ignored, so refilling
 * the lists and fields does not count as user input. Day pickers and text fields write to the team
 * numbered `team_`.
 */
#include "teams/ui/TTeams.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/Kader.h"
#include "teams/KaderAnzeige.h"
#include "teams/TeamAenderungen.h"
#include "teams/ui/KaderModelle.h"
#include "ui/Fensterhilfen.h"
#include "ui/Stil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The widgets of the roster screen: the team column and the three pages.

namespace brax {

namespace {

// Index 0 is "Montag". The first day picker passes this index as is. The second puts "-" in front,
// so there "Dienstag" has index 2 instead of 1.
const QStringList kTage = {QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
    QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"), QStringLiteral("Sonntag")};

}  // namespace

// The button is no auto-default, so Enter never presses it. The slot is connected only when it is
// non-null. The button is stored in `steuer_` under `name`, and a later button with the same name
// takes over that entry.
QPushButton* TTeams::knopf(const QString& text, const char* name, void (TTeams::*slot)())
{
    auto* k = new QPushButton(text, this);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    if (slot)
        connect(k, &QPushButton::clicked, this, slot);
    steuer_[name] = k;
    return k;
}

// `name` is used only as the accessible name and tooltip, not as the object name. The button is
// not entered in `steuer_`, so callers register it themselves. The slot is always connected.
QToolButton* TTeams::pfeil(Qt::ArrowType richtung, const QString& name, void (TTeams::*slot)())
{
    auto* k = new QToolButton(this);
    k->setArrowType(richtung);
    k->setAccessibleName(name);
    k->setToolTip(name);
    k->setFixedSize(32, 32);
    connect(k, &QToolButton::clicked, this, slot);
    return k;
}

QWidget* TTeams::teamSpalte()
{
    auto* spalte = new QWidget(this);
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(0, 0, 0, 0);
    // The '&' mnemonic together with the buddy set below moves the focus to the team list.
    auto* titel = new QLabel(QStringLiteral("&Teams"), spalte);
    rolleSetzen(titel, "untertitel");
    teams_ = new QListView(spalte);
    teams_->setObjectName(QStringLiteral("TeamListe"));
    teams_->setAccessibleName(QStringLiteral("Teams"));
    teams_->setModel(teamModell_);
    teams_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    teams_->setItemDelegate(new FarbzeilenDelegate(teams_));
    // Key and other events of the list reach `TTeams::eventFilter` first.
    teams_->installEventFilter(this);
    teams_->setMinimumWidth(230);
    teams_->setSpacing(1);
    titel->setBuddy(teams_);
    // Row r stands for team r + 1, so the first row selects team 1. An invalid index, as when the
    // list is emptied, leaves `team_` unchanged.
    connect(teams_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!fuellt_ && i.isValid())
            teamWaehlen(i.row() + 1);
    });
    // A double click renames only when `kaderSchalter` allows changes for the current team.
    connect(teams_, &QListView::doubleClicked, this, [this] {
        if (kaderSchalter(sitzung_.liga(), team_).aendern)
            UmbenennenClick();
    });
    auto* liste = new QHBoxLayout;
    liste->addWidget(teams_, 1);
    auto* pfeile = new QVBoxLayout;
    QToolButton* hoch = pfeil(Qt::UpArrow, QStringLiteral("Team nach oben"), &TTeams::TeamHochClick);
    QToolButton* runter = pfeil(Qt::DownArrow, QStringLiteral("Team nach unten"), &TTeams::TeamRunterClick);
    // The keys let the arrows be found by name, like the buttons created by `knopf`.
    steuer_["TeamHoch"] = hoch;
    steuer_["TeamRunter"] = runter;
    pfeile->addWidget(hoch);
    pfeile->addWidget(runter);
    pfeile->addStretch();
    liste->addLayout(pfeile);
    layout->addWidget(titel);
    layout->addLayout(liste, 1);
    layout->addWidget(knopf(QStringLiteral("&Neues Team"), "NeuesTeam", &TTeams::NeuesTeamClick));
    layout->addWidget(knopf(QStringLiteral("V&ereinsname ändern"), "Umbenennen", &TTeams::UmbenennenClick));
    layout->addWidget(knopf(QStringLiteral("Team &löschen"), "TeamLoeschen", &TTeams::TeamLoeschenClick));
    layout->addWidget(knopf(QStringLiteral("E&xportieren"), "Exportieren", &TTeams::ExportierenClick));
    layout->addWidget(knopf(QStringLiteral("I&mportieren"), "Importieren", &TTeams::ImportierenClick));
    return spalte;
}

QWidget* TTeams::spielerSeite()
{
    auto* seite = new QWidget(this);
    auto* gitter = new QGridLayout(seite);
    kader_ = new QListView(seite);
    kader_->setObjectName(QStringLiteral("Kader"));
    kader_->setAccessibleName(QStringLiteral("Spieler"));
    kader_->setModel(kaderModell_);
    kader_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kader_->setSpacing(1);
    kader_->setItemDelegate(new FarbzeilenDelegate(kader_));
    kader_->installEventFilter(this);
    // Row r becomes roster place r + 1. Unlike the team column, this only stores `platz_` and does
    // not call `platzWaehlen`.
    connect(kader_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!fuellt_ && i.isValid())
            platz_ = i.row() + 1;
    });
    // A double click opens the player editor with no check of its own here.
    connect(kader_, &QListView::doubleClicked, this, &TTeams::SpielerBearbeitenClick);
    // Grid: the roster fills rows 0–2 of column 0, the arrows sit in column 1 and the buttons in
    // column 2. Row 3 spans all three columns for the lock line, and only column 0 stretches.
    gitter->addWidget(kader_, 0, 0, 3, 1);
    auto* pfeile = new QVBoxLayout;
    QToolButton* hoch = pfeil(Qt::UpArrow, QStringLiteral("Spieler nach oben"), &TTeams::KaderHochClick);
    QToolButton* runter = pfeil(Qt::DownArrow, QStringLiteral("Spieler nach unten"), &TTeams::KaderRunterClick);
    steuer_["KaderHoch"] = hoch;
    steuer_["KaderRunter"] = runter;
    pfeile->addWidget(hoch);
    pfeile->addWidget(runter);
    pfeile->addStretch();
    gitter->addLayout(pfeile, 0, 1, 3, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(knopf(QStringLiteral("Neuer S&pieler"), "NeuerSpieler", &TTeams::NeuerSpielerClick));
    knoepfe->addWidget(
        knopf(QStringLiteral("Spieler &bearbeiten"), "SpielerBearbeiten", &TTeams::SpielerBearbeitenClick));
    knoepfe->addWidget(knopf(QStringLiteral("Spieler l&öschen"), "SpielerLoeschen", &TTeams::SpielerLoeschenClick));
    knoepfe->addWidget(knopf(QStringLiteral("\"&Kampflos\" Spieler"), "Kampflos", &TTeams::KampflosClick));
    // The lookup works because `knopf` has just registered the button under "Kampflos".
    steuer_["Kampflos"]->setToolTip(
        QStringLiteral("Ein besonderer Spieler für ein Team, das mit zu wenigen Spielern antritt."));
    // These two are created first and then added below a 12-pixel gap, apart from the player
    // buttons.
    QPushButton* liste
        = knopf(QStringLiteral("Liste &importieren"), "ListeImportieren", &TTeams::ListeImportierenClick);
    QPushButton* runden = knopf(QStringLiteral("Hin- / &Rückrunde"), "HinRueckrunde", &TTeams::HinRueckrundeClick);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(liste);
    knoepfe->addWidget(runden);
    knoepfe->addStretch();
    gitter->addLayout(knoepfe, 0, 2, 3, 1);

    auto* sperre = new QHBoxLayout;
    sperrText_ = new QLabel(seite);
    sperrText_->setObjectName(QStringLiteral("SperrText"));
    sperre->addWidget(sperrText_, 1);
    // The Teamdaten page has a second button labelled "&Ändern". The object and accessible names
    // keep the two apart.
    QPushButton* aendern = knopf(QStringLiteral("&Ändern"), "SperrlisteAendern", &TTeams::SperrlisteClick);
    aendern->setAccessibleName(QStringLiteral("Gesperrte Spieler ändern"));
    sperre->addWidget(aendern);
    gitter->addLayout(sperre, 3, 0, 1, 3);
    gitter->setColumnStretch(0, 1);
    return seite;
}

QWidget* TTeams::teamdatenSeite()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    auto* form = new QFormLayout;
    spieltag_ = new QComboBox(seite);
    spieltag_->setObjectName(QStringLiteral("Spieltag"));
    spieltag_->addItems(kTage);
    spieltag2_ = new QComboBox(seite);
    spieltag2_->setObjectName(QStringLiteral("Spieltag2"));
    spieltag2_->addItem(QStringLiteral("-"));
    spieltag2_->addItems(kTage);
    // One factory serves all three fields. Each field passes its own pointer to
    // `teamFeldVerlassen` when editing finishes, so a single handler can tell them apart.
    const auto textFeld = [&](const char* name, int zeichen) {
        auto* f = new QLineEdit(seite);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaxLength(zeichen);
        connect(f, &QLineEdit::editingFinished, this, [this, f] { teamFeldVerlassen(f); });
        return f;
    };
    zeit_ = textFeld("Zeit", 5);
    zeit2_ = textFeld("Zeit2", 5);
    ballfarbe_ = textFeld("Ballfarbe", 15);
    // The label keeps its mnemonic, and the accessible name drops the '&', so "Spielta&g" becomes
    // "Spieltag". "Zeit 2" has no mnemonic.
    for (const auto& [text, feld] : {std::pair<const char*, QWidget*>{"Spielta&g", spieltag_}, {"Ze&it", zeit_},
             {"&2. Spieltag", spieltag2_}, {"Zeit 2", zeit2_}, {"&Ballfarbe", ballfarbe_}}) {
        form->addRow(QString::fromUtf8(text), feld);
        feld->setAccessibleName(QString::fromUtf8(text).remove(QLatin1Char('&')));
    }
    // `activated` fires only when the user picks an entry, not when the index is set in code, so
    // refilling the pickers writes nothing. The bool chooses the second day, and the index is
    // passed on unchanged.
    connect(spieltag_, &QComboBox::activated, this, [this](int tag) { SpieltagSetzen(sitzung_, team_, false, tag); });
    connect(spieltag2_, &QComboBox::activated, this, [this](int tag) { SpieltagSetzen(sitzung_, team_, true, tag); });
    spalte->addLayout(form);

    zurueckgezogen_ = new QCheckBox(QStringLiteral("Zurückgezogen"), seite);
    zurueckgezogen_->setObjectName(QStringLiteral("Zurueckgezogen"));
    gestrichen_ = new QCheckBox(QStringLiteral("Gestrichen"), seite);
    gestrichen_->setObjectName(QStringLiteral("Gestrichen"));
    befreit_ = new QCheckBox(QStringLiteral("Von Verlegungsgebühren befreit"), seite);
    befreit_->setObjectName(QStringLiteral("VerlegBefreit"));
    // `clicked` is not emitted by `setChecked`, so showing a team's flags does not call these
    // slots.
    connect(zurueckgezogen_, &QCheckBox::clicked, this, &TTeams::ZurueckgezogenClick);
    connect(gestrichen_, &QCheckBox::clicked, this, &TTeams::GestrichenClick);
    connect(befreit_, &QCheckBox::clicked, this, &TTeams::BefreitClick);
    for (QCheckBox* b : {zurueckgezogen_, gestrichen_, befreit_})
        spalte->addWidget(b);

    auto* anschriften = new QGroupBox(QStringLiteral("Anschriften"), seite);
    auto* zeilen = new QVBoxLayout(anschriften);
    kontakte_ = new QLabel(anschriften);
    kontakte_->setObjectName(QStringLiteral("Kontakte"));
    // The contact text can be selected with the mouse for copying.
    kontakte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    zeilen->addWidget(kontakte_);
    auto* zeile = new QHBoxLayout;
    zeilen->addLayout(zeile);
    QPushButton* aendern = knopf(QStringLiteral("&Ändern"), "AnschriftenAendern", &TTeams::AnschriftenClick);
    aendern->setAccessibleName(QStringLiteral("Anschriften ändern"));
    QPushButton* quittungen = knopf(QStringLiteral("&Quittungen"), "Quittungen", &TTeams::QuittungenClick);
    zeile->addWidget(aendern);
    zeile->addWidget(quittungen);
    zeile->addStretch();
    spalte->addWidget(anschriften);
    spalte->addStretch();
    return seite;
}

QWidget* TTeams::vermerkSeite()
{
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    // Tab moves the focus instead of inserting a tab. Any edit enables the save button unless the
    // memos are being filled.
    const auto memo = [&](const char* titel, const char* name) {
        auto* label = new QLabel(QString::fromUtf8(titel), seite);
        auto* m = new QPlainTextEdit(seite);
        m->setObjectName(QString::fromLatin1(name));
        m->setAccessibleName(label->text().remove(QLatin1Char('&')));
        m->setTabChangesFocus(true);
        label->setBuddy(m);
        connect(m, &QPlainTextEdit::textChanged, this, [this] {
            if (!fuellt_)
                vermerkSpeichern_->setEnabled(true);
        });
        spalte->addWidget(label);
        spalte->addWidget(m, 1);
        return m;
    };
    // This must exist before the memos are created, because their `textChanged` handlers
    // dereference `vermerkSpeichern_`.
    vermerkSpeichern_
        = knopf(QStringLiteral("Änderungen ü&bernehmen"), "VermerkSpeichern", &TTeams::VermerkSpeichernClick);
    intern_ = memo("&Interner Vermerk (nur im Programm sichtbar)", "VermerkIntern");
    offiziell_ = memo("&Offizieller Vermerk (wird veröffentlicht)", "VermerkOffiziell");
    spalte->addWidget(vermerkSpeichern_, 0, Qt::AlignRight);
    return seite;
}

}  // namespace brax
