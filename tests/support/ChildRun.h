// Running a step in a child process that is killed when it does not end in a few seconds, so a step that blocks
// fails its test at once; and what the tests of another user's doing need (root only).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `act` in a child process and gives its exit status, or -1 when it has not ended within `seconds` (it is
// then killed), -2 when it died of a signal. What the child writes to `said` (through a pipe) comes back in `out`.
inline int RunInChild(const std::function<int(int said)>& act, QByteArray& out, int seconds = 5)
{
    out.clear();
    std::fflush(nullptr);
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return -3;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        _exit(act(channel[1]));
    }
    close(channel[1]);
    fcntl(channel[0], F_SETFL, O_NONBLOCK);
    int result = -1;
    for (int waited = 0; waited < seconds * 1000; waited += 5) {
        char chunk[4096];
        for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;)
            out.append(chunk, n);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            result = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            break;
        }
        usleep(5000);
    }
    if (result == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    char chunk[4096];
    for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;)
        out.append(chunk, n);
    close(channel[0]);
    return result;
}

inline int RunInChild(const std::function<int()>& act, int seconds = 5)
{
    QByteArray ignored;
    return RunInChild([&act](int) { return act(); }, ignored, seconds);
}

// Writes the bytes to the pipe a child was handed.
inline void Say(int said, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(said, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// Another user, for the tests of what one user can do to another: a user id with no account, which the system
// judges like any other user's; only root may give files to it or act as it.
constexpr uid_t kOtherUser = 64123;
constexpr gid_t kOtherGroup = 64123;
// A group the player is not alone in, for group and ACL entries.
constexpr gid_t kSharedGroup = 64124;

inline bool IsRoot() { return geteuid() == 0; }

// Makes the calling (child) process the given user, with no other group.
inline bool BecomeUser(uid_t user, gid_t group)
{
    return setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0;
}

// A device that reads zeros without end, for planting links to: as root one made in the test's own folder, so
// that a save that wrongly wrote through the link would replace that one and never the system's /dev/zero.
inline QString ZeroDevice(const QString& folder)
{
    if (!IsRoot())
        return QStringLiteral("/dev/zero"); // which no one else may replace
    const QString device = folder + QStringLiteral("/zero");
    mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5));
    return device;
}

// Runs setfacl with the arguments; false when it is missing or the file system keeps no ACLs.
inline bool SetFacl(const QStringList& arguments)
{
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"), arguments);
    return setfacl.waitForFinished(10000) && setfacl.exitStatus() == QProcess::NormalExit && setfacl.exitCode() == 0;
}
