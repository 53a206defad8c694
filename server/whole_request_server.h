#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include <httplib.h>

namespace Brantel::Server {

struct WholeRequestLimits {
    /// From the connection to the last byte of its request.
    std::chrono::milliseconds deadline{5000};
    /// The request line and the headers together.
    size_t maxHeadBytes = 16 << 10;
    size_t maxHeaderCount = 64;
    /// The body as it arrives and again once it is decoded from its transfer coding and its content coding.
    size_t maxBodyBytes = 16 << 20;
    /// What all connections that are still arriving may hold together.
    size_t maxBufferedBytes = size_t{256} << 20;
    /// Beyond it, a new connection cuts the one that has waited longest for its request.
    size_t maxArrivingConnections = 512;
    /// The threads that answer whole requests.
    size_t workerCount = 32;
    std::chrono::milliseconds writeTimeout{5000};
};

/// An HTTP server whose handlers see only requests that have arrived whole. One thread reads every connection as its
/// bytes come, and only a request that is complete within the deadline goes to a worker, so that clients which send
/// slowly, or stop, hold up nobody else. A body comes to the handlers decoded and bounded: a chunked one is joined,
/// and a gzip or deflate one is inflated, refused with 413 once it grows beyond the limit. Each connection carries one
/// request.
class WholeRequestServer : public httplib::Server {
public:
    explicit WholeRequestServer(const WholeRequestLimits& limits = {});
    ~WholeRequestServer() override;
    WholeRequestServer(const WholeRequestServer&) = delete;
    WholeRequestServer& operator=(const WholeRequestServer&) = delete;

    /// Binds as the library does, with a queue of pending connections long enough for a burst of clients: the
    /// library's short one would drop the rest, and make each of them try again a second later.
    bool BindToPort(const std::string& host, int port);
    /// The port, or -1.
    int BindToAnyPort(const std::string& host);

private:
    class Gatherer;
    struct Arrived;

    /// Called on the listening thread for each accepted connection.
    bool process_and_close_socket(socket_t socket) override;
    void Answer(Arrived arrived);

    WholeRequestLimits _limits;
    std::unique_ptr<httplib::ThreadPool> _workers;
    std::unique_ptr<Gatherer> _gatherer;
};

}  // namespace Brantel::Server
