#pragma once
// A network of the test program's own: at its start the program moves into a
// network namespace it makes, where only loopback exists, multicast is routed
// to it, and one group (kUnroutedGroup) has no route at all. Nothing a test
// sends there can reach the machine's own network.

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr char kUnroutedGroup[] = "239.255.77.77";

// Why the program could not make its network (not root, no `ip`), or empty
// once it is in it. Made before main, while the program has one thread.
const std::string& PrivateNetworkProblem();

// One RTP packet as it arrived.
struct RtpPacket {
    int64_t arrivedUs = 0; // CLOCK_REALTIME
    int payloadType = 0;
    bool marker = false;
    uint16_t sequence = 0;
    uint32_t timestamp = 0;
    uint32_t ssrc = 0;
    std::vector<uint8_t> payload;
};

// Listens to a multicast group on 127.0.0.1, as IP speakers do.
class RtpListener {
public:
    RtpListener(const char* group, int port);
    ~RtpListener();
    RtpListener(const RtpListener&) = delete;
    RtpListener& operator=(const RtpListener&) = delete;

    bool ok() const { return m_fd >= 0; }
    // Every packet that arrives until `until` (CLOCK_REALTIME, µs).
    std::vector<RtpPacket> collectUntil(int64_t untilUs);

private:
    int m_fd = -1;
};

} // namespace testsupport
