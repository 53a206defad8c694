/*
 * Requests are read here on one gatherer thread and answered on a pool of workers, so that a slow
 * client takes up a place in a list and not a worker. The listening thread passes each accepted
 * socket to the gatherer, which polls all of them, reads the head, collects the body by its length
 * or its chunks, and refuses what is malformed, too large or late. A whole request moves on as an
 * `Arrived` to a worker, which inflates the body, writes a new length header and lets the library
 * read the result from memory. A socket has one owner at a time, and the last one closes it. The
 * gatherer thread keeps its connections to itself; only the list of new sockets is shared, under a
 * mutex.
 */
#include "server/whole_request_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel::Server {
namespace {

// Network deadlines run on the machine's steady time, whatever clock a test sets for the services.
using SteadyClock = std::chrono::steady_clock;

/// How long a refused connection is still read from, so that the client sees the refusal before the connection
/// ends. Closing with unread bytes would reset it, and the answer could be lost.
constexpr std::chrono::milliseconds kLinger{2000};
// The size of the stack buffers in `ReadFrom` and `Inflate`, and the step by which a turn is
// counted.
constexpr size_t kReadBytes = 64 << 10;
/// What one connection may read in one turn, so that a fast one does not starve the others.
constexpr size_t kReadBytesPerTurn = 1 << 20;
// Bounds a chunk's size line and each trailer line, the line ending included; without it a line
// that never ends would keep growing outside the body limit.
constexpr size_t kMaxChunkLineBytes = 1024;

std::string_view ReasonOf(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 431:
            return "Request Header Fields Too Large";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

// The empty length and `Connection: close` tell the client that nothing follows and that it must
// not send another request here.
std::string RefusalText(int status) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, ReasonOf(status));
}

