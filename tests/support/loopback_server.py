"""A real HTTPS or SMTP server on the loopback interface, for LoopbackServers.cpp.

    loopback_server.py https|smtp|smtp-plain|silent FOLDER [USER PASSWORD]

It makes FOLDER/certificate.pem, prints its port, and serves until its input ends. Whatever it receives is
appended to FOLDER/received.jsonl before it answers. FOLDER/reply.json says how HTTPS requests are answered.
With FOLDER/checksum.key, a request whose "checksum" header is not the body's HMAC-SHA1 is answered with 401.
Each line of input is the HTTPS server's condition from then on (up, down, slow or cutting), and is echoed.
"""

import asyncio
import base64
import email
import email.policy
import hmac
import http.server
import json
import pathlib
import socket
import ssl
import subprocess
import sys
import threading

kind, folder, *login = sys.argv[1:]
folder = pathlib.Path(folder)


def record(**entry):
    with open(folder / "received.jsonl", "a", encoding="utf-8") as file:
        file.write(json.dumps(entry) + "\n")


def tls_context():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,DNS:*.test.localhost",
         "-out", certificate, "-keyout", key],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


class HttpHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def reply_to(self, body):
        key = folder / "checksum.key"
        if key.exists():
            checksum = base64.b64encode(hmac.digest(key.read_bytes(), body, "sha1")).decode()
            if self.headers.get("checksum") != checksum:
                return dict(status=401, body="Wrong checksum")
        return json.loads((folder / "reply.json").read_text(encoding="utf-8"))

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        condition, reply = self.server.site.condition, self.reply_to(body)
        if condition != "down":
            record(method=self.command, path=self.path, headers=self.headers.items(), body=body.decode(),
                   accepted=condition == "up" and reply["status"] // 100 == 2)
        if condition == "slow":
            self.rfile.read()
        if condition != "up":
            self.close_connection = True
            return
        text = reply["body"].encode()
        self.send_response(reply["status"])
        self.send_header("Location", "/elsewhere")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    do_GET = do_POST = answer


class MailHandler:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        files = [[part.get_filename(), list(part.get_content())] for part in mail.iter_attachments()]
        record(sender=envelope.mail_from, recipients=envelope.rcpt_tos, name=mail["From"].addresses[0].display_name,
               subject=str(mail["Subject"]), body=mail.get_body().get_content().replace("\r\n", "\n"), files=files)
        return "250 OK"


class HttpsSite:
    """While it is down nothing listens on its port, which a socket that is only bound keeps for it."""

    def __init__(self):
        self.reservation = socket.socket()
        self.reservation.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.reservation.bind(("127.0.0.1", 0))
        self.port = self.reservation.getsockname()[1]
        self.context = tls_context()
        self.server = None
        self.set_condition("up")

    def set_condition(self, condition):
        self.condition = condition
        if condition == "down" and self.server:
            self.server.shutdown()
            self.server.socket.close()
            self.server = None
        elif condition != "down" and not self.server:
            address = ("127.0.0.1", self.port)
            self.server = http.server.ThreadingHTTPServer(address, HttpHandler, bind_and_activate=False)
            self.server.socket.close()
            self.server.socket = self.context.wrap_socket(socket.create_server(address), server_side=True)
            self.server.site = self
            threading.Thread(target=self.server.serve_forever, args=[0.02], daemon=True).start()


def serve_smtp(listener):
    from aiosmtpd.smtp import SMTP, AuthResult

    def authenticate(server, session, envelope, mechanism, given):
        return AuthResult(success=[given.login.decode(), given.password.decode()] == login, handled=False)

    context = tls_context()
    if kind == "smtp":
        security = dict(tls_context=context, require_starttls=True, auth_required=True)
    else:
        security = dict(auth_require_tls=False)
    loop = asyncio.new_event_loop()
    loop.run_until_complete(loop.create_server(
        lambda: SMTP(MailHandler(), hostname="localhost", authenticator=authenticate, loop=loop, **security),
        sock=listener))
    return loop.run_forever


def main():
    if kind == "https":
        site = HttpsSite()
        print(site.port, flush=True)
        for line in sys.stdin:
            site.set_condition(line.strip())
            print(site.condition, flush=True)
        return
    listener = socket.create_server(("127.0.0.1", 0))
    if kind != "silent":
        threading.Thread(target=serve_smtp(listener), daemon=True).start()
    print(listener.getsockname()[1], flush=True)
    sys.stdin.read()


main()
