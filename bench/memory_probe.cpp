#include "bench/memory_probe.h"

#include "colouring/colour_pass.h"
#include "document/text_file.h"
#include "state/program_state.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr const char* probeFlag = "--tessavon-memory-probe";
int windowToken;

// The peak resident memory of this process so far, as the kernel counts it (VmHWM).
long long peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoll(line.substr(6)) * 1024;
        }
    }
    return -1;
}

} // namespace

long long peakMemoryOfLoadingAndColouring(const std::filesystem::path& file) {
    // The probe reports its own peak: a count taken from outside would include what this
    // process held when the probe started.
    std::string command = "'";
    command += std::filesystem::read_symlink("/proc/self/exe").string();
    command += "' ";
    command += probeFlag;
    command += " '";
    command += file.string();
    command += "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    long long peak = -1;
    if (!pipe || std::fscanf(pipe.get(), "%lld", &peak) != 1) {
        return -1;
    }
    return peak;
}

bool runMemoryProbeIfAsked(int argc, char** argv, int& status) {
    if (argc != 3 || std::strcmp(argv[1], probeFlag) != 0) {
        return false;
    }
    const bool loaded = loadFile(&windowToken, argv[2]);
    recolourDocument();
    std::printf("%lld\n", peakResidentBytes());
    status = loaded ? 0 : 1;
    return true;
}
