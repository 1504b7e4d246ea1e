#pragma once

#include <optional>
#include <string>

namespace drive {

/// Standard input, a line at a time, without holding up the frame.
class LineReader {
public:
    /// The next line, if the whole of it has come.
    std::optional<std::string> take();
    /// Waits for the next line. Empty if the input ends first.
    std::string await();
    /// The input has ended, and every line of it has been taken.
    bool isExhausted() const { return hasEnded && pending.empty(); }

private:
    std::optional<std::string> next(int timeoutMilliseconds);

    std::string pending;
    bool hasEnded = false;
};

}  // namespace drive
