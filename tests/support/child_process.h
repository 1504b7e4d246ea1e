#pragma once

#include <array>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/wait.h"

namespace support {

/// A program that a test talks to line by line. It shares the test's standard error, and is killed when
/// this object ends or the test dies.
class ChildProcess {
public:
    /// The program is looked for on the PATH. To set variables for it, begin with "env", "NAME=value".
    explicit ChildProcess(std::vector<std::string> command) : name(command.at(0)) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        // A socket, unlike a pipe, can be written to without SIGPIPE once the child has gone.
        std::array<int, 2> in{};
        std::array<int, 2> out{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in.data()) != 0 ||
            pipe2(out.data(), O_CLOEXEC) != 0 || (pid = fork()) < 0) {
            throw std::runtime_error("Cannot start " + name);
        }
        if (pid == 0) become(arguments, in[0], out[1]);

        close(in[0]);
        close(out[1]);
        input = in[1];
        output = out[0];
        fcntl(output, F_SETFL, O_NONBLOCK);
    }

    ~ChildProcess() {
        signal(SIGKILL);
        if (!status) waitpid(pid, nullptr, 0);
        close(input);
        close(output);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// False if the child no longer reads.
    bool writeLine(const std::string& line) const {
        const std::string text = line + '\n';
        return send(input, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    void closeInput() const { shutdown(input, SHUT_WR); }

    /// The next line, if a whole one has arrived. Does not wait.
    std::optional<std::string> tryReadLine() {
        collectOutput();
        const auto end = unread.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = unread.substr(0, end);
        unread.erase(0, end + 1);
        return line;
    }

    /// Waits for the next line. Throws if the output ends first, or none comes in time.
    std::string readLine(std::chrono::milliseconds patience = kPatience) {
        std::optional<std::string> line;
        waitUntil([&] { return (line = tryReadLine()) || outputEnded; }, patience);
        if (!line) throw std::runtime_error(name + (outputEnded ? " ended its output" : " stayed silent"));
        return *line;
    }

    /// Waits for the exit status, which is 128 plus the signal for a child that was killed. Throws if the
    /// child goes on running. Its output can still be read afterwards.
    int wait(std::chrono::milliseconds patience = kPatience) {
        if (!waitUntil([this] { return !isRunning(); }, patience))
            throw std::runtime_error(name + " did not end");
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : kKilled + WTERMSIG(*status);
    }

    bool isRunning() {
        collectOutput();
        if (int found = 0; !status && waitpid(pid, &found, WNOHANG) == pid) status = found;
        return !status;
    }

    pid_t id() const { return pid; }

    void signal(int number) const {
        if (!status) kill(pid, number);
    }

private:
    static constexpr int kCannotRun = 127;
    static constexpr int kKilled = 128;

    [[noreturn]] static void become(const std::vector<char*>& arguments, int input, int output) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(kCannotRun);
    }

    void collectOutput() {
        std::array<char, 16384> block{};
        ssize_t count = 0;
        while ((count = read(output, block.data(), block.size())) > 0) unread.append(block.data(), count);
        outputEnded = count == 0;
    }

    std::string name;
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::string unread;
    bool outputEnded = false;
    std::optional<int> status;
};

}  // namespace support
