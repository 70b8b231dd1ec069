// Replays inputs through a fuzz target's entry point, without libFuzzer, so
// that the inputs a fuzzer once found keep being tried by every build that
// runs the tests, whatever its compiler:
//
//   replay_TARGET FILE_OR_FOLDER...
//
// A folder stands for every file in it, in name order. The targets judge
// each input with their own checks and trap when one fails, so a fault
// ends the run by a signal (or by a sanitizer's report); the input that did
// it is named on standard error before it runs, and again when it traps.
// Exits 0 when every input ran, 2 when an input cannot be read or there is
// none.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

// The input running now, for the signal handler, which can only write.
char Current[4096];

void NameTheInputAndDie(int Signal)
{
    const char Before[] = "\n=== the fault came from the input ";
    [[maybe_unused]] ssize_t Written = write(STDERR_FILENO, Before, sizeof Before - 1);
    Written = write(STDERR_FILENO, Current, std::strlen(Current));
    Written = write(STDERR_FILENO, "\n", 1);
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

void NameTheInputOnFaults()
{
    for (const int Signal : {SIGILL, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGTRAP})
        std::signal(Signal, NameTheInputAndDie);
}

std::vector<std::filesystem::path> InputsOf(int Count, char** Arguments)
{
    std::vector<std::filesystem::path> Inputs;
    for (int I = 1; I < Count; ++I) {
        const std::filesystem::path Path(Arguments[I]);
        if (!std::filesystem::is_directory(Path)) {
            Inputs.push_back(Path);
            continue;
        }
        std::vector<std::filesystem::path> InFolder;
        for (const auto& Entry : std::filesystem::directory_iterator(Path))
            if (Entry.is_regular_file()) InFolder.push_back(Entry.path());
        std::sort(InFolder.begin(), InFolder.end());
        Inputs.insert(Inputs.end(), InFolder.begin(), InFolder.end());
    }
    return Inputs;
}

bool ReadWhole(const std::filesystem::path& Path, std::vector<char>& Bytes)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File) return false;
    Bytes.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
    return !File.bad();
}

// As libFuzzer does, the bytes are handed over in a block of exactly their
// size, so that a read past the end is a read out of bounds.
void Replay(const std::vector<char>& Bytes)
{
    const std::unique_ptr<std::uint8_t[]> Data(new std::uint8_t[Bytes.size()]);
    std::copy(Bytes.begin(), Bytes.end(), Data.get());
    LLVMFuzzerTestOneInput(Data.get(), Bytes.size());
}

} // namespace

int main(int Count, char** Arguments)
{
    const std::vector<std::filesystem::path> Inputs = InputsOf(Count, Arguments);
    if (Inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER... (with at least one input)\n", Arguments[0]);
        return 2;
    }
    NameTheInputOnFaults();
    for (const std::filesystem::path& Path : Inputs) {
        std::vector<char> Bytes;
        if (!ReadWhole(Path, Bytes)) {
            std::fprintf(stderr, "cannot read %s\n", Path.c_str());
            return 2;
        }
        std::snprintf(Current, sizeof Current, "%s", Path.c_str());
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", Path.c_str(), Bytes.size());
        Replay(Bytes);
    }
    std::fprintf(stderr, "%zu inputs replayed\n", Inputs.size());
    return 0;
}
