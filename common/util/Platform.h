#pragma once

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Every call to the operating system that neither Qt nor the standard library makes for us.
namespace platform
{

/// Milliseconds since the system started.
std::uint64_t TickCount();
std::tm LocalTime(std::time_t time);

/// What ReadRegularFile found.
struct FileContents
{
    enum Fault
    {
        None,
        Unreadable, ///< Missing, forbidden, or failed while it was read: `error` says which.
        NotRegular, ///< A FIFO, a device or a folder, which could keep the read waiting, or never end it.
        TooLarge,   ///< Longer than the reader was allowed to read.
    };

    std::vector<std::uint8_t> bytes; ///< Empty unless the whole file was read.
    Fault fault = None;
    int error = 0; ///< The system's error number that stands nearest to the fault.

    explicit operator bool() const { return fault == None; }
    bool Missing() const { return fault == Unreadable && error == ENOENT; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    /// Why the file was not read, as a sentence without its full stop. Empty when it was read.
    std::string Problem(std::size_t maxBytes) const;
};

/// Whether `path` names a regular file of no more than `maxBytes`, looked at without opening it: for a file that
/// another library opens and reads itself. The bytes stay empty.
FileContents LookAtFile(const std::string& path, std::size_t maxBytes);

/// A regular file whole, provided that it has no more than `maxBytes`. Every file that the client opens to read comes
/// through here, each kind with a bound that no real file of that kind comes near: a file that is no regular file, such
/// as a FIFO or /dev/zero, could hold the reader until another program wrote to it, or give bytes until memory ran out.
FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes);

/// Keeps the signals that ask a process to end from this thread and from those it starts, and gives the function
/// that waits for one.
std::function<void()> CatchTermination();

// Non-blocking IPv4 stream sockets. A function that gives an int gives 0 or the error number.

using Socket = int;
inline constexpr Socket NO_SOCKET = -1;

struct Transfer
{
    std::size_t bytes = 0;
    int error = 0;
};

/// From here on, writing to a dead peer is an error and not a signal, in the database driver too.
bool StartSockets();
/// False for the errors that pass, such as "would block".
bool IsFatalSocketError(int error);
/// True for the error with which a read learns that the peer has reset the connection: it closed it too.
bool IsPeerReset(int error);
/// The dotted form of a host name or address.
std::optional<std::string> ResolveHost(const std::string& host);

Socket OpenSocket();
void CloseSocket(Socket socket);
/// Gives an error only when the attempt could not start. Its outcome is TakeSocketError once the socket is writable.
int StartConnect(Socket socket, const std::string& address, std::uint16_t port);
int TakeSocketError(Socket socket);
void DisableSendCoalescing(Socket socket);
int Bind(Socket socket, std::uint16_t port);
int Listen(Socket socket, int backlog);
Socket Accept(Socket listener);
Transfer Send(Socket socket, std::span<const std::uint8_t> bytes);
Transfer Receive(Socket socket, std::span<std::uint8_t> buffer);

} // namespace platform
