"""How a test drives a peer: a line of JSON each way. The peer ends with its input, so none outlives its test."""

import base64
import json
import os
import ssl
import sys


def serve(port, commands):
    print(json.dumps({"port": port}), flush=True)
    for line in sys.stdin:
        arguments = json.loads(line)
        result = commands[arguments.pop("command")](**arguments)
        print(json.dumps({"result": result}, default=lambda data: base64.b64encode(data).decode()), flush=True)
    os._exit(0)


def tls_context(certificate, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context
