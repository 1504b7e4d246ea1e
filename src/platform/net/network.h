#pragma once

#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "platform/net/socket_client.h"

/// The real network. Nothing in it blocks, name look-up and destruction included. Over TLS the peer's
/// certificate and host name are always verified: against the system's authorities, or against those in
/// the PEM file `authoritiesFile` when one is named.
namespace platform {

std::unique_ptr<SocketFactory> makeSocketFactory(const std::string& authoritiesFile = {});
std::unique_ptr<HttpClient> makeHttpClient(const std::string& authoritiesFile = {});

}  // namespace platform