// Strips only spaces and tabs. The result points into `text`, so it lives no longer than the text
// does.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// `shutdown` ends the connection in both directions, then `close` gives the descriptor back. The
// number may be reused at once, so nobody may hold on to it after this call.
void CloseSocket(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// Sends as much as the socket takes now; a refusal is small enough for any socket's buffer.
void SendNow(int socket, std::string_view bytes) {
    // `MSG_NOSIGNAL` turns a client that has gone into an error instead of a signal that ends the
    // process, and `MSG_DONTWAIT` keeps the gatherer thread from blocking. When the buffer is full
    // or the connection broken, the rest is dropped.
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

/// What the head of a request says of its body, and the head as it goes on to the handlers.
struct HeadFacts {
    // How the end of the body is found: there is none, it has a stated length, or its chunks say
    // so.
    enum class Framing { None, Length, Chunked };

    /// The status that refuses the request, or 0.
    int refusal = 0;
    /// The request line and the headers but those that frame or encode the body, each line ending with CRLF.
    std::string passedOn;
    Framing framing = Framing::None;
    uint64_t length = 0;
    /// "gzip", "deflate" or empty.
    std::string encoding;
    bool expectsContinue = false;
};

// Expects a head that ends with an empty line, as `Take` cuts it. For "GET / HTTP/1.1", "Host: a"
// and "Content-Length: 5", the first two lines are passed on, the framing is `Length` and the
// length 5. On a refusal the other facts are only partly filled and must not be used.
HeadFacts ReadHead(std::string_view head, const WholeRequestLimits& limits) {
    HeadFacts facts;
    const auto refuse = [&facts](int status) {
        facts.refusal = status;
        return facts;
    };
    size_t lineEnd = head.find("\r\n");
    facts.passedOn.append(head.substr(0, lineEnd + 2));
    std::optional<uint64_t> length;
    size_t headerCount = 0;
    for (size_t start = lineEnd + 2; start < head.size(); start = lineEnd + 2) {
        lineEnd = head.find("\r\n", start);
        const std::string_view line = head.substr(start, lineEnd - start);
        if (line.empty()) break;
        // Exactly `maxHeaderCount` headers are accepted; with a limit of 64 the 65th is refused.
        if (++headerCount > limits.maxHeaderCount) return refuse(431);
        const size_t colon = line.find(':');
        // A line folded onto the one before, or one with no name, is read differently by different readers.
        if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t') {
            return refuse(400);
        }
        const std::string_view name = line.substr(0, colon);
        // The lower-case copy serves the comparisons below; a header that is passed on keeps its
        // own spelling, because `line` is appended and not this copy.
        const std::string value = Strings::ToLower(Trimmed(line.substr(colon + 1)));
        if (Strings::EqualsIgnoreCase(name, "Content-Length")) {
            uint64_t bytes = 0;
            // The digits must fill the whole value: "12a" and "5, 5" stop early and get 400, as
            // does a sign.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
            // A number that does not fit in 64 bits is beyond any limit, so it is answered as too
            // large rather than malformed.
            if (error == std::errc::result_out_of_range) return refuse(413);
            if (value.empty() || error != std::errc() || end != value.data() + value.size()) return refuse(400);
            // A repeated header is tolerated as long as it states the same number.
            if (length && *length != bytes) return refuse(400);
            length = bytes;
        } else if (Strings::EqualsIgnoreCase(name, "Transfer-Encoding")) {
            // Only plain "chunked", given once, can be undone here; "gzip, chunked" or a second
            // such header gets 501.
            if (value != "chunked" || facts.framing == HeadFacts::Framing::Chunked) return refuse(501);
            facts.framing = HeadFacts::Framing::Chunked;
        } else if (Strings::EqualsIgnoreCase(name, "Content-Encoding")) {
            // One coding at most. "identity" leaves `encoding` empty, so the body is later handed
            // on as it is.
            if (!facts.encoding.empty()) return refuse(415);
            if (value == "gzip" || value == "x-gzip") {
                facts.encoding = "gzip";
            } else if (value == "deflate") {
                facts.encoding = "deflate";
            } else if (value != "identity") {
                return refuse(415);
            }
        } else if (Strings::EqualsIgnoreCase(name, "Expect")) {
            // Any other expectation is ignored, and the header is left out of what the handlers
            // see.
            facts.expectsContinue = value == "100-continue";
        } else {
            facts.passedOn.append(line).append("\r\n");
        }
    }
    // Checked after the loop, since the two framing headers may come in either order. A length of
    // 0 still sets `Length`, and `TakeBody` then finds the body whole at once.
    if (length) {
        // Both at once is how one request is smuggled inside another.
        if (facts.framing == HeadFacts::Framing::Chunked) return refuse(400);
        // Refused on the stated length, before any of the body is stored.
        if (*length > limits.maxBodyBytes) return refuse(413);
        facts.framing = HeadFacts::Framing::Length;
        facts.length = *length;
    }
    return facts;
}

/// Joins a chunked body as its bytes come.
class ChunkedBody {
public:
    // `Reading` asks for more bytes; the other three are final, and the body is not fed again
    // after them.
    enum class State { Reading, Done, Bad, TooLarge };

    // The bytes may be cut anywhere: data goes straight to `_body`, while an unfinished line waits
    // in `_line` for the next call. In "4\r\nWiki\r\n0\r\n\r\n" the size line sets `_left` to 4,
    // "Wiki" brings it to 0, the empty line ends the chunk, the 0 leads to the trailers, and the
    // last empty line gives `Done`. Bytes after that are dropped.
    State Feed(std::string_view bytes, size_t maxBytes) {
        while (!bytes.empty()) {
            if (_part == Part::Data) {
                // The smaller value is taken in 64 bits and is at most `bytes.size()`, so the cast
                // loses nothing even when the chunk is huge.
                const size_t taken = static_cast<size_t>(std::min<uint64_t>(_left, bytes.size()));
                _body.append(bytes.substr(0, taken));
                bytes.remove_prefix(taken);
                _left -= taken;
                if (_left == 0) _part = Part::DataEnd;
                continue;
            }
            const size_t newline = bytes.find('\n');
            _line.append(bytes.substr(0, newline == std::string_view::npos ? bytes.size() : newline + 1));
            bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
            if (_line.size() > kMaxChunkLineBytes) return State::Bad;
            if (newline == std::string_view::npos) return State::Reading;
            // A bare line feed is not accepted as a line ending.
            if (!_line.ends_with("\r\n")) return State::Bad;
            // A copy, because `_line` has to be empty for the next line before this one is judged.
            const std::string line = _line.substr(0, _line.size() - 2);
            _line.clear();
            if (const std::optional<State> state = TakeLine(line, maxBytes)) return *state;
        }
        return State::Reading;
    }

    // Meant for after `Done`; it moves the body out, so it can be taken once.
    std::string TakeBody() { return std::move(_body); }
    // Includes the unfinished line, so that it too counts against the limit that all connections
    // share.
    size_t HeldBytes() const { return _body.size() + _line.size(); }

private:
    // The parts follow one another as `Size`, `Data`, `DataEnd` and again `Size`, until a size of
    // 0 leads to `Trailer`.
    enum class Part { Size, Data, DataEnd, Trailer };

    // Judges one line without its ending. Nothing returned means that the body goes on.
    std::optional<State> TakeLine(std::string_view line, size_t maxBytes) {
        switch (_part) {
            case Part::Size: {
                // Whatever follows a semicolon is an extension and is ignored: "1a;x=y" reads as
                // hexadecimal 1a, a chunk of 26 bytes.
                const std::string_view digits = Trimmed(line.substr(0, line.find(';')));
                uint64_t size = 0;
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
                if (error == std::errc::result_out_of_range) return State::TooLarge;
                if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return State::Bad;
                // `_body` never grows beyond `maxBytes`, thanks to this very check, so the
                // subtraction cannot wrap. Adding `size` to the body's size instead could, for a
                // size near the top of 64 bits.
                if (size > maxBytes - _body.size()) return State::TooLarge;
                _left = size;
                _part = size == 0 ? Part::Trailer : Part::Data;
                return std::nullopt;
            }
            case Part::DataEnd:
                // The data must be followed by its line ending at once; a chunk longer than its
                // stated size is caught here.
                if (!line.empty()) return State::Bad;
                _part = Part::Size;
                return std::nullopt;
            case Part::Trailer:
                if (line.empty()) return State::Done;
                // Trailers are not passed on; there may be a few of them.
                if (++_trailerCount > 64) return State::Bad;
                return std::nullopt;
            case Part::Data:
                break;
        }
        return State::Bad;
    }

    Part _part = Part::Size;
    std::string _line;
    std::string _body;
    uint64_t _left = 0;
    int _trailerCount = 0;
};

/// The body as it was before its content coding; 413 once it grows beyond `maxBytes`, 400 if it is damaged or cut.
int Inflate(std::string& body, size_t maxBytes) {
    // An empty body is let through although a coding was named; zlib would find no end of stream
    // in it, and it would be refused.
    if (body.empty()) return 0;
    z_stream stream{};
    // 32 lets zlib read a gzip header as well as a zlib one, as clients send either for "deflate".
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return 400;
    stream.next_in = reinterpret_cast<Bytef*>(body.data());
    // zlib counts its input in a `uInt`; the body is already within `maxBodyBytes`, so that limit
    // has to fit the type too.
    stream.avail_in = static_cast<uInt>(body.size());
    std::string plain;
    int code = Z_OK;
    char buffer[kReadBytes];
    // `Z_OK` means that there was progress and more may come. The end of the stream, damaged data,
    // or input that runs out ends the loop.
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        code = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof(buffer) - stream.avail_out;
        // Checked before the bytes are appended, so a tiny body that unpacks to something enormous
        // costs no more than the limit and one buffer.
        if (plain.size() + produced > maxBytes) {
            inflateEnd(&stream);
            return 413;
        }
        plain.append(buffer, produced);
        if (code == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    // Only a stream that reached its own end is accepted, so a body cut short is not passed on as
    // if it were complete.
    if (code != Z_STREAM_END) return 400;
    body = std::move(plain);
    return 0;
}

/// Hands the library the request that was gathered, and writes its answer to the connection.
class GatheredStream final : public httplib::Stream {
public:
    // Borrows the socket: whoever made the stream closes it afterwards.
    GatheredStream(int socket, std::string request, std::chrono::milliseconds writeTimeout)
        : _socket(socket), _request(std::move(request)), _writeTimeout(writeTimeout) {}

    // Answers from memory, since the whole request is already here; the socket is not asked.
    bool is_readable() const override { return _read < _request.size(); }
    // Waits up to the write timeout for room in the socket's buffer. A timeout, a failed poll or a
    // broken connection all count as not writable.
    bool is_writable() const override {
        pollfd ready{.fd = _socket, .events = POLLOUT};
        return poll(&ready, 1, static_cast<int>(_writeTimeout.count())) > 0 && (ready.revents & POLLOUT) != 0;
    }
    // Returns 0 once the request is used up, which a reader takes as the end of the stream.
    ssize_t read(char* target, size_t size) override {
        const size_t taken = std::min(size, _request.size() - _read);
        std::copy_n(_request.data() + _read, taken, target);
        _read += taken;
        return static_cast<ssize_t>(taken);
    }
    // Writes everything or returns -1. The socket does not block, so a full buffer leads to a wait
    // in `is_writable`. The timeout starts anew with each wait: a client that keeps taking bytes
    // is served to the end, one that stalls for the whole timeout is not.
    ssize_t write(const char* bytes, size_t size) override {
        size_t written = 0;
        while (written < size) {
            const ssize_t sent = send(_socket, bytes + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                written += static_cast<size_t>(sent);
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!is_writable()) return -1;
            } else {
                return -1;
            }
        }
        return static_cast<ssize_t>(written);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    // `getpeername` and `getsockname` share a signature, so one function serves both ends. For a
    // failed call or an address that is not IPv4, `ip` and `port` stay as the caller set them.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof(address);
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.ss_family != AF_INET) return;
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &inet.sin_addr, text, sizeof(text));
        ip = text;
        port = ntohs(inet.sin_port);
    }

    int _socket;
    std::string _request;
    size_t _read = 0;
    std::chrono::milliseconds _writeTimeout;
};

