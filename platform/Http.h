#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Platform {

struct HttpResponse {
    enum class Result {
        Success,
        TransportError,  // no whole reply: a bad address, no connection, the time-out or the size limit
        HttpError,       // the server replied with a status of 400 or more
    };

    Result result = Result::TransportError;
    int status = 0;
    std::string body;
    std::string error;  // the cause in words; empty on success
};

struct HttpLimits {
    double seconds = 15;  // on the wall clock, for the whole exchange
    std::size_t bytes = 4 << 20;
};

// A GET that is under way. Destroying it cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    // Moves the transfer on without blocking, so ask once a frame.
    virtual bool IsDone() = 0;
    // Meaningful once it is done.
    virtual const HttpResponse& Response() const = 0;
};

// The web, for the main thread. Only http and https addresses are fetched, also after a redirect, and certificates
// are verified.
class Http {
public:
    virtual ~Http() = default;

    // Never null and never throws: every failure is the request's response.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits = {}) = 0;
    virtual bool IsAnyRequestInFlight() = 0;
};

}  // namespace Platform
