/*
 * Parses and dispatches brax-cli calls. aufrufLesen walks argv once and sorts each word into one
 * of several groups: the --set and --wahl lists, switches, options that take a value, the command
 * name (the first plain word) and positional arguments. It then checks the command against the
 * befehle() table. befehlAusfuehren runs the command found in that table and maps its status:
 * kFehlerhafteEingabe becomes exit status 2 with no usage text, and kFalscherAufruf prints the
 * usage text. demo and info are defined here; every other entry of the table points to a function
 * declared in one of the included command headers.
 */
#include "cli/Befehle.h"

#include "cli/BefehleDocx.h"
#include "cli/BefehleExport.h"
#include "cli/BefehleFtp.h"
#include "cli/BefehleListe.h"
#include "cli/BefehlePdf.h"
#include "cli/BefehlePresse.h"
#include "cli/BefehleSync.h"
#include "cli/LigaJson.h"
#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "demo/DemoLiga.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <ostream>
#include <set>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Each option in this set consumes the next argv word as its value, even when that word itself
// starts with "--". An option must be listed here or in kSchalter before any command can read it;
// any other word starting with "--" is rejected as unknown.
const std::set<std::string> kWertOptionen = {"--teams", "--seed", "--season", "--katalog", "--basis", "--half",
    "--kind", "--until", "--four", "--variant", "--min", "--number", "--state", "--out", "--staffel-id", "--start",
    "--derby", "--matrix", "--system", "--min-stamm", "--min-ersatz", "--name", "--nr", "--lang", "--extra", "--to",
    "--vorname", "--nachname", "--geb", "--file", "--rollen", "--trenner", "--files", "--von", "--bis", "--gruppe",
    "--benutzer", "--staffel", "--zeitraum", "--statistik", "--darstellung", "--details", "--sortierung", "--server",
    "--port", "--art", "--land", "--saison", "--tag", "--tag2", "--zeit", "--zeit2", "--ballfarbe", "--befreit",
    "--intern", "--offiziell", "--loeschen", "--spieler", "--position", "--mit", "--ohne", "--liste", "--aktiv",
    "--anhaken", "--abhaken", "--hoch", "--runter", "--arten", "--team", "--anzahl", "--text", "--euro", "--cent",
    "--ort", "--datum", "--strasse", "--plzort", "--telefon", "--fax", "--mobil", "--email", "--dienst", "--sonst",
    "--internet", "--kopieren-von", "--reihenfolge", "--json", "--heim", "--gast", "--startwert", "--stellen",
    "--multiplikator", "--spalten", "--kampflos", "--meldekopf", "--spielnr"};
// Switches take no value. They are stored in optionen with an empty string, so commands test for
// them by presence, not by value.
const std::set<std::string> kSchalter = {"--ja", "--nein", "--all", "--doppelrunde", "--regenerate", "--woche",
    "--gruppen", "--passiv", "--verlauf", "--aus", "--neu-einlesen", "--verlegt", "--nur-diesmal"};

// The matrix file named in the league, found in any letter case.
std::optional<Paarungsmatrix> matrixDerLiga(const Sitzung& sitzung)
{
    // The league's matrix name gets ".par" and is lowercased, like each directory entry below. A
    // league naming "Muster" therefore finds a file "MUSTER.PAR" or "muster.Par".
    std::string gesucht = sitzung.liga().Paarungsmatrix.text() + ".par";
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // char values, which bytes of UTF-8 names produce.
    std::ranges::transform(gesucht, gesucht.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ec;
    // Because of the error_code overload, a FilesPfad that cannot be opened yields an empty loop
    // and nullopt instead of an exception.
    for (const auto& eintrag : fs::directory_iterator(sitzung.ordner.FilesPfad, ec)) {
        std::string name = eintrag.path().filename().string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == gesucht)
            return paarungsmatrixLesen(eintrag.path());
    }
    return std::nullopt;
}

