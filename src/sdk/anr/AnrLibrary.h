// The watchdog plug-in's native library, and the two tables of C functions that cross to it and back.
#pragma once

#include <cstdint>
#include <string_view>

namespace zezavedi::sdk {

inline constexpr std::string_view AnrWatchCatClassName = "com.hollin.anr.ANRWatchCat";

/// How native code reaches Java, from any thread. A lookup that fails gives null. A class that is found is
/// a local reference, valid in the call that found it; a global one stays valid for the launch.
struct NativeJavaEnvironment {
    const void* (*FindClass)(const char* path);
    const void* (*NewGlobalRef)(const void* object);
    const void* (*FindStaticMethod)(const void* javaClass, const char* name, const char* signature);
    /// May be made inside a signal handler, for a method that is safe there, as the watchdog's `logQuit` is.
    void (*CallStaticVoidMethod)(const void* javaClass, const void* method, int argument);
    /// Takes a place in the table of local references, whose overflow aborts the process.
    const void* (*NewString)(const char* text);
};

/// The order of the entries is fixed.
struct AnrEntryTable {
    static constexpr int SpanRecordLength = 5;

    void (*Start)(const NativeJavaEnvironment* environment, int mode);
    int (*QuitCount)();
    void (*TestCrash)(const NativeJavaEnvironment* environment);
    void (*RecordLongestSpan)(const std::int64_t* record);
};

/// The mode that `Start` takes: one of the first two, or any of the bits.
namespace AnrMode {

inline constexpr int DoNothing = -2;
inline constexpr int PrepareOnly = -1;

inline constexpr int NeverForward = 0x04;
inline constexpr int ExitAfterReport = 0x08;
inline constexpr int HandlerOnlyWakes = 0x10;
inline constexpr int HandlerReports = 0x20;

}  // namespace AnrMode

class IAnrLibrary {
public:
    virtual ~IAnrLibrary() = default;

    virtual void InitANR(const AnrEntryTable* entries) = 0;
};

}  // namespace zezavedi::sdk
