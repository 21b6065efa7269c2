"""A real HTTPS or SMTP server on the loopback interface, for LoopbackServers.cpp.

    loopback_server.py https|smtp|smtp-plain|silent FOLDER [USER PASSWORD]

It makes FOLDER/certificate.pem, prints its port, and serves until its input ends. Whatever it receives is
appended to FOLDER/received.jsonl before it answers. FOLDER/reply.json says how HTTPS requests are answered.
"""

import asyncio
import email
import email.policy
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

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        record(method=self.command, path=self.path, headers=self.headers.items(), body=body.decode())
        reply = json.loads((folder / "reply.json").read_text(encoding="utf-8"))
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
        record(sender=envelope.mail_from, recipients=envelope.rcpt_tos, name=mail["From"].addresses[0].display_name,
               subject=str(mail["Subject"]), body=mail.get_content().replace("\r\n", "\n"))
        return "250 OK"


def serve_https(listener):
    server = http.server.ThreadingHTTPServer(listener.getsockname(), HttpHandler, bind_and_activate=False)
    server.socket = tls_context().wrap_socket(listener, server_side=True)
    return server.serve_forever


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
    listener = socket.create_server(("127.0.0.1", 0))
    port = listener.getsockname()[1]
    if kind != "silent":
        serve = serve_https(listener) if kind == "https" else serve_smtp(listener)
        threading.Thread(target=serve, daemon=True).start()
    print(port, flush=True)
    sys.stdin.read()


main()