/// The listening thread gives each connection on at once, and the gatherer reads it.
class OnTheSpot final : public httplib::TaskQueue {
public:
    // Runs the work on the calling thread. That is quick, because `process_and_close_socket` only
    // hands the socket over, and it leaves `shutdown` nothing to wait for.
    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override {}
};

}  // namespace

// A request on its way from the gatherer to a worker. It has no destructor that closes the socket,
// so whoever holds it must. The head lacks its closing empty line and the body headers; the body
// is already joined but still in its content coding.
struct WholeRequestServer::Arrived {
    int socket = -1;
    std::string head;
    std::string body;
    std::string encoding;
};

/// One thread that reads every connection until its request is whole, refused or late.
class WholeRequestServer::Gatherer {
public:
    Gatherer(const WholeRequestLimits& limits, std::function<void(Arrived)> onArrived)
        : _limits(limits), _onArrived(std::move(onArrived)), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (_wake < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
        // Started in the constructor's body, when all the members that `Run` uses have been built.
        _thread = std::thread([this] { Run(); });
    }
    // The flag is set before the wake, so that the woken thread sees it. Only after the join may
    // `_connections` be touched here, and `_wake` is closed last because the thread polls it.
    // Requests still arriving are dropped without an answer.
    ~Gatherer() {
        _stopping = true;
        Wake();
        _thread.join();
        for (const Connection& connection : _connections) {
            CloseSocket(connection.socket);
        }
        const std::lock_guard lock(_mutex);
        for (const int socket : _incoming) {
            CloseSocket(socket);
        }
        close(_wake);
    }
    Gatherer(const Gatherer&) = delete;
    Gatherer& operator=(const Gatherer&) = delete;

