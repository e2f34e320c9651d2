#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Playtest {

struct Message {
    enum class Type : char { Command, Dump, Quit, JournalEntry, Done, Failed };

    Type What;
    std::string Text;
};

/// One end of the line between the script's process and the game's.
class Channel {
public:
    static std::pair<Channel, Channel> NewPair();

    Channel(Channel&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~Channel() { Close(); }

    void Close();

    /// A message to a process that has ended is lost; the next `Receive` tells.
    void Send(const Message& message);
    /// Nothing once the other end is closed.
    std::optional<Message> Receive();

private:
    explicit Channel(int socket) : _socket(socket) {}
    bool ReceiveBytes(void* bytes, std::size_t count);

    int _socket;
};

} // namespace Playtest
