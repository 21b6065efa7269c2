// No text may crash or hang the record reader, and whatever it has read must survive being stored.
#include "core/storage/DataCache.h"
#include "core/storage/SampleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zezavedi;
    using test::sample::Everything;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ReadAsset<Everything>(text, "fuzz.json");
    } catch (const RecordError&) {
    }

    std::string written;
    try {
        written = DataCache::Serialize(DataCache::Deserialize<Everything>(text));
    } catch (const RecordError&) {
        return 0;
    }
    DataCache::Deserialize<Everything>(written);
    return 0;
}
