/*
 * Moves the process into a new network namespace once, during static initialisation, and provides
 * a multicast listener that opens its socket only when that move worked. The outcome is kept as a
 * string, empty on success, which the listener's constructor reads before it touches the network.
 * The constructor binds and joins the group, collectUntil reads and parses datagrams up to a
 * deadline on the realtime clock, and the destructor closes the socket. A negative descriptor
 * means not listening, and collecting then returns an empty list at once.
 */
#include "private_network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace testsupport {
namespace {

    int64_t realtimeUs()
    {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
    }

    std::string enter()
    {
        if (unshare(CLONE_NEWNET) != 0)
            return std::string("cannot make a network namespace of its own: ") + std::strerror(errno);
        // A new namespace starts with loopback down. The && chain stops at the first command that
        // fails, and the /32 route wins over the wider /4 one by longest prefix, so one group
        // stays unreachable while the others go to loopback.
        const std::string routes = std::string("ip link set lo up && ip link set lo multicast on && "
                                               "ip route add 224.0.0.0/4 dev lo && ip route add unreachable ")
            + kUnroutedGroup + "/32";
        if (std::system(routes.c_str()) != 0)
            return "cannot set up loopback in its network namespace (" + routes + ")";
        // Only loopback may be there.
        ifaddrs* all = nullptr;
        if (getifaddrs(&all) != 0)
            return std::string("cannot list its network cards: ") + std::strerror(errno);
        std::string others;
        for (const ifaddrs* i = all; i; i = i->ifa_next)
            if (std::strcmp(i->ifa_name, "lo") != 0)
                others = i->ifa_name;
        freeifaddrs(all);
        return others.empty() ? std::string() : "its network namespace holds " + others;
    }

} // namespace

const std::string& PrivateNetworkProblem()
{
    // A function-local static runs enter() once; a second unshare would leave existing sockets
    // behind in the earlier namespace.
    static const std::string problem = enter();
    return problem;
}

// Made before main, with one thread: threads and sockets made later are in it.
[[maybe_unused]] const std::string& madeAtStart = PrivateNetworkProblem();

RtpListener::RtpListener(const char* group, int port)
{
    if (!PrivateNetworkProblem().empty())
        return; // never listen, nor make anyone send, outside it
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    // Bound to the group's address and not to any address, so that datagrams for other groups on
    // the same port are not delivered here.
    at.sin_family = AF_INET;
    at.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, group, &at.sin_addr);
    ip_mreq join{};
    join.imr_multiaddr = at.sin_addr;
    inet_pton(AF_INET, "127.0.0.1", &join.imr_interface);
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0
        || setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &join, sizeof join) != 0) {
        close(m_fd);
        m_fd = -1;
    }
}

RtpListener::~RtpListener()
{
    if (m_fd >= 0)
        close(m_fd);
}

std::vector<RtpPacket> RtpListener::collectUntil(int64_t untilUs)
{
    std::vector<RtpPacket> got;
    uint8_t buffer[65536];
    for (int64_t now = realtimeUs(); m_fd >= 0 && now < untilUs; now = realtimeUs()) {
        pollfd p{m_fd, POLLIN, 0};
        // Adding 1 rounds the wait up: with 2500 µs left it is 3 ms, and with 300 µs left it is 1
        // ms instead of a busy loop at 0. A timeout or an error goes back to the clock check.
        if (poll(&p, 1, int((untilUs - now) / 1000) + 1) <= 0)
            continue;
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 12)
            continue;
        RtpPacket packet;
        packet.arrivedUs = realtimeUs();
        packet.marker = buffer[1] & 0x80;
        packet.payloadType = buffer[1] & 0x7f;
        packet.sequence = uint16_t(buffer[2] << 8 | buffer[3]);
        packet.timestamp = uint32_t(buffer[4]) << 24 | uint32_t(buffer[5]) << 16 | uint32_t(buffer[6]) << 8 | buffer[7];
        packet.ssrc = uint32_t(buffer[8]) << 24 | uint32_t(buffer[9]) << 16 | uint32_t(buffer[10]) << 8 | buffer[11];
        // The low four bits of the first byte count the 4-byte source entries after the 12 fixed
        // bytes: a count of 2 gives a header of 20. A datagram shorter than its header is still
        // kept, with an empty payload.
        const size_t header = 12 + size_t(buffer[0] & 0x0f) * 4;
        if (size_t(n) >= header)
            packet.payload.assign(buffer + header, buffer + n);
        got.push_back(std::move(packet));
    }
    return got;
}

} // namespace testsupport
