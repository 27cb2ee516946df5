/*
 * Builds the fixed-size main window from a painted header, a row of picture buttons and a footer,
 * and turns their clicks into session actions. The four data screens and the footer sync button
 * are reached through two arrays indexed by Menuepunkt: knoepfe_ holds the buttons, and oeffner_
 * holds the functions that open the screens. bildschirmAnmelden stores a function and enables the
 * matching button, and oeffnen calls it only if one is set. The constructor registers the four
 * data screens as dialogs built on first use, while the sync button gets no opener there. Web
 * addresses and folders go through the replaceable adresseOeffnen, and closing the window asks for
 * confirmation, deletes temp files and emits beendet.
 */
#include "app/ui/THauptmenue.h"

#include "app/Hauptmenueregeln.h"
#include "app/ui/TCredits.h"
#include "app/ui/TDateiVerwaltung.h"
#include "app/ui/TServicemenue.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Version.h"
#include "output/ui/TStatistiken.h"
#include "results/ui/TErgebnisse.h"
#include "stats/ui/TGrunddaten.h"
#include "teams/KaderAnzeige.h"
#include "teams/ui/TTeams.h"
#include "ui/Bilder.h"
#include "ui/Fensterhilfen.h"
#include "ui/TBildKnopf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace brax {

namespace {

// Shared by the header and footer widgets and by paintEvent, so the painted bands line up with the
// widgets; change both together by changing these.
constexpr int kKopfHoehe = 116;
constexpr int kFussHoehe = 64;

// A label the style sheet knows by its name.
QLabel* textLabel(const QString& text, const QString& name, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    return label;
}

}  // namespace

