#pragma once
// Hostile clients for the club server's robustness tests: plain POSIX sockets from a chosen
// loopback address (127.0.0.2, 127.0.0.3, … stand for other machines), which read only
// when told to, so they can stay silent, drip, or never read what the server sends.
#include <QByteArray>
#include <QElapsedTimer>
#include <QPair>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Hostile {

inline QByteArray handshakeRequest(const QByteArray &path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
           "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
           "Sec-WebSocket-Version: 13\r\n\r\n";
}

// A text frame as a client sends it: masked.
inline QByteArray maskedTextFrame(const QByteArray &payload)
{
    QByteArray f;
    f.append(char(0x81));
    const quint64 n = quint64(payload.size());
    if (n < 126) {
        f.append(char(0x80 | n));
    } else if (n < 65536) {
        f.append(char(0x80 | 126));
        f.append(char(n >> 8));
        f.append(char(n & 0xFF));
    } else {
        f.append(char(0x80 | 127));
        for (int i = 7; i >= 0; --i)
            f.append(char((n >> (8 * i)) & 0xFF));
    }
    const quint32 mask = QRandomGenerator::global()->generate();
    const char m[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    f.append(m, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        f.append(char(payload[i] ^ m[i % 4]));
    return f;
}

struct Raw {
    int fd = -1;

    Raw() = default;
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;
    ~Raw() { close(); }

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    // Connects from `from` to 127.0.0.1:port. A receive buffer of rcvbuf bytes (0: the
    // system's) keeps what the client does not read small, so the server feels it at once.
    bool open(const char *from, quint16 port, int rcvbuf = 0)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        if (rcvbuf > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
            return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0 && errno != EINPROGRESS)
            return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 5000) != 1)
            return false;
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        return err == 0;
    }

    bool send(const QByteArray &bytes)
    {
        qsizetype done = 0;
        QElapsedTimer t;
        t.start();
        while (done < bytes.size() && t.elapsed() < 5000) {
            const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n > 0) {
                done += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 50);
            } else {
                return false;
            }
        }
        return done == bytes.size();
    }

    // What has come within timeoutMs (at least one read once something came); empty on
    // time-out or at the end.
    QByteArray read(int timeoutMs)
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return {};
        char buf[65536];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
    }

    // Everything until the server closes the connection or timeoutMs has passed.
    QByteArray readAll(int timeoutMs, bool *closed = nullptr)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        bool end = false;
        while (!end && t.elapsed() < timeoutMs) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, int(std::max<qint64>(1, timeoutMs - t.elapsed()))) != 1)
                break;
            char buf[65536];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0)
                out.append(buf, int(n));
            else
                end = true;
        }
        if (closed)
            *closed = end;
        return out;
    }

    // True when the server has closed (or reset) the connection; unread data is left.
    bool closedByPeer()
    {
        pollfd p{fd, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, 0) != 1)
            return false;
        if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
            return true;
        char c;
        const ssize_t n = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
};

// A WebSocket client over Raw: the handshake, masked text frames out, frames in.
struct Ws : Raw {
    QByteArray in;

    bool handshake(const QByteArray &path, int timeoutMs = 5000)
    {
        if (!send(handshakeRequest(path)))
            return false;
        QElapsedTimer t;
        t.start();
        while (!in.contains("\r\n\r\n") && t.elapsed() < timeoutMs) {
            const QByteArray b = read(int(timeoutMs - t.elapsed()));
            if (b.isEmpty())
                break;
            in += b;
        }
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0 || !in.startsWith("HTTP/1.1 101"))
            return false;
        in.remove(0, end + 4);
        return true;
    }

    bool sendText(const QByteArray &payload) { return send(maskedTextFrame(payload)); }

    // The next message from the server: its opcode (1 text, 8 close, 9 ping) and payload.
    std::optional<QPair<int, QByteArray>> next(int timeoutMs = 5000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (in.size() >= 2) {
                const int opcode = uchar(in[0]) & 0x0F;
                quint64 n = uchar(in[1]) & 0x7F;
                qsizetype at = 2;
                if (n == 126 && in.size() >= 4) {
                    n = (quint64(uchar(in[2])) << 8) | uchar(in[3]);
                    at = 4;
                } else if (n == 127 && in.size() >= 10) {
                    n = 0;
                    for (int i = 0; i < 8; ++i)
                        n = (n << 8) | uchar(in[2 + i]);
                    at = 10;
                }
                if ((n < 126 || at > 2) && quint64(in.size()) >= quint64(at) + n) {
                    const QByteArray payload = in.mid(at, qsizetype(n));
                    in.remove(0, at + qsizetype(n));
                    return QPair<int, QByteArray>(opcode, payload);
                }
            }
            if (t.elapsed() >= timeoutMs)
                return std::nullopt;
            const QByteArray b = read(int(timeoutMs - t.elapsed()));
            if (b.isEmpty())
                return std::nullopt;
            in += b;
        }
    }

    // The next text message, skipping pings.
    QByteArray nextText(int timeoutMs = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            const auto m = next(int(timeoutMs - t.elapsed()));
            if (!m || m->first == 8)
                return {};
            if (m->first == 1)
                return m->second;
        }
        return {};
    }
};

} // namespace Hostile
