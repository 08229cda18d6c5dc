/*
 * Writes content to a temporary sibling and swaps it in with a rename, turning the first step that
 * fails into an error text. The order carries the guarantee: the data is synced before the rename,
 * so the name never points at content that is not yet on disk, and the folder is synced last
 * because the rename itself lasts only then. A test can arm one simulated crash, which the next
 * write takes and compares with each stage as it goes.
 */
#include "engine/platform/AtomicFile.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::mutex g_crashMutex;
std::optional<AtomicFile::Crash> g_crash;

// Reads and clears under one lock, so an armed crash hits a single write even when several threads
// write.
std::optional<AtomicFile::Crash> TakeCrash()
{
    std::lock_guard lock(g_crashMutex);
    auto crash = g_crash;
    g_crash.reset();
    return crash;
}

// The constant false lets a caller record the reason and return in one statement.
bool Fail(std::string* error, std::string what)
{
    if (error)
        *error = std::move(what);
    return false;
}

bool Fail(std::string* error, const std::string& what, int err)
{
    return Fail(error, what + ": " + std::system_category().message(err));
}

bool WriteAll(int fd, const char* data, size_t size, int& err)
{
    while (size > 0) {
        // The call may take fewer bytes than asked, so the loop moves past what was taken and
        // tries the rest; an interrupting signal only means another try.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder, int& err)
{
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok)
        err = errno;
    ::close(fd);
    return ok;
}

}

void AtomicFile::CrashNextWriteForTests(std::optional<Crash> crash)
{
    std::lock_guard lock(g_crashMutex);
    g_crash = crash;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    return Write(path, {}, bytes, error);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view head, std::string_view body, std::string* error)
{
    const auto crash = TakeCrash();
    auto crashesAt = [&](Stage stage) { return crash && crash->stage == stage; };
    const std::string crashed = "interrupted (simulated crash)";

    if (path.filename().empty())
        return Fail(error, "no file name in " + path.string());
    std::filesystem::path temp = path;
    temp += ".tmp";

    if (crashesAt(Stage::Open))
        return Fail(error, crashed);
    // 0600: preference and id files hold account identifiers.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved first, because building the message may change errno.
        int openErr = errno;
        return Fail(error, "cannot create " + temp.string(), openErr);
    }

    int err = 0;
    const size_t total = head.size() + body.size();
    // With a 3-byte head, a 10-byte body and a crash after 5 bytes, length is 5 and headLength 3,
    // so 2 bytes of the body are written.
    const size_t length = crashesAt(Stage::Write) ? std::min(crash->bytes, total) : total;
    const size_t headLength = std::min(length, head.size());
    // A real failure removes the half-written temporary; a simulated crash leaves it, as a crash would.
    auto abandon = [&](const std::string& what) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what + " " + temp.string(), err);
    };
    if (!WriteAll(fd, head.data(), headLength, err) || !WriteAll(fd, body.data(), length - headLength, err))
        return abandon("cannot write");
    if (crashesAt(Stage::Write) || crashesAt(Stage::SyncFile)) {
        ::close(fd);
        return Fail(error, crashed);
    }
    if (::fsync(fd) != 0) {
        err = errno;
        return abandon("cannot sync");
    }
    // Closing can still report a write error, so the rename waits for its result.
    if (::close(fd) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp.string(), err);
    }

    if (crashesAt(Stage::Rename))
        return Fail(error, crashed);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        return Fail(error, "cannot replace " + path.string(), err);
    }

    // The new content is already in place from here on; a failure means only that the rename may
    // not survive a power loss.
    if (crashesAt(Stage::SyncFolder))
        return Fail(error, crashed);
    if (!SyncFolder(path.parent_path(), err))
        return Fail(error, "cannot sync the folder of " + path.string(), err);
    return true;
}

}