int demo(const Aufruf& aufruf, std::ostream&, std::ostream& fehlerAus)
{
    // demo takes exactly one positional argument, the path of the league file to write.
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    DemoOptionen optionen;
    std::optional<long long> teams, seed, saison, system;
    // Each numeric option is range-checked here. value_or below keeps the DemoOptionen default for
    // every option left empty.
    if (!ganzzahlOption(aufruf, "--teams", 0, 1000, teams) || !ganzzahlOption(aufruf, "--seed", 0, 1LL << 62, seed)
        || !ganzzahlOption(aufruf, "--season", 0, 100000, saison)
        || !ganzzahlOption(aufruf, "--system", 0, 1000, system))
        return kFalscherAufruf;
    optionen.system = static_cast<int>(system.value_or(optionen.system));
    optionen.teams = static_cast<int>(teams.value_or(optionen.teams));
    // The seed travels as long long. Its allowed range, 0 to 2^62, fits both that type and
    // uint64_t, so neither cast changes the value.
    optionen.seed = static_cast<std::uint64_t>(seed.value_or(static_cast<long long>(optionen.seed)));
    optionen.saison = static_cast<int>(saison.value_or(optionen.saison));
    // demoOptionenMangel returns a message for an unusable combination; an empty string means the
    // options can be used.
    if (const auto mangel = demoOptionenMangel(optionen); !mangel.empty()) {
        fehlerAus << mangel << '\n';
        return kFehler;
    }

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.katalogLaden(aufruf))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    if (sitzung.katalog.Eintraege[static_cast<std::size_t>(optionen.system)].Name.leer()) {
        fehlerAus << "Das Spielsystem " << optionen.system << " ist im Katalog nicht belegt.\n";
        return kFehler;
    }
    // The catalogue entry and the matrix are both checked before neuBeginnen, so a failed check
    // leaves the session's document untouched and nothing is written.
    const auto matrix = matrixDerLiga(sitzung);
    if (!matrix) {
        fehlerAus << "Die Paarungsmatrix \"" << sitzung.liga().Paarungsmatrix.text() << "\" wurde in "
                  << sitzung.ordner.FilesPfad << " nicht gefunden.\n";
        return kFehler;
    }
    // The path is made absolute once, so the short name, LigaPfad and the created folder all refer
    // to the same place whatever the current directory is.
    const fs::path ziel = fs::absolute(aufruf.argumente[0]);
    // The name comes first: the match reports go into its folder.
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) { liga.Kurzname.setzen(kurznameAusPfad(ziel)); });
    demoLigaErzeugen(sitzung, optionen, *matrix);

    std::error_code ec;
    // Its error code is not reported on its own. A missing parent folder only shows up if
    // LigaSchreiben then fails.
    fs::create_directories(ziel.parent_path(), ec);
    sitzung.dokument().LigaPfad = ziel;
    sitzung.dokument().LigaDateiName = ziel.filename().string();
    return LigaSchreiben(sitzung, false) ? kErfolg : kFehler;
}

int info(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    // info takes exactly the league file. It prints one line of JSON built from the league and the
    // catalogue, and changes nothing.
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    aus << ligaInfoJson(umgebung.sitzung.liga(), umgebung.sitzung.katalog) << '\n';
    return kErfolg;
}

using Befehl = std::function<int(const Aufruf&, std::ostream&, std::ostream&)>;

const std::map<std::string, Befehl>& befehle()
{
    // The table is built on the first call and kept for the program's lifetime. aufrufLesen
    // consults it to validate the command and befehlAusfuehren to run it. Each key is the command
    // word as typed; "schedule" and "spielplan" map to different functions.
    static const std::map<std::string, Befehl> alle = {
        {"demo", demo},
        {"info", info},
        {"table", befehlTabelle},
        {"status", befehlStatus},
        {"holidays", befehlFeiertage},
        {"schedule", befehlSpielplan},
        {"singles", befehlEinzel},
        {"doubles", befehlDoppel},
        {"teamcheck", befehlTeamcheck},
        {"team", befehlTeam},
        {"player", befehlSpieler},
        {"players", befehlSpielerliste},
        {"text", befehlText},
        {"html", befehlHtml},
        {"framework", befehlFramework},
        {"docx", befehlDocx},
        {"pdf", befehlPdf},
        {"xlsx", befehlXlsx},
        {"db", befehlDb},
        {"mysql", befehlMysql},
        {"sync", befehlSync},
        {"ftp", befehlFtp},
        {"presse", befehlPresse},
        {"kontrolle", befehlKontrolle},
        {"optionen", befehlOptionen},
        {"kalender", befehlKalender},
        {"statlisten", befehlStatListen},
        {"etiketten", befehlEtiketten},
        {"quittungen", befehlQuittungen},
        {"kontakt", befehlKontakt},
        {"spiel", befehlSpiel},
        {"spielplan", befehlSpielplanListe},
    };
    return alle;
}

}  // namespace

