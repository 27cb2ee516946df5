#!/usr/bin/python3
"""A stand-in for the online results service, for the tests only.

Serves the two WSDL documents, the two SOAP services, the archive upload and
the archive download on 127.0.0.1. The first line on stdout is the port.
Tests steer it through /_stub/...:
  POST /_stub/set/<key>      body = value (answers of the operations, statuses, "wsdl" 0/1)
  POST /_stub/datei/<name>   body = bytes served at /Download/<name>
  GET  /_stub/pfade          the raw paths of all requests so far, one a line
  GET  /_stub/koerper/<path> the body of the last request to <path>
  GET  /_stub/kopf/<path>    the headers of that request, "Name: value" lines
"""
import sys
import threading
import urllib.parse
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SERVICES = {
    "/XML/IServerInfo90.xml": ("IServerInfo", "urn:ServerInfoIntf-IServerInfo"),
    "/XML/IFileGenerator90.xml": ("IFileGenerator", "urn:FileGeneratorIntf-IFileGenerator"),
}
# The WSDL documents send calls here; the fixed paths below the base work as well.
WSDL_PATH = "/wsdl/soap/"
DIRECT_PATH = "/ScorbexWS90.exe/soap/"
OPERATIONS = {
    "IServerInfo": {"CheckLogIn": ["Group", "Email", "Password"], "GetAllGroups": []},
    "IFileGenerator": {
        "FileGeneration": ["Loggy", "Group", "StaffelID", "Filename", "BRAXVersion"],
        "FileUpload": ["Loggy", "Group", "StaffelID", "Filename", "BRAXVersion"],
    },
}
ENV = "http://schemas.xmlsoap.org/soap/envelope/"

lock = threading.Lock()
settings = {
    "wsdl": "1",
    "CheckLogIn": "#*#1",
    "GetAllGroups": "#A#",
    "FileGeneration": "okay",
    "FileUpload": "okay",
    "fault": "",
    "upload_status": "200",
    "download_status": "200",
}
files = {}
paths = []
last = {}


def wsdl(name, ns, port):
    return f"""<?xml version="1.0" encoding="utf-8"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
 name="{name}service" targetNamespace="http://tempuri.org/">
  <service name="{name}service">
    <port name="{name}Port" binding="tns:{name}binding">
      <soap:address location="http://127.0.0.1:{port}{WSDL_PATH}{name}"/>
    </port>
  </service>
</definitions>
""".encode()


def envelope(inner):
    return (f'<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="{ENV}">'
            f"<SOAP-ENV:Body>{inner}</SOAP-ENV:Body></SOAP-ENV:Envelope>").encode()


def fault(text):
    return envelope(f"<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                    f"<faultstring>{escape(text)}</faultstring></SOAP-ENV:Fault>")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body, ctype="text/plain; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def record(self, body):
        with lock:
            paths.append(self.path)
            last[urllib.parse.unquote(self.path)] = (self.headers, body)

    def do_GET(self):
        if self.path.startswith("/_stub/"):
            return self.control_get()
        self.record(b"")
        if self.path in SERVICES:
            if settings["wsdl"] != "1":
                return self.send(404, b"not found")
            name, _ = SERVICES[self.path]
            return self.send(200, wsdl(name, SERVICES[self.path][1], self.server.server_port), "text/xml")
        if self.path.startswith("/Download/"):
            status = int(settings["download_status"])
            name = urllib.parse.unquote(self.path[len("/Download/"):])
            if status != 200 or name not in files:
                return self.send(status if status != 200 else 404, b"no file")
            return self.send(200, files[name], "application/x-zip-compressed")
        self.send(404, b"not found")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if self.path.startswith("/_stub/"):
            return self.control_post(body)
        self.record(body)
        if self.path == "/LgaUpload.dll/Upload":
            return self.send(int(settings["upload_status"]), b"upload received")
        for prefix in (WSDL_PATH, DIRECT_PATH):
            if self.path.startswith(prefix):
                return self.soap(self.path[len(prefix):], body)
        self.send(404, b"not found")

    def soap(self, service, body):
        if service not in OPERATIONS:
            return self.send(404, b"no such service")
        ns = dict(SERVICES.values())[service]
        try:
            call = ET.fromstring(body).find(f"{{{ENV}}}Body")[0]
        except (ET.ParseError, TypeError, IndexError):
            return self.send(500, fault("no SOAP request"), "text/xml")
        uri, _, operation = call.tag[1:].partition("}")
        expected = OPERATIONS[service].get(operation)
        action = "CheckLogIn" if service == "IServerInfo" else operation
        if uri != ns or expected is None:
            return self.send(500, fault(f"unknown operation {call.tag}"), "text/xml")
        if self.headers.get("SOAPAction") != f'"{ns}#{action}"':
            return self.send(500, fault(f"wrong SOAPAction {self.headers.get('SOAPAction')}"), "text/xml")
        if [p.tag for p in call] != expected:
            return self.send(500, fault(f"wrong parameters {[p.tag for p in call]}"), "text/xml")
        if settings["fault"]:
            return self.send(500, fault(settings["fault"]), "text/xml")
        result = escape(settings[operation])
        self.send(200, envelope(f'<NS1:{operation}Response xmlns:NS1="{ns}">'
                                f"<return>{result}</return></NS1:{operation}Response>"), "text/xml; charset=utf-8")

    def control_get(self):
        with lock:
            if self.path == "/_stub/pfade":
                return self.send(200, "".join(p + "\n" for p in paths).encode())
            for kind in ("koerper", "kopf"):
                prefix = f"/_stub/{kind}"
                if self.path.startswith(prefix):
                    entry = last.get(urllib.parse.unquote(self.path[len(prefix):]))
                    if entry is None:
                        return self.send(404, b"no such request")
                    headers, body = entry
                    if kind == "kopf":
                        body = "".join(f"{k}: {v}\n" for k, v in headers.items()).encode()
                    return self.send(200, body, "application/octet-stream")
        self.send(404, b"unknown control")

    def control_post(self, body):
        with lock:
            if self.path.startswith("/_stub/set/"):
                settings[self.path[len("/_stub/set/"):]] = body.decode()
            elif self.path.startswith("/_stub/datei/"):
                files[urllib.parse.unquote(self.path[len("/_stub/datei/"):])] = body
            else:
                return self.send(404, b"unknown control")
        self.send(200, b"ok")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