// By default addresses go to the desktop's handler; tests replace this member.
THauptmenue::THauptmenue(Sitzung& sitzung)
    : adresseOeffnen([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("Hauptmenue"));
    setWindowTitle(QStringLiteral("Braxmoor %1").arg(QLatin1String(kVersion)));
    setWindowIcon(programmSymbol());
    // No maximize hint, and together with setFixedSize below the window keeps 800 x 570 pixels.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(800, 570);
    // Mouse tracking here and on the three parts makes mouseMoveEvent arrive on plain hover
    // without a pressed button, which is what hides hover pictures and the service panel.
    setMouseTracking(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // The three parts must be built before the connects and bildschirmAnmelden calls below,
    // because those read hilfeKnopf_ and knoepfe_, which are only filled while building.
    spalte->addWidget(kopfBauen());
    spalte->addWidget(menueBauen(), 1);
    spalte->addWidget(fussBauen());

    service_ = new TServicemenue(this);
    // The service panel opens when the help picture is entered by the mouse, not on a click.
    connect(hilfeKnopf_, &TBildKnopf::betreten, service_, &TServicemenue::oeffnen);
    connect(service_->kontakt(), &QPushButton::clicked, this, &THauptmenue::KontaktClick);
    connect(service_->updateSuchen(), &QPushButton::clicked, this, &THauptmenue::UpdateClick);

    credits_ = new TCredits(this);
    // Each lambda calls a getter that builds its screen on first use; the runde argument is passed
    // on only to the results screen.
    bildschirmAnmelden(Menuepunkt::Grunddaten, [this](int) { grunddaten().zeigen(); });
    bildschirmAnmelden(Menuepunkt::Teams, [this](int) { teams().zeigen(); });
    bildschirmAnmelden(Menuepunkt::Ergebnisse, [this](int runde) { ergebnisse().zeigen(runde); });
    bildschirmAnmelden(Menuepunkt::Statistik, [this](int) { statistiken().zeigen(); });
    datei_ = new TDateiVerwaltung(sitzung_, *this);
}

THauptmenue::~THauptmenue() = default;

QWidget* THauptmenue::kopfBauen()
{
    auto* kopf = new QWidget(this);
    kopf->setFixedHeight(kKopfHoehe);
    kopf->setMouseTracking(true);
    auto* zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(16, 14, 28, 14);
    zeile->setSpacing(14);

    hilfeKnopf_ = new TBildKnopf(QStringLiteral("hilfe"), QString(), 36, kopf);
    hilfeKnopf_->setObjectName(QStringLiteral("HilfeBild"));
    hilfeKnopf_->setToolTip(QStringLiteral("Servicemenü"));
    hilfeKnopf_->setAccessibleName(QStringLiteral("Servicemenü"));
    zeile->addWidget(hilfeKnopf_, 0, Qt::AlignTop);

    auto* titel = new QVBoxLayout;
    titel->setSpacing(0);
    titel->addWidget(textLabel(QStringLiteral("BRAX"), QStringLiteral("Marke"), kopf));
    titel->addWidget(
        textLabel(QStringLiteral("Staffelverwaltung für Tischtennis"), QStringLiteral("Untermarke"), kopf));
    titel->addStretch();
    zeile->addLayout(titel);
    zeile->addStretch();

    auto* liga = new QVBoxLayout;
    liga->setSpacing(2);
    auto* ueber = textLabel(QStringLiteral("AKTUELLE LIGA"), QStringLiteral("LigaUeberschrift"), kopf);
    ueber->setAlignment(Qt::AlignRight);
    liga->addWidget(ueber);
    ligaLabel_ = new QPushButton(kopf);
    ligaLabel_->setObjectName(QStringLiteral("LigaLabel"));
    ligaLabel_->setFlat(true);
    ligaLabel_->setCursor(Qt::PointingHandCursor);
    ligaLabel_->setToolTip(QStringLiteral("Dateiverzeichnis öffnen"));
    connect(ligaLabel_, &QPushButton::clicked, this, &THauptmenue::LigaLabelClick);
    liga->addWidget(ligaLabel_);
    liga->addStretch();
    zeile->addLayout(liga);
    return kopf;
}

QWidget* THauptmenue::menueBauen()
{
    auto* menue = new QWidget(this);
    menue->setMouseTracking(true);
    auto* spalte = new QVBoxLayout(menue);
    spalte->setContentsMargins(24, 0, 24, 8);
    spalte->addStretch(2);

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(10);
    struct Eintrag {
        std::optional<Menuepunkt> punkt;  // none: the file button, always there
        const char* bild;
        const char* text;
        const char* name;
        const char* hinweis;
        void (THauptmenue::*slot)();
    } const eintraege[] = {
        {std::nullopt, "datei", "Datei", "DateiBild", "Laden, Speichern, Hilfe, Beenden", &THauptmenue::DateiClick},
        {Menuepunkt::Grunddaten, "grunddaten", "Stammdaten", "GrunddatenBild", "Ligagrunddaten, Staffelleiterdaten",
            &THauptmenue::GrunddatenClick},
        {Menuepunkt::Teams, "teams", "Teams", "TeamsBild", "Vereinsdaten, Spielerdaten, Mannschaftsführer",
            &THauptmenue::TeamsClick},
        {Menuepunkt::Ergebnisse, "ergebnisse", "Ergebnisse", "ErgebnisseBild",
            "Paarungen erstellen, Ergebnisse eintragen", &THauptmenue::ErgebnisseClick},
        {Menuepunkt::Statistik, "statistik", "Statistiken", "StatistikBild", "Statistiken erstellen, MS Word-export",
            &THauptmenue::StatistikClick},
    };
    zeile->addStretch();
    // Each entry becomes a 96-pixel picture button wired to its slot; only entries with a
    // Menuepunkt are stored in knoepfe_, so the file button is never reached through knopf() or
    // bildschirmAnmelden.
    for (const Eintrag& e : eintraege) {
        auto* k = new TBildKnopf(QString::fromUtf8(e.bild), QString::fromUtf8(e.text), 96, menue);
        k->setObjectName(QString::fromUtf8(e.name));
        k->setToolTip(QString::fromUtf8(e.hinweis));
        k->setMinimumWidth(136);
        connect(k, &TBildKnopf::clicked, this, e.slot);
        if (e.punkt) {
            knoepfe_[static_cast<int>(*e.punkt)] = k;
            spaeterFreigeben(k, k->toolTip());
        }
        zeile->addWidget(k);
    }
    zeile->addStretch();
    spalte->addLayout(zeile);
    spalte->addStretch(3);

    auto* hinweise = new QVBoxLayout;
    hinweise->setSpacing(4);
    // The text is replaced by onlineSperreZeigen; until that is called the button stays hidden.
    onlineSperre_ = new QPushButton(QStringLiteral("Die Online-Staffel ist bis 20:40 gesperrt !"), menue);
    onlineSperre_->setObjectName(QStringLiteral("OnlineSperre"));
    onlineSperre_->setFlat(true);
    onlineSperre_->setCursor(Qt::PointingHandCursor);
    connect(onlineSperre_, &QPushButton::clicked, this, &THauptmenue::OnlineSperreClick);
    onlineSperre_->hide();
    liveLabel_ = textLabel(QString::fromUtf8(kLiveText), QStringLiteral("LiveLabel"), menue);
    liveLabel_->hide();
    // Hidden; ligaAnzeigen sets its tick from the league, and a click goes to IsAdminClick.
    isAdmin_ = new QCheckBox(QStringLiteral("IsAdmin"), menue);
    isAdmin_->setObjectName(QStringLiteral("IsAdmin"));
    isAdmin_->hide();
    connect(isAdmin_, &QCheckBox::clicked, this, &THauptmenue::IsAdminClick);
    // The three hints stack centred below the buttons; hidden ones take no room in the layout.
    for (QWidget* w : std::initializer_list<QWidget*>{onlineSperre_, liveLabel_, isAdmin_})
        hinweise->addWidget(w, 0, Qt::AlignHCenter);
    spalte->addLayout(hinweise);
    return menue;
}

QWidget* THauptmenue::fussBauen()
{
    auto* fuss = new QWidget(this);
    fuss->setFixedHeight(kFussHoehe);
    fuss->setMouseTracking(true);
    auto* zeile = new QHBoxLayout(fuss);
    zeile->setContentsMargins(18, 10, 18, 10);
    zeile->setSpacing(10);

    auto* hersteller = new TBildKnopf(QStringLiteral("hersteller"), QString(), 40, fuss);
    hersteller->setObjectName(QStringLiteral("HerstellerBild"));
    hersteller->setToolTip(QStringLiteral("Vardel Software Homepage besuchen"));
    hersteller->setAccessibleName(hersteller->toolTip());
    connect(hersteller, &TBildKnopf::clicked, this, &THauptmenue::HerstellerClick);
    zeile->addWidget(hersteller);
    zeile->addWidget(textLabel(QStringLiteral("Vardel Software"), QStringLiteral("HerstellerName"), fuss));
    zeile->addStretch();
    zeile->addWidget(
        textLabel(QStringLiteral("Version %1").arg(QLatin1String(kVersion)), QStringLiteral("Version"), fuss));
    zeile->addStretch();
    zeile->addWidget(textLabel(QStringLiteral("Scorbex"), QStringLiteral("DienstName"), fuss));
    auto* abgleich = new TBildKnopf(QStringLiteral("sync"), QString(), 40, fuss);
    abgleich->setObjectName(QStringLiteral("AbgleichBild"));
    abgleich->setToolTip(QStringLiteral("Datenabgleich mit Scorbex"));
    abgleich->setAccessibleName(abgleich->toolTip());
    connect(abgleich, &TBildKnopf::clicked, this, &THauptmenue::AbgleichClick);
    spaeterFreigeben(abgleich, abgleich->toolTip());
    // Lives in the footer but is stored under Menuepunkt::Abgleich like the menu buttons, so
    // bildschirmAnmelden and knopf() treat it the same way.
    knoepfe_[static_cast<int>(Menuepunkt::Abgleich)] = abgleich;
    zeile->addWidget(abgleich);
    return fuss;
}

void THauptmenue::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // The header gradient runs diagonally over the top kKopfHoehe pixels, and the middle gradient
    // runs vertically down to the bottom. The footer is not filled separately, so it shows the
    // lower end of the middle gradient. The 4-pixel strip and the footer line are drawn over these
    // last.
    QLinearGradient kopf(0, 0, width(), kKopfHoehe);
    kopf.setColorAt(0, QColor(0x16, 0x3f, 0x70));
    kopf.setColorAt(1, QColor(0x2f, 0x6d, 0xb5));
    maler.fillRect(0, 0, width(), kKopfHoehe, kopf);
    QLinearGradient mitte(0, kKopfHoehe, 0, height());
    mitte.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    mitte.setColorAt(1, QColor(0xe6, 0xed, 0xf6));
    maler.fillRect(0, kKopfHoehe, width(), height() - kKopfHoehe, mitte);
    maler.fillRect(0, kKopfHoehe, width(), 4, QColor(0xf2, 0x8c, 0x28));
    maler.setPen(QColor(0xc9, 0xd6, 0xe6));
    maler.drawLine(0, height() - kFussHoehe, width(), height() - kFussHoehe);
}

