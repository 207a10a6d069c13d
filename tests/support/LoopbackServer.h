#pragma once

#include <memory>
#include <string>

namespace Testing {

// A web server on this machine, with threads of its own. A path that it was not told of gets a 404. What a path does
// may be changed at any time, and the query is no part of a path.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    // An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    void Reply(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string url);
    // Requests wait until the path is given a reply or a redirect.
    void Stall(const std::string& path);

    int RequestCount(const std::string& path) const;
    // The path and query of the latest request.
    std::string LastTarget() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Testing