    // Takes over the socket, from any thread. Without the wake, a new connection could wait up to
    // a second for the next round.
    void Add(int socket) {
        {
            const std::lock_guard lock(_mutex);
            _incoming.push_back(socket);
        }
        Wake();
    }

private:
    // `Reading` keeps the connection in the list. With the others it leaves: `Closed` closes the
    // socket, `Arrived` gives it away.
    enum class Outcome { Reading, Closed, Arrived };

    struct Connection {
        int socket;
        SteadyClock::time_point connected;
        // Set once on arrival and not moved by incoming bytes, so sending one byte at a time gains
        // nothing. `Refuse` replaces it with the end of the linger.
        SteadyClock::time_point deadline;
        std::string head;
        bool headIsWhole = false;
        HeadFacts facts;
        std::string body;
        ChunkedBody chunks;
        /// Held against the limit of all connections.
        size_t held = 0;
        /// Answered already; what comes is thrown away until the client closes or the linger ends.
        bool refused = false;
    };

    void Wake() {
        // An eventfd takes an 8-byte number and adds it to its counter, so several wakes before
        // the next read become one. A write fails for a full counter, which wakes the poll anyway.
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof(one));
    }

    void Run() {
        std::vector<pollfd> waiting;
        while (!_stopping) {
            // New sockets join before the poll list is built, because entry `index + 1` of
            // `waiting` must belong to `_connections[index]` until the end of the round.
            TakeIncoming();
            waiting.assign(1, pollfd{.fd = _wake, .events = POLLIN});
            SteadyClock::time_point next = SteadyClock::now() + std::chrono::seconds(1);
            for (const Connection& connection : _connections) {
                waiting.push_back({.fd = connection.socket, .events = POLLIN});
                next = std::min(next, connection.deadline);
            }
            // Rounded up: with 0.4 ms left, rounding down would give 0, and the loop would spin
            // until the deadline. The floor of 0 below matters as well, since `poll` takes a
            // negative wait as endless.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
            poll(waiting.data(), waiting.size(), static_cast<int>(std::max<int64_t>(wait.count(), 0)));
            // Reading sets the counter back to 0; otherwise every later poll would return at once.
            if (waiting[0].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(_wake, &count, sizeof(count));
            }

            const SteadyClock::time_point now = SteadyClock::now();
            std::vector<Connection> kept;
            kept.reserve(_connections.size());
            for (size_t index = 0; index < _connections.size(); ++index) {
                Connection& connection = _connections[index];
                Outcome outcome = Outcome::Reading;
                // Any event counts, hang-ups and errors too; `recv` then tells which it was.
                if (waiting[index + 1].revents != 0) outcome = ReadFrom(connection);
                // A request completed in this same round is still answered, even if its deadline
                // has just passed. A late one gets 408 and stays in the list for its linger; one
                // already refused is closed.
                if (outcome == Outcome::Reading && now >= connection.deadline) {
                    if (connection.refused) {
                        outcome = Outcome::Closed;
                    } else {
                        Refuse(connection, 408);
                    }
                }
                if (outcome == Outcome::Reading) {
                    kept.push_back(std::move(connection));
                    continue;
                }
                // Must come before the connection leaves the list, or its bytes would count
                // against `_buffered` for good.
                Release(connection);
                if (outcome == Outcome::Closed) {
                    CloseSocket(connection.socket);
                } else {
                    _onArrived({connection.socket, std::move(connection.facts.passedOn), std::move(connection.body),
                                std::move(connection.facts.encoding)});
                }
            }
            _connections = std::move(kept);
        }
    }

    void TakeIncoming() {
        std::vector<int> incoming;
        {
            const std::lock_guard lock(_mutex);
            // The swap keeps the lock short, so `Add` does not wait for the socket calls below.
            incoming.swap(_incoming);
        }
        for (const int socket : incoming) {
            // `ReadFrom` calls `recv` until nothing is left; on a blocking socket that last call
            // would stop every connection.
            fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
            // Makes room before adding, so the list stays within the limit. The limit must be at
            // least 1, as there has to be a connection to cut.
            if (_connections.size() >= _limits.maxArrivingConnections) CutLongestWaiting();
            const SteadyClock::time_point now = SteadyClock::now();
            _connections.push_back({.socket = socket, .connected = now, .deadline = now + _limits.deadline});
        }
    }

    /// Makes room for a new connection. Refusing the newcomer, as the cap once did, let clients that send slowly and
    /// come back when cut keep every place: with 600 of them, 135 of 195 ordinary calls were refused, since each takes
    /// only a moment to arrive and found the places all taken. A request that comes whole arrives within moments of
    /// connecting, so the connection that has waited longest is the one least likely to bring one: a refused one
    /// that lingers goes first, then the one that connected first. All connections here come from this machine, so a
    /// share for each peer address would be one share for all.
    void CutLongestWaiting() {
        // Of connections opened at seconds 1, 2 and 3 with the second one refused, the second goes
        // first, then the one from second 1.
        const auto victim = std::ranges::min_element(_connections, [](const Connection& a, const Connection& b) {
            if (a.refused != b.refused) return a.refused;
            return a.connected < b.connected;
        });
        // No linger here, since the place is needed now. A refused connection has had its answer
        // already.
        if (!victim->refused) SendNow(victim->socket, RefusalText(503));
        Release(*victim);
        CloseSocket(victim->socket);
        // The last connection fills the gap. The order of the list carries no meaning, and
        // `waiting` is built only afterwards.
        if (victim != _connections.end() - 1) *victim = std::move(_connections.back());
        _connections.pop_back();
    }

    // One turn is at most 16 reads of 64 KiB. What is left in the socket makes the next poll
    // return at once, after the others have had their turn.
    Outcome ReadFrom(Connection& connection) {
        char buffer[kReadBytes];
        for (size_t turn = 0; turn < kReadBytesPerTurn; turn += kReadBytes) {
            const ssize_t received = recv(connection.socket, buffer, sizeof(buffer), 0);
            // The client ended its side before the request was whole, so there is nothing to
            // answer; for a refused connection this is the usual end of the linger.
            if (received == 0) return Outcome::Closed;
            if (received < 0) {
                if (errno == EINTR) continue;
                return errno == EAGAIN || errno == EWOULDBLOCK ? Outcome::Reading : Outcome::Closed;
            }
            // `Take` returns false after a refusal as well, so the loop goes on and throws away
            // what else the client sends.
            if (connection.refused) continue;
            if (Take(connection, {buffer, static_cast<size_t>(received)})) return Outcome::Arrived;
        }
        return Outcome::Reading;
    }

    /// Whether the request is whole with these bytes.
    bool Take(Connection& connection, std::string_view bytes) {
        if (!connection.headIsWhole) {
            // The separator may be split between two reads, with up to three of its bytes already
            // here. With 100 bytes held, the search starts at 97 instead of going over the whole
            // head again.
            const size_t searchFrom = connection.head.size() < 3 ? 0 : connection.head.size() - 3;
            connection.head.append(bytes);
            const size_t end = connection.head.find("\r\n\r\n", searchFrom);
            // The limit is for the head with its empty line. Body bytes that came in the same read
            // do not count, so a short head followed by much body is accepted.
            if (end == std::string::npos || end + 4 > _limits.maxHeadBytes) {
                if (connection.head.size() > _limits.maxHeadBytes) Refuse(connection, 431);
                return Hold(connection);
            }
            // Copied before the resize cuts it off.
            const std::string rest = connection.head.substr(end + 4);
            connection.head.resize(end + 4);
            connection.facts = ReadHead(connection.head, _limits);
            if (connection.facts.refusal != 0) {
                Refuse(connection, connection.facts.refusal);
                return false;
            }
            connection.headIsWhole = true;
            // `facts.passedOn` holds what is still needed of the head, so its memory is given back
            // while the body arrives.
            connection.head.clear();
            connection.head.shrink_to_fit();
            // The client may be holding its body back until it hears this. It is sent only once
            // the head has been accepted, so a refused request need not send its body.
            if (connection.facts.expectsContinue && connection.facts.framing != HeadFacts::Framing::None) {
                SendNow(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
            }
            // Called even when `rest` is empty, since a request without a body is whole at this
            // point.
            return TakeBody(connection, rest);
        }
        return TakeBody(connection, bytes);
    }

    bool TakeBody(Connection& connection, std::string_view bytes) {
        switch (connection.facts.framing) {
            case HeadFacts::Framing::None:
                // Bytes after the head are dropped, as a connection carries one request.
                return true;
            case HeadFacts::Framing::Length: {
                // The body never exceeds its length, so this does not wrap. With 7 of 10 bytes
                // here and 5 more coming, 3 are taken and 2 dropped.
                const size_t wanted = connection.facts.length - connection.body.size();
                connection.body.append(bytes.substr(0, std::min(wanted, bytes.size())));
                if (connection.body.size() == connection.facts.length) return true;
                return Hold(connection);
            }
            case HeadFacts::Framing::Chunked: {
                const ChunkedBody::State state = connection.chunks.Feed(bytes, _limits.maxBodyBytes);
                if (state == ChunkedBody::State::Done) {
                    connection.body = connection.chunks.TakeBody();
                    return true;
                }
                if (state == ChunkedBody::State::Reading) return Hold(connection);
                Refuse(connection, state == ChunkedBody::State::TooLarge ? 413 : 400);
                return false;
            }
        }
        return false;
    }

    /// Counts what the connection holds now; refuses it if all connections together hold too much.
    bool Hold(Connection& connection) {
        if (connection.refused) return false;
        const size_t held = connection.head.size() + connection.body.size() + connection.chunks.HeldBytes();
        // The difference may be negative, as when a head of 900 bytes gives way to 100 bytes of
        // body. It wraps as an unsigned number, the addition wraps back, and `_buffered` falls by
        // 800 as it should.
        _buffered += held - connection.held;
        connection.held = held;
        // The connection whose bytes go over the limit is the one refused, whatever the others
        // hold.
        if (_buffered > _limits.maxBufferedBytes) Refuse(connection, 503);
        return false;
    }

    // Setting `held` to 0 makes a second call harmless; a refused connection is released here and
    // again when it leaves the list.
    void Release(Connection& connection) {
        _buffered -= connection.held;
        connection.held = 0;
    }

    // Answers, then ends only the sending side, so that the client sees the end of the answer
    // while its own bytes can still be read. The connection stays in the list.
    void Refuse(Connection& connection, int status) {
        SendNow(connection.socket, RefusalText(status));
        shutdown(connection.socket, SHUT_WR);
        Release(connection);
        // A fresh value frees the head, body and chunks at once. `connected` is kept because
        // `CutLongestWaiting` orders by it.
        connection = Connection{.socket = connection.socket,
                                .connected = connection.connected,
                                .deadline = SteadyClock::now() + kLinger,
                                .refused = true};
    }

    const WholeRequestLimits _limits;
    std::function<void(Arrived)> _onArrived;
    // Used by the gatherer thread alone until it has been joined, so it needs no lock.
    std::vector<Connection> _connections;
    // The sum of `held` over all connections.
    size_t _buffered = 0;

    std::mutex _mutex;
    // Guarded by `_mutex`: sockets that were added but not yet taken up by the thread.
    std::vector<int> _incoming;
    int _wake;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

// The workers exist before the gatherer, whose callback gives them work. The library's own limit
// is set as well and applies to the decoded body that `Answer` hands it.
WholeRequestServer::WholeRequestServer(const WholeRequestLimits& limits)
    : _limits(limits), _workers(std::make_unique<httplib::ThreadPool>(limits.workerCount)) {
    new_task_queue = [] { return new OnTheSpot; };
    set_payload_max_length(limits.maxBodyBytes);
    _gatherer = std::make_unique<Gatherer>(limits, [this](Arrived arrived) {
        // `std::function` must be copyable, so the request travels in a shared one.
        auto request = std::make_shared<Arrived>(std::move(arrived));
        _workers->enqueue([this, request] { Answer(std::move(*request)); });
    });
}

// The gatherer goes first, so that nothing more is queued; then the pool finishes what it has and
// joins its threads while the members they use still exist. Listening must have ended before,
// since `process_and_close_socket` uses the gatherer.
WholeRequestServer::~WholeRequestServer() {
    _gatherer.reset();
    _workers->shutdown();
}

bool WholeRequestServer::BindToPort(const std::string& host, int port) {
    if (!bind_to_port(host, port)) return false;
    // The library already listens on the socket; calling `listen` again only lengthens its queue.
    return ::listen(svr_sock_, SOMAXCONN) == 0;
}

int WholeRequestServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) return -1;
    return port;
}