// Built when first opened: the start of the program does not wait for it.
TGrunddaten& THauptmenue::grunddaten()
{
    // Built on the first call and parented to this window, so Qt deletes it with the window; later
    // calls return the same object.
    if (!grunddaten_)
        grunddaten_ = new TGrunddaten(sitzung_, this);
    return *grunddaten_;
}

TTeams& THauptmenue::teams()
{
    if (!teams_)
        teams_ = new TTeams(sitzung_, this);
    return *teams_;
}

TErgebnisse& THauptmenue::ergebnisse()
{
    if (!ergebnisse_)
        ergebnisse_ = new TErgebnisse(sitzung_, this);
    return *ergebnisse_;
}

TStatistiken& THauptmenue::statistiken()
{
    if (!statistiken_)
        statistiken_ = new TStatistiken(sitzung_, this);
    return *statistiken_;
}

TBildKnopf* THauptmenue::knopf(Menuepunkt punkt) const
{
    return knoepfe_[static_cast<int>(punkt)];
}

void THauptmenue::bildschirmAnmelden(Menuepunkt punkt, Oeffner oeffner)
{
    TBildKnopf* k = knopf(punkt);
    // An empty Oeffner disables the button, so passing an empty function takes a screen back out.
    k->setEnabled(static_cast<bool>(oeffner));
    // Keeps only the tooltip text before the first line break; for example "Statistiken erstellen,
    // MS Word-export\nmore" becomes "Statistiken erstellen, MS Word-export".
    k->setToolTip(k->toolTip().section(QLatin1Char('\n'), 0, 0));
    oeffner_[static_cast<int>(punkt)] = std::move(oeffner);
}

