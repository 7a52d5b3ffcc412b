"""mail_server.py startTls|implicitTls PASSWORD CERTIFICATE KEY: takes mail over TLS, after a login, and parses it."""

import asyncio
import email
import email.header
import email.policy
import logging
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult

import control

security, password, certificate, key = sys.argv[1:]
implicit = security == "implicitTls"
messages = []
refusing = threading.Event()


def sender_of(content):
    # The newer parser leaves a blank between the encoded words of a long name.
    header = email.header.decode_header(email.message_from_bytes(content)["From"])
    return str(email.header.make_header(header)).rpartition("<")[0].strip()


class Handler:
    async def handle_DATA(self, server, session, envelope):
        if refusing.is_set():
            return "554 Message refused"
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body()
        messages.append(
            {
                "login": session.auth_data,
                "recipients": envelope.rcpt_tos,
                "senderName": sender_of(envelope.content),
                "headers": {name: str(value) for name, value in message.items()},
                "bodyType": body.get_content_type(),
                "body": body.get_content().replace("\r\n", "\n"),
                "attachments": [
                    {"fileName": part.get_filename(), "content": part.get_payload(decode=True)}
                    for part in message.iter_attachments()
                ],
            }
        )
        return "250 OK"


def authenticate(server, session, envelope, mechanism, given):
    return AuthResult(success=given.password.decode() == password, handled=False, auth_data=given.login.decode())


def connection():
    return SMTP(
        Handler(),
        hostname="localhost",
        tls_context=None if implicit else context,
        require_starttls=not implicit,
        authenticator=authenticate,
        auth_required=True,
        auth_require_tls=not implicit,  # aiosmtpd knows only of the TLS that it started itself
        loop=loop,
    )


logging.disable()
context = control.tls_context(certificate, key)
loop = asyncio.new_event_loop()
server = loop.run_until_complete(loop.create_server(connection, "127.0.0.1", 0, ssl=context if implicit else None))
threading.Thread(target=loop.run_forever).start()
control.serve(server.sockets[0].getsockname()[1], {"messages": lambda: messages, "refuse": refusing.set})
