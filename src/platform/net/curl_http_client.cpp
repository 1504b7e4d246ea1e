#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "platform/log.h"
#include "platform/net/network.h"

namespace platform {
namespace {

using Result = HttpResponse::Result;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr double kMillisecondsPerSecond = 1000;

Result resultOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return Result::Success;
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_TOO_MANY_REDIRECTS:
            return Result::ProtocolError;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
            return Result::DataProcessingError;
        default:
            return Result::ConnectionError;
    }
}

class CurlRequest : public HttpRequest {
public:
    CurlRequest(CURLM* multi, const std::string& url, HttpLimits limits, const std::string& authoritiesFile,
                HttpClient::Callback done)
        : multi(multi), easy(curl_easy_init()), maxBytes(limits.maxBytes), done(std::move(done)) {
        if (easy == nullptr) throw std::runtime_error("Cannot start an HTTP request");
        aimAt(url);
        trust(authoritiesFile);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(limits.timeout * kMillisecondsPerSecond)));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, ending a request waits for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &CurlRequest::append);
        set(CURLOPT_ERRORBUFFER, errorText.data());
        curl_multi_add_handle(multi, easy);
    }

    ~CurlRequest() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static CurlRequest& of(CURL* easy) {
        void* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        return *static_cast<CurlRequest*>(request);
    }

    /// The callback may destroy the request.
    void finish(CURLcode code) {
        HttpResponse response{.result = resultOf(code)};
        if (code == CURLE_OK) {
            response.body = std::move(body);
        } else {
            response.error = describe(code);
        }
        std::exchange(done, {})(response);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    void aimAt(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        // The probe must measure the road that the game's own link takes, which has no proxy.
        set(CURLOPT_PROXY, "");
    }

    void trust(const std::string& authoritiesFile) {
        if (!authoritiesFile.empty()) {
            set(CURLOPT_CAINFO, authoritiesFile.c_str());
            set(CURLOPT_CAPATH, nullptr);
            return;
        }
        // The system's folder of authorities is read one certificate at a time, as needed. Its single file
        // would be parsed whole for every connection, which takes several frames.
        char* folder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
        if (folder != nullptr) set(CURLOPT_CAINFO, nullptr);
    }

    static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& request = *static_cast<CurlRequest*>(self);
        if (count > request.maxBytes - request.body.size()) return CURL_WRITEFUNC_ERROR;
        request.body.append(bytes, count);
        return count;
    }

    std::string describe(CURLcode code) const {
        if (code == CURLE_WRITE_ERROR) return fmt::format("The answer is longer than {} bytes", maxBytes);
        return errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(code);
    }

    CURLM* multi;
    CURL* easy;
    std::size_t maxBytes;
    HttpClient::Callback done;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(std::string authoritiesFile) : authoritiesFile(std::move(authoritiesFile)) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        if (multi == nullptr) throw std::runtime_error("Cannot start the HTTP client");
    }

    ~CurlHttpClient() override {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    std::unique_ptr<HttpRequest> get(const std::string& url, HttpLimits limits, Callback done) override {
        return std::make_unique<CurlRequest>(multi, url, limits, authoritiesFile, std::move(done));
    }

    void poll() override {
        int count = 0;
        curl_multi_perform(multi, &count);
        // A request that a callback destroys takes its message out of this queue.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            try {
                CurlRequest::of(message->easy_handle).finish(message->data.result);
            } catch (const std::exception& error) {
                log::error("HttpClient || A callback failed || {}", error.what());
            }
        }
    }

private:
    std::string authoritiesFile;
    CURLM* multi = nullptr;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(const std::string& authoritiesFile) {
    return std::make_unique<CurlHttpClient>(authoritiesFile);
}

}  // namespace platform
