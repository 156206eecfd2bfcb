/*
 * A timer interrupts the thread that built the Sampler once a millisecond, and the signal handler
 * writes that thread's stack and clocks into the fixed buffer in gState. beginFrame empties the
 * buffer and reads the starting clocks, beginDrawing sets a flag that later glances copy, and
 * endFrame folds the raw entries into a profile. These calls belong on the thread that built the
 * Sampler, in that order. Turning addresses into names is slow and allocates, so it waits for
 * describe, which works on a finished profile.
 */
#include "bench/sampler.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <map>
#include <tuple>

namespace daybook::bench {
namespace {

// Has to stay below 1'000'000'000, the limit of tv_nsec. Together with kCapacity it sets how much
// of a frame can be seen.
constexpr long kPeriodNs = 1'000'000;
// Two seconds of glances: a frame that takes longer is seen only in its beginning.
constexpr std::size_t kCapacity = 2000;
// The stack is read this deep to find the callers in this program.
constexpr int kReadDepth = 64;
// The handler and the return from the signal.
constexpr int kOwnFrames = 2;
// Counts the names written, not the stack entries read: entries skipped as empty or repeated use
// none of it up.
constexpr int kNamesPerWay = 4;

// Both times are clock readings, not spans; endFrame takes the differences.
struct Raw {
    std::int64_t time;
    std::int64_t ran;
    bool isDrawing;
    std::array<std::uintptr_t, Glance::kDepth> stack;
};

// A signal handler has only globals to write to.
struct State {
    std::array<Raw, kCapacity> glances;
    // Also the index of the next free entry. Entries from here on may still hold an earlier
    // frame's glances and must not be read.
    std::atomic<std::size_t> count = 0;
    std::atomic<bool> isDrawing = false;
    std::atomic<bool> isOn = false;
    std::int64_t frameStart = 0;
    std::int64_t frameRan = 0;
    std::uintptr_t programStart = 0;
    std::uintptr_t programEnd = 0;
    std::uintptr_t programBase = 0;
    timer_t timer{};
};
State gState;

// Whole nanoseconds, so the handler needs only integer arithmetic: 2 s and 5 ns give
// 2'000'000'005.
std::int64_t nowNs(clockid_t clock = CLOCK_MONOTONIC) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

Duration clockTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

bool isInProgram(std::uintptr_t address) {
    return address >= gState.programStart && address < gState.programEnd;
}

// Runs between any two instructions of the measured thread, perhaps inside the allocator, so it
// must take no lock and allocate nothing of its own.
void onGlance(int, siginfo_t*, void*) {
    // The timer ticks from construction to destruction; what falls between frames is dropped here.
    if (!gState.isOn.load(std::memory_order_relaxed))
        return;
    const std::size_t at = gState.count.load(std::memory_order_relaxed);
    // Once the buffer is full the rest of the frame goes unrecorded, and the weights add up to
    // less than the frame took.
    if (at == kCapacity)
        return;
    // The interrupted code may be about to read errno after a failed call of its own.
    const int savedErrno = errno;
    std::array<void*, kReadDepth> frames{};
    const int depth = backtrace(frames.data(), kReadDepth);
    Raw& glance = gState.glances[at];
    glance.time = nowNs();
    glance.ran = nowNs(CLOCK_THREAD_CPUTIME_ID);
    glance.isDrawing = gState.isDrawing.load(std::memory_order_relaxed);
    // The entry may hold a longer stack from an earlier frame. Leftovers would show up as callers,
    // and would make equal places differ in endFrame, which compares the whole array.
    glance.stack.fill(0);
    std::size_t kept = 0;
    // The innermost frame is kept wherever it lies, the others only if they are in the program.
    // With a wait in the C library, called from a graphics library, called from A and B in the
    // program, the stack becomes the wait, A, B.
    for (int frame = kOwnFrames; frame < depth && kept < Glance::kDepth; ++frame) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[frame]);
        if (kept == 0 || isInProgram(address))
            glance.stack[kept++] = address;
    }
    gState.count.store(at + 1, std::memory_order_relaxed);
    errno = savedErrno;
}

int findProgram(dl_phdr_info* info, std::size_t, void*) {
    // The program itself comes first.
    gState.programBase = info->dlpi_addr;
    for (int header = 0; header < info->dlpi_phnum; ++header) {
        const auto& segment = info->dlpi_phdr[header];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            // Segment addresses are relative to where the program was loaded: a base of 0x5000, an
            // address of 0x1000 and a size of 0x200 give 0x6000 up to, but not including, 0x6200.
            gState.programStart = info->dlpi_addr + segment.p_vaddr;
            gState.programEnd = gState.programStart + segment.p_memsz;
        }
    }
    // Anything but zero ends dl_iterate_phdr, so the libraries that follow do not overwrite the
    // program's range.
    return 1;
}