// Example: "brax-cli table Liga.Lga --half 1 --ja" gives befehl "table", argumente ["Liga.Lga"],
// optionen {"--half": "1", "--ja": ""} and ja true. argv[0] is skipped, and options may stand
// before or after the command.
bool aufrufLesen(int argc, const char* const* argv, Aufruf& aufruf, std::string& fehler)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // --set and --wahl are tested before the two sets. They may repeat, and every value is
        // kept in order, unlike optionen, where a repeated option keeps only its last value.
        if (arg == "--set") {
            if (i + 1 >= argc) {
                fehler = "Der Option --set fehlt ihr Wert (FELD=WERT).";
                return false;
            }
            aufruf.setzen.emplace_back(argv[++i]);
        } else if (arg == "--wahl") {
            if (i + 1 >= argc) {
                fehler = "Der Option --wahl fehlt ihr Wert (ART:ZEILEN).";
                return false;
            }
            aufruf.wahlen.emplace_back(argv[++i]);
        } else if (kSchalter.count(arg)) {
            aufruf.optionen[arg] = "";
            if (arg == "--ja")
                aufruf.ja = true;
        } else if (kWertOptionen.count(arg)) {
            if (i + 1 >= argc) {
                fehler = "Der Option " + arg + " fehlt ihr Wert.";
                return false;
            }
            // Assigning into the map means a repeated value option overwrites the earlier value
            // without an error.
            aufruf.optionen[arg] = argv[++i];
        } else if (arg.starts_with("--")) {
            fehler = "Unbekannte Option " + arg + ".";
            return false;
        } else if (aufruf.befehl.empty()) {
            // The first plain word is the command even when options stand before it; every later
            // plain word is positional.
            aufruf.befehl = arg;
        } else {
            aufruf.argumente.push_back(arg);
        }
    }
    // The conflict is checked after the whole loop, so the order of --ja and --nein on the command
    // line does not matter.
    if (aufruf.optionen.count("--ja") && aufruf.optionen.count("--nein")) {
        fehler = "--ja und --nein schließen einander aus.";
        return false;
    }
    // The command is checked last, so errors in the options are reported before a missing or
    // unknown command.
    if (aufruf.befehl.empty() || !befehle().count(aufruf.befehl)) {
        fehler = aufruf.befehl.empty() ? "Kein Befehl angegeben." : "Unbekannter Befehl " + aufruf.befehl + ".";
        return false;
    }
    return true;
}

int befehlAusfuehren(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    // at() finds the command whenever aufrufLesen has accepted the Aufruf. With an unchecked
    // command it throws std::out_of_range.
    const int status = befehle().at(aufruf.befehl)(aufruf, aus, fehlerAus);
    // A command returns kFehlerhafteEingabe after it has printed its own message. The caller still
    // sees exit status 2, but no usage text follows.
    if (status == kFehlerhafteEingabe)
        return kFalscherAufruf;
    if (status == kFalscherAufruf)
        fehlerAus << "Falscher Aufruf von " << aufruf.befehl << ".\n\n" << nutzungText();
    return status;
}

