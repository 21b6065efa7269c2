// A record of 10 KB, shaped like a saved match. Writing it must take no longer than nlohmann/json takes to
// build and dump the same text, and reading it no longer than that library takes to parse it.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/storage/DataCache.h"

namespace zezavedi {
namespace {

constexpr std::size_t RecordBytes = 10'000;

struct Snapshot {
    // A variant, even of one type, is written with its type beside it, as
    // {"$content":3,"$type":"System.Int32"}; Scores holds plain numbers without it.
    std::vector<std::variant<int>> Ids;
    std::vector<std::variant<float>> Positions;
    std::vector<int> Scores;
    std::vector<std::string> Names;
};
ZZ_RECORD(Snapshot, (), (Ids, Positions, Scores, Names));

Snapshot MakeSnapshot() {
    Snapshot snapshot;
    // The whole record is written again before each round to learn its size, which is slow but
    // happens outside the timed loop. It stops at the first round that reaches 10,000 bytes.
    for (int index = 0; DataCache::Serialize(snapshot).size() < RecordBytes; ++index) {
        snapshot.Ids.emplace_back(index % 28);
        // 1.375 is 1 + 1/4 + 1/8, so these products are exact: index 3 gives 4.125. The library
        // keeps a float as a double, and would print the rounding error of an inexact one as extra
        // digits.
        snapshot.Positions.emplace_back(static_cast<float>(index) * 1.375F);
        snapshot.Scores.push_back(index * 5);
        snapshot.Names.push_back("round_" + std::to_string(index));
    }
    return snapshot;
}

std::string DumpWithLibrary(const Snapshot& snapshot) {
    const auto tagged = [](const auto& boxes, const char* tag) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& box : boxes) {
            nlohmann::ordered_json& element = list.emplace_back();
            element["$content"] = std::get<0>(box);
            element["$type"] = tag;
        }
        return list;
    };
    // An ordered_json keeps the order of insertion, where a plain json sorts its keys. The fields
    // must therefore be added in the order in which ZZ_RECORD lists them, or the texts differ.
    nlohmann::ordered_json json;
    json["Ids"] = tagged(snapshot.Ids, "System.Int32");
    json["Positions"] = tagged(snapshot.Positions, "System.Single");
    json["Scores"] = snapshot.Scores;
    json["Names"] = snapshot.Names;
    return json.dump();
}

template <class Work>
void Measure(benchmark::State& state, Work work) {
    const Snapshot snapshot = MakeSnapshot();
    const std::string text = DataCache::Serialize(snapshot);
    if (DumpWithLibrary(snapshot) != text) {
        // No return is needed: after SkipWithError the range-based loop below runs no iterations.
        state.SkipWithError("The two texts differ.");
    }
    for ([[maybe_unused]] auto iteration : state) {
        // The result dies within the iteration, so freeing it is timed too.
        benchmark::DoNotOptimize(work(snapshot, text));
    }
}

void RecordWrite(benchmark::State& state) {
    Measure(state,
            [](const Snapshot& snapshot, const std::string&) { return DataCache::Serialize(snapshot); });
}

void RecordWriteByLibrary(benchmark::State& state) {
    Measure(state, [](const Snapshot& snapshot, const std::string&) { return DumpWithLibrary(snapshot); });
}

void RecordRead(benchmark::State& state) {
    Measure(state,
            [](const Snapshot&, const std::string& text) { return DataCache::Deserialize<Snapshot>(text); });
}

// Stops at the library's own tree of values, while RecordRead goes on to a filled Snapshot.
void RecordParseByLibrary(benchmark::State& state) {
    Measure(state, [](const Snapshot&, const std::string& text) { return nlohmann::json::parse(text); });
}

BENCHMARK(RecordWrite);
BENCHMARK(RecordWriteByLibrary);
BENCHMARK(RecordRead);
BENCHMARK(RecordParseByLibrary);

}  // namespace
}  // namespace zezavedi
