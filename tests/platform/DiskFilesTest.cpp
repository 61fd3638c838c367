/*
 * Checks how files are read, replaced and renamed on a real disk, including what is left when a
 * writer dies or runs out of space. Work that must be killed or limited runs in a forked child,
 * and the parent judges it by its exit status and by the file it leaves. Children have to be
 * waited for before the file is read, so that nobody is still writing to it.
 */
#include "platform/sdl/DiskFiles.h"

#include "platform/Random.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

class DiskFilesTest : public testing::Test {
protected:
    // Runs the work in another process, whose exit status says whether it returned true.
    static pid_t inChildProcess(auto work) {
        const pid_t child = fork();
        // Leaving by _exit skips the destructors and exit handlers copied from the parent, so the
        // child can't remove the shared temporary folder. The noexcept lambda turns an escaping
        // exception into an abort, instead of letting it unwind into the child's copy of the test
        // runner.
        if (child == 0)
            _exit([&]() noexcept { return work(); }() ? EXIT_SUCCESS : EXIT_FAILURE);
        return child;
    }

    static int statusOf(pid_t child) {
        // Stays -1 if waitpid fails, which no caller takes for success or for SIGKILL.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    TemporaryFolder folder;
    const std::string path = folder.path() + "/not/yet/there/save";
    DiskFiles files;
};

TEST_F(DiskFilesTest, KeepsBytesAndTellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(files.read(path), std::nullopt);
    EXPECT_THROW(files.rename(path, path + ".kept"), std::system_error);
    EXPECT_THROW(files.read(folder.path()), std::system_error);

    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The longer text written first would show through if replacing did not shorten the file.
    const std::string bytes("a\0\r\n\xFF", 5);
    files.replace(path, "something longer");
    files.replace(path, bytes);
    files.rename(path, path + ".kept");
    EXPECT_EQ(files.read(path + ".kept"), bytes);
    EXPECT_EQ(files.read(path), std::nullopt);
}

TEST_F(DiskFilesTest, TheDataFolderFollowsTheDesktopsConvention) {
    const ScopedVariable home("HOME", "/home/player");
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"/games/", "/games/tovimarnet"},
        {std::nullopt, "/home/player/.local/share/tovimarnet"},
        {"", "/home/player/.local/share/tovimarnet"},
        {"relative", "/home/player/.local/share/tovimarnet"},
    };
    for (const auto& [chosen, expected] : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", chosen);
        EXPECT_EQ(files.dataFolder(), expected);
    }
}

TEST_F(DiskFilesTest, TwoProcessesKilledWhileSavingLeaveAWholeFile) {
    // Length and letter both differ, so a cut or mixed file equals neither.
    const std::string first(300'000, 'a');
    const std::string second(200'000, 'b');
    const auto saveForever = [&](const std::string& bytes) {
        // The return type must be spelled out: the endless loop returns nothing, and a deduced
        // void could not be used as the exit condition.
        return inChildProcess([&]() -> bool {
            while (true)
                files.replace(path, bytes);
        });
    };

    files.replace(path, first);
    Random random(1);
    for (int round = 0; round < 60; ++round) {
        const pid_t children[] = {saveForever(first), saveForever(second)};
        usleep(static_cast<useconds_t>(random.range(0, 15'000)));
        for (const pid_t child : children) {
            // A failed fork gives -1, and kill with -1 would signal every process it is allowed to
            // reach.
            ASSERT_GT(child, 0);
            kill(child, SIGKILL);
        }
        for (const pid_t child : children)
            EXPECT_EQ(WTERMSIG(statusOf(child)), SIGKILL);

        const std::optional<std::string> left = files.read(path);
        ASSERT_TRUE(left == first || left == second) << "round " << round;
    }
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileAlone) {
    files.replace(path, "old");
    const pid_t child = inChildProcess([&] {
        // The limit applies to the child alone. Ignoring SIGXFSZ makes the write beyond 1000 bytes
        // fail with an error that can be caught, where the signal would otherwise end the process.
        const rlimit space{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &space);
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            files.replace(path, std::string(5000, 'x'));
            return false;
        } catch (const std::system_error& error) {
            return error.code() == std::errc::file_too_large;
        }
    });

    EXPECT_EQ(statusOf(child), 0);
    EXPECT_EQ(files.read(path), "old");
    EXPECT_EQ(files.read(path + ".tmp"), std::nullopt);
}

} // namespace
