/*
 * Provides the other end for the network tests: a Node server run as a child process, throwaway
 * certificates made with openssl, and the shared table of TLS cases. A Peer can be used as soon as
 * it is constructed, because its constructor waits for the port that the script prints.
 */
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace support {

/// A self-signed certificate for one name ("DNS:localhost", "IP:127.0.0.1"), made on the spot.
struct Certificate {
    explicit Certificate(const std::string& name) {
        ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-days", "2",
                              "-subj", "/CN=peer", "-addext", "subjectAltName=" + name, "-keyout", key,
                              "-out", file});
        if (openssl.wait() != 0) throw std::runtime_error("Cannot make a certificate");
    }

    // Must stay the first member: key and file are built from its path, and all three have to
    // exist before the constructor's body runs openssl.
    TempFolder folder;
    std::string key = folder.path / "key.pem";
    std::string file = folder.path / "certificate.pem";
};

/// The server of peer/peer.js, running.
struct Peer {
    explicit Peer(const std::string& version = "4") : process({"node", kScript, version}) {}
    explicit Peer(const Certificate& certificate)
        : process({"node", kScript, "4", certificate.key, certificate.file}) {}

    std::string address(const std::string& schemeAndHost = "http://127.0.0.1") const {
        return schemeAndHost + ':' + port;
    }

    static constexpr const char* kScript = SOURCE_DIR "/tests/net/peer/peer.js";
    ChildProcess process;
    // Must come after process, since it reads the first line that the running script prints.
    std::string port = process.readLine();
};

/// What a client must make of a certificate.
struct TlsCase {
    // The name has the prefix that the certificate needs ("DNS:" or "IP:"), whereas host is what
    // goes into the URL. With trusted set, the test hands the certificate to the client as one to
    // rely on.
    std::string certifiedName;
    std::string host;
    bool trusted;
    bool accepted;
};

// After the two good cases, each of the others spoils one thing: the trust, the name, or the kind
// of name, as a certificate for localhost does not cover 127.0.0.1.
inline const std::vector<TlsCase> kTlsCases = {
    {.certifiedName = "DNS:localhost", .host = "localhost", .trusted = true, .accepted = true},
    {.certifiedName = "IP:127.0.0.1", .host = "127.0.0.1", .trusted = true, .accepted = true},
    {.certifiedName = "DNS:localhost", .host = "localhost", .trusted = false, .accepted = false},
    {.certifiedName = "DNS:other.example", .host = "localhost", .trusted = true, .accepted = false},
    {.certifiedName = "DNS:localhost", .host = "127.0.0.1", .trusted = true, .accepted = false},
};

}  // namespace support
