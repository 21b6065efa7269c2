// Records that between them hold every kind of value, for the codec's tests and its fuzzer.
#pragma once

#include <set>

#include "core/description/Containers.h"
#include "core/description/Description.h"
#include "core/util/Decimal.h"
#include "core/util/Guid.h"
#include "core/util/time/DateTime.h"

namespace zezavedi::test::sample {

enum class Side { Left, Right };
// The listed names become the stored texts. Numbers are read as well, so 1 means Right and
// reordering the enumerators would change old data.
ZZ_ENUM(Side, Left, Right);

// Both combines Read and Write, which lets the tests show how overlapping names are written. The
// 8-bit base type makes 256 out of range.
enum class Rights : std::uint8_t { None = 0, Read = 1, Write = 2, Both = 3, Run = 4 };
ZZ_FLAGS(Rights, None, Read, Write, Both, Run);

struct Base {
    bool WasFound = false;
};
ZZ_RECORD(Base, (), (WasFound));

struct Entry : Base {
    int Count = 7;
    std::optional<std::string> Note;
};
// Own members are written before those of the base, so WasFound comes last in the text.
ZZ_RECORD(Entry, (Base), (Count, Note));
// Type tags use this name, where Side, which has none, appears under its short one.
ZZ_FULL_NAME(Entry, "Sample.Entry");

using Item = std::variant<std::monostate, int, float, Side, Entry, OrderedMap<Side, int>>;

struct Defaults {
    std::vector<int> List{1, 2, 3};
    Array<int> Fixed{1, 2, 3};
    std::set<int> Set{1, 2};
    OrderedMap<std::string, int> Map{{"b", 1}, {"a", 2}};
    // Differs from a fresh Entry in both values, so a merge that rebuilt the record would show.
    Entry Nested{{true}, 5};
};
ZZ_RECORD(Defaults, (), (List, Fixed, Set, Map, Nested));

struct Sharing {
    // Stands before the shared entries so that a reference from First can point back to something
    // of the wrong type.
    std::vector<int> Before;
    std::shared_ptr<Entry> First;
    std::shared_ptr<Entry> Second;
    std::vector<std::shared_ptr<std::vector<int>>> Lists;
};
ZZ_RECORD(Sharing, (), (Before, First, Second, Lists));

struct Everything {
    Defaults Collections;
    Sharing Shared;
    std::vector<Item> Items;
    std::vector<Boxed> Plain;
    std::vector<bool> Flags;
    OrderedMap<int, std::pair<std::string, double>> Pairs;
    Rights Access = Rights::None;
    std::uint64_t Large = 0;
    Decimal Money;
    DateTime When;
    DateTimeOffset Where;
    TimeSpan Length;
    Guid Id;
    // Lets a record contain its own kind, which the test of a reference to an unfinished parent
    // relies on.
    std::vector<Everything> Children;
};
ZZ_RECORD(Everything, (),
          (Collections, Shared, Items, Plain, Flags, Pairs, Access, Large, Money, When, Where, Length, Id,
           Children));

}  // namespace zezavedi::test::sample
