// Saving over a file: through a temporary file that is renamed over the old
// one wherever the folder lets a file be made, written in place where only
// the file itself may be written, and refused, with the old file untouched,
// where neither may.
#include "Errors.h"
#include "SafeSave.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The user that root gives itself up to, so that permission bits bind it.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

std::string ReadBytes(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& Path, const std::string& Bytes)
{
    std::ofstream(Path, std::ios::binary) << Bytes;
}

std::optional<struct stat> StatOf(const fs::path& Path)
{
    struct stat Info{};
    if (::stat(Path.c_str(), &Info) != 0) return std::nullopt;
    return Info;
}

std::vector<std::string> NamesIn(const fs::path& Folder)
{
    std::vector<std::string> Names;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) Names.push_back(Entry.path().filename());
    return Names;
}

// A check gives what went wrong, or nothing when all went well; Skipped
// says why it could not be run at all.
struct TRun {
    std::string Failure;
    std::string Skipped;
};

// Runs Check as a user whom permission bits bind. That is the test's own
// user, unless it is root, whom they do not bind: then Check runs in a
// child process that has given up root for an unprivileged user, in
// Folder handed over to that user.
TRun AsUnprivilegedUser(const fs::path& Folder, const std::function<std::string()>& Check)
{
    if (geteuid() != 0) return {Check(), ""};
    if (chown(Folder.c_str(), Nobody, NoGroup) != 0)
        return {"", std::string("cannot hand the folder to an unprivileged user: ") + std::strerror(errno)};
    int Pipe[2];
    if (pipe(Pipe) != 0) return {std::string("pipe: ") + std::strerror(errno), ""};
    const pid_t Child = fork();
    if (Child < 0) return {std::string("fork: ") + std::strerror(errno), ""};
    if (Child == 0) {
        close(Pipe[0]);
        // 'S' for a skip, 'R' for a result, then the text.
        std::string Report;
        if (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)
            Report = std::string("S") + "cannot give up root: " + std::strerror(errno);
        else if (access(Folder.c_str(), W_OK | X_OK) != 0)
            Report = "S" + Folder.string() + " cannot be reached without root (TMPDIR?)";
        else
            Report = "R" + Check();
        const ssize_t Written = write(Pipe[1], Report.data(), Report.size());
        _exit(Written == static_cast<ssize_t>(Report.size()) ? 0 : 1);
    }
    close(Pipe[1]);
    std::string Report;
    char Buffer[512];
    for (ssize_t Count; (Count = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Report.append(Buffer, Count);
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 || Report.empty())
        return {"the unprivileged child process failed: " + Report, ""};
    if (Report[0] == 'S') return {"", Report.substr(1)};
    return {Report.substr(1), ""};
}

enum class TOutcome {
    Renamed, // a new file took the old one's place
    InPlace, // the old file itself holds the new bytes
    Refused, // EInOutError, and the folder is as it was
};

struct TSaveCase {
    const char* Name;
    mode_t FolderMode;
    // The old file's permissions; none for no old file.
    std::optional<mode_t> FileMode;
    TOutcome Expected;
};

void PrintTo(const TSaveCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSafeSaveTest : public ::testing::TestWithParam<TSaveCase> {
protected:
    void SetUp() override
    {
        std::string Template = (fs::temp_directory_path() / "safe-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr) << std::strerror(errno);
        Folder = Template;
    }

    void TearDown() override
    {
        std::error_code Ignored;
        fs::permissions(Folder, fs::perms::owner_all, Ignored);
        fs::remove_all(Folder, Ignored);
    }

    fs::path Folder;
};

// Longer than the new text, so that a save in place that does not cut the
// file short leaves the old tail behind.
const std::string OldText = "G\r\n1\r\n2\r\nG\r\n3\r\n4\r\nG\r\n5\r\n6\r\n";
const std::string NewText = "G\r\n7\r\n8\r\n";

// The whole case, as the user it runs as; what went wrong, or nothing.
std::string RunCase(const TSaveCase& Case, const fs::path& Folder)
{
    std::ostringstream Wrong;
    const fs::path File = Folder / "points.txt";
    if (Case.FileMode) {
        WriteBytes(File, OldText);
        chmod(File.c_str(), *Case.FileMode);
    }
    const std::optional<struct stat> Before = StatOf(File);
    chmod(Folder.c_str(), Case.FolderMode);

    std::string Error;
    try {
        SaveFileSafely(File.string(), NewText);
    } catch (const EInOutError& E) {
        Error = E.what();
    }
    chmod(Folder.c_str(), 0700);

    const std::optional<struct stat> After = StatOf(File);
    const std::string Bytes = After ? ReadBytes(File) : "";
    const std::vector<std::string> Names = NamesIn(Folder);
    // Whatever happened, no temporary file is left beside the file.
    if (Names.size() > 1 || (Names.size() == 1 && Names[0] != "points.txt"))
        Wrong << Names.size() << " files left in the folder; ";

    if (Case.Expected == TOutcome::Refused) {
        const std::string Prefix = "Cannot save \"" + File.string() + "\": ";
        if (Error.rfind(Prefix, 0) != 0 || Error.size() == Prefix.size())
            Wrong << "the error \"" << Error << "\" does not name the file and a reason; ";
        if (Case.FileMode ? Bytes != OldText : After.has_value()) Wrong << "the old state changed: \"" << Bytes << "\"; ";
        return Wrong.str();
    }
    if (!Error.empty()) return Wrong.str() + "the save failed: " + Error;
    if (!After || Bytes != NewText) Wrong << "the file holds \"" << Bytes << "\"; ";
    if (Before && After) {
        // The rename is what keeps the old file whole until the new one is
        // complete: it must happen wherever a temporary file can be made.
        const bool SameFile = Before->st_ino == After->st_ino;
        if (Case.Expected == TOutcome::Renamed && SameFile) Wrong << "written in place, not renamed over; ";
        if (Case.Expected == TOutcome::InPlace && !SameFile) Wrong << "a new file, not the old one written; ";
        if ((After->st_mode & 07777) != (Before->st_mode & 07777))
            Wrong << "permissions " << std::oct << (Before->st_mode & 07777) << " became "
                  << (After->st_mode & 07777) << std::dec << "; ";
    }
    return Wrong.str();
}

TEST_P(TSafeSaveTest, SavesSafelyWhereItCanAndInPlaceWhereItMust)
{
    const TSaveCase& Case = GetParam();
    const TRun Run = AsUnprivilegedUser(Folder, [&] { return RunCase(Case, Folder); });
    if (!Run.Skipped.empty()) GTEST_SKIP() << "permission bits do not stop root, and " << Run.Skipped;
    EXPECT_EQ(Run.Failure, "");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TSafeSaveTest,
    ::testing::Values(
        TSaveCase{"WritableFolderReplacesTheFile", 0700, 0640, TOutcome::Renamed},
        TSaveCase{"WritableFolderMakesANewFile", 0700, std::nullopt, TOutcome::Renamed},
        TSaveCase{"WritableFolderKeepsAReadOnlyFile", 0700, 0440, TOutcome::Refused},
        TSaveCase{"ReadOnlyFolderWritesAWritableFileInPlace", 0555, 0640, TOutcome::InPlace},
        TSaveCase{"ReadOnlyFolderKeepsAReadOnlyFile", 0555, 0440, TOutcome::Refused},
        TSaveCase{"ReadOnlyFolderMakesNoNewFile", 0555, std::nullopt, TOutcome::Refused}),
    [](const ::testing::TestParamInfo<TSaveCase>& Info) { return std::string(Info.param.Name); });

} // namespace
