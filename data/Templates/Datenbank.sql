-- Tabellen der Datenbankausfuhr (Datenbank-Export von BRAX).
-- BRAX legt aus dieser Datei eine neue SQLite-Datenbank an und füllt die fünf
-- Tabellen; Spalten mit Ja/Nein-Werten halten 1 oder 0.

CREATE TABLE Teams (
    ID          INTEGER PRIMARY KEY,
    Teamname    TEXT NOT NULL,
    TeamNr      INTEGER NOT NULL
);

CREATE TABLE Spieler (
    ID              INTEGER PRIMARY KEY,
    SpielerNachname TEXT NOT NULL,
    SpielerVorname  TEXT NOT NULL,
    Jugend          BOOLEAN NOT NULL,
    SES             BOOLEAN NOT NULL,
    Sperre          BOOLEAN NOT NULL,
    RES             BOOLEAN NOT NULL,
    Weiblich        BOOLEAN NOT NULL,
    SpielerNummer   TEXT NOT NULL,
    GebDatum        TEXT            -- TT.MM.JJJJ, leer ohne Geburtsdatum
);

CREATE TABLE SpielerZuordnung (
    SpielerID       INTEGER NOT NULL,
    TeamID          INTEGER NOT NULL,
    SplPosition     INTEGER NOT NULL,
    Ersatzspieler   BOOLEAN NOT NULL,
    Ersatzteam      TEXT NOT NULL,
    PRIMARY KEY (TeamID, SplPosition)
);

CREATE TABLE Paarungen (
    ID          INTEGER NOT NULL,   -- Nummer der Paarung in ihrer Runde
    Runde       INTEGER NOT NULL,   -- 1 Hinrunde, 2 Rückrunde
    SpielNr     TEXT NOT NULL,
    Datum       TEXT NOT NULL,
    Zeit        TEXT NOT NULL,
    HeimteamID  INTEGER NOT NULL,
    AuswTeamID  INTEGER NOT NULL,
    PunkteHeim  INTEGER NOT NULL,
    PunkteAusw  INTEGER NOT NULL,
    Kampflos    BOOLEAN NOT NULL,
    PRIMARY KEY (Runde, ID)
);

CREATE TABLE Einzel (
    Runde       INTEGER NOT NULL,
    PaarID      INTEGER NOT NULL,
    Spielpos    INTEGER NOT NULL,
    Doppel      BOOLEAN NOT NULL,
    SplA1       INTEGER NOT NULL,
    SplA2       INTEGER NOT NULL,
    SplB1       INTEGER NOT NULL,
    SplB2       INTEGER NOT NULL,
    SatzA       INTEGER NOT NULL,
    SatzB       INTEGER NOT NULL,
    PunkteA     INTEGER NOT NULL,
    PunkteB     INTEGER NOT NULL,
    Kampflos    BOOLEAN NOT NULL,
    PRIMARY KEY (Runde, PaarID, Spielpos)
);
