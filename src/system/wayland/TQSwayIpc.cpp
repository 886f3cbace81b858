// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/wayland/TQSwayIpc.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Speaks sway's IPC protocol over one blocking Unix socket. Outgoing messages are built whole and
// written in a loop; incoming bytes collect in m_buffer, from which read() cuts one message at a
// time, leaving the start of the next in place. request() joins the two. Because one receive can
// bring several messages, a caller that polls the descriptor should drain hasBufferedMessage()
// first: bytes already in the buffer no longer make the socket readable.
constexpr char Magic[] = "i3-ipc";
// Leaves out the string's terminating zero, which is not sent.
constexpr qsizetype MagicSize = 6;
// 6 + 4 + 4 = 14 bytes: the length is at offset 6 and the type at offset 10.
constexpr qsizetype HeaderSize = MagicSize + 8;
// Sway's replies and events are small; a tree of many windows stays far below this.
constexpr quint32 MaximumPayload = 64 * 1024 * 1024;

quint32 headerField(const QByteArray& buffer, qsizetype offset) {
    quint32 value = 0;
    // Copied because offsets 6 and 10 are not aligned for a 32-bit read. The protocol uses the
    // machine's own byte order, so nothing is swapped.
    std::memcpy(&value, buffer.constData() + offset, sizeof value);
    return value;
}

} // namespace

TQSwayIpc::~TQSwayIpc() {
    if (m_fd >= 0)
        close(m_fd);
}

bool TQSwayIpc::open(const QByteArray& path, QString* error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused too, which keeps a terminating zero from the cleared
    // address.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        if (error)
            *error = QStringLiteral("no usable socket path");
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0 || connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Read before close(), which could change errno.
        if (error)
            *error = qt_error_string(errno);
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool TQSwayIpc::send(MessageType type, const QByteArray& payload) {
    if (m_fd < 0)
        return false;
    QByteArray message(Magic, MagicSize);
    const quint32 length = quint32(payload.size());
    const quint32 kind = type;
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    message.append(payload);
    qsizetype written = 0;
    while (written < message.size()) {
        const ssize_t count =
            ::send(m_fd, message.constData() + written, size_t(message.size() - written), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

bool TQSwayIpc::hasBufferedMessage() const {
    // The size test comes first so that the length is read only from a complete header. A length
    // of 20 needs 34 bytes.
    return m_buffer.size() >= HeaderSize &&
           m_buffer.size() >= HeaderSize + qsizetype(headerField(m_buffer, MagicSize));
}

bool TQSwayIpc::fill() {
    char chunk[16384];
    for (;;) {
        const ssize_t count = recv(m_fd, chunk, sizeof chunk, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        m_buffer.append(chunk, count);
        // Returns after one successful receive, since waiting for more could block although the
        // message is already complete.
        return true;
    }
}

std::optional<TQSwayIpc::Message> TQSwayIpc::read() {
    if (m_fd < 0)
        return std::nullopt;
    while (!hasBufferedMessage()) {
        if (m_buffer.size() >= HeaderSize && (std::memcmp(m_buffer.constData(), Magic, MagicSize) != 0 ||
                                              headerField(m_buffer, MagicSize) > MaximumPayload))
            return std::nullopt;
        if (!fill())
            return std::nullopt;
    }
    const quint32 length = headerField(m_buffer, MagicSize);
    Message message;
    message.type = headerField(m_buffer, MagicSize + 4);
    // A payload that is not valid JSON gives a null document; the message itself is still
    // returned.
    message.payload = QJsonDocument::fromJson(m_buffer.mid(HeaderSize, length));
    m_buffer.remove(0, HeaderSize + length);
    return message;
}

std::optional<QJsonDocument> TQSwayIpc::request(MessageType type, const QByteArray& payload) {
    if (!send(type, payload))
        return std::nullopt;
    // Events carry the top bit in their type, as WindowEvent does, so they cannot pass for a
    // reply. Those read here are dropped, not kept for a later read().
    while (const std::optional<Message> message = read()) {
        if (message->type == quint32(type))
            return message->payload;
    }
    return std::nullopt;
}
