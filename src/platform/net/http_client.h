#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::ConnectionError;
    std::string body;
    std::string error;
};

struct HttpLimits {
    /// Seconds for the whole request; 0 sets no limit.
    double timeout = 0;
    std::size_t maxBytes = 4 << 20;
};

/// A request under way. Destroying it, even from its own callback, abandons it without calling back.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

/// GET over http and https, and nothing else, redirects included. It outlives its requests.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `done` runs once, inside a later `poll`.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(const std::string& url, HttpLimits limits,
                                                           Callback done) = 0;
    virtual void poll() = 0;
};

}  // namespace platform
