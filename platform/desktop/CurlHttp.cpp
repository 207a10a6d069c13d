/*
 * Runs HTTP GETs on one libcurl multi handle, driven by polling: asking a request whether it is
 * done, or asking whether any is in flight, moves all transfers on together. A transfer that ends
 * is led back to its Request through the private pointer on its curl handle, and Finish turns
 * curl's code or the HTTP status into the response. Requests share ownership of the multi handle,
 * so it lasts until the final one is gone.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr long FirstErrorStatus = 400;
// An hour is 3,600,000 milliseconds, which fits any long. Without the cap, a huge or infinite
// number of seconds would overflow the conversion.
constexpr double LongestTimeOut = 3600;

}  // namespace

// Every transfer that is under way.
class CurlHttp::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }

    // Each Request holds a share of this object and removes its handle before letting go, so no
    // transfer is left in the multi handle by now.
    ~Transfers() {
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    bool Add(CURL* transfer) { return curl_multi_add_handle(m_Multi, transfer) == CURLM_OK; }
    void Remove(CURL* transfer) { curl_multi_remove_handle(m_Multi, transfer); }
    // Tells whether any is still running.
    bool Advance();

private:
    CURLM* m_Multi;
};

class CurlHttp::Request final : public HttpRequest {
public:
    Request(std::shared_ptr<Transfers> transfers, const std::string& url, const HttpLimits& limits);
    ~Request() override;

    bool IsDone() override;
    const HttpResponse& Response() const override { return m_Response; }
    void Finish(CURLcode code);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);
    void Configure(const std::string& url, double seconds);

    std::shared_ptr<Transfers> m_Transfers;
    CURL* m_Transfer = curl_easy_init();
    std::size_t m_SizeLimit;
    HttpResponse m_Response;
    // May be set during another request's IsDone, because Advance finishes whatever has ended.
    bool m_Done = false;
};

bool CurlHttp::Transfers::Advance() {
    int running = 0;
    curl_multi_perform(m_Multi, &running);
    int queued = 0;
    // The queue holds the ended transfers of all requests and gives out each message once, so it
    // is drained here and every result goes to its owner, not just to the request that asked.
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
        void* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (message->msg == CURLMSG_DONE) static_cast<Request*>(request)->Finish(message->data.result);
    }
    return running > 0;
}

CurlHttp::Request::Request(std::shared_ptr<Transfers> transfers, const std::string& url, const HttpLimits& limits)
    : m_Transfers(std::move(transfers)), m_SizeLimit(limits.bytes) {
    Configure(url, limits.seconds);
    // A transfer that was not added never produces a message, so without this IsDone would stay
    // false forever.
    if (!m_Transfers->Add(m_Transfer)) Finish(CURLE_FAILED_INIT);
}

CurlHttp::Request::~Request() {
    // The handle leaves the multi handle before it is freed, the order that curl requires. For a
    // transfer still running, this is the cancellation.
    m_Transfers->Remove(m_Transfer);
    curl_easy_cleanup(m_Transfer);
}

bool CurlHttp::Request::IsDone() {
    if (!m_Done) m_Transfers->Advance();
    return m_Done;
}

void CurlHttp::Request::Finish(CURLcode code) {
    m_Done = true;
    if (code != CURLE_OK) {
        // A fresh response drops the part of the body already received and falls back to the
        // default result, TransportError. CURLE_WRITE_ERROR is how a refusal by Receive comes
        // back.
        m_Response = {.error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(m_Transfer, CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    m_Response.result = status < FirstErrorStatus ? HttpResponse::Result::Success : HttpResponse::Result::HttpError;
    if (status >= FirstErrorStatus) m_Response.error = "HTTP status " + std::to_string(status);
}

std::size_t CurlHttp::Request::Receive(char* bytes, std::size_t, std::size_t count, void* request) {
    Request& self = *static_cast<Request*>(request);
    // The body never grows past the limit, so the subtraction cannot wrap, as adding to the size
    // could. With a limit of 10 and 8 bytes held, 2 more are taken and 3 abort the transfer.
    if (count > self.m_SizeLimit - self.m_Response.body.size()) return CURL_WRITEFUNC_ERROR;
    self.m_Response.body.append(bytes, count);
    return count;
}

void CurlHttp::Request::Configure(const std::string& url, double seconds) {
    // A time-out of 0 would mean none.
    const long milliseconds = seconds > 0.001 ? static_cast<long>(std::min(seconds, LongestTimeOut) * 1000) : 1;
    curl_easy_setopt(m_Transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_Transfer, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(m_Transfer, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(m_Transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(m_Transfer, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(m_Transfer, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_Transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out or a cancellation blocks the frame until a slow name lookup ends.
    curl_easy_setopt(m_Transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_WRITEFUNCTION, &Receive);
    // Curl keeps this address for the whole transfer, so a Request must not move; Get creates it
    // on the heap.
    curl_easy_setopt(m_Transfer, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Transfer, CURLOPT_PRIVATE, this);
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, const HttpLimits& limits) {
    if (!m_Transfers) m_Transfers = std::make_shared<Transfers>();
    return std::make_unique<Request>(m_Transfers, url, limits);
}

bool CurlHttp::IsAnyRequestInFlight() {
    return m_Transfers && m_Transfers->Advance();
}

}  // namespace Platform
