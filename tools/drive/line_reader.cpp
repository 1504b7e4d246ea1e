/*
 * Buffers standard input and gives it out line by line: take polls without waiting, and await
 * polls with -1, which waits without limit.
 */
#include "drive/line_reader.h"

#include <array>

#include <poll.h>
#include <unistd.h>

namespace drive {

std::optional<std::string> LineReader::take() {
    return next(0);
}

std::string LineReader::await() {
    return next(-1).value_or("");
}

std::optional<std::string> LineReader::next(int timeoutMilliseconds) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (!hasEnded && pending.find('\n') == std::string::npos && poll(&input, 1, timeoutMilliseconds) > 0) {
        std::array<char, 4096> chunk{};
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        // A failed read ends the input just as its end does.
        hasEnded = count <= 0;
        if (!hasEnded) pending.append(chunk.data(), count);
    }
    // A last line without a line break gets one, so that it too is given out.
    if (hasEnded && !pending.empty() && !pending.ends_with('\n')) pending += '\n';

    const std::size_t end = pending.find('\n');
    if (end == std::string::npos) return std::nullopt;
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    return line;
}

}  // namespace drive
