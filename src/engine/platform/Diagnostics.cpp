#include "engine/platform/Diagnostics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <link.h>
#include <unistd.h>

namespace zezavedi::Diagnostics {
namespace {

constexpr std::size_t MaxFrames = 24;

/// A note is a header, a name and a value; the last two are padded to the segment's alignment.
std::string BuildIdIn(std::span<const unsigned char> notes, std::size_t alignment) {
    const auto padded = [alignment](std::size_t size) {
        return (size + alignment - 1) / alignment * alignment;
    };
    for (ElfW(Nhdr) note{}; notes.size() >= sizeof note;) {
        std::memcpy(&note, notes.data(), sizeof note);
        const std::size_t valueStart = padded(sizeof note + note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID) {
            return fmt::format("{:02x}", fmt::join(notes.subspan(valueStart, note.n_descsz), ""));
        }
        notes = notes.subspan(std::min(notes.size(), padded(valueStart + note.n_descsz)));
    }
    return {};
}

}  // namespace

std::string BuildId() {
    std::string id;
    const auto readFirstFile = [](dl_phdr_info* file, std::size_t /*size*/, void* result) {
        auto& found = *static_cast<std::string*>(result);
        for (const ElfW(Phdr) & segment : std::span(file->dlpi_phdr, file->dlpi_phnum)) {
            if (segment.p_type == PT_NOTE && found.empty()) {
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as integers.
                const auto* start = reinterpret_cast<const unsigned char*>(file->dlpi_addr + segment.p_vaddr);
                found = BuildIdIn({start, segment.p_memsz}, std::max<std::size_t>(segment.p_align, 4));
            }
        }
        return 1;
    };
    dl_iterate_phdr(readFirstFile, &id);
    return id;
}

std::size_t ResidentBytes() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::string StackTrace() {
    std::array<void*, MaxFrames> frames{};
    const auto count = static_cast<std::size_t>(backtrace(frames.data(), frames.size()));
    std::span<void*> calls = std::span(frames).first(count);
    // A sanitizer's runtime stands between this function and the system's unwinder, and its frames say
    // nothing of the program: the trace begins in the file that this function is in.
    static const char InThisFile = 0;
    if (Dl_info own{}; dladdr(&InThisFile, &own) != 0) {
        const auto first = std::ranges::find_if(calls, [&own](const void* frame) {
            Dl_info place{};
            return dladdr(frame, &place) != 0 && place.dli_fbase == own.dli_fbase;
        });
        if (first != calls.end()) {
            calls = {first, calls.end()};
        }
    }
    std::string trace;
    for (const void* frame : calls) {
        if (Dl_info place{}; dladdr(frame, &place) != 0) {
            const std::string_view file = place.dli_fname;
            trace += fmt::format("{} +{:#x}\n", file.substr(file.rfind('/') + 1),
                                 static_cast<const char*>(frame) - static_cast<const char*>(place.dli_fbase));
        }
    }
    return trace;
}

}  // namespace zezavedi::Diagnostics
