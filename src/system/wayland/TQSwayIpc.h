// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// One connection to sway's IPC socket ($SWAYSOCK): messages of a 14-byte header ("i3-ipc", length, type)
// and a JSON payload. A connection that subscribed to events receives them as messages of their own.
class TQSwayIpc {
public:
    enum MessageType : quint32 { RunCommand = 0, Subscribe = 2, GetTree = 4 };
    static constexpr quint32 WindowEvent = 0x80000003;

    struct Message {
        quint32 type = 0;
        QJsonDocument payload;
    };

    TQSwayIpc() = default;
    ~TQSwayIpc();
    TQSwayIpc(const TQSwayIpc&) = delete;
    TQSwayIpc& operator=(const TQSwayIpc&) = delete;

    // Connects to `path`; false (with `error` set) when nothing answers there.
    bool open(const QByteArray& path, QString* error = nullptr);
    int fd() const { return m_fd; }
    bool send(MessageType type, const QByteArray& payload);
    // The next message, waiting for it; none when the connection broke.
    std::optional<Message> read();
    // Sends a request and waits for its reply, skipping events that come first.
    std::optional<QJsonDocument> request(MessageType type, const QByteArray& payload);
    // Whether a whole message waits in what was received already.
    bool hasBufferedMessage() const;

private:
    bool fill();

    int m_fd = -1;
    QByteArray m_buffer;
};