/// The functions of this program, from its own table of symbols.
class Symbols {
public:
    // Reads the file because the full symbol table is not loaded into memory with the program. If
    // the file cannot be read or has no such table, the map stays empty and nameOf answers "?" for
    // the program's addresses.
    Symbols() {
        const int file = open("/proc/self/exe", O_RDONLY);
        if (file < 0)
            return;
        struct stat status {};
        if (fstat(file, &status) != 0) {
            close(file);
            return;
        }
        void* mapped =
            mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
        if (mapped == MAP_FAILED)
            return;
        const auto* bytes = static_cast<const char*>(mapped);
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes);
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes + header->e_shoff);
        for (int section = 0; section < header->e_shnum; ++section) {
            if (sections[section].sh_type != SHT_SYMTAB)
                continue;
            // In a symbol table's section header, sh_link is the index of the section that holds
            // its names.
            const char* names = bytes + sections[sections[section].sh_link].sh_offset;
            const auto* symbols = reinterpret_cast<const Elf64_Sym*>(bytes + sections[section].sh_offset);
            for (std::size_t at = 0; at < sections[section].sh_size / sizeof(Elf64_Sym); ++at)
                if (ELF64_ST_TYPE(symbols[at].st_info) == STT_FUNC && symbols[at].st_value != 0)
                    pFunctions[symbols[at].st_value] = {symbols[at].st_size, names + symbols[at].st_name};
        }
        // The map holds copies of the names, so nothing points into the mapping any more.
        munmap(mapped, static_cast<std::size_t>(status.st_size));
    }

    /// Empty for a function that says nothing of the frame: the glue of the standard library.
    std::string nameOf(std::uintptr_t address, bool isReturn) {
        // A return address is that of the instruction after the call. When the call ends its
        // function, that is already the next function: a return to 0x1200 is looked up as 0x11ff.
        if (isReturn)
            --address;
        if (!isInProgram(address))
            return inLibrary(address);
        // Finds the last function that starts at or before the address. With functions at 0x100
        // and 0x200, 0x1ff finds 0x200 and steps back to 0x100; below 0x100 there is nothing to
        // step back to.
        auto found = pFunctions.upper_bound(address - gState.programBase);
        if (found == pFunctions.begin())
            return "?";
        --found;
        const std::string name = shortened(demangled(found->second.second));
        return name.starts_with("std::") || name.starts_with("__gnu_cxx::") ? "" : name;
    }

private:
    static std::string inLibrary(std::uintptr_t address) {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(address), &info) || !info.dli_fname)
            return "?";
        std::string library = info.dli_fname;
        // "/usr/lib/libfoo.so.6" becomes "libfoo". Without a slash, npos + 1 is 0 and the whole
        // name stays.
        library = library.substr(library.rfind('/') + 1);
        library = library.substr(0, library.find(".so"));
        return info.dli_sname ? fmt::format("{} ({})", shortened(demangled(info.dli_sname)), library)
                              : fmt::format("({})", library);
    }

    static std::string demangled(const std::string& mangled) {
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        // Names that are not mangled C++, such as main, fail here and are used as they are.
        if (status != 0)
            return mangled;
        std::string name = plain;
        std::free(plain);
        return name;
    }

    /// Without arguments, templates' parameters, return types and the project's namespaces.
    static std::string shortened(std::string name) {
        const auto replaceAll = [&](std::string_view from, std::string_view to) {
            for (auto at = name.find(from); at != name.npos; at = name.find(from, at + to.size()))
                name.replace(at, from.size(), to);
        };
        // These two come before the brackets are cut: the first would leave a bare "::" behind,
        // and the call operator would lose its own parentheses.
        replaceAll("(anonymous namespace)::", "");
        replaceAll("operator()", "operator@");
        std::string kept;
        int depth = 0;
        // Keeps only what stands outside all brackets. "void daybook::Foo<int>::run(int) const"
        // becomes "void daybook::Foo::run const", and the steps below make it "Foo::run".
        for (const char letter : name) {
            depth += letter == '(' || letter == '<';
            if (depth == 0)
                kept += letter;
            depth -= depth > 0 && (letter == ')' || letter == '>');
        }
        name = kept;
        replaceAll("operator@", "operator()");
        replaceAll("daybook::bench::", "");
        replaceAll("daybook::", "");
        // Has to go before the cut at the last space, which would otherwise leave only "const".
        if (name.ends_with(" const"))
            name.resize(name.size() - 6);
        if (const auto space = name.rfind(' '); space != name.npos)
            name = name.substr(space + 1);
        return name;
    }

    // By address as the file gives it, without the load address, which nameOf subtracts; then the
    // size and the mangled name.
    std::map<std::uintptr_t, std::pair<std::uint64_t, std::string>> pFunctions;
};

} // namespace

