#include "common/util/Platform.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>

namespace platform
{
namespace
{

int ErrorOf(int result)
{
    return result < 0 ? errno : 0;
}

Transfer TransferOf(ssize_t result)
{
    return result < 0 ? Transfer{0, errno} : Transfer{static_cast<std::size_t>(result), 0};
}

void SwitchOn(Socket socket, int level, int option)
{
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

sockaddr_in AddressOf(in_addr_t host, std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = host;
    address.sin_port = htons(port);
    return address;
}

} // namespace

std::uint64_t TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::tm LocalTime(std::time_t time)
{
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

std::string FileContents::Problem(std::size_t maxBytes) const
{
    switch (fault)
    {
    case None: return {};
    case Unreadable: return std::generic_category().message(error);
    case NotRegular: return "Not a regular file";
    case TooLarge: return "Longer than " + std::to_string(maxBytes) + " bytes";
    }
    return {};
}

namespace
{

FileContents Refused(FileContents::Fault fault, int error)
{
    return FileContents{{}, fault, error};
}

std::optional<FileContents> CheckFile(const struct stat& info, std::size_t maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return Refused(FileContents::NotRegular, EISDIR);
    if (!S_ISREG(info.st_mode))
        return Refused(FileContents::NotRegular, EINVAL);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Refused(FileContents::TooLarge, EFBIG);
    return std::nullopt;
}

} // namespace

FileContents LookAtFile(const std::string& path, std::size_t maxBytes)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return Refused(FileContents::Unreadable, errno);
    return CheckFile(info, maxBytes).value_or(FileContents{});
}

FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    // Looked at before it is opened, so that no device is opened at all; and again once it is open, without waiting,
    // in case another file has taken its place in between.
    if (FileContents looked = LookAtFile(path, maxBytes); !looked)
        return looked;
    struct stat info = {};
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return Refused(FileContents::Unreadable, errno);
    std::optional<FileContents> fault =
        ::fstat(file, &info) != 0 ? Refused(FileContents::Unreadable, errno) : CheckFile(info, maxBytes);

    // One byte more than the bound is asked for, so that a file that has grown since is seen to be too long.
    FileContents contents;
    std::vector<std::uint8_t>& bytes = contents.bytes;
    bytes.resize(fault ? 0 : std::min(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
    std::size_t size = 0;
    while (!fault)
    {
        if (size == bytes.size())
        {
            if (size > maxBytes)
                fault = Refused(FileContents::TooLarge, EFBIG);
            else
                bytes.resize(std::min(2 * size, maxBytes + 1));
            continue;
        }
        const ssize_t read = ::read(file, bytes.data() + size, bytes.size() - size);
        if (read == 0)
            break;
        if (read > 0)
            size += static_cast<std::size_t>(read);
        else if (errno != EINTR)
            fault = Refused(FileContents::Unreadable, errno);
    }
    ::close(file);
    if (fault)
        return *fault;
    bytes.resize(size);
    return contents;
}

std::function<void()> CatchTermination()
{
    sigset_t caught;
    ::sigemptyset(&caught);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        ::sigaddset(&caught, number);
    ::pthread_sigmask(SIG_BLOCK, &caught, nullptr);
    return [caught] {
        int number = 0;
        ::sigwait(&caught, &number);
    };
}

bool StartSockets()
{
    return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

bool IsFatalSocketError(int error)
{
    return error != 0 && error != EAGAIN && error != EINTR && error != ENOBUFS && error != ENOMEM;
}

bool IsPeerReset(int error)
{
    return error == ECONNRESET;
}

std::optional<std::string> ResolveHost(const std::string& host)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;

    char dotted[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted, sizeof dotted);
    ::freeaddrinfo(found);
    return dotted;
}

Socket OpenSocket()
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

void CloseSocket(Socket socket)
{
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

int StartConnect(Socket socket, const std::string& address, std::uint16_t port)
{
    const sockaddr_in peer = AddressOf(::inet_addr(address.c_str()), port);
    const int error = ErrorOf(::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer));
    return error == EINPROGRESS ? 0 : error;
}

int TakeSocketError(Socket socket)
{
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) < 0 ? errno : error;
}

void DisableSendCoalescing(Socket socket)
{
    SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
}

int Bind(Socket socket, std::uint16_t port)
{
    SwitchOn(socket, SOL_SOCKET, SO_REUSEADDR); // A port that was just closed can listen again at once.
    const sockaddr_in local = AddressOf(htonl(INADDR_ANY), port);
    return ErrorOf(::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local));
}

int Listen(Socket socket, int backlog)
{
    return ErrorOf(::listen(socket, backlog));
}

Socket Accept(Socket listener)
{
    return ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

Transfer Send(Socket socket, std::span<const std::uint8_t> bytes)
{
    return TransferOf(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Transfer Receive(Socket socket, std::span<std::uint8_t> buffer)
{
    return TransferOf(::recv(socket, buffer.data(), buffer.size(), 0));
}

} // namespace platform
