// Where `DataCache` keeps its values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zezavedi {

class IDataCacheStorage {
public:
    virtual ~IDataCacheStorage() = default;

    /// A key that is absent or unreadable gives the empty text, or 0.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Asks for the values to be written to the disk.
    virtual void Save() = 0;
};

/// In the preferences, which hold a 64-bit integer as its decimal text.
class DataCacheStoragePrefs final : public IDataCacheStorage {
public:
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetLong(std::string_view key, std::int64_t value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override;
};

}  // namespace zezavedi