void THauptmenue::oeffnen(Menuepunkt punkt, int runde)
{
    // A point with no registered opener does nothing.
    if (const Oeffner& o = oeffner_[static_cast<int>(punkt)])
        o(runde);
}

void THauptmenue::ligaBeschriftungSetzen(const QString& text)
{
    ligaLabel_->setText(text);
}

QString THauptmenue::ligaBeschriftung() const
{
    return ligaLabel_->text();
}

void THauptmenue::ligaAnzeigen()
{
    // The box and the live label both follow the league's live flag.
    const bool live = istLive(sitzung_.liga());
    isAdmin_->setChecked(live);
    liveLabel_->setVisible(live);
}

void THauptmenue::onlineSperreZeigen(const QString& text)
{
    onlineSperre_->setText(text);
    onlineSperre_->show();
}

void THauptmenue::onlineSperreVerbergen()
{
    onlineSperre_->hide();
}

void THauptmenue::zentrieren()
{
    const QScreen* bildschirm = screen();
    // If the window has no screen yet, an area of 1280 x 800 at the origin is assumed.
    const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect(0, 0, 1280, 800);
    const Fensterlage lage = hauptfensterLage(flaeche.width(), flaeche.height(), width(), height());
    // hauptfensterLage gives offsets inside the area; adding the area's left and top edges places
    // the window on that screen even when the screen does not start at the origin.
    move(flaeche.left() + lage.links, flaeche.top() + lage.oben);
}

