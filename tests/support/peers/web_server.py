"""web_server.py [CERTIFICATE KEY [CLIENT_CERTIFICATE]]: gives canned answers and records what it is asked."""

import base64
import email
import email.policy
import ssl
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import control

NOT_FOUND = {"status": 404, "body": "", "headers": {}, "fault": "none"}
answers = {}
requests = []


def next_answer(target):
    paths = [path for path in answers if target.startswith(path)]
    queue = answers[max(paths, key=len)] if paths else [NOT_FOUND]
    return queue.pop(0) if len(queue) > 1 else queue[0]


def form_fields(content_type, body):
    if content_type.startswith("application/x-www-form-urlencoded"):
        pairs = urllib.parse.parse_qsl(body.decode(), keep_blank_values=True)
        return [{"name": name, "content": value.encode()} for name, value in pairs]
    form = email.message_from_bytes(f"Content-Type: {content_type}\r\n\r\n".encode() + body, policy=email.policy.HTTP)
    return [
        {
            "name": part.get_param("name", header="content-disposition"),
            "content": part.get_payload(decode=True),
            "fileName": part.get_filename(),
        }
        for part in form.iter_parts()
    ]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def record(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        requests.append(
            {
                "method": self.command,
                "target": self.path,
                "headers": self.headers.items(),
                "body": body,
                "fields": form_fields(self.headers.get("Content-Type", ""), body),
            }
        )

    def respond(self):
        self.record()
        self.close_connection = True
        answer = next_answer(self.path)
        if answer["fault"] == "hang":
            threading.Event().wait()
        body = base64.b64decode(answer["body"])
        self.send_response(answer["status"])
        for name, value in {"Content-Length": len(body), **answer["headers"]}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body if answer["fault"] == "none" else body[: len(body) // 2])
        if answer["fault"] == "hangMidway":
            threading.Event().wait()

    do_GET = do_POST = do_PUT = do_DELETE = respond

    def log_message(self, *_):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if sys.argv[1:]:
    context = control.tls_context(*sys.argv[1:3])
    if sys.argv[3:]:
        context.verify_mode = ssl.CERT_REQUIRED
        context.load_verify_locations(sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever).start()
control.serve(
    server.server_port,
    {"answer": lambda path, queue: answers.update({path: queue}), "requests": lambda: requests},
)
