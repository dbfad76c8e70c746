#include "SessionBus.h"

#include "LocalServer.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <chrono>
#include <unistd.h>

namespace mrkuz {

namespace {

// How long both buses together have to answer.
constexpr std::chrono::milliseconds kAnswerWithin{1500};

using Deadline = LocalServer::Deadline;

// The unix socket of a D-Bus address ("unix:path=/run/user/1000/bus",
// "unix:abstract=/tmp/dbus-X,guid=..."; the first of a list that names
// one), or nothing when the address names none the program can ask.
std::optional<QByteArray> socketOf(const QByteArray& addresses) {
    for (const QByteArray& address : addresses.split(';')) {
        if (!address.startsWith("unix:"))
            continue;
        for (const QByteArray& pair : address.mid(5).split(',')) {
            // Values may be %-escaped.
            if (pair.startsWith("path="))
                return QByteArray::fromPercentEncoding(pair.mid(5));
            if (pair.startsWith("abstract="))
                return '@' + QByteArray::fromPercentEncoding(pair.mid(9));
        }
    }
    return std::nullopt;
}

// The bus's way in: credentials passed with the socket, the user id in hex.
bool authenticate(LocalServer& bus) {
    const QByteArray uid = QByteArray::number(::getuid()).toHex();
    if (!bus.send(QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n"))
        return false;
    QByteArray reply;
    while (!reply.contains("\r\n"))
        if (!bus.receive(reply, reply.size() + 1))
            return false;
    return reply.startsWith("OK ");
}

void align(QByteArray& message, int to) {
    while (message.size() % to != 0)
        message.append('\0');
}

void appendUint32(QByteArray& message, quint32 value) {
    align(message, 4);
    const quint32 little = qToLittleEndian(value);
    message.append(reinterpret_cast<const char*>(&little), 4);
}

// One header field of a method call: its code, its type and a string.
void appendField(QByteArray& message, char code, char type, const QByteArray& value) {
    align(message, 8);
    message.append(code);
    message.append('\1').append(type).append('\0');
    appendUint32(message, quint32(value.size()));
    message.append(value).append('\0');
}

// A method call without arguments that starts no service that is not
// running already.
QByteArray methodCall(quint32 serial, const QByteArray& destination, const QByteArray& path,
                      const QByteArray& interface, const QByteArray& member) {
    constexpr char kMethodCall = 1;
    constexpr char kNoAutoStart = 2;
    QByteArray fields;
    fields.append(QByteArray(16, '\0')); // laid out as in the message, for the alignment
    appendField(fields, 1, 'o', path);
    appendField(fields, 2, 's', interface);
    appendField(fields, 3, 's', member);
    appendField(fields, 6, 's', destination);
    const QByteArray fieldBytes = fields.mid(16);
    QByteArray message("l");
    message.append(kMethodCall).append(kNoAutoStart).append('\1');
    appendUint32(message, 0); // no body
    appendUint32(message, serial);
    appendUint32(message, quint32(fieldBytes.size()));
    message.append(fieldBytes);
    align(message, 8);
    return message;
}

// A little-endian number of 4 bytes; 0 where the bytes end before it does.
quint32 uint32At(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    if (at >= 0 && bytes.size() - at >= 4)
        for (qsizetype i = at + 3; i >= at; --i)
            value = value << 8 | quint8(bytes.at(i));
    return value;
}

struct Reply {
    bool error = false;
    QByteArray text; // the first string of the body, if any
};

// Reads messages until the reply to `serial` comes.
std::optional<Reply> replyTo(LocalServer& bus, quint32 serial, QByteArray& input) {
    for (;;) {
        if (!bus.receive(input, 16) || input.at(0) != 'l')
            return std::nullopt;
        const quint32 body = uint32At(input, 4);
        const quint32 fieldsSize = uint32At(input, 12);
        if (body > (1u << 20) || fieldsSize > (1u << 20))
            return std::nullopt;
        const qsizetype bodyAt = (16 + qsizetype(fieldsSize) + 7) / 8 * 8;
        if (!bus.receive(input, bodyAt + body))
            return std::nullopt;
        const QByteArray message = input.left(bodyAt + body);
        input.remove(0, bodyAt + body);
        const char type = message.at(1);
        if (type != 2 && type != 3) // signals and calls are no reply
            continue;
        // The REPLY_SERIAL field (code 5, type u) says what it answers.
        std::optional<quint32> answers;
        for (qsizetype at = 16; at + 8 <= 16 + qsizetype(fieldsSize);) {
            // A field: its code, its one-letter signature, then its value
            // (which starts 4-aligned right after).
            const char code = message.at(at);
            const char kind = message.at(at + 2);
            const qsizetype value = at + 4;
            qsizetype end = value + 4; // u
            if (kind == 's' || kind == 'o')
                end = value + 4 + qsizetype(uint32At(message, value)) + 1;
            else if (kind == 'g')
                end = value + 1 + quint8(message.at(value)) + 1;
            if (end > message.size())
                return std::nullopt;
            if (code == 5 && kind == 'u')
                answers = uint32At(message, value);
            at = (end + 7) / 8 * 8;
        }
        if (answers != serial)
            continue;
        Reply reply;
        reply.error = type == 3;
        if (body >= 5)
            reply.text = message.mid(bodyAt + 4, uint32At(message, bodyAt));
        return reply;
    }
}

} // namespace

std::optional<QString> sessionBusProblem() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<QByteArray> path = socketOf(address);
    if (!path)
        return std::nullopt;
    const Deadline deadline = std::chrono::steady_clock::now() + kAnswerWithin;
    LocalServer bus(*path, deadline);
    if (bus.reach() != LocalServer::Reach::Answers)
        return std::nullopt; // no bus there: the toolkit learns that at once too
    const QString silent = QStringLiteral("the session bus does not answer");
    if (!authenticate(bus) || !bus.send("BEGIN\r\n"))
        return silent;
    bus.send(methodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "Hello"));
    bus.send(methodCall(2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    QByteArray input;
    if (!replyTo(bus, 1, input))
        return silent;
    const std::optional<Reply> a11y = replyTo(bus, 2, input);
    if (!a11y)
        return QStringLiteral("the accessibility service does not answer");
    if (a11y->error)
        return std::nullopt; // no accessibility service running: nothing more to ask
    const std::optional<QByteArray> a11yPath = socketOf(a11y->text);
    if (!a11yPath)
        return std::nullopt;
    LocalServer a11yBus(*a11yPath, deadline);
    if (a11yBus.reach() == LocalServer::Reach::Answers && !authenticate(a11yBus))
        return QStringLiteral("the accessibility bus does not answer");
    return std::nullopt;
}

void doWithoutTheSessionBus() {
    // An address of a kind no D-Bus library knows fails on the first try;
    // an empty one would have the library start a bus of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace mrkuz