// Must run on the thread to be measured, since the timer is bound to the calling thread.
Sampler::Sampler() {
    dl_iterate_phdr(findProgram, nullptr);
    // The first backtrace loads what unwinding takes, which a signal handler may not.
    std::array<void*, 4> warmUp{};
    backtrace(warmUp.data(), static_cast<int>(warmUp.size()));

    struct sigaction action {};
    action.sa_sigaction = onGlance;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    // In place before the timer starts, because a SIGPROF without a handler ends the process.
    sigaction(SIGPROF, &action, nullptr);

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGPROF;
    // Names the thread that gets the signal; one sent to the process could interrupt any of its
    // threads.
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    if (timer_create(CLOCK_MONOTONIC, &event, &gState.timer) != 0)
        throw Error("The sampler cannot set its timer");
    const itimerspec period{{0, kPeriodNs}, {0, kPeriodNs}};
    timer_settime(gState.timer, 0, &period, nullptr);
}

Sampler::~Sampler() {
    gState.isOn = false;
    timer_delete(gState.timer);
    // Ignored rather than set back to the default, under which a signal still on its way would end
    // the process.
    signal(SIGPROF, SIG_IGN);
}

void Sampler::beginFrame() {
    // Off first and on last, so that no glance is recorded against a half-reset count or the
    // previous frame's clocks.
    gState.isOn = false;
    gState.count = 0;
    gState.isDrawing = false;
    gState.frameStart = nowNs();
    gState.frameRan = nowNs(CLOCK_THREAD_CPUTIME_ID);
    pThreadStart = clockTime(CLOCK_THREAD_CPUTIME_ID);
    pProcessStart = clockTime(CLOCK_PROCESS_CPUTIME_ID);
    gState.isOn = true;
}

void Sampler::beginDrawing() {
    gState.isDrawing = true;
}

FrameProfile Sampler::endFrame() const {
    gState.isOn = false;
    FrameProfile profile{.threadTime = clockTime(CLOCK_THREAD_CPUTIME_ID) - pThreadStart,
                         .processTime = clockTime(CLOCK_PROCESS_CPUTIME_ID) - pProcessStart};
    // A frame that waits glances at one place many times, and is kept for as long as the tour: each place is
    // kept once, with the time of all its glances.
    std::map<std::pair<bool, std::array<std::uintptr_t, Glance::kDepth>>, std::size_t> places;
    std::int64_t before = gState.frameStart;
    std::int64_t ranBefore = gState.frameRan;
    for (std::size_t at = 0; at < gState.count; ++at) {
        const Raw& raw = gState.glances[at];
        // A new place gets the index of the entry pushed just below. For a frame begun at 0 ms
        // with glances at 1 ms in A, 2 ms in A and 5 ms in B, A weighs 2 ms and B 3 ms. What
        // follows the last glance is in no weight.
        const auto [place, isNew] = places.try_emplace({raw.isDrawing, raw.stack}, profile.glances.size());
        if (isNew)
            profile.glances.push_back({0ns, 0ns, raw.isDrawing, raw.stack});
        Glance& glance = profile.glances[place->second];
        glance.weight += std::chrono::nanoseconds(raw.time - before);
        glance.ran += std::chrono::nanoseconds(raw.ran - ranBefore);
        before = raw.time;
        ranBefore = raw.ran;
    }
    profile.glances.shrink_to_fit();
    return profile;
}

std::vector<std::string> describe(const FrameProfile& profile, std::size_t lines) {
    // Read once, at the first call. A Sampler must have been built before names are looked up,
    // since its constructor finds the program's address range.
    static Symbols symbols;
    std::map<std::string, std::pair<Duration, Duration>> ways;
    for (const Glance& glance : profile.glances) {
        std::string way = glance.isDrawing ? "drawing " : "step    ";
        int names = 0;
        std::string last;
        for (std::size_t at = 0; at < glance.stack.size() && glance.stack[at] && names < kNamesPerWay; ++at) {
            // Only the innermost address is the interrupted instruction itself; the others are
            // return addresses.
            std::string name = symbols.nameOf(glance.stack[at], at > 0);
            // A function that calls itself, or overloads that shorten to the same name, appear
            // once in a row.
            if (name.empty() || name == last)
                continue;
            way += (names++ ? " < " : "") + name;
            last = std::move(name);
        }
        // Places that differ only in the exact address within the same functions share a line, and
        // their times add up.
        ways[way].first += glance.weight;
        ways[way].second += glance.ran;
    }
    std::vector<std::tuple<Duration, Duration, std::string>> heaviest;
    for (const auto& [way, time] : ways)
        heaviest.emplace_back(time.first, time.second, way);
    std::ranges::sort(heaviest, std::greater{});
    std::vector<std::string> described;
    for (std::size_t at = 0; at < std::min(lines, heaviest.size()); ++at) {
        const auto& [time, ran, way] = heaviest[at];
        described.push_back(fmt::format("{:7.1f} ms, ran {:5.1f}  {}", time.count(), ran.count(), way));
    }
    return described;
}

} // namespace daybook::bench
