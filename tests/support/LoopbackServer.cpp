#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {
namespace {

struct Route {
    int status = 404;
    std::string body;
    std::string location;
    bool stalled = false;
};

}  // namespace

struct LoopbackServer::State {
    void Set(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
        changed.notify_all();
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++counts[request.path];
        lastTarget = request.target;
        // A path that was never set gets a default Route here, hence the 404. The reference stays
        // good while the wait gives up the lock: a map's nodes do not move, and Set assigns in
        // place, so the handler wakes to the new reply.
        const Route& route = routes[request.path];
        changed.wait(lock, [&] { return closing || !route.stalled; });
        response.status = route.status;
        response.set_content(route.body, "application/octet-stream");
        if (!route.location.empty()) response.set_header("Location", route.location);
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Route> routes;
    std::map<std::string, int> counts;
    std::string lastTarget;
    bool closing = false;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    // The machine's proxy, if it has one, could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = m_State->server;
    server.Get(".*", [this](const auto& request, auto& response) { m_State->Serve(request, response); });
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
    m_State->port = server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so a failure throws while there is no thread to
    // join.
    if (m_State->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    m_State->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so that a handler cannot miss it between testing its condition and
        // going to sleep.
        const std::scoped_lock lock(m_State->mutex);
        m_State->closing = true;
    }
    m_State->changed.notify_all();
    m_State->server.stop();
    m_State->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_State->port) + path;
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
    m_State->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
    m_State->Set(path, {.status = 302, .location = std::move(url)});
}

void LoopbackServer::Stall(const std::string& path) {
    m_State->Set(path, {.stalled = true});
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->counts[path];
}

std::string LoopbackServer::LastTarget() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->lastTarget;
}

}  // namespace Testing