void THauptmenue::DateiClick()
{
    datei_->menueAnsicht();
}

void THauptmenue::GrunddatenClick()
{
    sitzung_.dokument().bildschirmGeoeffnet(Bildschirm::Grunddaten);
    oeffnen(Menuepunkt::Grunddaten, 0);
}

void THauptmenue::TeamsClick()
{
    sitzung_.dokument().bildschirmGeoeffnet(Bildschirm::Teams);
    oeffnen(Menuepunkt::Teams, 0);
}

void THauptmenue::ErgebnisseClick()
{
    sitzung_.dokument().bildschirmGeoeffnet(Bildschirm::Ergebnisse);
    // The results screen opens with a half preselected from the current time of the session.
    oeffnen(Menuepunkt::Ergebnisse, ergebnisRundeVorwahl(sitzung_.jetzt()));
}

void THauptmenue::StatistikClick()
{
    oeffnen(Menuepunkt::Statistik, 0);
    // Unlike the other three screens, the statistics screen is opened before bildschirmGeoeffnet
    // is reported.
    sitzung_.dokument().bildschirmGeoeffnet(Bildschirm::Statistik);
}

void THauptmenue::LigaLabelClick()
{
    // Opens the league-file folder as a local file URL only after the user answers yes.
    if (sitzung_.dialoge().frageJaNein(kOrdnerOeffnenFrage))
        adresseOeffnen(QUrl::fromLocalFile(qt(sitzung_.ordner.FilesPfad.string())));
}

void THauptmenue::HerstellerClick()
{
    if (sitzung_.dialoge().frageJaNein(kHomepageFrage))
        adresseOeffnen(QUrl(QString::fromUtf8(kHerstellerWebseite)));
}

void THauptmenue::AbgleichClick()
{
    oeffnen(Menuepunkt::Abgleich, 0);
}

void THauptmenue::OnlineSperreClick()
{
    sitzung_.dialoge().information(onlineSperreHinweis());
}

void THauptmenue::IsAdminClick()
{
    // The switch goes through sitzung_.bearbeiten as a change to the Grunddaten part, using the
    // box's state after the click; ligaAnzeigen then reads the flag back so the box and the live
    // label show what the league now holds.
    sitzung_.bearbeiten("Online-Staffel umgeschaltet", Aenderung::von(Ligateil::Grunddaten),
        [&](LigaDaten& liga) { liveSetzen(liga, isAdmin_->isChecked()); });
    ligaAnzeigen();
}

void THauptmenue::KontaktClick()
{
    // The service panel is closed first, so it does not stay over the credits.
    service_->schliessen();
    ueberOeffnen(credits_);
}

void THauptmenue::UpdateClick()
{
    service_->schliessen();
    if (sitzung_.dialoge().frageJaNein(kUpdateFrage))
        adresseOeffnen(QUrl(qt(updateAdresse())));
}

void THauptmenue::mouseMoveEvent(QMouseEvent* e)
{
    // The background: hover pictures and the service panel go away.
    for (auto* k : findChildren<TBildKnopf*>())
        k->hoverVerbergen();
    service_->schliessen();
    QWidget::mouseMoveEvent(e);
}

void THauptmenue::closeEvent(QCloseEvent* e)
{
    // If the exit was already confirmed in the session, no question is asked; otherwise a "no"
    // from BeendenFragen ignores the event and the window stays open.
    if (!sitzung_.BeendenBestaetigt && !BeendenFragen(sitzung_)) {
        e->ignore();
        return;
    }
    e->accept();
    // Temp files are removed only once the exit is accepted.
    TempDateienLoeschen(sitzung_);
    datei_->hide();
    // Should the first close not end the program, a second one follows.
    QTimer::singleShot(100, this, [this] {
        if (isVisible())
            close();
    });
    // Emitted on every accepted close, including the repeat close from the timer above.
    emit beendet();
}

}  // namespace brax
