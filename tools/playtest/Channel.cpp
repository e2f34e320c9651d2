/*
 * Passes messages between two processes over a pair of connected Unix stream sockets. A stream
 * keeps no message bounds, so Send puts a length before the text, and Receive reads type, length
 * and text in that same order.
 */
#include "playtest/Channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace Playtest {

std::pair<Channel, Channel> Channel::NewPair() {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    return {Channel(sockets[0]), Channel(sockets[1])};
}

void Channel::Close() {
    // The -1 left behind keeps a second Close, or the destructor, from closing a descriptor number
    // reused since.
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
}

void Channel::Send(const Message& message) {
    const std::size_t length = message.Text.size();
    const std::string bytes =
        char(message.What) + std::string(reinterpret_cast<const char*>(&length), sizeof length) + message.Text;
    // Without MSG_NOSIGNAL, writing to a closed other end would raise SIGPIPE, which by default
    // ends the process.
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<Message> Channel::Receive() {
    Message message{};
    std::size_t length = 0;
    if (!ReceiveBytes(&message.What, 1) || !ReceiveBytes(&length, sizeof length))
        return std::nullopt;
    message.Text.resize(length);
    return ReceiveBytes(message.Text.data(), length) ? std::optional(message) : std::nullopt;
}

bool Channel::ReceiveBytes(void* bytes, std::size_t count) {
    return count == 0 || recv(_socket, bytes, count, MSG_WAITALL) == ssize_t(count);
}

} // namespace Playtest
