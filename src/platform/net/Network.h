#pragma once

#include "platform/values/Error.h"

/// What every connection to the outside has in common. TLS is always 1.2 or later, with the peer verified.
struct NetworkOptions {
    /// A PEM file of authorities to trust besides the system's.
    QString extraCaFile;
    /// How long a peer may take to accept the connection, or stay silent afterwards.
    std::chrono::seconds timeout{60};
};

/// The peer was not reached, was not trusted, fell silent or dropped the line. The message names its host
/// and no more of the address, which may hold a key.
class NetworkError : public Error {
public:
    using Error::Error;
};
