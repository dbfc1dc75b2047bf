// Printing through the system's lp command, started from an argument vector (no shell), so
// nothing in a title or a text can change what runs.
#include "platform/print.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fdio.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

// Converts Latin-1 text to UTF-8, feeds it through a pipe to a child process and reports how that
// child ended. PrintText drives the rest: it looks the command up on PATH, spawns it with the
// pipe's read end as standard input, writes the text, closes the write end and waits. That order
// matters, as the child sees the end of its input only once the write end is closed. The caller is
// blocked until the child exits.
extern char** environ;

namespace {
// A byte from 0x80 up becomes two: its top two bits go into the first, its low six into the
// second, so 0xE9 gives 0xC3 0xA9.
std::string Latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A folder can pass the X_OK test as well, so the regular-file test is what keeps it out.
bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool WriteAll(int fd, const std::string& data) { return WriteAllToDescriptor(fd, data.data(), data.size()); }

// A print command that ends before it has read everything must not end the program:
// SIGPIPE is ignored while the text is written, and the failed write reports it instead.
class CIgnoreBrokenPipe {
public:
    CIgnoreBrokenPipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &m_saved);
    }
    ~CIgnoreBrokenPipe() { ::sigaction(SIGPIPE, &m_saved, nullptr); }
    CIgnoreBrokenPipe(const CIgnoreBrokenPipe&) = delete;
    CIgnoreBrokenPipe& operator=(const CIgnoreBrokenPipe&) = delete;

private:
    // The action in force before, put back by the destructor.
    struct sigaction m_saved {};
};
} // namespace

std::string FindProgramOnPath(const std::string& name) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string folder = path.substr(start, end - start);
        // Empty and relative entries would mean the current directory: never searched.
        if (!folder.empty() && folder[0] == '/') {
            const std::string candidate = folder + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        // After the last entry end is path.size(), so start goes one past it and the loop stops.
        start = end + 1;
    }
    return "";
}

EPrintResult PrintText(const std::string& title, const std::string& latin1Text) {
    const std::string command = FindProgramOnPath("lp");
    if (command.empty())
        return EPrintResult::NoCommand;

    int pipeEnds[2];
    // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
    // open and never see it end. The dup2 copy made below does not carry the flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return EPrintResult::Failed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::string program = "lp";
    std::string titleOption = "-t";
    std::string titleText = Latin1ToUtf8(title);
    char* arguments[] = {program.data(), titleOption.data(), titleText.data(), nullptr};
    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, command.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    if (spawnError != 0) {
        ::close(pipeEnds[1]);
        // The command can vanish between the lookup and the spawn.
        return spawnError == ENOENT ? EPrintResult::NoCommand : EPrintResult::Failed;
    }

    bool written = false;
    {
        CIgnoreBrokenPipe guard;
        written = WriteAll(pipeEnds[1], Latin1ToUtf8(latin1Text));
        ::close(pipeEnds[1]);
    }
    int status = 0;
    // A wait interrupted by a signal is repeated, so the child is still reaped.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EPrintResult::Failed;
    }
    const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Exit code 0 is not enough: a text not written whole also counts as failed.
    return written && exitedWell ? EPrintResult::Printed : EPrintResult::Failed;
}
