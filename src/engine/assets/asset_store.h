#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "platform/fields.h"
#include "platform/template.h"
#include "platform/types.h"

namespace engine {

using namespace platform;

/// Finds, parses and keeps the files under the asset folders. Its operations throw `AssetError`.
class AssetStore {
public:
    /// `file` has its extension.
    std::optional<std::string> ReadFile(std::string_view file) const;
    /// A file that is on no disk.
    void AddFile(std::string_view file, std::string_view text) { memoryFiles[std::string(file)] = text; }
    bool Exists(std::string_view path);

    Asset& Load(std::string_view path);
    /// An asset written inside another file. Every instance of that file shares it.
    Asset& LoadInPlace(const Source& source, const std::type_info& wanted);
    void Adopt(std::unique_ptr<Asset> asset) { owned.push_back(std::move(asset)); }

    /// A file as it is written.
    const Value& Document(std::string_view path);
    /// A template or scene with all that it extends and places merged in.
    const Value& Tree(std::string_view path);
    /// A data asset's record with all that it extends merged in.
    const Value& Record(std::string_view path);
    /// Whether another file that has been read so far extends or places this one.
    bool IsBuiltOn(std::string_view path) const { return builtOn.contains(path); }

    void Clear();

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;
    using Resolve = const Value& (AssetStore::*)(std::string_view);

    std::unique_ptr<Asset> Make(std::string_view path);
    void Fill(Asset& asset, std::string_view path);
    const Value& Resolved(std::string_view path, const std::function<Value()>& resolve);
    Value Base(const Value& node, Resolve resolve);
    Value Extended(const Value& record);
    Value Expanded(const Value& node, const Value* inherited);

    ByPath<std::string> memoryFiles;
    ByPath<Value> documents;  // by file; their values refer to these keys
    ByPath<Value> resolved;
    std::deque<Value> recordsInPlace;
    std::set<std::string, std::less<>> resolving, builtOn;
    ByPath<Asset*> byPath;
    std::map<const Value*, Asset*> byPlace;
    std::vector<std::unique_ptr<Asset>> owned;
};

AssetStore& TheAssets();

/// Makes "#entry" into "file#entry" for the file in which it is written.
std::string AssetPathIn(const Value& reference);
/// Throws `AssetError` if the reading found any problem.
void ThrowProblems(const Reading& reading);

}  // namespace engine