std::string nutzungText()
{
    // Adjacent string literals join into one text. A new option should be added both here and in
    // kWertOptionen or kSchalter, or the parser rejects it.
    return "Aufruf: brax-cli BEFEHL ...\n"
           "  demo OUT.Lga [--teams N] [--seed S] [--season JAHR] [--system NR]   Demoliga schreiben\n"
           "  info LIGA.Lga                                          Zusammenfassung als JSON\n"
           "  status LIGA.Lga                                        jede Paarung mit Status und Summen\n"
           "  table LIGA.Lga [--half 0|1|2] [--kind 0|1|2] [--until TT.MM.JJJJ] [--four best|last]\n"
           "  holidays --season JAHR --state 0..16                   Feiertage einer Saison\n"
           "  singles LIGA.Lga [--half 0|1|2] [--variant group|nogroup|quotient] [--min N]\n"
           "  doubles LIGA.Lga [--half 0|1|2] [--number 0..3] [--min N]\n"
           "  teamcheck LIGA.Lga --half 1|2 [--min-stamm N] [--min-ersatz N]   Bericht des Teamchecks\n"
           "  team add LIGA.Lga --name NAME [--nr N] [--lang LANGNAME] [--extra NR]\n"
           "  team rename LIGA.Lga TEAM --name NAME [--nr N] [--lang LANGNAME]\n"
           "  team delete LIGA.Lga TEAM | team move LIGA.Lga TEAM --to up|down\n"
           "  team export LIGA.Lga TEAM --out ORDNER | team import LIGA.Lga DATEI.Team\n"
           "  team zurueckziehen|streichen LIGA.Lga TEAM [--aus] [--ja|--nein]\n"
           "  team zeiten LIGA.Lga TEAM [--tag 0..6] [--zeit HH:MM] [--tag2 0..7] [--zeit2 HH:MM]\n"
           "      [--ballfarbe FARBE] [--befreit 0|1]\n"
           "  team notiz LIGA.Lga TEAM [--intern TEXT] [--offiziell TEXT]   Vermerke als JSON, ändern\n"
           "  team sperrliste LIGA.Lga TEAM [--name NAME [--nr TEAM/POS] | --loeschen 1..10 [--ja|--nein]]\n"
           "  team ersatz LIGA.Lga TEAM [--spieler ID | --nachname N [--vorname V] [--geb TT.MM.JJJJ]\n"
           "      --position TEAM/POS [--mit FLAGS]]   Spieler des Vereins als JSON, Ersatzspieler aufnehmen\n"
           "  team kampflos LIGA.Lga TEAM                            \"Kampflos\"-Spieler anlegen\n"
           "  player add LIGA.Lga TEAM --nachname N [--vorname V] [--geb TT.MM.JJJJ]\n"
           "  player edit LIGA.Lga TEAM PLATZ [--nachname N] [--vorname V] [--geb TT.MM.JJJJ]\n"
           "  player delete LIGA.Lga TEAM PLATZ\n"
           "  player flags LIGA.Lga TEAM PLATZ [--mit FLAGS] [--ohne FLAGS] [--position TEAM/POS]\n"
           "      FLAGS: jugend,jes,sperrvermerk,reserve,ses,weiblich,wenigspiele,jufo,gesperrt,hes\n"
           "  player vereinswechsel LIGA.Lga TEAM PLATZ [--to ZIELTEAM] [--ja|--nein]\n"
           "  player sortieren LIGA.Lga TEAM PLATZ --to up|down\n"
           "  player sortieren LIGA.Lga TEAM --reihenfolge P1,P2,..   Kader neu sortieren (global übernehmen)\n"
           "  players import LIGA.Lga TEAM --file LISTE.txt [--rollen R1,R2,R3] [--trenner T1,T2]\n"
           "  statlisten LIGA.Lga TEAM [--liste 1..3 [--aktiv 0|1] [--neu-einlesen] [--anhaken P] [--abhaken P]\n"
           "      [--hoch P] [--runter P]]   Spieler für Hin- und Rückrunde als JSON, ändern\n"
           "  etiketten LIGA.Lga --arten 1,2,.. [--team TEAM] [--anzahl 2..50] [--out ORDNER]   Adressetiketten\n"
           "  quittungen LIGA.Lga [--text ART] [--euro E] [--cent C] [--ort ORT] [--datum TT.MM.JJJJ] [--out ORDNER]\n"
           "  kontakt LIGA.Lga TEAM [--art 1..6 [--name N] [--strasse S] [--plzort P] [--telefon T] [--fax F]\n"
           "      [--mobil M] [--email E] [--dienst D] [--sonst S] | --art 1..6 --kopieren-von 1..6 [--ja|--nein]]\n"
           "      [--internet ADRESSE]   Anschriften als JSON, ändern\n"
           "  kontakt arten LIGA.Lga [--name BEZEICHNUNG [--art 4..6] | --loeschen 4..6 [--ja|--nein]]   Adressarten\n"
           "  text LIGA.Lga ART ZEILE                                Statistik als Text (tabelle, spielplan, "
           "anschriften,\n"
           "                                                         einzel, doppel, bilanzen, sonstiges)\n"
           "  html LIGA.Lga --out ORDNER [--all | --kind tabelle|spielplan|frame|0..7]   HTML-Seiten\n"
           "       [--wahl ART:ZEILE,ZEILE ...] [--nur-diesmal]   die Seitenauswahl einer Art (ohne --out: nur "
           "merken)\n"
           "  framework --files ORDNER --out ORDNER [--regenerate] [--von TT.MM.JJJJ --bis TT.MM.JJJJ] [--woche]\n"
           "            [--gruppen]   Rahmen über die Ligen von --files nach Frame.wrk (ohne sie: alle Ligen);\n"
           "            --regenerate erstellt vorher jede Liga ganz (mit --ja)\n"
           "  docx LIGA.Lga ART ZEILE --out ORDNER                   Statistik als Word-Dokument (DOCX)\n"
           "  pdf LIGA.Lga ART ZEILE --out ORDNER                    Statistik als PDF nach ORDNER/PDF_<Kurzname>\n"
           "  xlsx|db LIGA.Lga [--half 0|1|2] --out ORDNER            Tabellenkalkulation / SQLite-Datenbank\n"
           "  mysql LIGA.Lga [--staffel-id S] [--half 0|1|2] --out ORDNER   MySQL-Skripte\n"
           "  sync up|down LIGA.Lga --gruppe G --benutzer U --staffel NAME --ja   Abgleich mit dem Ergebnisdienst\n"
           "            (Passwort aus BRAX_PASSWORT)\n"
           "  ftp upload ORDNER --server H [--port P] --benutzer U [--passiv] [--start ORDNER]\n"
           "            ORDNER mit Unterordnern per FTP hochladen (Passwort aus BRAX_PASSWORT)\n"
           "  presse --files ORDNER --out ORDNER [--zeitraum saison|hinrunde|rueckrunde | --von D --bis D]\n"
           "         [--statistik tabelle,spielplan,einzel,doppel,adressen,aufstellungen] [--darstellung 0..3]\n"
           "         [--details 0..2]   Presseberichte über die Ligen von --files\n"
           "  kontrolle --files ORDNER --out ORDNER spieler|adressen|ergebnisse|teamstatistiken|vereinsplaene|\n"
           "         hallenplaene [--sortierung N] --ja   Kontroll- und Übersichtslisten\n"
           "  schedule|spielplan LIGA.Lga --half 1|2 --start TT.MM.JJJJ [--derby A,B] [--doppelrunde] [--matrix "
           "DATEI]\n"
           "  spielplan neu LIGA.Lga --half 1|2 --heim TEAM --gast TEAM --datum TT.MM.JJJJ [--zeit HH:MM] "
           "[--verlegt]\n"
           "         [--spielnr NR] [--system NR] [--kampflos 0..3 | --meldekopf H:G] [--ja|--nein]\n"
           "  spielplan loeschen LIGA.Lga --half 1|2 --nr N [--ja] | spielplan alle-loeschen LIGA.Lga --half 1|2 "
           "[--ja]\n"
           "  spielplan sortieren LIGA.Lga --half 1|2 [--ja]           sortieren und neu nummerieren\n"
           "  spielplan nummern LIGA.Lga --half 1|2 [--startwert N] [--stellen -|1|2|3] [--multiplikator 1..10]\n"
           "  spielplan import LIGA.Lga DATEI --half 1|2 [--spalten R1,..,R5] [--trenner tab|,|.|-|#|leer] [--ja]\n"
           "      R: SpielNr, Datum, Zeit, Heimteam, Gastteam oder -\n"
           "  spiel LIGA.Lga --half 1|2 --nr N [--json DATEI|-] [--ja|--nein]   Paarung als JSON, Ergebnis eintragen\n"
           "  optionen LIGA.Lga [--set FELD=WERT ...]                Stammdaten und Optionen als JSON, ändern\n"
           "  kalender LIGA.Lga                                      Termine als JSON\n"
           "  kalender add LIGA.Lga --name N --von TT.MM.JJJJ [--bis TT.MM.JJJJ] [--art 0|1|2]\n"
           "  kalender delete LIGA.Lga NR | kalender delete LIGA.Lga --all\n"
           "  kalender generate LIGA.Lga --land 0..16 [--saison JAHR] | kalender import LIGA.Lga ANDERE.Lga\n"
           "Gemeinsame Optionen: --katalog DATEI, --basis ORDNER, --ja / --nein,\n"
           "  --verlauf (jede Änderung der Liga mit ihrem Namen auf der Fehlerausgabe)\n";
}

}  // namespace brax
