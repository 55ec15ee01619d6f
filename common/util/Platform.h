#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Every call to the operating system that neither Qt nor the standard library makes for us.
namespace platform
{

/// Milliseconds since the system started.
std::uint64_t TickCount();
std::tm LocalTime(std::time_t time);

/// At most `maxBytes` of a regular file. Nothing for a file that cannot be read, or that is no regular file: a FIFO, a
/// device or a folder could keep the read waiting until some other program writes to it.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path, std::size_t maxBytes);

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
