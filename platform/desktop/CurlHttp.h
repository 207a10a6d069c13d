#pragma once

#include "platform/Http.h"

namespace Platform {

// HTTP through libcurl's multi interface, which is set up at the first request.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits = {}) override;
    bool IsAnyRequestInFlight() override;

private:
    class Request;
    class Transfers;

    std::shared_ptr<Transfers> m_Transfers;  // shared with the requests, which may outlive this
};

}  // namespace Platform
