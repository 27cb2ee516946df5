# An FTP server that misbehaves on listings, for the client's limits:
# "stumm" opens the data connection and then sends nothing, "endlos" sends
# listing lines without end. Any user and password are accepted. Prints its
# port once it listens.
import socket
import sys
import threading

modus = sys.argv[1]


def daten(lauscher):
    verbindung, _ = lauscher.accept()
    try:
        if modus == "endlos":
            zeile = b"type=file;size=1; datei-mit-einem-recht-langen-namen.htm\r\n" * 1000
            while True:
                verbindung.sendall(zeile)
        else:
            threading.Event().wait()
    except OSError:
        pass


def sitzung(steuer):
    steuer.sendall(b"220 bereit\r\n")
    lauscher = None
    for zeile in steuer.makefile("rb"):
        befehl = zeile.split(b" ")[0].strip().upper()
        if befehl == b"USER":
            steuer.sendall(b"331 Passwort\r\n")
        elif befehl == b"PASS":
            steuer.sendall(b"230 angemeldet\r\n")
        elif befehl == b"PWD":
            steuer.sendall(b'257 "/"\r\n')
        elif befehl in (b"CWD", b"TYPE"):
            steuer.sendall(b"250 ok\r\n")
        elif befehl == b"EPSV":
            lauscher = socket.create_server(("127.0.0.1", 0))
            steuer.sendall(b"229 passiv (|||%d|)\r\n" % lauscher.getsockname()[1])
        elif befehl in (b"MLSD", b"LIST") and lauscher:
            steuer.sendall(b"150 Liste folgt\r\n")
            threading.Thread(target=daten, args=(lauscher,), daemon=True).start()
        elif befehl == b"QUIT":
            steuer.sendall(b"221 tschuess\r\n")
            break
        else:
            steuer.sendall(b"502 nicht hier\r\n")


server = socket.create_server(("127.0.0.1", 0))
print(server.getsockname()[1], flush=True)
while True:
    verbindung, _ = server.accept()
    threading.Thread(target=sitzung, args=(verbindung,), daemon=True).start()
