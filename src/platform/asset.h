#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ref.h"

namespace platform {

class Fields;

/// A file that is missing or has faults. The message has a line for each, naming the file, object and field.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Shared data, loaded once from a file under assets/ and kept for the run.
class Asset : public Tracked {
public:
    virtual void Describe(Fields&) {}
    /// For kinds that are not JSON (see `Types::AddFile`). Throwing refuses the asset.
    virtual void Decode(std::string_view /*bytes*/) {}
    /// Runs once every field is set. Throwing refuses the asset.
    virtual void Loaded() {}

    /// As a reference names it: "data/units/police", "sprites/coin.svg", "data/states#idle".
    const std::string& AssetPath() const { return assetPath; }
    /// The last part of the path, without an extension.
    std::string AssetName() const;

private:
    friend class AssetAccess;
    std::string assetPath;
};

/// A ".txt" or ".csv" file, whole.
class TextAsset : public Asset {
public:
    void Decode(std::string_view bytes) override { text = bytes; }

    std::string text;
};

/// Paths are relative to assets/ and cannot lead out of it. Those of JSON files have no extension.
namespace Assets {

bool Exists(std::string_view path);
/// Throws `AssetError`.
Ref<Asset> LoadAny(std::string_view path);
/// The bytes of a shipped file, named with its extension.
std::optional<std::string> ReadFile(std::string_view path);

/// Throws `AssetError`.
template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<T> asset = LoadAny(path).As<T>();
    if (!asset) throw AssetError(std::string(path) + ": is the wrong kind of asset");
    return asset;
}

/// Empty when there is no such file; a faulty one still throws.
template <class T>
Ref<T> TryLoad(std::string_view path) {
    return Exists(path) ? Load<T>(path) : Ref<T>();
}

/// Hands an asset made in code to the engine, which keeps it for the run.
void Adopt(Asset* asset);

template <class T>
Ref<T> Create() {
    T* asset = new T;
    Adopt(asset);
    return asset;
}

}  // namespace Assets

}  // namespace platform