// Returns before anything has been read. Despite the name the socket stays open, and the gatherer
// owns it from here.
bool WholeRequestServer::process_and_close_socket(socket_t socket) {
    _gatherer->Add(socket);
    return true;
}

// Runs on a worker, which owns the socket now and closes it whether the request is refused or
// handled.
void WholeRequestServer::Answer(Arrived arrived) {
    const int refusal = arrived.encoding.empty() ? 0 : Inflate(arrived.body, _limits.maxBodyBytes);
    if (refusal != 0) {
        const std::string text = RefusalText(refusal);
        // Unlike `SendNow`, this may wait for room, as a worker holds up only itself.
        GatheredStream(arrived.socket, {}, _limits.writeTimeout).write(text.data(), text.size());
    } else {
        std::string request = std::move(arrived.head);
        // The original framing headers were left out of the head, so the length is stated anew: a
        // gzip body of 300 bytes that inflates to 1000 is announced as 1000. The empty line that
        // ends the head is added here too.
        request += fmt::format("Content-Length: {}\r\n\r\n", arrived.body.size());
        request += arrived.body;
        GatheredStream stream(arrived.socket, std::move(request), _limits.writeTimeout);
        bool closed = true;
        // The first `true` asks the library to close after this answer, so it does not look for a
        // second request in the stream. `closed` is only there because the call needs it.
        process_request(stream, true, closed, nullptr);
    }
    CloseSocket(arrived.socket);
}

}  // namespace Brantel::Server
