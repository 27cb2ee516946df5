# A real SMTP server for the mail tests, on 127.0.0.1; prints its port once it
# listens. Every message received is taken apart with Python's own mail
# parser into OUT/mailN/: kopf.txt (envelope, authentication and decoded
# headers as "key=value" lines), text.txt (the decoded body) and one file per
# attachment under its name.
import asyncio
import logging
import os
import sys
import warnings
from email import policy
from email.parser import BytesParser

from aiosmtpd.smtp import SMTP, AuthResult

out, user, password = sys.argv[1:4]
# AUTH without TLS is wanted here: the server only ever listens on 127.0.0.1.
warnings.filterwarnings("ignore")
logging.getLogger("mail.log").setLevel(logging.ERROR)
anmeldungen = []


def pruefen(server, session, envelope, mechanism, auth_data):
    ok = (auth_data.login == user.encode() and auth_data.password == password.encode())
    anmeldungen.append(f"{mechanism}:{auth_data.login.decode()}:{'ok' if ok else 'falsch'}")
    # handled=False: the server itself answers a refusal with 535.
    return AuthResult(success=ok, handled=False)


class Ablage:
    def __init__(self):
        self.anzahl = 0

    async def handle_DATA(self, server, session, envelope):
        self.anzahl += 1
        ordner = os.path.join(out, f"mail{self.anzahl}")
        os.makedirs(ordner)
        nachricht = BytesParser(policy=policy.default).parsebytes(envelope.original_content)
        zeilen = [f"mail_from={envelope.mail_from}", f"rcpt_to={','.join(envelope.rcpt_tos)}",
                  f"auth={';'.join(anmeldungen)}"]
        for name in ("From", "To", "Subject", "X-Priority", "Date"):
            zeilen.append(f"{name}={nachricht.get(name, '')}")
        text = nachricht.get_body(preferencelist=("plain",))
        with open(os.path.join(ordner, "text.txt"), "wb") as f:
            f.write(text.get_payload(decode=True) if text else b"")
        for teil in nachricht.iter_attachments():
            with open(os.path.join(ordner, os.path.basename(teil.get_filename())), "wb") as f:
                f.write(teil.get_payload(decode=True))
        with open(os.path.join(ordner, "kopf.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(zeilen) + "\n")
        return "250 OK"


async def main():
    ablage = Ablage()
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(ablage, authenticator=pruefen, auth_require_tls=False, auth_required=bool(user)),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
